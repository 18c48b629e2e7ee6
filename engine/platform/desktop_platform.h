#pragma once
// The desktop platform on SDL2: one resizable window with an OpenGL ES 3.0 context, the mouse as touch
// 0, the keyboard as the phone's keys. Private to engine/platform (the rest of the engine sees Platform).
#include <SDL.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

// The one real implementation of Platform.
class DesktopPlatform final : public Platform {
 public:
  ~DesktopPlatform() override;
  std::string Open(const PlatformOptions& options) override;
  bool PumpEvents() override;
  void SwapBuffers() override;
  bool HasGraphics() const override { return context_ != nullptr; }
  bool Focused() const override { return focused_; }
  bool QuitRequested() const override;
  void RequestQuit() override { quit_ = true; }
  void SetOrientation(Orientation o) override;
  double MonotonicSeconds() const override;
  void Sleep(double seconds) override;
  std::string Locale() const override { return locale_; }
  bool NetworkReachable() const override;
  bool OpenUrl(const std::string& url) override;
  std::filesystem::path DataFolder() const override { return dataFolder_; }

 private:
  Vec2i FittedWindowSize() const;
  void SetWindowIcon();
  void UpdateScreen();
  // Window coordinates (as SDL reports them) to logical pixels.
  Vec2 ToLogical(float windowX, float windowY) const;
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void HandleKey(const SDL_KeyboardEvent& e);
  void HandleFinger(const SDL_TouchFingerEvent& e);
  void HandleWheel(const SDL_MouseWheelEvent& e);
  int FingerId(SDL_FingerID finger, bool release);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlStarted_ = false;
  bool glLoaded_ = false;
  bool focused_ = true;
  bool quit_ = false;
  bool mouseHeld_ = false;
  bool leftHeld_ = false, rightHeld_ = false;
  Orientation orientation_ = Orientation::Portrait;
  std::string locale_;
  std::filesystem::path dataFolder_;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id (1 and up)
};

}  // namespace engine
