#pragma once
// Internal to the physics module: Box2D's callbacks during a step. They only take notes (and hold
// one-way platforms open); behaviours hear of contacts after the step.
#include <box2d/box2d.h>

#include <unordered_map>
#include <unordered_set>

#include "engine/physics/world_2d.h"

namespace engine::detail {

// What a touching contact looked like before the step's response.
struct ContactRecord {
  Vec2 relativeVelocity{0, 0};  // fixture A's body minus B's, at the first point
};

class Listener : public b2ContactListener, public b2ContactFilter {
 public:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  // Looked up by contact, never iterated, so the order of pointers does not matter.
  std::unordered_map<const b2Contact*, ContactRecord> records;
  std::unordered_set<const b2Contact*> passing;  // one-way contacts let through until they end
};

}  // namespace engine::detail
