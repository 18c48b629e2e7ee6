#pragma once
// Questions asked of the 2D world: what lies at a point, along a ray, under a circle or box, along a
// swept circle, and whether two colliders touch. Queries see this frame's moves (moved objects are
// synced first), skip what is hidden or disabled, and list hits nearest first (overlaps in creation
// order). Layer settings say which layers never meet.
#include <limits>
#include <vector>

#include "engine/math/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

inline constexpr int kAllLayers = ~0;
constexpr int LayerBit(int layer) { return 1 << layer; }

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point{0, 0};    // world units
  Vec2 normal{0, 0};   // of the surface hit, facing the caster
  float distance = 0;  // from the origin, world units
  float fraction = 0;  // of the distance asked for

  explicit operator bool() const { return collider != nullptr; }
  GameObject& Object() const;
  Rigidbody2D* Rigidbody() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vec2 Gravity();  // (0, -9.81) at start
  static void SetGravity(Vec2 gravity);
  // Two layers (0..31) that ignore each other never touch, nor trigger each other.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Every layer meets every other again and gravity is back to normal (fresh state for tests).
  static void ResetSettings();
  // Whether queries see triggers (true at start).
  static bool QueriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);

  static Collider2D* OverlapPoint(Vec2 point, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = kAllLayers);
  static Collider2D* OverlapCircle(Vec2 centre, float radius, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
  // `angle` in degrees, counter-clockwise.
  static Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angle, int layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angle, int layerMask = kAllLayers);
  // A ray that starts inside a collider hits it at distance 0.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity, int layerMask = kAllLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                              int layerMask = kAllLayers);
  // A circle swept along the direction; one that starts overlapping hits at distance 0.
  static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                 int layerMask = kAllLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                                 int layerMask = kAllLayers);
  // Touching (or, for a trigger, overlapping) at the last step.
  static bool IsTouching(const Collider2D& a, const Collider2D& b);
  // Pushes transforms moved by code into the world now (queries do it themselves).
  static void SyncTransforms();
};

}  // namespace engine
