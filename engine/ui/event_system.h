#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/screen.h"
#include "engine/ui/introspection.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

// Routes touches to the UI and to touchable world objects, once a frame in the UI phase. A touch is
// hit-tested against the shown canvases, front-most first; when it is over no UI, the world picker (the
// physics fills it in) names the object it touches. There is no hover: the pointer enters on the press
// and leaves on the release. A touch clicks what took the press if it ends over it, unless a move past
// the drag threshold handed it to a drag handler (a scroll view, a slider) first.
class EventSystem {
 public:
  static constexpr float kDragThreshold = 12;  // logical pixels

  // Lays out the canvases and routes this frame's touches.
  static void Update();
  // Whether the touch (or, for touch 0 when it is not down, the last pointer position) is over UI.
  static bool IsPointerOverUI(int touchId = 0);
  // For a touch that is down: the raycast target it pressed, and the object that took the press.
  static GameObject* HitAtPress(int touchId = 0);
  static GameObject* PressedObject(int touchId = 0);
  // Forgets every touch in progress (tests and scene loads).
  static void Reset();

  // The touchable world object at a screen point, or null.
  static inline std::function<GameObject*(Vec2 logicalScreenPoint)> worldPicker;
  // A world object's box on the screen, for ScreenRectOf (the renderer or the physics fill it in).
  static inline std::function<std::optional<Rect>(const GameObject&)> worldBounds;
  // The touchable world objects on the screen, back to front, for DescribeScreen.
  static inline std::function<std::vector<ScreenNode>()> worldNodes;
};

}  // namespace engine::ui
