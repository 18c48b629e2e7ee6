// The shop's screen: a market stall a food page, the potions page, the basket and the cooking popup.
#include <cmath>

#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/main_menu_controller.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/economy_view.h"
#include "economy/panel_animator.h"
#include "economy/shop_controller.h"
#include "economy/view_parts.h"
#include "engine/scene/time.h"
#include "rooms/room_switcher.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// The basket hops when a page shows.
class BasketJump : public engine::Behaviour {
 public:
  // Rewinding the clock is all it takes; a call during a hop restarts it from the resting shape.
  void Play() { t_ = 0; }
  void Update() override {
    // The frame that carries the clock past 0.35 s still runs below with k clamped to 1. There the
    // sine is practically 0, so the scale comes back to about 1 and no separate reset is needed.
    if (t_ >= 0.35f) return;
    // Unscaled time lets the hop run at full speed whatever the game's time scale is.
    t_ += engine::Time::UnscaledDelta();
    const float k = std::min(t_ / 0.35f, 1.0f);
    // Half a sine wave: at k = 0.5 the basket is 1.08 wide and 0.92 high, and at both ends it is 1
    // by 1. Height is 2 - s, so it shrinks by as much as the width grows.
    const float s = 1 + 0.08f * std::sin(k * 3.14159f);
    Object().SetLocalScale(engine::Vec3(s, 2 - s, 1));
  }

 private:
  // Starts past the 0.35 s limit, so the basket stays still until the first Play().
  float t_ = 1;
};

// MakeCell lays out two rows of three. A seventh cell (i = 6) would get column 0 of the second row
// again and cover cell 3.
constexpr int kCells = 6;

// Builds one cell and appends its component to the page's list. The caller must go through i in
// rising order, since the place in that list is what ties an item to a spot on the counter.
void MakeCell(GameObject& stall, ShopTypeController& pages, int i) {
  // Columns stand at -310, 0 and 310. For i = 4 the remainder is 1, so x is 0, and the row is the
  // lower one at 1180. With a height of 364 the rows cover 618 to 982 and 998 to 1362, inside the
  // counter's 580 to 1420.
  const float x = -310.0f + 310.0f * static_cast<float>(i % 3);
  const float fromTop = i < 3 ? 800.0f : 1180.0f;
  GameObject& cell = stall.AddChild("Cell" + std::to_string(i));
  kit::Place(cell, {284, 364}, x, fromTop);
  auto& view = cell.Add<ShopPurchasedItemUI>();
  // The button callbacks outlive this function, so they copy a plain pointer to the component,
  // which sits on the same cell as the buttons.
  ShopPurchasedItemUI* v = &view;
  ui::Image& back = ui::MakePanel(cell, "Card", "shop/cell");
  back.raycastTarget = false;
  // Made right after the card and before the plate and icon, so the rising fill colours the card
  // without covering the food. It fills from the bottom and stays invisible at amount 0.
  ui::Image& fill = ui::MakePanel(cell, "CookFill", "shop/cell_fill");
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Vertical;
  fill.fillOrigin = ui::FillOrigin::Bottom;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  view.cookingBackgroundImage = fill;
  view.plate = kit::Picture(cell, "Plate", "house/plate", {230, 115}).Object();
  Centre(*view.plate, {230, 115}, 0, 20);
  view.plate2 = kit::Picture(cell, "Coaster", "shop/coaster", {170, 70}).Object();
  Centre(*view.plate2, {170, 70}, 0, 10);
  ui::Image& icon = kit::Picture(cell, "Icon", "house/food_apple", {160, 160});
  icon.preserveAspect = true;
  Centre(icon.Object(), {160, 160}, 0, 78);
  view.icon = icon;
  PriceParts price = Price(cell, {190, 64}, 0, -40, 50);
  view.costTxt = *price.amount;
  view.costIcon = *price.icon;
  // Buy, Cook and Free have one size and one place, so just one of them may be active at a time. A
  // fresh cell shows Buy; the other two are switched off at the end of this function.
  ui::Button& buy = kit::Button(cell, "Купить", kit::Tone::Mint, [v] { v->BuyItem(); }, {250, 120});
  // The fixed object name keeps lookups independent of the label's wording.
  buy.Object().SetName("Buy");
  Centre(buy.Object(), {250, 120}, 0, -122);
  view.buyBtn = buy.Object();
  ui::Button& cook = kit::Button(cell, "", kit::Tone::Sun, [v] { v->CookItem(); }, {250, 120});
  cook.Object().SetName("Cook");
  Centre(cook.Object(), {250, 120}, 0, -122);
  kit::Picture(cook.Object(), "Pot", "shop/pot_small", {70, 70}).Rect().SetAnchor({0, 0.5f}, {70, 70}, {16, 6});
  engine::TextStyle cookStyle = kit::OutlinedStyle(42);
  KeyText(cook.Object(), "Label", "Готовить", cookStyle, {150, 80}, 40, 6);
  view.cookBtn = cook.Object();
  ui::Button& free = kit::Button(cell, "", kit::Tone::Sky, [v] { v->BuyFreeItem(); }, {250, 120});
  free.Object().SetName("Free");
  Centre(free.Object(), {250, 120}, 0, -122);
  kit::Picture(free.Object(), "Video", "ui/icon_video", {90, 90});
  view.buyFree = free.Object();
  free.Object().SetActive(false);
  cook.Object().SetActive(false);
  pages.shopPurchasedItemUIs.emplace_back(view);
}

