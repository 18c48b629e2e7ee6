#pragma once
// Game time. A frame is 1/60 s of unscaled time when the machine keeps up, capped at 0.1 s; fixed steps
// are 0.02 s of scaled time.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float Delta() { return delta_; }                  // scaled seconds of this frame
  static float UnscaledDelta() { return unscaledDelta_; }  // seconds of this frame
  static constexpr float FixedDelta() { return 0.02f; }
  static double Now() { return now_; }                  // scaled seconds since start
  static double UnscaledNow() { return unscaledNow_; }  // seconds since start
  static float Scale() { return scale_; }
  static void SetScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
  static std::int64_t FrameCount() { return frame_; }
  static bool InFixedStep() { return inFixedStep_; }
  // How far this frame lies between the last fixed step and the next, 0..1 (for drawing in between).
  static float FixedAlpha() { return fixedAlpha_; }

 private:
  friend class FrameLoop;
  static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  static inline double now_ = 0, unscaledNow_ = 0;
  static inline std::int64_t frame_ = 0;
  static inline bool inFixedStep_ = false;
  static inline float fixedAlpha_ = 0;
};

}  // namespace engine
