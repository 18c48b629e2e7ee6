#pragma once
// 3D colliders for rays only: spheres, capsules and boxes, in plain maths (nothing simulates them).
// The object's transform, scale included, places each shape.
#include <limits>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

struct Ray {
  Vec3 origin{0, 0, 0};
  Vec3 direction{0, 0, 1};
};

class Collider3D;

struct RaycastHit {
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};  // of the surface, facing the ray
  float distance = 0;    // world units from the origin
  Collider3D* collider = nullptr;
};

// Base of the 3D colliders; enabled ones on shown objects are in the scene's list.
class Collider3D : public Behaviour {
 public:
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { center_ = center; }
  // Where a ray (unit direction) first meets the shape, at most maxDistance away.
  virtual std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 center_{0, 0, 0};  // in the object's space
};

class SphereCollider : public Collider3D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;

 private:
  float radius_ = 0.5f;  // before scale (the largest axis counts)
};

// A cylinder with round ends along one of the object's axes.
class CapsuleCollider : public Collider3D {
 public:
  enum class Axis { X, Y, Z };
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Height() const { return height_; }  // end to end, the round ends included
  void SetHeight(float height) { height_ = height; }
  Axis Direction() const { return axis_; }
  void SetDirection(Axis axis) { axis_ = axis; }
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Axis axis_ = Axis::Y;
};

class BoxCollider : public Collider3D {
 public:
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }
  std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance) const override;

 private:
  Vec3 size_{1, 1, 1};
};

class Physics {
 public:
  // The nearest 3D collider on a layer in the mask along the ray (direction need not be unit).
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction,
                                           float maxDistance = std::numeric_limits<float>::infinity(),
                                           int layerMask = ~0);
  static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction,
                                            float maxDistance = std::numeric_limits<float>::infinity(),
                                            int layerMask = ~0);
};

}  // namespace engine
