#pragma once
// The logical screen: 1080 x 1920 in portrait (1920 x 1080 in landscape), taller on tall windows; every
// distance "in pixels" is in logical pixels, origin bottom left. A window that is too wide is
// letterboxed: the logical screen is centred in it.
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/signal.h"

namespace engine {

enum class Orientation { Portrait, Landscape };

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // origin bottom left
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  bool operator==(const Rect&) const = default;
};

class Screen {
 public:
  static constexpr float kShortSide = 1080, kLongSide = 1920;

  // Logical size in logical pixels.
  static Vec2 Size() { return size_; }
  static float Width() { return size_.x; }
  static float Height() { return size_.y; }
  static Orientation CurrentOrientation() { return orientation_; }
  // Asks the platform to turn the window; the change arrives through Resize.
  static void SetOrientation(Orientation o);
  // Window (drawable) size in device pixels and the logical screen's place in it.
  static Vec2i PixelSize() { return pixels_; }
  static Rect Viewport() { return viewport_; }  // in device pixels, origin bottom left
  static float PixelsPerLogical() { return scale_; }
  // The part of the screen clear of notches and rounded corners: the whole screen unless the platform
  // (or a test) says otherwise.
  static Rect SafeArea() { return safeArea_ ? *safeArea_ : Rect{0, 0, size_.x, size_.y}; }
  static void SetSafeArea(std::optional<Rect> area) { safeArea_ = area; }
  // The phone system's API level, which a few layout rules read; a desktop reports a recent one.
  static int SdkLevel() { return sdkLevel_; }
  static void SetSdkLevel(int level) { sdkLevel_ = level; }
  static constexpr int kDesktopSdkLevel = 34;
  // Device pixel (origin top left, as windows report) to logical pixel (origin bottom left).
  static Vec2 FromWindow(Vec2 windowPixel);
  static Vec2 ToWindow(Vec2 logical);

  // Called by the platform when the drawable size or the orientation changes.
  static void Resize(Vec2i pixels, Orientation o);
  static inline Signal<> changed;
  // The platform's hook for SetOrientation.
  static inline std::function<void(Orientation)> orientationRequest;

 private:
  static inline Vec2 size_{kShortSide, kLongSide};
  static inline Vec2i pixels_{540, 960};
  static inline Rect viewport_{0, 0, 540, 960};
  static inline float scale_ = 0.5f;
  static inline Orientation orientation_ = Orientation::Portrait;
  static inline std::optional<Rect> safeArea_;
  static inline int sdkLevel_ = kDesktopSdkLevel;
};

}  // namespace engine
