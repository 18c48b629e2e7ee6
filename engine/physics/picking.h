#pragma once
// Which object a touch lands on in the world: the front-most 2D collider under the point, else the
// nearest 3D collider along the camera's ray. The camera's conversions are hooks that the renderer sets.
#include <functional>

#include "engine/physics/physics_3d.h"

namespace engine {

class WorldPicker {
 public:
  // Logical screen point (pixels, origin bottom left) to a world point on the 2D plane.
  static inline std::function<Vec2(Vec2)> screenToWorld;
  // Logical screen point to a world ray for 3D colliders; unset: 3D colliders are not picked.
  static inline std::function<Ray(Vec2)> screenToRay;
};

// Null when nothing is under the point (or no camera conversion is set).
GameObject* PickAtScreenPoint(Vec2 logicalScreenPoint);
GameObject* PickAtScreenPoint(Vec2 logicalScreenPoint, const std::function<Vec2(Vec2)>& screenToWorld,
                              const std::function<Ray(Vec2)>& screenToRay = {});

}  // namespace engine
