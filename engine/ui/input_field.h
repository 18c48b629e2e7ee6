#pragma once
#include <string>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A one-line text field. A tap focuses it; while focused it takes typed text and backspaces (whole
// characters, never bytes), up to its character limit, and shows a blinking caret. Return, or a press
// anywhere else, ends the edit. The placeholder shows while the field is empty.
class InputField : public Selectable, public ClickHandler {
 public:
  int characterLimit = 0;  // whole characters; 0 is no limit
  Handle<Text> textComponent;
  Handle<Text> placeholder;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string utf8) { Set(std::move(utf8), true); }
  void SetTextWithoutNotify(std::string utf8) { Set(std::move(utf8), false); }
  bool IsFocused() const { return focused_; }
  void Activate();
  void Deactivate();

  void OnEnable() override { Show(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) Activate();
  }
  void Update() override;

 private:
  void Set(std::string utf8, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
  bool focusedThisFrame_ = false;
  float blink_ = 0;
};

}  // namespace engine::ui
