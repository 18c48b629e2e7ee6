/*
 * Edits one line of text at its end while focused, adding what was typed and removing characters
 * for backspaces. Changes pass through Set, which cleans and limits the text before showing it. As
 * in a dropdown, touches must be routed before Update, or a press on the field reads as one
 * elsewhere.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/utf8.h"

namespace engine::ui {

void InputField::Set(std::string utf8, bool notify) {
  utf8 = utf8::OneLine(utf8);
  if (characterLimit > 0) utf8 = std::string(utf8::Truncate(utf8, characterLimit));
  // Compared after cleaning, so input cut back to the present text signals nothing.
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  Show();
  if (notify) onValueChanged(text_);
}

void InputField::Activate() {
  if (focused_) return;
  focused_ = true;
  focusedThisFrame_ = true;
  blink_ = 0;
  Show();
}

void InputField::Deactivate() {
  if (!focused_) return;
  // Cleared before the signal, so a listener that deactivates the field again does not end the
  // edit twice.
  focused_ = false;
  Show();
  onEndEdit(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Deactivate();
}

void InputField::Update() {
  if (!focused_) return;
  bool justFocused = focusedThisFrame_;
  focusedThisFrame_ = false;
  // A press elsewhere ends the edit (the press that focused the field is on the field itself).
  if (!justFocused && Input::PointerDown()) {
    GameObject* pressed = EventSystem::HitAtPress(0);
    if (!pressed || !pressed->IsChildOf(Object())) return Deactivate();
  }
  if (Input::KeyDown(Key::Return)) return Deactivate();
  std::string next = text_;
  std::string typed = utf8::OneLine(Input::Typed());
  if (!typed.empty()) {
    int room = characterLimit > 0 ? characterLimit - utf8::CountChars(next) : 1 << 30;
    if (room > 0) next += std::string(utf8::Truncate(typed, room));
  }
  // Backspaces apply after typing: "ab" and one backspace in the same frame add "a".
  if (int back = Input::Backspaces()) utf8::DropLast(next, back);
  if (next != text_) {
    blink_ = 0;
    Set(std::move(next), true);
  }
  float before = blink_;
  blink_ += Time::UnscaledDelta();
  // Refreshes when the timer crosses a half second, as from 0.49 to 0.51.
  if (std::floor(before / 0.5f) != std::floor(blink_ / 0.5f)) Show();
}

void InputField::Show() {
  bool caret = focused_ && std::fmod(blink_, 1.0f) < 0.5f;
  if (Text* t = textComponent.Get()) t->SetText(caret ? text_ + "|" : text_);
  if (GameObject* p = placeholder ? &placeholder->Object() : nullptr) p->SetActive(text_.empty() && !focused_);
}

}  // namespace engine::ui
