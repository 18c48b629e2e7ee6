#include "engine/particles/gradient.h"

#include <algorithm>

namespace engine {

namespace {
// Insertion sort: stable, and a gradient has a handful of keys.
template <class K>
void SortByTime(std::vector<K>& keys) {
  for (std::size_t i = 1; i < keys.size(); ++i)
    for (std::size_t j = i; j > 0 && keys[j].time < keys[j - 1].time; --j) std::swap(keys[j], keys[j - 1]);
}
}  // namespace

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
  SortByTime(colors);
  SortByTime(alphas);
  colors_ = std::move(colors);
  alphas_ = std::move(alphas);
}

namespace {
// Index of the segment holding t and the mix within it, for keys sorted by time.
template <class K>
float Segment(const std::vector<K>& keys, float t, std::size_t& lo) {
  lo = 0;
  if (t <= keys.front().time) return 0;
  if (t >= keys.back().time) {
    lo = keys.size() - 1;
    return 0;
  }
  while (lo + 1 < keys.size() && keys[lo + 1].time <= t) ++lo;
  const float span = keys[lo + 1].time - keys[lo].time;
  return span > 0 ? (t - keys[lo].time) / span : 0;
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  Color out = Color::White();
  std::size_t i = 0;
  if (!colors_.empty()) {
    const float u = Segment(colors_, t, i);
    const Color& a = colors_[i].color;
    const Color& b = colors_[std::min(i + 1, colors_.size() - 1)].color;
    out = {a.r + (b.r - a.r) * u, a.g + (b.g - a.g) * u, a.b + (b.b - a.b) * u, 1};
  }
  if (!alphas_.empty()) {
    const float u = Segment(alphas_, t, i);
    const float a = alphas_[i].alpha, b = alphas_[std::min(i + 1, alphas_.size() - 1)].alpha;
    out.a = a + (b - a) * u;
  }
  return out;
}

}  // namespace engine
