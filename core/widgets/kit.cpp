/*
 * Builds UI objects in code: a builder adds a child, puts images, text and behaviours on it and
 * returns the part its caller may adjust. Larger pieces reuse smaller ones, so MakePopup takes its
 * title from Label and its close button from IconButton, then changes their layout or sprites. The
 * behaviours added on the way work later: PressedPicture polls its button's held state, while
 * Popup shows, springs and hides its root object.
 */
#include "core/widgets/kit.h"

#include <cmath>

#include "core/audio/mini_games_sound_button.h"
#include "core/localisation/localisation.h"
#include "core/localisation/localised_text.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace kit {
namespace {
const char* ToneName(Tone t) {
  switch (t) {
    case Tone::Mint:
      return "mint";
    case Tone::Violet:
      return "violet";
    case Tone::Pink:
      return "pink";
    case Tone::Sun:
      return "sun";
    case Tone::Sky:
      return "sky";
    case Tone::Grey:
      return "grey";
  }
  // Reached only by a value that is none of the enumerators.
  return "mint";
}
const char* CurrencySprite(Currency c) {
  switch (c) {
    case Currency::Coin:
      return "ui/icon_coin";
    case Currency::Crystal:
      return "ui/icon_crystal";
    case Currency::Key:
      return "ui/icon_key";
    case Currency::Star:
      return "ui/icon_star";
  }
  return "ui/icon_coin";
}
}  // namespace

void Place(GameObject& o, Vec2 size, float x, float fromTop) {
  // Turns a distance from the top into a height above the middle: in the 1920-high layout, a
  // fromTop of 200 becomes y 760.
  ui::RectOf(o).SetAnchor({0.5f, 0.5f}, size, {x, engine::Screen::kLongSide / 2 - fromTop});
}

void Centre(GameObject& o, Vec2 size, float x, float y) { ui::RectOf(o).SetAnchor({0.5f, 0.5f}, size, {x, y}); }

ui::Image& Picture(GameObject& parent, std::string name, std::string_view sprite, Vec2 size) {
  ui::Image& image = ui::MakeImage(parent, std::move(name), sprite, size);
  image.raycastTarget = false;
  return image;
}

ui::Image& DarkPill(GameObject& parent, std::string name) {
  ui::Image& pill = ui::MakePanel(parent, std::move(name), "ui/panel_dark");
  pill.raycastTarget = false;
  return pill;
}

engine::TextStyle OutlinedStyle(float size) {
  engine::TextStyle s;
  s.size = size;
  s.color = Color::White();
  s.outlineColor = Color::Hex(kInk);
  // The outline is 9% of the size in whole units: 56 gives 5, 62 gives 6.
  s.outline = std::round(size * 0.09f);
  s.shrinkToFit = true;
  s.minSize = 34;
  return s;
}

engine::TextStyle InkStyle(float size) {
  engine::TextStyle s;
  s.size = size;
  s.color = Color::Hex(kInk);
  s.outline = 0;
  s.shrinkToFit = true;
  s.minSize = 34;
  return s;
}

ui::Text& Label(GameObject& parent, std::string name, std::string_view key, const engine::TextStyle& style) {
  // The raw key goes in as the text first, because nothing else hands it to the component added
  // next.
  ui::Text& text = ui::MakeText(parent, std::move(name), std::string(key), style);
  text.Object().Add<LocalisedUIText>();  // remembers the key and translates it when it wakes
  // A hidden panel's label wakes only when the panel first opens: its translation's letters are drawn
  // ahead meanwhile, so that the opening is not slow.
  if (!text.Object().ActiveInHierarchy()) engine::WarmText(Localisation::GetString(key, &text.Object()), style);
  return text;
}

ui::Button& Button(GameObject& parent, std::string_view key, Tone tone, std::function<void()> onClick, Vec2 size) {
  const std::string sprite = std::string("ui/button_") + ToneName(tone);
  GameObject& o = parent.AddChild(std::string(key));
  ui::RectOf(o).sizeDelta = size;
  ui::Image& back = o.Add<ui::Image>();
  back.SetSprite(sprite);
  back.type = ui::ImageType::Sliced;
  ui::Button& button = o.Add<ui::Button>();
  // An empty handler is not connected; the caller can still connect its own to the returned
  // button.
  if (onClick) button.onClick.Connect(std::move(onClick));
  // The label sits on the face, above the button's lip; a button without a key carries a picture instead.
  if (!key.empty()) {
    // The letters take 34% of the height, 59.84 for the default 176, and stop growing at 64,
    // reached at a height of about 188.
    ui::Text& label = Label(o, "Label", key, OutlinedStyle(std::min(size.y * 0.34f, 64.0f)));
    label.Rect().Stretch(36);
    label.Rect().anchoredPosition = {0, 8};
  }
  auto& picture = o.Add<PressedPicture>();
  picture.normal = sprite;
  // Grey has no pressed sprite here, so holding a grey button leaves its picture unchanged.
  picture.pressed = tone == Tone::Grey ? sprite : sprite + "_pressed";
  return button;
}