// The falling icon's template: the food's picture, which takes no touch.
FallingFood& MakeFallingFood(GameObject& basket) {
  // The icon is created at the centre of its parent and does not move yet: canFall is false by
  // default, and the start and end points come through FallingFood::Init.
  GameObject& o = basket.AddChild("FallingFood");
  ui::Image& picture = o.Add<ui::Image>();
  picture.preserveAspect = true;
  // Icons pile up over the lower part of the screen, and a touch must pass through them.
  picture.raycastTarget = false;
  ui::RectOf(o).SetAnchor({0.5f, 0.5f}, {130, 130});
  auto& falling = o.Add<FallingFood>();
  falling.icon = picture;
  return falling;
}

// Builds one potion's row. The component keeps the price, texts, sprite and a handle to the shop,
// so a press on the row's button has everything it needs for ShopController::BuyPotion.
void MakePotionRow(GameObject& page, ShopController& shop, int row, PotionType type, const char* sprite, int cost,
                   const char* name, const char* desc) {
  GameObject& o = page.AddChild(std::string("Potion") + engine::EnumName(type));
  // Rows are 250 high at a step of 260, leaving gaps of 10: centres at 750, 1010 and 1270. The
  // third ends at 1395, just above the counter's lower edge at 1420, so a fourth would not fit.
  kit::Place(o, {940, 250}, 0, 750.0f + 260.0f * static_cast<float>(row));
  ui::MakePanel(o, "Card", "shop/cell").raycastTarget = false;
  auto& view = o.Add<ShopPotionItemUI>();
  view.potion = type;
  view.costInCristal = cost;
  view.pName = name;
  view.desc = desc;
  view.iconSprite = sprite;
  view.shopController = shop;
  ui::Image& icon = kit::Picture(o, "Icon", sprite, {190, 190});
  icon.preserveAspect = true;
  Centre(icon.Object(), {190, 190}, -355, 0);
  view.icon = icon;
  engine::TextStyle title = kit::InkStyle(50);
  title.hAlign = engine::HAlign::Left;
  view.nameTxt = PlainText(o, "Name", title, {440, 76}, -20, 62);
  engine::TextStyle body = kit::InkStyle(36);
  body.hAlign = engine::HAlign::Left;
  body.wrap = true;
  view.descrTxt = PlainText(o, "Description", body, {440, 130}, -20, -40);
  ShopPotionItemUI* v = &view;
  ui::Button& buy = kit::Button(o, "", kit::Tone::Sun, [v] { v->BuyPotion(); }, {220, 150});
  buy.Object().SetName("Buy");
  Centre(buy.Object(), {220, 150}, 335, 0);
  PriceParts price = Price(buy.Object(), {150, 76}, 0, 8, 58);
  // Potions are priced in crystals alone, so the icon is set once here.
  price.icon->SetSprite("ui/icon_crystal");
  view.costTxt = *price.amount;
}

}  // namespace

