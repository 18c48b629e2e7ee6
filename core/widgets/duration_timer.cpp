/*
 * Accumulates frame time and measures progress against a duration, with comparisons that forgive
 * float rounding.
 */
#include "core/widgets/duration_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/time.h"

bool Comparison::TolerantEquals(float a, float b) {
  // The floor lets two zeros match, as the test below is strict.
  float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
  return std::fabs(a - b) < tolerance;
}

void DurationTimer::UpdateTimer() { polledTime += engine::Time::Delta(); }

float DurationTimer::GetRatio() const {
  // Also avoids dividing by zero.
  if (Comparison::TolerantLesserThanOrEquals(durationTime, 0)) return 1;
  return std::clamp(polledTime / durationTime, 0.0f, 1.0f);
}
