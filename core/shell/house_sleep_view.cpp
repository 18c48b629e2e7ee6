// The sleep window: the time the pet still sleeps, and waking it for crystals or a potion.
#include "core/minigame_host/minigame_so.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/minigames_controller.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "rooms/room_switcher.h"
#include "rooms/sleep_timer_window.h"

namespace house_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {
// A wake button's label leaves room on the right for the price.
void ShrinkLabel(ui::Button& button) {
  ui::Text* label = button.Object().Require("Label").Get<ui::Text>();
  // With a label stretched over the 600 by 170 button, these offsets act as insets and leave 600 -
  // 50 - 170 = 380 by 98 for the text.
  label->Rect().SetOffsetMin({50, 36});
  label->Rect().SetOffsetMax({-170, -36});
  label->EditStyle().shrinkToFit = true;
  label->EditStyle().hAlign = engine::HAlign::Left;
}
}  // namespace

// parts.sleep must be set before the call: the click handlers and the hand-over of the view use it
// without a test.
void BuildSleepWindow(HouseParts& parts, GameObject& hudCanvas) {
  // Left of the chest and wheel column, whose buttons and timer stay clear of it.
  ui::Image& window = kit::Picture(hudCanvas, "SleepWindow", "ui/panel", {820, 400});
  window.type = ui::ImageType::Sliced;
  // The panel takes the taps that land on it, so they don't reach what lies behind it.
  window.raycastTarget = true;
  // The centre at -60 and 250 puts the window from -470 to 350 across and from 50 to 450 below the
  // top edge.
  PlaceTop(window.Object(), {820, 400}, -60, 250);
  auto& view = window.Object().Add<SleepTimerWindowUI>();
  ui::Image& moon = kit::Picture(window.Object(), "Moon", "ui/icon_moon", {120, 120});
  Centre(moon.Object(), {120, 120}, -320, 90);
  engine::TextStyle style = kit::InkStyle(48);
  style.shrinkToFit = true;
  ui::Text& timer = ui::MakeText(window.Object(), "Timer", "", style);
  Centre(timer.Object(), {600, 110}, 50, 90);
  view.timerTxt = timer;
  // The handlers copy this pointer instead of holding a reference to parts, which may be gone by
  // the time of a click.
  SleepTimerWindowController* c = parts.sleep;
  ui::Button& crystals =
      kit::Button(window.Object(), "Разбудить", kit::Tone::Sun, [c] { c->UseCristals(); }, {600, 170});
  crystals.Object().SetName("WakeForCrystals");
  ShrinkLabel(crystals);
  // The potion button takes this same place, so the two would cover each other if both were on
  // show.
  Centre(crystals.Object(), {600, 170}, 0, -80);
  ui::Text& cost = ui::MakeText(crystals.Object(), "Cost", "", kit::OutlinedStyle(48));
  cost.Rect().SetAnchor({1, 0.5f}, {80, 100}, {-70, 6});
  kit::CurrencyIcon(crystals.Object(), "CrystalIcon", kit::Currency::Crystal, 80)
      .Rect()
      .SetAnchor({1, 0.5f}, {80, 80}, {0, 6});
  view.cristalBtn = crystals.Object();
  view.cristalCostTxt = cost;
  ui::Button& potion = kit::Button(window.Object(), "Разбудить", kit::Tone::Mint, [c] { c->UsePotion(); }, {600, 170});
  ShrinkLabel(potion);
  potion.Object().SetName("WakeWithPotion");
  Centre(potion.Object(), {600, 170}, 0, -80);
  ui::Text& potions = ui::MakeText(potion.Object(), "Count", "", kit::OutlinedStyle(48));
  potions.Rect().SetAnchor({1, 0.5f}, {80, 100}, {-70, 6});
  kit::Picture(potion.Object(), "PotionIcon", "house/potion_energy", {90, 90})
      .Rect()
      .SetAnchor({1, 0.5f}, {90, 90}, {0, 6});
  view.potionBtn = potion.Object();
  view.potionCountTxt = potions;
  c->sleepTimerWindowUI = view;
  // The window starts hidden; by the time it is activated the view has its handles.
  window.Object().SetActive(false);
}

}  // namespace house_view
