#pragma once
// The game's widget kit: every screen is made of these, drawn from the "ui" atlas. A wired, translated
// button takes one line:
//   kit::Button(panel, "Продолжить", kit::Tone::Mint, [this] { Continue(); });
// Mint confirms, violet goes back. Texts are language keys; they translate again on a language change.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/ui/builders.h"

namespace kit {

enum class Tone { Mint, Violet, Pink, Sun, Sky, Grey };
enum class Currency { Coin, Crystal, Key, Star };

inline constexpr const char* kInk = "#4A2C6B";
inline constexpr const char* kCream = "#FFF7FB";

// Places a UI piece by its centre, `x` right of the middle and `fromTop` logical pixels below the top of
// the 1920-high layout. It is anchored to the screen's middle, as the world pictures are, so a taller
// screen keeps them together.
void Place(engine::GameObject& o, engine::Vec2 size, float x, float fromTop);
// Places a UI piece by its centre at (x, y) from its parent's centre.
void Centre(engine::GameObject& o, engine::Vec2 size, float x, float y);
// A picture that takes no touch.
engine::ui::Image& Picture(engine::GameObject& parent, std::string name, std::string_view sprite, engine::Vec2 size);
// A dark sliced pill filling its parent, behind a label or a value; it takes no touch.
engine::ui::Image& DarkPill(engine::GameObject& parent, std::string name = "Pill");

// Text styles: white with an ink outline (over pictures and buttons) or ink on cream (in panels).
engine::TextStyle OutlinedStyle(float size = 56);
engine::TextStyle InkStyle(float size = 44);

// A translated text filling its parent (`key` is looked up; it follows language changes).
engine::ui::Text& Label(engine::GameObject& parent, std::string name, std::string_view key,
                        const engine::TextStyle& style = OutlinedStyle());
// A sliced button with a translated label (none for an empty key); it shows its pressed picture while held.
engine::ui::Button& Button(engine::GameObject& parent, std::string_view key, Tone tone, std::function<void()> onClick,
                           engine::Vec2 size = {400, 176});
// A round button with an icon ("ui/icon_home"...).
engine::ui::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view icon, Tone tone,
                               std::function<void()> onClick, float size = 170);
// The pink mute button of a mini-game: its two icons follow the record's sound switch, a tap flips it.
engine::ui::Button& MuteButton(engine::GameObject& parent, std::string name, float size, float iconSize);
// An icon of a currency.
engine::ui::Image& CurrencyIcon(engine::GameObject& parent, std::string name, Currency currency, float size = 128);
// A pill switch: on and off pictures, raising onValueChanged.
engine::ui::Toggle& Switch(engine::GameObject& parent, std::string name, bool on, std::function<void(bool)> onChange);

// A counter: a dark pill with the currency's icon over its left end and an amount.
class Counter : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> amount;
  void SetValue(long long value);
};
Counter& MakeCounter(engine::GameObject& parent, std::string name, Currency currency, long long value,
                     engine::Vec2 size = {340, 104});

// A popup: a dimmed backdrop that takes every touch, a cream panel that springs open, a ribbon with its
// title and a close button. Put its contents under Content().
class Popup : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::GameObject> content;
  engine::Signal<> closed;
  void Open();
  void Close();
  bool IsOpen() const { return Object().ActiveSelf(); }
  engine::GameObject& Content() const { return *content; }

 private:
  engine::Sequence SpringOpen();
};
// Made hidden; Open() shows it.
Popup& MakePopup(engine::GameObject& canvas, std::string name, std::string_view titleKey,
                 engine::Vec2 size = {920, 1000});

// Swaps a button's picture for its pressed one while it is held.
class PressedPicture : public engine::Behaviour {
 public:
  std::string normal, pressed;
  void LateUpdate() override;

 private:
  bool shown_ = false;
};

}  // namespace kit
