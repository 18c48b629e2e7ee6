#pragma once
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"

namespace engine::ui {

// The base of controls: it takes presses when it and the groups above it are interactable, and dims its
// target graphic when it is not.
class Selectable : public Behaviour, public PressHandler {
 public:
  bool interactable = true;
  Handle<Graphic> targetGraphic;  // dimmed when not interactable; the object's own graphic by default
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.6f};

  bool IsInteractable() const { return interactable && GroupInteractable(Object()); }
  bool IsHeld() const { return held_; }

  void Awake() override;
  void LateUpdate() override;
  void OnPointerDown(const PointerEvent&) override { held_ = IsInteractable(); }
  void OnPointerUp(const PointerEvent&) override { held_ = false; }
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

// A button clicks on a tap (or on Click() from code), dipping while held. Every click, of toggles and
// dropdowns too, also raises Button::anyClicked, so that the game plays one click sound for all of them.
class Button : public Selectable, public ClickHandler {
 public:
  Signal<> onClick;
  static inline Signal<> anyClicked;
  float pressedScale = 0.92f;  // while held

  // Clicks as a tap does, whether or not the button is interactable: code is trusted.
  void Click();

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Click();
  }
  void Update() override;
  void OnDisable() override;

 private:
  float scale_ = 1, velocity_ = 0;  // the dip, a damped spring
  Vec3 base_{1, 1, 1}, written_{0, 0, 0};
};

}  // namespace engine::ui
