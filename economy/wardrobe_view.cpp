// The wardrobe's screen: seven category tabs, the item panel, and the pet in full view, turned by a drag.
#include <cmath>

#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/panel_animator.h"
#include "economy/selecting_bot_elements_ui.h"
#include "economy/view_parts.h"
#include "economy/wardrobe_controller.h"
#include "engine/ui/pointer_event.h"
#include "rooms/room_switcher.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// Pairs a wardrobe category with the sprite shown on its tab. The table built from this fixes the
// left-to-right order of the tabs.
struct Tab {
  PetClothItemType type;
  const char* icon;
};

}  // namespace

// Builds the canvas and wires its parts to the controller, which sits on `controllers` rather than
// on the canvas. The exit button captures a plain pointer to `switcher`, so the switcher must live
// as long as that button does. petCastomization is not assigned here.
WardrobeController& BuildWardrobe(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                                  BuyPopupUI& buyPopup) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("WardrobeCanvas", 15, false);
  canvases.wardrobeCanvas = group;
  GameObject& canvas = group.Object();
  auto& wardrobe = controllers.Add<WardrobeController>();
  wardrobe.roomSwitcher = switcher;
  wardrobe.buyPopupUI = buyPopup;
  // A swipe over the pet turns it (the pet's own rotation behaviour, awake in the wardrobe).
  RoomSwitcher* s = &switcher;
  ui::Button& back = kit::IconButton(
      canvas, "ExitWardrobe", "ui/icon_back", kit::Tone::Violet, [s] { s->ActiveWardrobe(false); }, 150);
  house_view::PlaceTop(back.Object(), {150, 160}, -440, 40);
  auto& saver = back.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  switcher.wardrobeExitBtn = saver;
  kit::Counter& gold = kit::MakeCounter(canvas, "Gold", kit::Currency::Coin, 0, {300, 104});
  house_view::PlaceTop(gold.Object(), {300, 104}, -130, 68);
  kit::Counter& crystals = kit::MakeCounter(canvas, "Crystals", kit::Currency::Crystal, 0, {300, 104});
  house_view::PlaceTop(crystals.Object(), {300, 104}, 240, 68);
  // Both counters are built showing 0, and just their amount labels are handed on to
  // PlayerMoneyUI.
  auto& money = canvas.Add<PlayerMoneyUI>();
  money.goldTxt = gold.amount;
  money.cristalTxt = crystals.amount;
  // The tabs, clothes first.
  const Tab tabs[] = {{PetClothItemType::Cloth, "shop/tab_cloth"}, {PetClothItemType::Hat, "shop/tab_hat"},
                      {PetClothItemType::Hair, "shop/tab_hair"},   {PetClothItemType::Glass, "shop/tab_glass"},
                      {PetClothItemType::Eyes, "shop/tab_eyes"},   {PetClothItemType::Foot, "shop/tab_foot"},
                      {PetClothItemType::Skin, "shop/tab_skin"}};
  // Entering the wardrobe, the tabs drop in and the item panel rises.
  auto& slides = canvas.Add<SlideInGroup>();
  SlideInGroup* sl = &slides;
  // Only the destination room counts, so leaving the wardrobe plays nothing here. The handler can
  // be connected before the group is filled because it reads the group when a switch happens, by
  // which time the tabs and the panel below have been added.
  RoomSwitcher::OnRoomSwitchedCullback.Connect(&slides, [sl](RoomType, RoomType to) {
    if (to == RoomType::Wardrobe) sl->PlayIn();
  });
  int i = 0;
  for (const Tab& t : tabs) {
    GameObject& o = canvas.AddChild(std::string("Tab") + engine::EnumName(t.type));
    // Tabs are 140 wide at a pitch of 146, leaving gaps of 6. The seven centres run from -438 (i =
    // 0) through 0 (i = 3) to 438 (i = 6), so the row stays centred; an eighth tab would need a
    // new start and pitch.
    house_view::PlaceTop(o, {140, 150}, -438.0f + 146.0f * static_cast<float>(i), 200);
    ui::Image& face = o.Add<ui::Image>();
    face.SetSprite("ui/tab");
    face.type = ui::ImageType::Sliced;
    auto& tab = o.Add<WardrobeSettingsItemUI>();
    tab.enumType = t.type;
    ui::Image& chosen = ui::MakePanel(o, "Chosen", "ui/tab_selected");
    chosen.type = ui::ImageType::Sliced;
    // The highlight covers the tab, so it must not catch the taps meant for the button on the tab
    // object. It starts hidden until ActiveBackground(true) shows it.
    chosen.raycastTarget = false;
    tab.back = chosen.Object();
    chosen.Object().SetActive(false);
    ui::Image& icon = kit::Picture(o, "Icon", t.icon, {104, 104});
    icon.preserveAspect = true;
    Centre(icon.Object(), {104, 104}, 0, 6);
    // CountBadge returns the badge object and hands back its label through `count`, which is
    // dereferenced straight after.
    ui::Text* count = nullptr;
    tab.infoIcon = CountBadge(o, count, 52, 58);
    tab.infoIconCount = *count;
    ui::Button& button = o.Add<ui::Button>();
    // The tab and its button share one object, so the captured pointer lasts as long as the
    // button. A tap does nothing until Init has given the tab its callback and index.
    WardrobeSettingsItemUI* tp = &tab;
    button.onClick.Connect(&button, [tp] { tp->Select(); });
    // Appended in table order, so a position in settingItemsUI is also a position in the row.
    wardrobe.settingItemsUI.emplace_back(tab);
    slides.Add(o, {0, 200});
    ++i;
  }
  SelectingBotElementsUI& panel = BuildItemPanel(canvas, true);
  wardrobe.selectingBotElementsUI = panel;
  wardrobe.botElement = panel.Object();
  slides.Add(panel.Object(), {0, -150});
  return wardrobe;
}

}  // namespace economy_view
