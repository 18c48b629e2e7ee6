/*
 * Resolves a screen point to one object by testing the 2D colliders first and casting a ray at the
 * 3D ones only when none of those is found, so a 2D hit wins even over a nearer 3D one.
 */
#include "engine/physics/picking.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace engine {

GameObject* PickAtScreenPoint(Vec2 logicalScreenPoint) {
  return PickAtScreenPoint(logicalScreenPoint, WorldPicker::screenToWorld, WorldPicker::screenToRay);
}

GameObject* PickAtScreenPoint(Vec2 logicalScreenPoint, const std::function<Vec2(Vec2)>& screenToWorld,
                              const std::function<Ray(Vec2)>& screenToRay) {
  if (screenToWorld) {
    // Front-most: nearest the camera (smallest z, as it looks along +z); of equals, the one made last.
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : Physics2D::OverlapPointAll(screenToWorld(logicalScreenPoint))) {
      float z = c->Object().Position().z;
      // With z of 2, 0 and 0 in list order the third wins, because <= lets a later equal replace
      // an earlier one.
      if (!best || z <= bestZ) {
        best = c;
        bestZ = z;
      }
    }
    if (best) return &best->Object();
  }
  if (screenToRay) {
    Ray ray = screenToRay(logicalScreenPoint);
    if (auto hit = Physics::Raycast(ray.origin, ray.direction)) return &hit->collider->Object();
  }
  return nullptr;
}

}  // namespace engine
