/*
 * Runs the engine with no visible window, taking size, locale and data folder from the options or
 * from defaults. Graphics are optional: when asked for, Open makes a hidden window and a context
 * and keeps them in gl_, and the methods that use SDL or GL afterwards check gl_ first. Links are
 * recorded in opened_ instead of being launched.
 */
#include "engine/platform/headless_platform.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/platform/desktop_services.h"
#include "engine/scene/log.h"

namespace engine {

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

// The offscreen window and its context, made only when graphics are asked for.
struct HeadlessPlatform::Gl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // Open creates a Gl only after the video subsystem has started, so this quit matches that start.
  // Window and context may still be null if Open failed between the two.
  ~Gl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

HeadlessPlatform::HeadlessPlatform() = default;
// Defined after Gl because destroying gl_ needs the complete type.
HeadlessPlatform::~HeadlessPlatform() = default;

std::string HeadlessPlatform::Open(const PlatformOptions& options) {
  locale_ = options.locale.empty() ? "en_US" : desktop::NormaliseLocale(options.locale);
  // Unless both sides are positive, size_ keeps the value it had.
  if (options.windowSize.x > 0 && options.windowSize.y > 0) size_ = options.windowSize;
  orientation_ = size_.x > size_.y ? Orientation::Landscape : Orientation::Portrait;
  dataFolder_ = options.dataFolder;
  if (dataFolder_.empty()) {
    // mkdtemp replaces the X's in place and creates the folder, so the string must be writable and
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return "cannot make a temporary data folder";
    dataFolder_ = pattern;
  }
  if (std::string error = desktop::EnsureFolder(dataFolder_); !error.empty()) return error;

  if (options.graphics) {
    // A real GL ES 3 context with no display: the offscreen video driver over EGL.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no offscreen video: ") + SDL_GetError();
    gl_ = std::make_unique<Gl>();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    gl_->window =
        SDL_CreateWindow(options.title.c_str(), 0, 0, size_.x, size_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!gl_->window) return std::string("Velmora needs OpenGL ES 3.0: ") + SDL_GetError();
    gl_->context = SDL_GL_CreateContext(gl_->window);
    if (!gl_->context) return std::string("Velmora needs OpenGL ES 3.0: ") + SDL_GetError();
    SDL_GL_MakeCurrent(gl_->window, gl_->context);
    // Swaps do not wait for a screen refresh.
    SDL_GL_SetSwapInterval(0);
    graphics_ = true;
  }
  Screen::Resize(size_, orientation_);
  return {};
}

bool HeadlessPlatform::PumpEvents() {
  if (gl_) {
    SDL_Event e;
    // Events are taken off the queue and ignored, so it cannot fill up; only quit_ ends the run.
    while (SDL_PollEvent(&e)) {
    }
  }
  return !quit_;
}

void HeadlessPlatform::SwapBuffers() {
  if (gl_) SDL_GL_SwapWindow(gl_->window);
}

void HeadlessPlatform::SetOrientation(Orientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  // Turns the size only if its shape disagrees: 540 by 960 becomes 960 by 540 for landscape.
  if ((size_.x > size_.y) != (o == Orientation::Landscape)) size_ = {size_.y, size_.x};
  if (gl_) {
    // The offscreen driver's surface keeps the size it was made with, so the window is made anew in the
    // turned size and the context moves over to it.
    SDL_Window* turned = SDL_CreateWindow("", 0, 0, size_.x, size_.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    // The context must move before the old window is destroyed, or it would be left bound to a
    // window that is gone. If the move fails, the old window stays and is resized.
    if (turned && SDL_GL_MakeCurrent(turned, gl_->context) == 0) {
      SDL_DestroyWindow(gl_->window);
      gl_->window = turned;
    } else {
      if (turned) SDL_DestroyWindow(turned);
      SDL_SetWindowSize(gl_->window, size_.x, size_.y);
    }
  }
  Screen::Resize(size_, o);
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://")) {
    Log::Warning("not opening \"{}\": only https addresses are opened", url);
    return false;
  }
  // Nothing is launched; the address is kept and the call reports success.
  opened_.push_back(url);
  return true;
}

void HeadlessPlatform::Finish() {
  // Blocks until the GL commands issued so far are complete. Without graphics there is no context
  // to call into, hence the check.
  if (gl_) glFinish();
}

}  // namespace engine
