#pragma once
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A dropdown shows its chosen option; a tap opens the list of options over everything on its canvas (a
// long list scrolls), a tap on one chooses it, and a touch anywhere outside the list closes it.
class Dropdown : public Selectable, public ClickHandler {
 public:
  std::vector<std::string> options;
  Handle<Text> captionText;  // shows the chosen option
  Signal<int> onValueChanged;
  // The list's look: sprites ("atlas/name", sliced) or plain colours when empty.
  std::string listSprite, itemSprite;
  Color listColor = Color::White(), itemColor = Color(1, 1, 1, 0), chosenColor = Color::Hex("#FFE3F1");
  TextStyle itemStyle;
  float itemHeight = 96;      // logical pixels
  float maxListHeight = 640;  // a longer list scrolls

  int Value() const { return value_; }
  void SetValue(int index) { Set(index, true); }
  void SetValueWithoutNotify(int index) { Set(index, false); }
  // Call after changing options.
  void RefreshShownValue();

  bool IsOpen() const { return static_cast<bool>(list_); }
  void Show();
  void Hide();
  // The open list and its items, "Item 0", "Item 1"... (null when closed).
  GameObject* List() const { return list_.Get(); }
  GameObject* Item(int index) const;

  void OnEnable() override { RefreshShownValue(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;
  void Update() override;

 private:
  void Set(int index, bool notify);
  Handle<GameObject> list_, blocker_;
  int value_ = 0;
};

}  // namespace engine::ui
