#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/time.h"

namespace engine::ui {

namespace {
// Rubber band: pulling `overStretch` past the end moves the content less and less.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * mathf::Sign(overStretch);
}
}  // namespace

RectTransform& ScrollRect::View() { return viewport ? *viewport : RectOf(Object()); }

Vec2 ScrollRect::Offset(Vec2 delta) {
  Vec2 offset{0, 0};
  if (!content || movementType == MovementType::Unrestricted) return offset;
  RectTransform& c = *content;
  c.Apply();
  Rect view = View().LocalRect();
  // The content's rect in the viewport's space (content is a child of the viewport).
  Rect cr = c.LocalRect();
  Vec2 pos = Vec2(c.Object().LocalPosition());
  Vec2 cMin = pos + cr.Min() + delta, cMax = pos + cr.Max() + delta;
  for (int a = 0; a < 2; ++a) {
    if (a == 0 ? !horizontal : !vertical) continue;
    float viewMin = view.Min()[a], viewMax = view.Max()[a];
    // Content smaller than the view is held against the end its pivot names.
    float extra = (viewMax - viewMin) - (cMax[a] - cMin[a]);
    float lo = cMin[a], hi = cMax[a];
    if (extra > 0) {
      lo -= extra * c.pivot[a];
      hi += extra * (1 - c.pivot[a]);
    }
    if (lo > viewMin)
      offset[a] = viewMin - lo;
    else if (hi < viewMax)
      offset[a] = viewMax - hi;
  }
  return offset;
}

void ScrollRect::MoveContent(Vec2 anchored) {
  RectTransform& c = *content;
  if (!horizontal) anchored.x = c.anchoredPosition.x;
  if (!vertical) anchored.y = c.anchoredPosition.y;
  if (anchored == c.anchoredPosition) return;
  c.anchoredPosition = anchored;
  c.Apply();
  onValueChanged(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = springVelocity_ = {0, 0};
  // From where the touch began, so that the content stays under the finger.
  dragStartPointer_ = View().ScreenToLocal(e.pressPosition);
  dragStartContent_ = content->anchoredPosition;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  Vec2 delta = View().ScreenToLocal(e.position) - dragStartPointer_;
  Vec2 target = dragStartContent_ + delta;
  Vec2 offset = Offset(target - content->anchoredPosition);
  if (movementType != MovementType::Unrestricted) target += offset;
  if (movementType == MovementType::Elastic) {
    // Past an end the content follows the finger ever less.
    Vec2 viewSize = View().Size();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) target[a] -= RubberDelta(offset[a], viewSize[a]);
  }
  MoveContent(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::Scroll(Vec2 notches) {
  if (!content || dragging_) return;
  // Turning the wheel down shows what lies below, as a finger pushing the content up.
  Vec2 delta{-notches.x * kWheelStep, -notches.y * kWheelStep};
  if (horizontal && !vertical) delta.x += notches.y * kWheelStep;
  Vec2 target = content->anchoredPosition + delta;
  if (movementType != MovementType::Unrestricted) target += Offset(target - content->anchoredPosition);
  velocity_ = springVelocity_ = {0, 0};
  MoveContent(target);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  float dt = Time::UnscaledDelta();
  if (dt <= 0) return;
  Vec2 pos = content->anchoredPosition;
  if (!dragging_) {
    Vec2 offset = Offset({0, 0});
    Vec2 next = pos;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0) {
        // Spring back to the end; a glide into the end is absorbed by the spring.
        float speed = velocity_[a];
        next[a] = mathf::SmoothDamp(pos[a], pos[a] + offset[a], speed, elasticity, dt);
        velocity_[a] = std::fabs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
        next[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0;
      }
    }
    if (movementType == MovementType::Clamped) next += Offset(next - pos);
    MoveContent(next);
  } else if (inertia && hasPrevious_) {
    // While dragging, the velocity follows the content's recent motion.
    Vec2 now = (pos - previous_) / dt;
    velocity_ = mathf::Lerp(velocity_, now, dt * 10);
  }
  previous_ = content->anchoredPosition;
  hasPrevious_ = true;
}

Vec2 ScrollRect::NormalizedPosition() const {
  if (!content) return {0, 0};
  auto* self = const_cast<ScrollRect*>(this);
  Rect view = self->View().LocalRect();
  Rect cr = content->LocalRect();
  Vec2 pos = Vec2(content->Object().LocalPosition());
  Vec2 out{0, 0};
  for (int a = 0; a < 2; ++a) {
    float room = cr.Max()[a] - cr.Min()[a] - (view.Max()[a] - view.Min()[a]);
    float hidden = view.Min()[a] - (pos[a] + cr.Min()[a]);
    out[a] = room > 0 ? hidden / room : (hidden > 0 ? 1 : 0);
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  if (!content) return;
  content->Apply();
  Vec2 now = NormalizedPosition();
  Rect view = View().LocalRect();
  Rect cr = content->LocalRect();
  Vec2 target = content->anchoredPosition;
  for (int a = 0; a < 2; ++a) {
    float room = cr.Max()[a] - cr.Min()[a] - (view.Max()[a] - view.Min()[a]);
    if (room > 0) target[a] -= (p[a] - now[a]) * room;
  }
  velocity_ = {0, 0};
  MoveContent(target);
}

}  // namespace engine::ui
