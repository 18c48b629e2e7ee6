#pragma once
// Small helpers shared by the arena's rules files.
#include "engine/math/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"

namespace MiniGames_Territory::Arena::detail {

inline float Dist2(engine::Vec3 a, engine::Vec3 b) {
  const engine::Vec3 d = a - b;
  return glm::dot(d, d);
}
inline engine::Vec2 Plane(engine::Vec3 p) { return {p.x, p.z}; }

// Hides an object at once (out of contacts and queries) and lets it go at the frame's end.
inline void Drop(engine::Handle<engine::GameObject>& o) {
  if (o) {
    o->SetActive(false);
    o->Destroy();
  }
  o = {};
}

// A trigger circle on the floor point `at`, on `layer`: trail colliders and coins.
inline engine::CircleCollider2D& TriggerCircle(engine::GameObject& o, int layer, engine::Vec3 at, float radius) {
  o.SetLayer(layer);
  o.SetPosition(engine::Vec3(at.x, at.z, 0));
  auto& c = o.Add<engine::CircleCollider2D>();
  c.SetRadius(radius);
  c.SetIsTrigger(true);
  return c;
}

}  // namespace MiniGames_Territory::Arena::detail
