#pragma once
// 2D colliders: circles, boxes, edges (polylines) and polygons. A collider joins the nearest enabled
// Rigidbody2D on its object or above it; without one it is a static part of the world. The object's
// lossy scale applies to the shape. Changes take effect at the next step or query.
#include <vector>

#include "engine/physics/collision_2d.h"
#include "engine/scene/object.h"

namespace engine {

namespace detail {
struct ColliderLink;
class World2D;
}  // namespace detail

// One piece of a collider in its object's space, before scale and placement: a convex shape, or a
// loop (a closed outline of any shape, held as one chain of edges, with no inside).
struct ShapePiece {
  enum class Kind { Circle, Polygon, Segment, Loop };
  Kind kind = Kind::Polygon;
  // The circle's centre, the polygon's corners (counter-clockwise), the segment's ends or the loop's outline.
  std::vector<Vec2> points;
  float radius = 0;
};

// Base of every 2D collider.
class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  // A trigger reports overlaps and pushes nothing.
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  const PhysicsMaterial2D& Material() const { return material_; }
  void SetMaterial(const PhysicsMaterial2D& material);
  float Friction() const { return material_.friction; }
  void SetFriction(float friction) { SetMaterial({friction, material_.bounciness}); }
  float Bounciness() const { return material_.bounciness; }
  void SetBounciness(float bounciness) { SetMaterial({material_.friction, bounciness}); }
  // kg per square world unit; counts only when the body takes its mass from its colliders.
  float Density() const { return density_; }
  void SetDensity(float density);

  // The body this collider moves with, or null when it is static (or not in the world).
  Rigidbody2D* AttachedRigidbody() const;
  // Whether the point (world units) lies inside this collider as it is in the world now.
  bool OverlapPoint(Vec2 point) const;
  // Touching at the last step (a trigger: overlapping).
  bool IsTouching(const Collider2D& other) const;

  // The collider's pieces in its object's space; subclasses say what they are made of.
  virtual std::vector<ShapePiece> Pieces() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // A shape or setting changed: the fixtures are rebuilt at the next step or query.
  void Reshape();

 private:
  friend class detail::World2D;
  Vec2 offset_{0, 0};
  bool isTrigger_ = false;
  PhysicsMaterial2D material_;
  float density_ = 1;
  detail::ColliderLink* link_ = nullptr;  // owned by the scene's world while enabled
};

class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  std::vector<ShapePiece> Pieces() const override;

 private:
  float radius_ = 0.5f;  // world units, before scale
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size);
  std::vector<ShapePiece> Pieces() const override;

 private:
  Vec2 size_{1, 1};  // world units, before scale
};

// A polyline of two-sided segments (ground, walls); it has no inside.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::vector<ShapePiece> Pieces() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// A closed outline of any shape and size held as one chain of edges: it has no inside, so a trigger
// made of it reports what crosses its line. Reshaping it costs one link per point.
class LoopCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::vector<ShapePiece> Pieces() const override;

 private:
  std::vector<Vec2> points_;
};

// A closed outline, convex or not (it is split into convex pieces); it can be reshaped at run time.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return points_; }
  void SetPoints(std::vector<Vec2> points);
  std::vector<ShapePiece> Pieces() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
