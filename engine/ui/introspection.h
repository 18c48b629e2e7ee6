#pragma once
// What is on the screen, for playtest's `tree`, its taps by name and its monkey: the controls, texts
// and touchable objects that are shown, with their boxes in logical pixels.
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/screen.h"

namespace engine {

class GameObject;

struct ScreenNode {
  GameObject* object = nullptr;
  std::string path;        // full object path
  std::string text;        // the text it shows, if any
  Rect box;                // logical pixels, origin bottom left
  bool touchable = false;  // a control or an object with pointer callbacks or a collider
  bool control = false;    // a UI control (button, toggle, slider, dropdown, input field, scroll view)
};

// Everything shown, drawn in front last.
std::vector<ScreenNode> DescribeScreen();
// The object's box on the screen: its UI rectangle, or the screen bounds of its renderer or collider.
std::optional<Rect> ScreenRectOf(const GameObject& object);

}  // namespace engine
