/*
 * Turns lines and trails into one world-space triangle list per renderer and queues it for
 * drawing. Both Submit methods build parallel lists of points, widths and colours and pass them to
 * SubmitPolyline, which adds a quad per segment and a disc per joint. A line spreads its gradient
 * by distance, a trail by the age of its points. The trail's points are collected in LateUpdate,
 * oldest at the front, and read by Submit.
 */
#include "engine/render/line_renderer.h"

#include <ranges>

#include "engine/scene/time.h"

namespace engine {

// `widths` and `colors` are indexed like `pts`, so both need at least as many entries. Widths are
// full widths; half goes to each side.
void SubmitPolyline(const std::vector<Vec3>& pts, bool loop, const std::vector<float>& widths,
                    const std::vector<Color>& colors, SortKey key, int cameraMask, Blend blend) {
  const std::size_t n = pts.size();
  if (n < 2) return;
  std::vector<Vertex2D> v;
  std::vector<std::uint16_t> idx;
  auto add = [&](Vec3 p, std::uint32_t c) {
    // Every vertex has the same uv, so the texture adds no variation across the line.
    v.push_back({p, {0.5f, 0.5f}, c});
    return static_cast<std::uint16_t>(v.size() - 1);
  };
  const std::size_t segs = loop ? n : n - 1;
  // Indices are 16-bit, so vertices must stay below 65536. Both loops stop adding at 60000, and a
  // joint adds 17 at most, so the total can't pass 60016; a longer line is cut short.
  for (std::size_t i = 0; i < segs && v.size() < 60000; ++i) {
    std::size_t j = (i + 1) % n;
    Vec3 a = pts[i], b = pts[j];
    Vec2 d = Vec2(b - a);
    float len = glm::length(d);
    // Coinciding points, or points that differ only in z, have no direction in the xy plane and
    // would divide by zero.
    if (len < 1e-6f) continue;
    // The unit perpendicular: d = (3, 4) has length 5 and gives (-0.8, 0.6).
    Vec2 side = Vec2(-d.y, d.x) / len;
    float wa = widths[i] / 2, wb = widths[j] / 2;
    std::uint32_t ca = colors[i].Packed(), cb = colors[j].Packed();
    auto q0 = add(a + Vec3(side * wa, 0), ca), q1 = add(a - Vec3(side * wa, 0), ca);
    auto q2 = add(b - Vec3(side * wb, 0), cb), q3 = add(b + Vec3(side * wb, 0), cb);
    idx.insert(idx.end(), {q0, q1, q2, q0, q2, q3});
  }
  // Round joins: a small fan at every inner point (and every point of a loop) fills the gaps.
  const int fan = 8;
  for (std::size_t i = loop ? 0 : 1; i < (loop ? n : n - 1) && v.size() < 60000; ++i) {
    float r = widths[i] / 2;
    std::uint32_t c = colors[i].Packed();
    auto centre = add(pts[i], c);
    for (int k = 0; k < fan; ++k) {
      float a0 = 2 * kPi * k / fan, a1 = 2 * kPi * (k + 1) / fan;
      auto p0 = add(pts[i] + Vec3(std::cos(a0) * r, std::sin(a0) * r, 0), c);
      auto p1 = add(pts[i] + Vec3(std::cos(a1) * r, std::sin(a1) * r, 0), c);
      idx.insert(idx.end(), {centre, p0, p1});
    }
  }
  DrawQueue::Triangles(DrawQueue::White(), v.data(), v.size(), idx.data(), idx.size(), key, Space::World, blend,
                       cameraMask);
}

Bounds LineRenderer::WorldBounds() const {
  Bounds b;
  const Mat4 m = Object().LocalToWorld();
  // The widths are not scaled by the object, so the padding is added after the transform.
  float pad = std::max(startWidth, endWidth) / 2;
  for (const Vec3& p : points) {
    Vec3 w = useWorldSpace ? p : Vec3(m * Vec4(p, 1));
    b.Encapsulate(w - Vec3(pad));
    b.Encapsulate(w + Vec3(pad));
  }
  return b;
}

void LineRenderer::Submit() {
  const std::size_t n = points.size();
  if (n < 2) return;
  std::vector<Vec3> world(n);
  const Mat4 m = Object().LocalToWorld();
  for (std::size_t i = 0; i < n; ++i) world[i] = useWorldSpace ? points[i] : Vec3(m * Vec4(points[i], 1));
  // Width and colour follow the distance along the line.
  std::vector<float> along(n, 0);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + glm::length(world[i] - world[i - 1]);
  // When all points coincide the length is 0; dividing by 1 instead leaves every t at 0. Points at
  // distances 0, 1 and 4 get t = 0, 0.25 and 1.
  float total = along.back() > 0 ? along.back() : 1;
  std::vector<float> widths(n);
  std::vector<Color> colors(n);
  for (std::size_t i = 0; i < n; ++i) {
    float t = along[i] / total;
    widths[i] = mathf::Lerp(startWidth, endWidth, t);
    colors[i] = mathf::Lerp(startColor, endColor, t);
  }
  SubmitPolyline(world, loop, widths, colors, Key(), LayerMask(), blend);
}

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  // Without this a trail enabled again would stretch from its old points to the new place.
  points_.clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Now();
  while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
  Vec3 p = Object().Position();
  // An object at rest adds no points until the old ones have expired.
  if (points_.empty() || glm::length(p - points_.back().position) >= minVertexDistance) points_.push_back({p, now});
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds b;
  float pad = std::max(startWidth, endWidth) / 2;
  for (const auto& p : points_) {
    b.Encapsulate(p.position - Vec3(pad));
    b.Encapsulate(p.position + Vec3(pad));
  }
  return b;
}

void TrailRenderer::Submit() {
  if (points_.empty()) return;
  const double now = Time::Now();
  std::vector<Vec3> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  // Newest first: the head is at the object, the tail fades out.
  auto push = [&](Vec3 p, double born) {
    // With time 0.5, a point born 0.2 s ago has age 0.4, so widths 0.2 to 0 give 0.12.
    float age = time > 0 ? mathf::Clamp01(static_cast<float>((now - born) / time)) : 1;
    pts.push_back(p);
    widths.push_back(mathf::LerpUnclamped(startWidth, endWidth, age));
    colors.push_back(mathf::Lerp(startColor, endColor, age));
  };
  // The live position joins the head to the object between recorded points, and makes two points
  // even when only one is stored.
  push(Object().Position(), now);
  for (const auto& point : std::views::reverse(points_)) push(point.position, point.born);
  SubmitPolyline(pts, false, widths, colors, Key(), LayerMask(), blend);
}

}  // namespace engine