ui::Button& IconButton(GameObject& parent, std::string name, std::string_view icon, Tone tone,
                       std::function<void()> onClick, float size) {
  // Only pink and violet have a round face of their own; Sun, Sky and Grey fall back to mint like
  // Mint itself.
  std::string face = tone == Tone::Pink ? "pink" : tone == Tone::Violet ? "violet" : "mint";
  const std::string sprite = "ui/button_round_" + face;
  GameObject& o = parent.AddChild(std::move(name));
  // Keeps the picture's 170 by 182 proportions, so `size` is the width and the button is slightly
  // taller.
  ui::RectOf(o).sizeDelta = {size, size * 182.0f / 170.0f};
  ui::Image& back = o.Add<ui::Image>();
  back.SetSprite(sprite);
  ui::Button& button = o.Add<ui::Button>();
  if (onClick) button.onClick.Connect(std::move(onClick));
  if (!icon.empty()) {
    ui::Image& glyph = ui::MakeImage(o, "Icon", icon, {size * 0.62f, size * 0.62f});
    glyph.preserveAspect = true;
    glyph.raycastTarget = false;
    glyph.Rect().anchoredPosition = {0, size * 0.05f};
  }
  auto& picture = o.Add<PressedPicture>();
  picture.normal = sprite;
  picture.pressed = sprite + "_pressed";
  return button;
}

ui::Button& MuteButton(GameObject& parent, std::string name, float size, float iconSize) {
  // The empty icon and handler make IconButton add neither; both sound icons and the tap are wired
  // below, once the sound component exists.
  ui::Button& mute = IconButton(parent, std::move(name), "", Tone::Pink, {}, size);
  auto& sound = mute.Object().Add<MiniGamesSoundButton>();
  ui::Image& on = ui::MakeImage(mute.Object(), "SoundOn", "ui/icon_sound_on", {iconSize, iconSize});
  ui::Image& off = ui::MakeImage(mute.Object(), "SoundOff", "ui/icon_sound_off", {iconSize, iconSize});
  for (ui::Image* i : {&on, &off}) {
    i->raycastTarget = false;
    i->Rect().anchoredPosition = {0, 8};
  }
  sound.SoundONLabel = on.Object();
  sound.SoundOFFLabel = off.Object();
  // Holds a reference to a component on the button's own object, so that component must stay as
  // long as the button can be tapped.
  mute.onClick.Connect([&sound] { sound.SoundButtonClicked(); });
  return mute;
}

