/*
 * Turns toggles on and off, alone or in a group that keeps one on at a time. Changes of state go
 * through Set, which updates the checkmark, lets the group turn the others off through TurnedOn,
 * and notifies last. Toggle and group hold handles to each other, so joining, leaving and
 * destruction must update both sides.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::SetGroup(ToggleGroup* group) {
  // Leaving also sweeps out the empty handles of destroyed toggles.
  if (ToggleGroup* old = group_.Get()) std::erase_if(old->toggles_, [this](auto& h) { return !h || h.Get() == this; });
  group_ = group;
  if (group) {
    group->toggles_.emplace_back(this);
    // A toggle that joins while on wins over the one already on, and no listener is told.
    if (isOn_) group->TurnedOn(*this, false);
  }
}

void Toggle::Click() {
  // The click is heard after the change, so a switch that turns the sound off is silent.
  ToggleGroup* g = group_.Get();
  if (!(isOn_ && g && !g->allowSwitchOff)) SetIsOn(!isOn_);
  Button::anyClicked();
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowCheckmark();
  // The others go off first, so a listener told of this one finds it the only one on. TurnedOn
  // passes false to Set, which does not come back here, so the recursion ends.
  if (on)
    if (ToggleGroup* g = group_.Get()) g->TurnedOn(*this, notify);
  if (notify) onValueChanged(on);
}

void Toggle::ShowCheckmark() {
  if (GameObject* c = checkmark.Get()) c->SetActive(isOn_);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  // A new list, so that a listener may join or leave the group while a caller loops over it.
  std::vector<Toggle*> out;
  for (const auto& h : toggles_)
    if (Toggle* t = h.Get()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  for (Toggle* t : Toggles()) t->Set(false, notify);
}

void ToggleGroup::Start() {
  auto toggles = Toggles();
  if (!allowSwitchOff && !ActiveToggle() && !toggles.empty()) toggles.front()->SetIsOnWithoutNotify(true);
}

void ToggleGroup::OnDestroy() {
  for (Toggle* t : Toggles()) t->group_.Reset();
  toggles_.clear();
}

void ToggleGroup::TurnedOn(Toggle& toggle, bool notify) {
  for (Toggle* t : Toggles())
    if (t != &toggle) t->Set(false, notify);
}

}  // namespace engine::ui
