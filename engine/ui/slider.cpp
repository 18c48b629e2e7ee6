/*
 * Pointer positions become a fraction along the slide area, then a value, which is shown by moving
 * the anchors of the fill and the handle. Pointer and code changes alike end in Set, which clamps,
 * rounds and stores the value before it redraws and notifies. A press comes before its drags,
 * because it sets the grab offset that FollowPointer subtracts.
 */
#include "engine/ui/slider.h"

#include <algorithm>

namespace engine::ui {

float Slider::NormalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

void Slider::Set(float v, bool notify) {
  // The ends may be given in either order: with min 10 and max 0 the value is still kept in 0 to
  // 10, and 10 is the start of the slider.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = mathf::Clamp(v, lo, hi);
  if (wholeNumbers) v = mathf::Round(v);
  // Listeners hear real changes only, so one that sets the same value again does not loop.
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (notify) onValueChanged(value_);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (!IsInteractable()) return;
  grab_ = 0;
  // With the handle's middle at 40 and a press at 43, grab_ is 3 and FollowPointer works from 40,
  // so the value stays. A press off the handle leaves grab_ at 0 and brings the handle's middle to
  // the pointer.
  if (RectTransform* h = handleRect.Get(); h && h->Contains(e.position)) {
    RectTransform& area = SlideArea();
    int axis = Vertical() ? 1 : 0;
    Vec2 center = h->WorldRect().Center();
    grab_ = area.ScreenToLocal(e.position)[axis] - area.ScreenToLocal(center)[axis];
  }
  FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

RectTransform& Slider::SlideArea() {
  // The handle's parent, else the fill's, else the slider itself.
  GameObject* area = &Object();
  if (RectTransform* h = handleRect.Get(); h && h->Object().Parent())
    area = h->Object().Parent();
  else if (RectTransform* f = fillRect.Get(); f && f->Object().Parent())
    area = f->Object().Parent();
  return RectOf(*area);
}

void Slider::FollowPointer(Vec2 screen) {
  RectTransform& rt = SlideArea();
  Vec2 local = rt.ScreenToLocal(screen);
  Rect r = rt.LocalRect();
  float t = Vertical() ? (r.height > 0 ? (local.y - grab_ - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - grab_ - r.x) / r.width : 0);
  t = mathf::Clamp01(t);
  if (Reversed()) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::ShowValue() {
  float t = mathf::Clamp01(NormalizedValue());
  int axis = Vertical() ? 1 : 0;
  // Reversed with t = 0.25, the fill spans 0.75 to 1 and the handle sits at 0.75.
  if (RectTransform* f = fillRect.Get()) {
    f->anchorMin[axis] = Reversed() ? 1 - t : 0;
    f->anchorMax[axis] = Reversed() ? 1 : t;
  }
  if (RectTransform* h = handleRect.Get()) {
    float at = Reversed() ? 1 - t : t;
    h->anchorMin[axis] = h->anchorMax[axis] = at;
  }
}

}  // namespace engine::ui