ui::Image& CurrencyIcon(GameObject& parent, std::string name, Currency currency, float size) {
  ui::Image& icon = ui::MakeImage(parent, std::move(name), CurrencySprite(currency), {size, size});
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

ui::Toggle& Switch(GameObject& parent, std::string name, bool on, std::function<void(bool)> onChange) {
  ui::Toggle& toggle = ui::MakeToggle(parent, std::move(name), "ui/toggle_off", "ui/toggle_on", {}, {220, 124});
  if (GameObject* check = toggle.checkmark.Get()) ui::RectOf(*check).Stretch(0);
  // Set silently and before the handler is connected, so building the switch does not report a
  // change.
  toggle.SetIsOnWithoutNotify(on);
  if (onChange) toggle.onValueChanged.Connect(std::move(onChange));
  return toggle;
}

void Counter::SetValue(long long value) {
  if (amount) amount->SetText(std::to_string(value));
}

Counter& MakeCounter(GameObject& parent, std::string name, Currency currency, long long value, Vec2 size) {
  GameObject& o = parent.AddChild(std::move(name));
  ui::RectOf(o).sizeDelta = size;
  ui::Image& pill = o.Add<ui::Image>();
  pill.SetSprite("ui/panel_dark");
  pill.type = ui::ImageType::Sliced;
  pill.raycastTarget = false;
  ui::Image& icon = CurrencyIcon(o, "Icon", currency, size.y * 1.2f);
  // With the default height of 104 the icon is 124.8 square and shifted 20.8 left of the pill's
  // edge; the amount below starts 93.6 in, to leave it room.
  icon.Rect().SetAnchor({0, 0.5f}, {size.y * 1.2f, size.y * 1.2f}, {-size.y * 0.2f, 0});
  engine::TextStyle style = OutlinedStyle(size.y * 0.5f);
  ui::Text& amount = ui::MakeText(o, "Amount", "", style);
  amount.Rect().Stretch(0);
  amount.Rect().SetOffsetMin({size.y * 0.9f, 0});
  Counter& counter = o.Add<Counter>();
  counter.amount = amount;
  counter.SetValue(value);
  return counter;
}

void Popup::Open() {
  Object().SetActive(true);
  // Moves the popup after its siblings so that it is drawn over them.
  Object().SetAsLastSibling();
  Run(SpringOpen());
}

void Popup::Close() {
  // A second Close does nothing, so `closed` is raised once per opening. The object is hidden
  // before the signal, so handlers already see IsOpen() as false.
  if (!Object().ActiveSelf()) return;
  Object().SetActive(false);
  closed();
}

engine::Sequence Popup::SpringOpen() {
  // A damped spring from 0.6 to 1: it overshoots a little and settles in about a third of a second.
  float scale = 0.6f, velocity = 0;
  // Unscaled time keeps the spring moving while game time is slowed or stopped. The first step at
  // 60 frames a second has force 260 x 0.4 = 104, so velocity becomes about 1.73 and scale about
  // 0.629.
  for (float t = 0; t < 0.6f; t += engine::Time::UnscaledDelta()) {
    float force = 260.0f * (1 - scale) - 18.0f * velocity;
    velocity += force * std::max(engine::Time::UnscaledDelta(), 1.0f / 240);
    scale += velocity * std::max(engine::Time::UnscaledDelta(), 1.0f / 240);
    if (panel) panel->SetLocalScale(scale);
    co_await engine::NextFrame();
  }
  // The loop ends by time, not when the spring is at rest, so the last small error is removed
  // here.
  if (panel) panel->SetLocalScale(1.0f);
}

Popup& MakePopup(GameObject& canvas, std::string name, std::string_view titleKey, Vec2 size) {
  GameObject& root = canvas.AddChild(std::move(name));
  ui::RectOf(root).Stretch();
  ui::Image& dim = ui::MakePanel(root, "Dim", "ui/dim", Color::White());
  dim.raycastTarget = true;  // the screen behind takes no touch while a popup is open
  ui::Image& panel = ui::MakePanel(root, "Panel", "ui/panel");
  panel.Rect().SetAnchor({0.5f, 0.5f}, size, {0, -40});
  // The ribbon takes 82% of the panel's width up to 760: a 920 panel gives 754.4, a 1000 panel
  // 760.
  GameObject& ribbon =
      ui::MakeImage(panel.Object(), "Ribbon", "ui/ribbon", {std::min(size.x * 0.82f, 760.0f), 200}).Object();
  ui::Image* ribbonImage = ribbon.Get<ui::Image>();
  ribbonImage->type = ui::ImageType::Sliced;
  ribbonImage->raycastTarget = false;
  ui::RectOf(ribbon).SetAnchor({0.5f, 1}, {std::min(size.x * 0.82f, 760.0f), 200}, {0, 40});
  ui::Text& title = Label(ribbon, "Title", titleKey, OutlinedStyle(62));
  title.Rect().Stretch(0);
  title.Rect().SetOffsetMin({150, 70});
  title.Rect().SetOffsetMax({-150, -34});
  GameObject& content = panel.Object().AddChild("Content");
  ui::RectOf(content).Stretch(60);
  // Must follow Stretch, which sets all four sides: only the top inset grows to 150, to clear the
  // ribbon. A 920 x 1000 panel leaves 800 x 790 for the content.
  ui::RectOf(content).SetOffsetMax({-60, -150});
  Popup& popup = root.Add<Popup>();
  popup.panel = panel.Object();
  popup.content = content;
  ui::Button& close = IconButton(panel.Object(), "Close", "", Tone::Pink, [&popup] { popup.Close(); }, 140);
  // IconButton gave the button a pink round face. Both the image and PressedPicture's names must
  // change, or the first release would bring the pink face back.
  close.Object().Get<ui::Image>()->SetSprite("ui/button_close");
  if (auto* picture = close.Object().Get<PressedPicture>()) {
    picture->normal = "ui/button_close";
    picture->pressed = "ui/button_close_pressed";
  }
  ui::RectOf(close.Object()).SetAnchor({1, 1}, {140, 152}, {-10, -40});
  root.SetActive(false);
  return popup;
}

// Compares the held state with the one last shown, so the sprite is set only on a change. As
// `shown_` starts false, `normal` is not applied until the first release, and the builder must set
// the starting sprite itself.
void PressedPicture::LateUpdate() {
  auto* selectable = Object().Get<ui::Selectable>();
  auto* image = Object().Get<ui::Image>();
  if (!selectable || !image) return;
  bool held = selectable->IsHeld();
  if (held == shown_) return;
  shown_ = held;
  image->SetSprite(held ? pressed : normal);
}

}  // namespace kit
