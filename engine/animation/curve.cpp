/*
 * Stores keys in time order and samples between them, and separately maps tween progress through
 * fixed easing formulas. Add keeps times sorted and distinct, and Evaluate relies on both for its
 * binary search and its division by the segment's span.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& k : keys) Add(k);
}

Curve Curve::FromTo(float from, float to, Ease ease) {
  Curve c;
  // The ease on the second key has no effect, as no segment starts there. FromTo(0, 10) evaluated
  // at 0.25 gives 2.5.
  c.Add(0, from, ease).Add(1, to, ease);
  return c;
}

Curve& Curve::Add(Keyframe key) {
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time)
    *it = key;
  else
    keys_.insert(it, key);
  return *this;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // These two exits leave only times strictly between the first and last key, so the search below
  // finds a key that also has a predecessor.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; its predecessor starts the segment.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  const float span = b.time - a.time;
  const float u = (time - a.time) / span;
  // The earlier key's ease shapes the whole segment; the later key adds only its value and, for
  // Smooth, its inTangent.
  switch (a.ease) {
    case Ease::Step:
      return a.value;
    case Ease::Linear:
      return a.value + (b.value - a.value) * u;
    case Ease::Smooth: {
      // Hermite basis; tangents are per second, so scale them by the segment's span.
      const float u2 = u * u, u3 = u2 * u;
      const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
      // With zero tangents from 0 to 10, u = 0.25 gives about 1.56 and u = 0.5 gives 5.
      return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
    }
  }
  return a.value;
}

// Progress outside 0..1 is clamped, but the result may pass 1 with OutBack and OutElastic.
float ApplyEasing(Easing easing, float t) {
  t = mathf::Clamp01(t);
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::InQuad:
      return t * t;
    case Easing::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Easing::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::OutCubic:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Easing::InOutSine:
      return 0.5f - 0.5f * std::cos(kPi * t);
    case Easing::OutBack: {
      // Overshoots by about 10% before settling: the "pop in".
      const float c1 = 1.70158f, c3 = c1 + 1;
      const float u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
    case Easing::OutElastic: {
      // A damped spring: the "spring open".
      if (t == 0 || t == 1) return t;
      // At t = 1 this would give about 1.0005, so the ends return early to land exactly.
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    }
    case Easing::OutBounce: {
      // Four parabolas, each shifted to its own low point and raised to meet its neighbour at 1.
      // The first reaches 1 at t = 1 / d; the second dips to 0.75 at 1.5 / d.
      const float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
      }
      if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
      }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

}  // namespace engine
