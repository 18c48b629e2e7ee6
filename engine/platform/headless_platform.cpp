#include "engine/platform/headless_platform.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/desktop_services.h"
#include "engine/scene/log.h"

namespace engine {

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

// The offscreen window and its context, made only when graphics are asked for.
struct HeadlessPlatform::Gl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  ~Gl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

HeadlessPlatform::HeadlessPlatform() = default;
HeadlessPlatform::~HeadlessPlatform() = default;

std::string HeadlessPlatform::Open(const PlatformOptions& options) {
  locale_ = options.locale.empty() ? "en_US" : desktop::NormaliseLocale(options.locale);
  if (options.windowSize.x > 0 && options.windowSize.y > 0) size_ = options.windowSize;
  orientation_ = size_.x > size_.y ? Orientation::Landscape : Orientation::Portrait;
  dataFolder_ = options.dataFolder;
  if (dataFolder_.empty()) {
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
    SDL_GL_SetSwapInterval(0);
    graphics_ = true;
  }
  Screen::Resize(size_, orientation_);
  return {};
}

bool HeadlessPlatform::PumpEvents() {
  if (gl_) {
    SDL_Event e;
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
  if ((size_.x > size_.y) != (o == Orientation::Landscape)) size_ = {size_.y, size_.x};
  if (gl_) SDL_SetWindowSize(gl_->window, size_.x, size_.y);
  Screen::Resize(size_, o);
}

bool HeadlessPlatform::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://")) {
    Log::Warning("not opening \"{}\": only https addresses are opened", url);
    return false;
  }
  opened_.push_back(url);
  return true;
}

void HeadlessPlatform::Finish() {
  if (gl_) glFinish();
}

void HeadlessPlatform::PresentClearedFrame() {
  if (!gl_) return;
  glClearColor(0.86f, 0.78f, 0.98f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SDL_GL_SwapWindow(gl_->window);
}

bool HeadlessPlatform::SavePixels(const std::filesystem::path& png) {
  if (!gl_) {
    Log::Error("cannot save {}: no graphics", png.string());
    return false;
  }
  int w = size_.x, h = size_.y;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The frame just drawn is in the back buffer until the next swap, so read what was presented.
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A screen is opaque, whatever alpha the surface kept.
  for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) {
    Log::Error("cannot save {}: {}", png.string(), SDL_GetError());
    return false;
  }
  // GL rows start at the bottom; PNG rows at the top.
  for (int y = 0; y < h; ++y)
    std::memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                pixels.data() + static_cast<std::size_t>(h - 1 - y) * w * 4, static_cast<std::size_t>(w) * 4);
  bool ok = IMG_SavePNG(surface, png.string().c_str()) == 0;
  if (!ok) Log::Error("cannot save {}: {}", png.string(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace engine
