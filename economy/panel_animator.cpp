/*
 * Moves a piece between its home and a hidden place by tweening its anchored position. SetTrigger
 * and PlayIn pick the two ends, and SlideTo starts the move, or keeps it pending until OnEnable if
 * the piece is inactive. hidden_ changes before the slide starts, so Target gives the goal even
 * midway.
 */
#include "economy/panel_animator.h"

#include "engine/animation/tween.h"
#include "engine/ui/rect_transform.h"

namespace ui = engine::ui;

// Home is read on the first call only, so that call must come before anything else moves the
// piece.
ui::RectTransform* PanelAnimator::Rect() {
  auto* rect = Object().Get<ui::RectTransform>();
  if (rect && !homeKnown_) {
    home_ = rect->anchoredPosition;
    homeKnown_ = true;
  }
  return rect;
}

engine::Vec2 PanelAnimator::Target() const { return hidden_ ? home_ + hiddenOffset : home_; }

void PanelAnimator::SetTrigger(const std::string& trigger) {
  ui::RectTransform* rect = Rect();
  if (!rect) return;
  if (trigger == "hide") {
    hidden_ = true;
    // Starting from the present position lets a slide reverse midway without a jump.
    SlideTo(rect->anchoredPosition, home_ + hiddenOffset);
  } else if (trigger == "show") {
    hidden_ = false;
    SlideTo(rect->anchoredPosition, home_);
  }
}

void PanelAnimator::PlayIn() {
  if (!Rect()) return;
  hidden_ = false;
  SlideTo(home_ + openOffset.value_or(hiddenOffset), home_);
}

void PanelAnimator::Rebind() {
  slide_.Stop();
  // Left set, this would make the next OnEnable replay an old slide.
  pending_ = false;
  hidden_ = false;
  if (ui::RectTransform* rect = Rect()) rect->anchoredPosition = home_;
}

void PanelAnimator::OnEnable() {
  if (!pending_) return;
  pending_ = false;
  SlideTo(pendingFrom_, Target());
}

void PanelAnimator::OnDisable() {
  // A piece hidden mid-slide comes back at its end.
  slide_.Stop();
  if (ui::RectTransform* rect = Rect()) rect->anchoredPosition = Target();
}

void PanelAnimator::SlideTo(engine::Vec2 from, engine::Vec2 to) {
  slide_.Stop();
  // Not checked for null: SetTrigger and PlayIn return early without a rect, and OnEnable gets
  // here only after one of them has left a slide pending.
  ui::RectTransform* rect = Rect();
  rect->anchoredPosition = from;
  pending_ = false;
  if (!Object().ActiveInHierarchy()) {
    // It slides when it is shown.
    pending_ = true;
    pendingFrom_ = from;
    return;
  }
  slide_ = Run(Slide(from, to));
}

engine::Sequence PanelAnimator::Slide(engine::Vec2 from, engine::Vec2 to) {
  engine::Handle<ui::RectTransform> rect = Object().Get<ui::RectTransform>();
  co_await engine::tween::Value(
      [rect, from, to](float t) {
        if (rect) rect->anchoredPosition = from + (to - from) * t;
      },
      0, 1, seconds, engine::Easing::OutCubic);
}
