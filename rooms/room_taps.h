#pragma once
// Rooms take taps on their drawn objects by a point test at the touch, when the press begins and no UI
// element is under the pointer.
#include "engine/physics/collider_2d.h"

namespace rooms {

// True in the frame of a press that lands on no UI element.
bool PressedOnRoom();
// The touch point in the world at the depth of `depthOf`.
engine::Vec2 TouchPoint(const engine::GameObject& depthOf);
// True when the press of this frame hits `collider`.
bool PressHits(const engine::Collider2D* collider);

}  // namespace rooms
