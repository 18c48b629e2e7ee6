/*
 * Opens an SDL window with an OpenGL ES 3.0 context and gives the engine its screen size, pointer
 * coordinates, buffer swaps, time and links. Open works through its steps in order and returns an
 * error text at the first that fails, or an empty string. Members record what has been made so
 * far, and the destructor releases just that. Changes of size or orientation reach Screen through
 * UpdateScreen, and ToLogical relies on Screen to map window positions.
 */
#include "engine/platform/desktop_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/desktop_services.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace engine {

std::unique_ptr<Platform> MakeDesktopPlatform() { return std::make_unique<DesktopPlatform>(); }

// Releases in the reverse order of Open, the context before its window and SDL itself last. Each
// check allows for an Open that stopped part-way.
DesktopPlatform::~DesktopPlatform() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (glLoaded_) SDL_GL_UnloadLibrary();  // a library loaded by hand is not unloaded by SDL_Quit
  if (sdlStarted_) SDL_Quit();
}

std::string DesktopPlatform::Open(const PlatformOptions& options) {
  locale_ = options.locale.empty() ? desktop::LocaleFromEnvironment() : desktop::NormaliseLocale(options.locale);
  dataFolder_ = options.dataFolder.empty() ? desktop::DefaultDataFolder() : options.dataFolder;
  if (std::string error = desktop::EnsureFolder(dataFolder_); !error.empty()) return error;

  // Asked before SDL_Init, so that the error names the variables that are not set.
  if (std::string missing = desktop::MissingDisplay(); !missing.empty()) return "Velmora needs a display: " + missing;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("Velmora needs a display: ") + SDL_GetError();
  sdlStarted_ = true;
  // SDL falls back to drivers that show nothing; a window must be seen unless such a driver was asked for.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !desktop::VideoDriverRequested(driver))
    return "Velmora needs a display: only the \"" + driver + "\" video driver is available";
  desktop::InstallQuitSignals();  // after SDL_Init, which installs its own handlers
  // Both hints stop SDL from making up touches from the mouse and mouse events from touches, so
  // that one press is not fed twice.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");

  // These must be set before the window is created, because SDL chooses its pixel format from
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  if (SDL_GL_LoadLibrary(nullptr) != 0) return std::string("Velmora needs OpenGL ES 3.0: ") + SDL_GetError();
  glLoaded_ = true;

  // A requested size counts only if both sides are positive; 800 by 0 gets the fitted size. A
  // square window counts as portrait.
  Vec2i size = options.windowSize.x > 0 && options.windowSize.y > 0 ? options.windowSize : FittedWindowSize();
  orientation_ = size.x > size.y ? Orientation::Landscape : Orientation::Portrait;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window_) return std::string("Velmora needs a display: ") + SDL_GetError();
  SDL_SetWindowMinimumSize(window_, 180, 180);
  SetWindowIcon();
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) return std::string("Velmora needs OpenGL ES 3.0: ") + SDL_GetError();
  if (SDL_GL_MakeCurrent(window_, context_) != 0) return std::string("Velmora needs OpenGL ES 3.0: ") + SDL_GetError();
  // Vsync where the screen offers it; the runtime paces to 60 frames a second either way.
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
  focused_ = true;
  // Needs the window, its context and orientation_, all set above, and gives Screen its first
  // size.
  UpdateScreen();
  return {};
}

// The window's own icon, for task bars and window lists that do not read the desktop entry.
void DesktopPlatform::SetWindowIcon() {
  const std::string path = Resources::Path("pictures/icon/velmora.png").string();
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) {
    // A missing icon is only logged; Open carries on without it.
    Log::Warning("the window has no icon: {} ({})", path, IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  // SDL keeps its own copy of the icon, so the surface is ours to free.
  SDL_FreeSurface(icon);
}

// Portrait 9:16 at about 85 % of the usable display height.
Vec2i DesktopPlatform::FittedWindowSize() const {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return {540, 960};
  // With 1000 usable points the height is 850 and the width 850 * 9 / 16 = 478, rounded down. The
  // height starts at no less than 320.
  int height = std::max(320, static_cast<int>(usable.h * 0.85f));
  int width = height * 9 / 16;
  // On a narrow display the width decides instead: 400 usable points give 400 by 711, still about
  // 9:16.
  if (width > usable.w) {
    width = usable.w;
    height = width * 16 / 9;
  }
  return {width, height};
}

void DesktopPlatform::UpdateScreen() {
  int w = 0, h = 0;
  // The drawable size is in pixels, which on dense screens differs from the window size in points.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  Screen::Resize({w, h}, orientation_);
}

// In a window 540 points wide with a drawable of 1080 pixels, x = 100 becomes pixel 200, which
// Screen then maps to logical space. The max calls prevent a division by zero.
Vec2 DesktopPlatform::ToLogical(float windowX, float windowY) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GL_GetDrawableSize(window_, &dw, &dh);
  // Dense screens: the drawable has more pixels than the window has points.
  Vec2 pixel{windowX * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1)),
             windowY * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1))};
  return Screen::FromWindow(pixel);
}

void DesktopPlatform::SwapBuffers() {
  if (window_) SDL_GL_SwapWindow(window_);
}

bool DesktopPlatform::QuitRequested() const { return quit_ || desktop::QuitSignalled(); }

void DesktopPlatform::SetOrientation(Orientation o) {
  if (!window_) return;
  if (o == orientation_) return;
  orientation_ = o;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  bool landscape = w > h;
  // Sides are swapped only when the window's shape disagrees: 540 by 960 becomes 960 by 540 for
  // landscape, while a window already dragged wide keeps its size.
  if (landscape != (o == Orientation::Landscape)) SDL_SetWindowSize(window_, h, w);
  // Called even when the window keeps its size, because Screen also depends on the orientation.
  UpdateScreen();
}

double DesktopPlatform::MonotonicSeconds() const {
  using namespace std::chrono;
  // A steady clock does not jump when the system time is changed. Its starting point is arbitrary,
  // so only differences between two readings mean anything.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void DesktopPlatform::Sleep(double seconds) {
  if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool DesktopPlatform::NetworkReachable() const { return desktop::AnyNetworkInterfaceUp(); }

bool DesktopPlatform::OpenUrl(const std::string& url) {
  if (!url.starts_with("https://")) {
    Log::Warning("not opening \"{}\": only https addresses are opened", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
