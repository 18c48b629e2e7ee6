#pragma once
// Lines and trails: polylines with a width and a colour gradient, drawn with round joins.
#include <deque>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// A polyline through world points (or points in its object's space).
class LineRenderer : public Renderer {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 0.1f, endWidth = 0.1f;  // world units
  Color startColor = Color::White(), endColor = Color::White();
  Blend blend = Blend::Alpha;

  Bounds WorldBounds() const override;
  void Submit() override;
};

// A ribbon left behind a moving object; points fade over `time` seconds.
class TrailRenderer : public Renderer {
 public:
  float time = 0.5f;                // seconds a point lives
  float minVertexDistance = 0.05f;  // world units between points
  float startWidth = 0.2f, endWidth = 0;
  Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
  Blend blend = Blend::Alpha;

  void Clear() { points_.clear(); }
  std::size_t PointCount() const { return points_.size(); }
  Bounds WorldBounds() const override;
  void Submit() override;

 private:
  void OnEnable() override;
  void LateUpdate() override;
  struct Point {
    Vec3 position;
    double born;
  };
  std::deque<Point> points_;
};

// Queues a polyline as triangles: width and colour are interpolated along its length.
void SubmitPolyline(const std::vector<Vec3>& points, bool loop, const std::vector<float>& widths,
                    const std::vector<Color>& colors, SortKey key, int cameraMask, Blend blend);

}  // namespace engine
