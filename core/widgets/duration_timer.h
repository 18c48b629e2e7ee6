#pragma once
// A countdown that runs only while its owner calls UpdateTimer() once a frame; it never stops by itself.
// The needs decay and the gift box count their periods with it.

// Float comparisons with a relative tolerance: a is about b when |a - b| < max(1e-6 * max(|a|, |b|),
// 8 * the smallest positive float).
class Comparison {
 public:
  static bool TolerantEquals(float a, float b);
  static bool TolerantGreaterThanOrEquals(float a, float b) { return a > b || TolerantEquals(a, b); }
  static bool TolerantLesserThanOrEquals(float a, float b) { return a < b || TolerantEquals(a, b); }
};

class DurationTimer {
 public:
  explicit DurationTimer(float durationTime) : durationTime(durationTime) {}
  void UpdateTimer();  // adds this frame's duration
  bool HasElapsed() const { return Comparison::TolerantGreaterThanOrEquals(polledTime, durationTime); }
  void Reset() { polledTime = 0; }
  void Reset(float newDurationTime) {
    polledTime = 0;
    durationTime = newDurationTime;
  }
  void EndTimer() { polledTime = durationTime; }
  float GetRatio() const;
  float GetPolledTime() const { return polledTime; }
  float GetDurationTime() const { return durationTime; }

 private:
  float polledTime = 0;  // seconds counted
  float durationTime;    // seconds to count
};
