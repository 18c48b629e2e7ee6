#pragma once
// The platform for tests and playtest: no window, a simulated monotonic clock, and focus, quit and the
// network set by the caller. With graphics asked for, it makes a real OpenGL ES 3 context offscreen.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

// A Platform driven from code rather than by a person.
class HeadlessPlatform final : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;
  std::string Open(const PlatformOptions& options) override;
  bool PumpEvents() override;
  void SwapBuffers() override;
  bool HasGraphics() const override { return graphics_; }
  bool Focused() const override { return focused_; }
  bool QuitRequested() const override { return quit_; }
  void SetOrientation(Orientation o) override;
  double MonotonicSeconds() const override { return seconds_; }
  // Simulated: advances the clock at once.
  void Sleep(double seconds) override { Advance(seconds); }
  std::string Locale() const override { return locale_; }
  bool NetworkReachable() const override { return network_; }
  bool OpenUrl(const std::string& url) override;
  std::filesystem::path DataFolder() const override { return dataFolder_; }

  void SetFocused(bool focused) { focused_ = focused; }
  void RequestQuit() override { quit_ = true; }
  void SetNetworkReachable(bool reachable) { network_ = reachable; }
  void Advance(double seconds) { seconds_ += seconds; }
  // Size of the logical screen's window in pixels (the offscreen surface when drawing).
  Vec2i Size() const { return size_; }
  // Waits until the GPU has finished the frame (for timing software drawing).
  void Finish();
  // Addresses that OpenUrl was given and accepted, in order.
  const std::vector<std::string>& OpenedUrls() const { return opened_; }

 private:
  struct Gl;
  std::unique_ptr<Gl> gl_;
  bool graphics_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool network_ = false;
  double seconds_ = 0;
  Vec2i size_{540, 960};
  Orientation orientation_ = Orientation::Portrait;
  std::string locale_ = "en_US";
  std::filesystem::path dataFolder_;
  std::vector<std::string> opened_;
};

}  // namespace engine
