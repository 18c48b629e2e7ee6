#pragma once
// Keyframed curves of one float, and the easing functions that tweens use.
#include <vector>

namespace engine {

// How a key leads to the next one.
enum class Ease {
  Linear,  // straight line to the next key
  Smooth,  // cubic Hermite with the keys' tangents (zero tangents ease in and out)
  Step,    // holds its value until the next key
};

// One key of a curve.
struct Keyframe {
  float time = 0;  // seconds
  float value = 0;
  Ease ease = Ease::Linear;
  float inTangent = 0;   // slope arriving at this key (value per second), Smooth only
  float outTangent = 0;  // slope leaving this key
};

// A float over time: keys sorted by time; before the first and after the last it holds their values.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);
  // A curve from (0, from) to (1, to) with the given easing, handy for "over lifetime" curves.
  static Curve FromTo(float from, float to, Ease ease = Ease::Linear);

  // Adds a key, keeping keys sorted; a key at the time of an existing one replaces it.
  Curve& Add(Keyframe key);
  Curve& Add(float time, float value, Ease ease = Ease::Linear) { return Add(Keyframe{time, value, ease, 0, 0}); }
  float Evaluate(float time) const;
  bool Empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& Keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

// Easing of a 0..1 progress for tweens.
enum class Easing { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, OutBack, OutElastic, OutBounce };
float ApplyEasing(Easing easing, float t);

}  // namespace engine