// Builds the whole overlay and wires its parts to one another. The controller goes on the
// controllers object, apart from the canvas. The switcher and the buy popup are kept by handle or
// pointer, so both must exist already and outlive the screen. Children are added from back to
// front, so moving a block also changes what covers what.
ShopController& BuildShop(GameObject& controllers, RoomSwitcher& switcher, CanvasesController& canvases,
                          BuyPopupUI& buyPopup) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("ShopCanvas", 25, false);
  canvases.shopCanvas = group;
  GameObject& canvas = group.Object();
  if (auto* c = canvas.Get<ui::Canvas>()) c->coversScreen = true;  // the market's backdrop hides the house's screens
  auto& shop = controllers.Add<ShopController>();
  shop.roomSwitcher = switcher;
  shop.buyPopupUI = buyPopup;
  ui::Image& back = ui::MakePanel(canvas, "Backdrop", "shop/market_backdrop");
  back.raycastTarget = true;  // the room behind takes no touch
  auto& view = canvas.Add<ShopUI>();
  shop.shopUI = view;
  view.buyPopup = buyPopup;
  // The shop's own purse, as on the HUD.
  kit::Counter& gold = kit::MakeCounter(canvas, "Gold", kit::Currency::Coin, 0, {320, 104});
  house_view::PlaceTop(gold.Object(), {320, 104}, -300, 68);
  kit::Counter& crystals = kit::MakeCounter(canvas, "Crystals", kit::Currency::Crystal, 0, {320, 104});
  house_view::PlaceTop(crystals.Object(), {320, 104}, 90, 68);
  auto& money = canvas.Add<PlayerMoneyUI>();
  money.goldTxt = gold.amount;
  money.cristalTxt = crystals.amount;
  // Copied as a pointer for the close button's callback, which runs long after this function has
  // returned.
  RoomSwitcher* s = &switcher;
  // Closing goes through the switcher and not straight to the shop controller, so the switcher's
  // own state follows.
  ui::Button& close = CloseCross(canvas, [s] { s->ActiveShop(false); }, 440, 40);
  auto& saver = close.Object().Add<BackButtonStateSaver>();
  saver.availableAtStart = true;
  switcher.shopExitBtn = saver;
  // The stall: an awning a page, the counter, six cells.
  GameObject& stall = canvas.AddChild("Stall");
  ui::RectOf(stall).Stretch();
  auto& pages = stall.Add<ShopTypeController>();
  shop.shopTypeController = pages;
  view.foodPages = stall;
  ui::Image& body = kit::Picture(stall, "Counter", "shop/stall_body", {1010, 840});
  kit::Place(body.Object(), {1010, 840}, 0, 1000);
  // The pictures count from 1 but the list from 0: page 0 shows awning_1, page 4 shows awning_5.
  // They all lie in the same place, so the page view has to leave only one visible.
  for (int i = 1; i <= 5; ++i) {
    ui::Image& awning =
        kit::Picture(stall, "Awning" + std::to_string(i), "shop/awning_" + std::to_string(i), {1080, 330});
    kit::Place(awning.Object(), {1080, 330}, 0, 470);
    pages.stalls.emplace_back(awning.Object());
  }
  for (int i = 0; i < kCells; ++i) MakeCell(stall, pages, i);
  // The lock over a page the pet has not reached.
  GameObject& lock = stall.AddChild("Lock");
  kit::Place(lock, {1010, 840}, 0, 1000);
  ui::Image& shade = ui::MakePanel(lock, "Shade", "shop/lock_shade");
  shade.raycastTarget = true;  // a locked page sells nothing
  kit::Picture(lock, "LockIcon", "ui/icon_lock", {230, 230}).Rect().SetAnchor({0.5f, 0.5f}, {230, 230}, {0, 150});
  engine::TextStyle lockStyle = kit::OutlinedStyle(60);
  pages.shopCloseLevelTxt = PlainText(lock, "Level", lockStyle, {800, 110}, 0, -20);
  // The callbacks below copy this pointer; the shop component must live as long as their buttons.
  ShopController* sh = &shop;
  ui::Button& toUnlocked =
      kit::Button(lock, "К открытым", kit::Tone::Violet, [sh] { sh->BackToUnlocked(); }, {560, 176});
  toUnlocked.Object().SetName("BackToUnlocked");
  Centre(toUnlocked.Object(), {560, 176}, 0, -190);
  view.backToUnlockedButton = toUnlocked.Object();
  pages.shopClose = lock;
  lock.SetActive(false);
  // The potions page, on a counter of its own.
  GameObject& potions = canvas.AddChild("PotionsPage");
  ui::RectOf(potions).Stretch();
  ui::Image& shelf = kit::Picture(potions, "Counter", "shop/stall_body", {1010, 840});
  kit::Place(shelf.Object(), {1010, 840}, 0, 1000);
  ui::Image& sign = kit::Picture(potions, "Awning", "shop/awning_potions", {1080, 330});
  kit::Place(sign.Object(), {1080, 330}, 0, 470);
  MakePotionRow(potions, shop, 0, PotionType::Energy, "house/potion_energy", 3, "Зелье энергии",
                "Сразу возвращает всю энергию");
  MakePotionRow(potions, shop, 1, PotionType::Hungry, "house/potion_hungry", 2, "Зелье аппетита",
                "Животик снова пустой: можно есть дальше");
  MakePotionRow(potions, shop, 2, PotionType::AllStat, "house/potion_all", 10, "Зелье всего",
                "Наполняет энергию, сытость и веселье, и в туалет не нужно");
  view.shopPotionType = potions;
  potions.SetActive(false);
  // The page's name on a ribbon over the awning.
  ui::Image& ribbon = kit::Picture(canvas, "Ribbon", "ui/ribbon", {700, 190});
  ribbon.type = ui::ImageType::Sliced;
  kit::Place(ribbon.Object(), {700, 190}, 0, 300);
  ui::Text& title = PlainText(ribbon.Object(), "Title", kit::OutlinedStyle(62), {480, 96}, 0, 14);
  // Both views hold the same label, so food pages and the potions page share one title and the
  // last one to write it wins.
  view.shopNameTxt = title;
  pages.shopNameTxt = title;
  // The arrows.
  ui::Button& left =
      kit::IconButton(canvas, "ShopLeft", "ui/icon_arrow_left", kit::Tone::Violet, [sh] { sh->SwitchShop(true); }, 150);
  kit::Place(left.Object(), {150, 160}, -430, 1485);
  ui::Button& right = kit::IconButton(
      canvas, "ShopRight", "ui/icon_arrow_right", kit::Tone::Violet, [sh] { sh->SwitchShop(false); }, 150);
  kit::Place(right.Object(), {150, 160}, 430, 1485);
  // The basket: its back, the icons that fall in, its front.
  GameObject& basket = canvas.AddChild("Basket");
  house_view::PlaceBottom(basket, {560, 300}, 0, 20);
  auto& jump = basket.Add<BasketJump>();
  BasketJump* j = &jump;
  // The controller knows the hop only as a function, which keeps BasketJump private to this file.
  shop.basketJumpAnim = [j] { j->Play(); };
  kit::Picture(basket, "BasketBack", "shop/basket_back", {560, 300});
  // This layer sits between the basket's back and front, so a falling icon passes before the back
  // and vanishes behind the front. Icons must be parented here, not to the basket itself, or they
  // would be drawn over the front.
  GameObject& icons = basket.AddChild("Icons");
  ui::RectOf(icons).Stretch();
  shop.basketBack = icons;
  shop.dropFoodObj = MakeFallingFood;
  kit::Picture(basket, "BasketFront", "shop/basket_front", {560, 300});
  // Opening, the stall settles from above and the basket rises; the pieces take touches as they move.
  auto& slides = canvas.Add<SlideInGroup>();
  SlideInGroup* sl = &slides;
  // Only opening plays the slide; a closing event is ignored.
  RoomSwitcher::OnShopActiveCullback.Connect(&slides, [sl](bool active) {
    if (active) sl->PlayIn();
  });
  // Both pages are registered, because either may be the one on show when the shop opens. A
  // positive offset starts a piece above its place, a negative one below, as with the basket.
  slides.Add(stall, {0, 140});
  slides.Add(potions, {0, 140});
  slides.Add(ribbon.Object(), {0, 260});
  slides.Add(basket, {0, -340});
  // The cooking popup; the countdown lives on the canvas, which is never deactivated.
  kit::Popup& cooking = kit::MakePopup(canvas, "CookingPopup", "Готовим!", {880, 1040});
  view.cookingFoodPopup = cooking;
  // The controller and the food pages get the same countdown, so there is one cooking at a time
  // for the whole shop.
  auto& countdown = canvas.Add<CookingFoodPopup>();
  shop.cookingFoodPopupUI = countdown;
  pages.cookingFoodPopup = countdown;
  GameObject& c = cooking.Content();
  // The food first, so that the pot and the dial, from one sheet, are drawn together.
  ui::Image& food = kit::Picture(c, "Food", "house/food_cupcake", {130, 130});
  food.preserveAspect = true;
  Centre(food.Object(), {130, 130}, -175, 300);
  countdown.foodIcon = food;
  kit::Picture(c, "Pot", "shop/pot", {340, 320}).Rect().SetAnchor({0.5f, 0.5f}, {340, 320}, {-175, 110});
  ui::Image& dial = kit::Picture(c, "Dial", "shop/dial", {280, 280});
  Centre(dial.Object(), {280, 280}, 190, 150);
  ui::Image& dialFill = kit::Picture(dial.Object(), "Fill", "shop/dial_fill", {280, 280});
  // The fill sweeps around from the top of the dial, and amount 0 leaves it empty.
  dialFill.type = ui::ImageType::Filled;
  dialFill.fillMethod = ui::FillMethod::Radial360;
  dialFill.fillOrigin = ui::FillOrigin::Top;
  dialFill.fillAmount = 0;
  countdown.timerBack = dialFill;
  // An empty object of the dial's size and centre carries the hand's picture. Turning this object
  // swings the hand around the middle of the dial; the cap is added later to cover the joint.
  GameObject& hand = dial.Object().AddChild("Hand");
  ui::RectOf(hand).SetAnchor({0.5f, 0.5f}, {280, 280});
  kit::Picture(hand, "Picture", "shop/dial_hand", {280, 280});
  countdown.timerArrow = hand;
  kit::Picture(dial.Object(), "Cap", "shop/dial_cap", {280, 280});
  // The captured name is itself a reference, so the callback is bound to the component on the
  // canvas and not to a local that ends with this function.
  ui::Button& skip = kit::Button(c, "", kit::Tone::Sun, [&countdown] { countdown.CancelCook(); }, {620, 176});
  skip.Object().SetName("Skip");
  Centre(skip.Object(), {620, 176}, 0, -170);
  PriceParts skipPrice = Price(skip.Object(), {150, 90}, 200, 8, 58);
  skipPrice.icon->SetSprite("ui/icon_crystal");
  // Fixed text that matches the default cristalCost of 1; a change to that cost must be made here
  // too.
  skipPrice.amount->SetText("1");
  KeyText(skip.Object(), "Label", "Сразу готово", kit::OutlinedStyle(52), {380, 100}, -90, 8);
  countdown.skipButton = skip.Object();
  // Mind the two methods of one name: this button calls ShopController::CancelCook, while Skip
  // calls CookingFoodPopup::CancelCook, which pays a crystal and finishes the food.
  ui::Button& cancel = kit::Button(c, "Отмена", kit::Tone::Violet, [sh] { sh->CancelCook(); }, {420, 150});
  cancel.Object().SetName("Cancel");
  Centre(cancel.Object(), {420, 150}, 0, -345);
  // Last, so that it is drawn with the buttons' labels.
  countdown.timerTxt = PlainText(c, "Timer", kit::OutlinedStyle(51), {300, 90}, 190, -40);
  BackKeyClosesPopup(cooking);
  return shop;
}

}  // namespace economy_view
