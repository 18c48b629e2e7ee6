#pragma once
// What 2D contacts hand to behaviours: the surface a collider is made of and one contact's report.
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The surface of a collider. Friction mixes as the square root of the product, bounciness as the
// larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  float bounciness = 0;  // 0 stops dead, 1 keeps all the speed
};

struct ContactPoint2D {
  Vec2 point;        // world units
  Vec2 normal;       // from the other collider towards this one
  float separation;  // negative while the two overlap
};

// One side's view of a contact: `otherCollider` is this object's collider, `collider` the one it met.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // the other side's body, null for a static collider
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body
  // This side's velocity minus the other's at the first contact point, taken before the step's
  // response (so a ball that lands reports its falling speed, not the bounce).
  Vec2 relativeVelocity{0, 0};
  std::vector<ContactPoint2D> contacts;  // empty on exit

  GameObject& Object() const;  // the other collider's object
  Vec2 Normal() const { return contacts.empty() ? Vec2(0, 0) : contacts[0].normal; }
};

}  // namespace engine
