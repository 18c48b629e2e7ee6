#pragma once
// Small helpers shared by the arena's rules files.
#include "engine/math/math.h"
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

}  // namespace MiniGames_Territory::Arena::detail
