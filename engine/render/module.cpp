// The renderer's hook into the frame: renderers queue their geometry in the draw phase, other modules
// add theirs, and the frame is drawn at its end, after destruction.
#include <SDL_ttf.h>

#include "engine/modules.h"
#include "engine/render/render_internal.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine::render {

// A failed compile is only logged and its shader is still handed on; the 0 comes from the link,
// which then fails too. Callers thus test a single value, and the name shows in both messages.
GLuint MakeProgram(const char* name, const char* vertex, const char* fragment) {
  auto compile = [name](GLenum type, const char* src) -> GLuint {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[2048];
      glGetShaderInfoLog(s, sizeof log, nullptr, log);
      Log::Error("the {} shader does not compile: {}", name, log);
    }
    return s;
  };
  GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting here only marks the shaders: GL keeps them while they are attached to the program, so
  // they go when the program does and no caller has to track them.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("the {} shader does not link: {}", name, log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

namespace {

void SubmitRenderers() {
  // OnDisable erases from the shared list, so looping over it directly would invalidate the
  // iteration.
  auto list = St().renderers;  // a renderer may hide another while submitting
  for (Renderer* r : list) {
    if (!r->IsActiveAndEnabled()) continue;
    Dispatch("renderer", [r] { r->Submit(); });
  }
  // Set even when no renderer was active, since cameras and other modules' items still need the
  // flush in EndFrame.
  St().drawnThisFrame = true;
}

void EndFrame() {
  auto& st = St();
  // Runs whether or not the draw phase did, and before the flush, so visibility callbacks come
  // ahead of this frame's drawing.
  UpdateVisibility();
  if (st.drawnThisFrame)
    FlushFrame();
  else
    ClearQueue();
  // Cleared so that a later frame which skips the draw phase drops its queue instead of flushing
  // it.
  st.drawnThisFrame = false;
}

}  // namespace
}  // namespace engine::render

namespace engine::modules {

void InitRender(bool graphics) {
  auto& st = render::St();
  // Fonts start with or without graphics, and a failure is logged without stopping the rest of the
  // setup.
  if (!TTF_WasInit() && TTF_Init() != 0) Log::Error("the font library does not start: {}", TTF_GetError());
  st.graphics = graphics;
  st.initialised = true;
  if (graphics) {
    render::InitSpritePipeline();
    render::InitMeshPipeline();
  }
  FrameLoop::AddSystem(Phase::Draw, "render", render::SubmitRenderers);
  FrameLoop::AddSystem(Phase::Present, "render", render::EndFrame);
  st.unloadConnection = SceneManager::sceneUnloading.Connect([](const std::string&) { Sprites::UnloadSceneAtlases(); });
}

void ShutdownRender() {
  auto& st = render::St();
  // A second call, or one without InitRender before it, does nothing.
  if (!st.initialised) return;
  render::ClearQueue();
  SceneManager::sceneUnloading.Disconnect(st.unloadConnection);
  Sprites::UnloadAll();
  ClearFontCache();
  st.white.reset();
  // The GL objects exist only if InitRender was given graphics, so graphics must keep its value
  // until this test has run.
  if (st.graphics) {
    render::ShutdownMeshPipeline();
    render::ShutdownSpritePipeline();
  }
  st.renderers.clear();
  st.cameras.clear();
  st.initialised = false;
  st.graphics = false;
}

}  // namespace engine::modules
