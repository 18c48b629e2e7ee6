#pragma once
// A colour over 0..1 from colour keys and alpha keys, mixed linearly between keys and held outside them.
// With no keys it is opaque white.
#include <vector>

#include "engine/math/math.h"

namespace engine {

// A colour at a point of the gradient.
struct GradientColorKey {
  float time;  // 0..1
  Color color;
};

// An opacity at a point of the gradient.
struct GradientAlphaKey {
  float time;  // 0..1
  float alpha;
};

// Colour keys and alpha keys, mixed apart.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
  }
  // A plain fade from one colour to another (alpha included).
  static Gradient FromTo(Color from, Color to) { return Gradient({{0, from}, {1, to}}, {{0, from.a}, {1, to.a}}); }

  // Keys are sorted by time here, so they may come in any order.
  void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
  const std::vector<GradientColorKey>& ColorKeys() const { return colors_; }
  const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphas_; }
  Color Evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colors_;
  std::vector<GradientAlphaKey> alphas_;
};

}  // namespace engine
