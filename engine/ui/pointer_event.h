#pragma once
#include "engine/math/math.h"
#include "engine/scene/handle.h"

namespace engine {

class GameObject;

// A touch as UI elements and touchable world objects see it.
struct PointerEvent {
  int pointerId = 0;           // touch id; the left mouse button is touch 0
  Vec2 position{0, 0};         // logical pixels, origin bottom left
  Vec2 delta{0, 0};            // movement since the last frame
  Vec2 pressPosition{0, 0};    // where the touch began
  Handle<GameObject> pressed;  // the object that took the press
  bool dragging = false;       // moved past the drag threshold
};

namespace ui {

// A UI event goes to the nearest object, from the one touched up to its canvas, that has a behaviour
// marked for that kind, and to every such behaviour on it. World objects picked by the physics get every
// kind without marks. A behaviour takes a kind by deriving from its mark as well as from Behaviour.
//
// Marks a behaviour that takes OnPointerDown, OnPointerUp, OnPointerEnter and OnPointerExit.
class PressHandler {
 public:
  virtual ~PressHandler() = default;
};
// Marks a behaviour that takes OnPointerClick.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
};
// Marks a behaviour that takes OnBeginDrag, OnDrag and OnEndDrag.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
};

}  // namespace ui
}  // namespace engine
