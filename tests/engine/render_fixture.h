#pragma once
// An offscreen GL ES 3 context and a fresh renderer for each test, with a tiny atlas in a temp folder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/modules.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

namespace engine::test {

class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    root = std::filesystem::temp_directory_path() / ("render_test_" + std::to_string(getpid()));
    WriteAtlas();
  }
  static void TearDownTestSuite() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    std::filesystem::remove_all(root);
  }
  void SetUp() override {
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
    Resources::SetRoot(root);
    Screen::Resize({540, 960}, Orientation::Portrait);
    modules::InitRender(true);
  }
  void TearDown() override {
    FrameLoop::Reset();
    modules::ShutdownRender();
    FrameLoop::ClearSystems();
    Log::ClearAllowed();
  }
  // Builds a scene with a camera (orthographic, 100 logical pixels to a unit at 1080 wide) and draws it.
  static Camera& Build(const std::function<void()>& build, Color clear = Color::White()) {
    static Camera* cam = nullptr;
    SceneManager::Register("render", [build, clear](Scene&) {
      auto& c = GameObject::Create("Camera");
      c.SetTag("MainCamera");
      c.SetPosition(Vec3(0, 0, -10));
      cam = &c.Add<Camera>();
      cam->clearColor = clear;
      build();
    });
    SceneManager::Load("render");
    FrameLoop::RunFrame(1.0f / 60, true);
    return *cam;
  }
  static void Draw() { FrameLoop::RunFrame(1.0f / 60, true); }
  // The pixel at logical (x, y), origin bottom left.
  static Color At(float x, float y) { return Renderer::PixelAt({x, y}); }

  // res/atlases/test.json and a 64x32 page: left half red (with a 4px blue frame), right half green.
  static void WriteAtlas() {
    std::filesystem::create_directories(root / "atlases");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint32_t*>(s->pixels);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 64; ++x) {
        bool frame = x < 32 && (x < 4 || x >= 28 || y < 4 || y >= 28);
        px[y * 64 + x] = x >= 32 ? 0xFF00FF00u : frame ? 0xFFFF0000u : 0xFF0000FFu;  // ABGR in memory order
      }
    IMG_SavePNG(s, (root / "atlases/test-0.png").c_str());
    SDL_FreeSurface(s);
    std::ofstream(root / "atlases/test.json") << R"({"pages":["test-0.png"],"scale":1.0,"sprites":{
      "red":{"page":0,"x":0,"y":0,"w":32,"h":32,"pivot":[0.5,0.5],"border":[4,4,4,4]},
      "green":{"page":0,"x":32,"y":0,"w":32,"h":32,"pivot":[0.5,0.5]}}})";
  }

  static inline SDL_Window* window = nullptr;
  static inline SDL_GLContext context = nullptr;
  static inline std::filesystem::path root;
};

inline bool Near(Color a, Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

}  // namespace engine::test
