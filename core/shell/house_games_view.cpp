// The mini-game list over the HUD, with its no-energy and sickness popups.
#include <algorithm>
#include <string>
#include <vector>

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

// Returns the popup's object with only its title and text in place. The caller adds the buttons
// under Panel/Content, so a refusal has no button of its own until then.
GameObject& MakeRefusal(GameObject& canvas, const char* name, const char* titleKey, const char* textKey) {
  kit::Popup& popup = kit::MakePopup(canvas, name, titleKey, {860, 900});
  PanelText(popup.Content(), "Text", textKey, 46, {700, 260}, 0, 200);
  BackKeyClosesPopup(popup);
  return popup.Object();
}

}  // namespace

// Expects an object made by kit::MakePopup: it needs the Panel/Content child, and the Ok handler
// uses the kit::Popup component found on the same object.
void SickPopupBody(GameObject& popup) {
  GameObject& content = popup.Require("Panel/Content");
  ui::Image& medkit = kit::Picture(content, "Medkit", "care/toilet_kit", {300, 260});
  Centre(medkit.Object(), {300, 260}, 0, -20);
  kit::Popup* p = popup.Get<kit::Popup>();
  ui::Button& ok = kit::Button(content, "Хорошо", kit::Tone::Violet, [p] { p->Close(); }, {360, 170});
  ok.Object().SetName("Ok");
  Centre(ok.Object(), {360, 170}, 0, -260);
}

