#include "engine/ui/selectable.h"

#include "engine/scene/time.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Object().Get<Graphic>();
}

void Selectable::LateUpdate() {
  if (Graphic* g = targetGraphic.Get()) g->stateTint = IsInteractable() ? Color::White() : disabledTint;
}

void Button::Click() {
  anyClicked();
  onClick();
}

void Button::Update() {
  GameObject& o = Object();
  // A scale set by someone else since the last frame becomes the new resting scale.
  if (o.LocalScale() != written_) base_ = o.LocalScale() / scale_;
  float target = IsHeld() ? pressedScale : 1.0f;
  if (scale_ == target && velocity_ == 0) {
    written_ = o.LocalScale();
    return;
  }
  // Stiff and slightly under-damped: a quick dip and a small bounce back. UI time ignores the time scale.
  float dt = std::min(Time::UnscaledDelta(), 1.0f / 30);
  velocity_ += ((target - scale_) * 900.0f - velocity_ * 40.0f) * dt;
  scale_ += velocity_ * dt;
  if (std::fabs(target - scale_) < 1e-3f && std::fabs(velocity_) < 1e-2f) {
    scale_ = target;
    velocity_ = 0;
  }
  o.SetLocalScale(base_ * scale_);
  written_ = o.LocalScale();
}

void Button::OnDisable() {
  Selectable::OnDisable();
  if (scale_ != 1 && Object().LocalScale() == written_) Object().SetLocalScale(base_);
  scale_ = 1;
  velocity_ = 0;
  written_ = Object().LocalScale();
}

}  // namespace engine::ui
