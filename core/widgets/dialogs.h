#pragma once
// Dialog panels: the width rule that fits them to the screen, their opening animation and the
// expansion of the daily reward dialog.
#include <functional>

#include "engine/scene/object.h"

// Sizes a dialog panel when it is shown and asks its animator to play the opening: the panel's own
// Animator, unless `setAnimatorSpeed` and `setTrigger` are set to reach another one.
class DialogOpenAnimation : public engine::Behaviour {
 public:
  bool instructionsDialog = false;  // the instructions dialog has a fixed width
  std::function<void(float)> setAnimatorSpeed;
  std::function<void(const char*)> setTrigger;

  void OnEnable() override {
    SetDialogSize();
    OpenDialogAnim();
  }
  // Width 916 for instructions, else screen width / height x 1900 + 6; at most 1100. Height unchanged.
  void SetDialogSize();
  void OpenDialogAnim();
  // Grows the height to 1682 over half a second, easing in and out.
  void ExpandDialog();

 private:
  engine::Sequence Expand();
};

// Fits a dialog panel's width to the screen when it is shown: screen width / height x 2060 - 21.6, at
// most 1132. Height unchanged.
class DialogScaleFix : public engine::Behaviour {
 public:
  void OnEnable() override;
};