// Needs canvases, miniGames and switcher set in parts, since none of them is checked. The canvas
// starts hidden and has sort order 20, between the HUD at 10 and the popups at 40.
void BuildMiniGames(HouseParts& parts) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("MiniGamesCanvas", 20, false);
  parts.canvases->miniGamesCanvas = group;
  GameObject& canvas = group.Object();
  MiniGamesController& games = *parts.miniGames;
  ui::Image& dim = ui::MakePanel(canvas, "Dim", "ui/dim");
  dim.raycastTarget = true;
  // Filtered before any layout, because the row count, the panel height and the centring of the
  // last row all depend on how many games are really listed.
  std::vector<MiniGameSO> shown;
  for (const MiniGameSO& game : LoadMiniGameTable())
    if (engine::SceneManager::Has(game.gameName)) shown.push_back(game);
  // Three to a row; the panel grows with the rows and the last row is centred.
  const int count = static_cast<int>(shown.size());
  // Rounds up to whole rows: 7 games give (7 + 2) / 3 = 3. An empty list still gets one row, so
  // the panel keeps a usable height.
  const int rows = std::max(1, (count + 2) / 3);
  // One row gives 660 and three rows give 1320.
  const float height = 330.0f + 330.0f * static_cast<float>(rows);
  ui::Image& panel = ui::MakePanel(canvas, "Panel", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  kit::Place(panel.Object(), {980, height}, 0, 980);
  ui::Image& ribbon = kit::Picture(panel.Object(), "Ribbon", "ui/ribbon", {720, 200});
  ribbon.type = ui::ImageType::Sliced;
  ribbon.Rect().SetAnchor({0.5f, 1}, {720, 200}, {0, 40});
  ui::Text& title = kit::Label(ribbon.Object(), "Title", "Мини-игры", kit::OutlinedStyle(62));
  title.Rect().Stretch(0);
  title.Rect().SetOffsetMin({110, 70});
  title.Rect().SetOffsetMax({-110, -34});
  // The pointer is copied for the close handler, which runs long after this build, so that it does
  // not depend on parts still existing.
  RoomSwitcher* s = parts.switcher;
  ui::Button& close =
      kit::IconButton(panel.Object(), "Close", "", kit::Tone::Pink, [s] { s->ActiveMiniGames(false); }, 140);
  close.Object().Get<ui::Image>()->SetSprite("ui/button_close");
  // The pressed-state component keeps its own pair of sprites, so both are replaced along with the
  // image. Otherwise a press would bring the old art back.
  if (auto* picture = close.Object().Get<kit::PressedPicture>()) {
    picture->normal = "ui/button_close";
    picture->pressed = "ui/button_close_pressed";
  }
  ui::RectOf(close.Object()).SetAnchor({1, 1}, {140, 152}, {-10, -40});
  auto& saver = close.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  s->miniGamesExitBtn = saver;
  // Every game whose scene exists.
  int slot = 0;
  // Games and item views are appended in the same order, one of each per pass, so the two lists in
  // games match index for index if both were empty before.
  for (const MiniGameSO& game : shown) {
    games.miniGameSOs.push_back(game);
    const int row = slot / 3;
    // With 7 games, slot 6 is in row 2 and inRow is min(3, 7 - 6) = 1.
    const int inRow = std::min(3, count - row * 3);
    // Centres the row on its own length: a full row sits at -300, 0 and 300, two items at -150 and
    // 150, and a single one at 0.
    const float x = 300.0f * (static_cast<float>(slot % 3) - (static_cast<float>(inRow) - 1) / 2);
    // Measured from the panel's centre. At height 1320 the rows land at 390, 60 and -270.
    const float y = height / 2 - 330.0f - 330.0f * static_cast<float>(row) + 60;
    GameObject& item = panel.Object().AddChild(game.gameName);
    Centre(item, {270, 300}, x, y);
    auto& view = item.Add<MinigameItemUI>();
    MinigameItemUI* v = &view;
    ui::Button& play = kit::Button(item, "", kit::Tone::Sky, [v] { v->PlayGame(); }, {240, 240});
    play.Object().SetName("Play");
    Centre(play.Object(), {240, 240}, 0, 30);
    ui::Image& icon = kit::Picture(play.Object(), "Icon", game.gameIcon, {170, 170});
    icon.Rect().anchoredPosition = {0, 8};
    view.gameIcon = icon;
    engine::TextStyle style = kit::InkStyle(36);
    style.shrinkToFit = true;
    // Made empty, unlike the icon, which gets its sprite here. The view receives the text's handle
    // so that the name can be written later.
    ui::Text& name = ui::MakeText(item, "Name", "", style);
    Centre(name.Object(), {270, 80}, 0, -130);
    view.gameName = name;
    ui::Image& key = kit::Picture(play.Object(), "Key", "ui/icon_key", {80, 80});
    Centre(key.Object(), {80, 80}, 90, 90);
    view.key = key.Object();
    games.minigameItemUIs.emplace_back(view);
    ++slot;
  }
  // The refusals, over the list.
  GameObject& noEnergy =
      MakeRefusal(canvas, "NoEnergyPopup", "Нет энергии", "Единорог устал. Верни ему силы, чтобы играть ещё!");
  GameObject& content = noEnergy.Require("Panel/Content");
  MiniGamesController* g = &games;
  // HasPotion and NoPotionNoAd both fill the content and overlap. Both are handed to games still
  // active, so the choice between them is left to the controller.
  GameObject& hasPotion = content.AddChild("HasPotion");
  ui::RectOf(hasPotion).Stretch();
  ui::Image& potionIcon = kit::Picture(hasPotion, "PotionIcon", "house/potion_energy", {170, 170});
  Centre(potionIcon.Object(), {170, 170}, -150, -20);
  ui::Text& potionCount = ui::MakeText(hasPotion, "Count", "", kit::InkStyle(56));
  Centre(potionCount.Object(), {160, 100}, -20, -40);
  games.potionCountTxt = potionCount;
  ui::Button& drink = kit::Button(hasPotion, "Выпить", kit::Tone::Mint, [g] { g->DrinkPotion(); }, {360, 170});
  drink.Object().SetName("Drink");
  Centre(drink.Object(), {360, 170}, 0, -220);
  GameObject& noPotion = content.AddChild("NoPotionNoAd");
  ui::RectOf(noPotion).Stretch();
  PanelText(noPotion, "Text", "Уложи его спать в спальне", 44, {700, 200}, 0, -90);
  GameObject* e = &noEnergy;
  ui::Button& ok =
      kit::Button(noPotion, "Хорошо", kit::Tone::Violet, [e] { e->Get<kit::Popup>()->Close(); }, {360, 170});
  ok.Object().SetName("Ok");
  Centre(ok.Object(), {360, 170}, 0, -260);
  GameObject& noPotionAd = content.AddChild("NoPotion");  // the advert variant: never chosen here
  noPotionAd.SetActive(false);
  games.noEnergyPopup = noEnergy;
  games.hasPotion = hasPotion;
  games.noPotionNoAd = noPotion;
  games.noPotion = noPotionAd;
  GameObject& sick =
      MakeRefusal(canvas, "SickPopup", "Единорог заболел", "Вылечи единорога, и он снова сможет играть!");
  SickPopupBody(sick);
  games.sickPopup = sick;
  // This is the list's own dim, made at the start of this function, and not the one inside a
  // popup.
  games.popupBack = canvas.Require("Dim");
}

}  // namespace house_view
