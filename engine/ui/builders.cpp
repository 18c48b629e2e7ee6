/*
 * Assembles ready UI objects from components: a builder makes the object, sets its rectangle, adds
 * the main component and wires in the child parts it needs. ControlObject gives the controls a
 * common start, and MakePanel, MakeImage and MakeText supply their inner parts. The rectangles
 * those helpers set are starting values, which the control builders often overwrite, so the order
 * of the calls matters.
 */
#include "engine/ui/builders.h"

#include "engine/ui/layout.h"

namespace engine::ui {

namespace {
Image& Background(GameObject& o, std::string_view sprite, Color color) {
  Image& image = o.Add<Image>();
  image.color = color;
  if (!sprite.empty()) {
    image.SetSprite(sprite);
    // Sliced only with a sprite; without one the image is just the colour.
    image.type = ImageType::Sliced;
  }
  return image;
}

// A control's object: sized, centred in its parent, on its background.
GameObject& ControlObject(GameObject& parent, std::string name, Vec2 size, std::string_view sprite) {
  GameObject& o = parent.AddChild(std::move(name));
  RectOf(o).sizeDelta = size;
  Background(o, sprite, Color::White());
  return o;
}

}  // namespace

Canvas& MakeCanvas(std::string name, int sortOrder) {
  GameObject& o = GameObject::Create(std::move(name));
  RectOf(o);
  Canvas& canvas = o.Add<Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

Image& MakePanel(GameObject& parent, std::string name, std::string_view sprite, Color color, float inset) {
  GameObject& o = parent.AddChild(std::move(name));
  RectOf(o).Stretch(inset);
  return Background(o, sprite, color);
}

Image& MakeImage(GameObject& parent, std::string name, std::string_view sprite, Vec2 size) {
  GameObject& o = parent.AddChild(std::move(name));
  RectOf(o);
  Image& image = o.Add<Image>();
  if (!sprite.empty()) image.SetSprite(sprite);
  // Zero on both axes asks for the sprite's own size, so the sprite has to be set first. Unlike a
  // panel's, this image is not made Sliced.
  if (size == Vec2(0))
    image.SetNativeSize();
  else
    RectOf(o).sizeDelta = size;
  return image;
}

Text& MakeText(GameObject& parent, std::string name, std::string text, const TextStyle& style) {
  GameObject& o = parent.AddChild(std::move(name));
  RectOf(o).Stretch();
  Text& t = o.Add<Text>();
  t.SetStyle(style);
  t.SetText(std::move(text));
  return t;
}

Button& MakeButton(GameObject& parent, std::string_view label, std::string_view sprite, std::function<void()> onClick,
                   Vec2 size) {
  GameObject& o = ControlObject(parent, std::string(label), size, sprite);
  Button& button = o.Add<Button>();
  // An empty function is not connected, so a click does not try to call it.
  if (onClick) button.onClick.Connect(std::move(onClick));
  // The second Stretch replaces the full-size one from MakeText with a margin of 16.
  MakeText(o, "Label", std::string(label)).Rect().Stretch(16);
  return button;
}

Toggle& MakeToggle(GameObject& parent, std::string name, std::string_view boxSprite, std::string_view checkSprite,
                   std::string_view label, Vec2 size) {
  GameObject& o = ControlObject(parent, std::move(name), size, boxSprite);
  Toggle& toggle = o.Add<Toggle>();
  // The inset is 15% of the width on each side: a 96-unit box leaves 67.2 for the mark. The sprite
  // is set afterwards, as passing it to MakePanel would make it Sliced.
  Image& check = MakePanel(o, "Checkmark", {}, Color::White(), size.x * 0.15f);
  if (!checkSprite.empty()) check.SetSprite(checkSprite);
  check.preserveAspect = true;
  // RaycastUI tries children before their parent, so a mark that took touches would be hit instead
  // of the box.
  check.raycastTarget = false;
  check.Object().SetActive(false);
  toggle.checkmark = check.Object();
  if (!label.empty()) {
    Text& text = MakeText(o, "Label", std::string(label));
    text.EditStyle().hAlign = HAlign::Left;
    RectTransform& rt = text.Rect();
    // Both x anchors lie on the box's right edge and the pivot on the label's left, so the x
    // offset is the gap. A 96-unit box gets a label 480 wide, 24 to its right and as high as the
    // box.
    rt.anchorMin = {1, 0};
    rt.anchorMax = {1, 1};
    rt.pivot = {0, 0.5f};
    rt.sizeDelta = {size.x * 5, 0};
    rt.anchoredPosition = {size.x * 0.25f, 0};
  }
  return toggle;
}

Slider& MakeSlider(GameObject& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
                   std::string_view handleSprite, Vec2 size) {
  GameObject& o = ControlObject(parent, std::move(name), size, trackSprite);
  Slider& slider = o.Add<Slider>();
  Image& fill = MakePanel(o, "Fill", fillSprite);
  // Touches on the fill thus land on the track, the object that holds the Slider.
  fill.raycastTarget = false;
  slider.fillRect = fill.Rect();
  GameObject& area = o.AddChild("Handle Slide Area");
  RectOf(area).Stretch();
  Image& handle = MakeImage(area, "Handle", handleSprite, {size.y * 1.6f, size.y * 1.6f});
  handle.preserveAspect = true;
  slider.handleRect = handle.Rect();
  // With its right anchor at 0 the fill starts without width, and the handle's two x anchors put
  // it at the left end. This has to follow the builders, which set the rectangles first.
  slider.fillRect->anchorMax.x = 0;
  slider.handleRect->anchorMin.x = slider.handleRect->anchorMax.x = 0;
  return slider;
}

InputField& MakeInputField(GameObject& parent, std::string name, std::string_view sprite, std::string placeholder,
                           Vec2 size) {
  GameObject& o = ControlObject(parent, std::move(name), size, sprite);
  InputField& field = o.Add<InputField>();
  TextStyle style;
  style.hAlign = HAlign::Left;
  style.wrap = false;
  style.color = Color::Hex("#4A2C6B");
  Text& hint = MakeText(o, "Placeholder", std::move(placeholder), style);
  // Set on the component and not in the shared style, so only the hint is half transparent.
  hint.color = Color(1, 1, 1, 0.5f);
  hint.Rect().Stretch(24);
  Text& text = MakeText(o, "Text", "", style);
  text.Rect().Stretch(24);
  field.placeholder = hint;
  field.textComponent = text;
  return field;
}

Dropdown& MakeDropdown(GameObject& parent, std::string name, std::string_view sprite, std::vector<std::string> options,
                       Vec2 size) {
  GameObject& o = ControlObject(parent, std::move(name), size, sprite);
  Dropdown& dropdown = o.Add<Dropdown>();
  dropdown.options = std::move(options);
  dropdown.itemHeight = size.y;
  dropdown.listSprite = std::string(sprite);
  TextStyle style;
  style.color = Color::Hex("#4A2C6B");
  dropdown.itemStyle = style;
  Text& caption = MakeText(o, "Label", "", style);
  caption.Rect().Stretch(20);
  dropdown.captionText = caption;
  // Comes last, once the options and the caption text are in place.
  dropdown.RefreshShownValue();
  return dropdown;
}

ScrollRect& MakeScrollView(GameObject& parent, std::string name, bool vertical, std::string_view sprite) {
  GameObject& o = parent.AddChild(std::move(name));
  RectOf(o).Stretch();
  ScrollRect& scroll = o.Add<ScrollRect>();
  scroll.vertical = vertical;
  scroll.horizontal = !vertical;
  // The viewport's image catches drags on empty space and is the mask's shape.
  Image& view = MakePanel(o, "Viewport", sprite, sprite.empty() ? Color::Clear() : Color::White());
  view.Object().Add<Mask>();
  GameObject& content = view.Object().AddChild("Content");
  RectTransform& rt = RectOf(content);
  if (vertical) {
    // Pinned to the viewport's top edge at full width, with the pivot at the top, so growing
    // content extends downwards. A sizeDelta of 0 makes the width follow the viewport and leaves
    // the height to the fitter.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {0, 0};
  } else {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {0, 1};
    rt.pivot = {0, 0.5f};
    rt.sizeDelta = {0, 0};
  }
  ContentSizeFitter& fit = content.Add<ContentSizeFitter>();
  // Fits the scrolling axis only; the other keeps the viewport's size through the anchors.
  fit.fitWidth = !vertical;
  fit.fitHeight = vertical;
  scroll.viewport = view.Rect();
  scroll.content = rt;
  return scroll;
}

}  // namespace engine::ui
