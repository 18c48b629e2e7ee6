#pragma once
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

// A scroll view: its content, a child of the viewport, follows drags along the allowed axes. Let go, it
// glides on and slows down (inertia); pulled past an end, it stretches less the farther it goes and
// springs back (elasticity). Taps on buttons inside still click; a drag does not.
class ScrollRect : public Behaviour, public DragHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // the object itself when empty
  bool horizontal = false, vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // speed kept after one second
  Signal<Vec2> onValueChanged;      // the normalized position

  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  bool Dragging() const { return dragging_; }
  // 0 at the left or bottom end, 1 at the right or top end, per axis.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  void StopMovement() { velocity_ = {0, 0}; }
  // A mouse wheel turned over the view, in notches (y up): the content steps along its axis, within its
  // ends. A view that scrolls only sideways takes the upright wheel too.
  static constexpr float kWheelStep = 160;  // logical pixels a notch
  void Scroll(Vec2 notches);

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void LateUpdate() override;

 private:
  RectTransform& View();
  // How far the content must move to sit within its bounds (zero when it does).
  Vec2 Offset(Vec2 delta);
  void MoveContent(Vec2 anchored);
  Vec2 dragStartContent_{0, 0}, dragStartPointer_{0, 0};
  Vec2 velocity_{0, 0}, previous_{0, 0};
  Vec2 springVelocity_{0, 0};
  bool dragging_ = false;
  bool hasPrevious_ = false;
};

}  // namespace engine::ui
