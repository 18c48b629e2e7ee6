#pragma once
// The phone's services behind one interface. The desktop (SDL) is the only real implementation; tests
// and playtest use a headless one. Nothing here exposes SDL or OpenGL.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/math.h"
#include "engine/platform/screen.h"

namespace engine {

struct PlatformOptions {
  std::string title = "Velmora";
  Vec2i windowSize{0, 0};            // 0: fit the desktop
  bool headless = false;             // no window; an offscreen GL context is made only if graphics are asked for
  bool graphics = true;              // make a GL ES 3 context
  std::filesystem::path dataFolder;  // empty: $XDG_DATA_HOME/velmora
  std::string locale;                // empty: from the environment
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the window and the GL ES 3 context. On failure returns a one-line reason.
  virtual std::string Open(const PlatformOptions& options) = 0;
  // Feeds input (Input::Feed*), focus, quit and resizes; returns false once quit was asked for.
  virtual bool PumpEvents() = 0;
  virtual void SwapBuffers() = 0;
  virtual bool HasGraphics() const = 0;
  virtual bool Focused() const = 0;
  virtual bool QuitRequested() const = 0;
  // The game asks to end, as the window's close button does (the quit popup's Yes).
  virtual void RequestQuit() {}
  virtual void SetOrientation(Orientation o) = 0;

  virtual double MonotonicSeconds() const = 0;
  virtual void Sleep(double seconds) = 0;

  // "en_US"-like; the C and POSIX locales read as English.
  virtual std::string Locale() const = 0;
  // True when a network interface other than the loopback is up; nothing is ever sent.
  virtual bool NetworkReachable() const = 0;
  // Opens an https page; anything else, or no browser, is logged and returns false.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual std::filesystem::path DataFolder() const = 0;

  // The one platform of this run (set by the runtime).
  static Platform& Get();
  static Platform* GetOrNull();
  static void Set(Platform* p);
};

std::unique_ptr<Platform> MakeDesktopPlatform();
// No window: time and focus are driven by the caller (playtest, tests).
std::unique_ptr<Platform> MakeHeadlessPlatform();

}  // namespace engine
