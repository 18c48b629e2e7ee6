/*
 * Reads this frame's press and tests it against colliders in the world, ruling out presses that
 * begin over UI.
 */
#include "rooms/room_taps.h"

#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace rooms {

bool PressedOnRoom() { return engine::Input::PointerDown() && !engine::ui::EventSystem::IsPointerOverUI(0); }

engine::Vec2 TouchPoint(const engine::GameObject& depthOf) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return {0, 0};
  // Measured from the camera, as ScreenToWorld needs; the object's own z would give another point.
  const float depth = depthOf.Position().z - camera->Object().Position().z;
  engine::Vec3 p = camera->ScreenToWorld(engine::Vec3(engine::Input::PointerPosition(), depth));
  return {p.x, p.y};
}

bool PressHits(const engine::Collider2D* collider) {
  if (!collider || !collider->IsActiveAndEnabled() || !PressedOnRoom()) return false;
  // Looks at all colliders under the point, so an overlapping one cannot hide this one.
  for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(TouchPoint(collider->Object())))
    if (hit == collider) return true;
  return false;
}

}  // namespace rooms
