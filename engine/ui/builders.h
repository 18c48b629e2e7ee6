#pragma once
// One-line builders for the common UI pieces. Each makes a named object with a RectTransform under
// `parent` and returns its main part; place it afterwards through RectOf(object). Sprites are
// "atlas/name"; an empty sprite gives a plain colour.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

// A screen overlay at the root of the current scene.
Canvas& MakeCanvas(std::string name = "Canvas", int sortOrder = 0);
// A panel filling its parent, inset by `inset`; a sprite is nine-sliced.
Image& MakePanel(GameObject& parent, std::string name, std::string_view sprite = {}, Color color = Color::White(),
                 float inset = 0);
// An image centred in its parent, at the sprite's own size unless `size` is given.
Image& MakeImage(GameObject& parent, std::string name, std::string_view sprite, Vec2 size = {0, 0});
// A text filling its parent.
Text& MakeText(GameObject& parent, std::string name, std::string text, const TextStyle& style = {});
// A button with a sliced sprite and a label (named after it), centred in its parent.
Button& MakeButton(GameObject& parent, std::string_view label, std::string_view sprite, std::function<void()> onClick,
                   Vec2 size = {360, 140});
// A toggle: a box with a checkmark, and an optional label to its right.
Toggle& MakeToggle(GameObject& parent, std::string name, std::string_view boxSprite, std::string_view checkSprite,
                   std::string_view label = {}, Vec2 size = {96, 96});
// A horizontal slider: a track, a fill and a handle.
Slider& MakeSlider(GameObject& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
                   std::string_view handleSprite, Vec2 size = {600, 48});
// A field with a background, a text and a placeholder.
InputField& MakeInputField(GameObject& parent, std::string name, std::string_view sprite, std::string placeholder,
                           Vec2 size = {600, 120});
// A dropdown with a caption.
Dropdown& MakeDropdown(GameObject& parent, std::string name, std::string_view sprite, std::vector<std::string> options,
                       Vec2 size = {480, 110});
// A scroll view filling its parent: a masked viewport ("Viewport") holding "Content", which is anchored
// to the top (vertical) or the left (horizontal) and sized by its layout group if it has one.
ScrollRect& MakeScrollView(GameObject& parent, std::string name, bool vertical = true, std::string_view sprite = {});

}  // namespace engine::ui
