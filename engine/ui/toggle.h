#pragma once
#include <vector>

#include "engine/ui/selectable.h"

namespace engine::ui {

class ToggleGroup;

// A toggle flips on a tap and shows its checkmark while on.
class Toggle : public Selectable, public ClickHandler {
 public:
  Signal<bool> onValueChanged;
  Handle<GameObject> checkmark;  // shown while on

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  // A tap from code.
  void Click();

  void OnEnable() override { ShowCheckmark(); }
  void OnDestroy() override { SetGroup(nullptr); }
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Click();
  }

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowCheckmark();
  bool isOn_ = false;
  Handle<ToggleGroup> group_;
};

// Toggles in one group are exclusive: turning one on turns the others off, and unless the group allows
// it, the one that is on cannot be switched off.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  // The live toggles of the group, in the order they joined.
  std::vector<Toggle*> Toggles() const;
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);

  // With switching off not allowed, a group with none on turns its first one on.
  void Start() override;
  void OnDestroy() override;

 private:
  friend class Toggle;
  void TurnedOn(Toggle& toggle, bool notify);
  std::vector<Handle<Toggle>> toggles_;  // a toggle destroyed unseen leaves an empty handle
};

}  // namespace engine::ui
