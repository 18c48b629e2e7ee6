/*
 * Builds the economy screens' widget trees in code: prices, badges, a backdrop and close cross,
 * then the buy popup and the item panel. The small builders return references into the scene tree,
 * and the two large ones store what they make in handles on a view component, which later writes
 * the texts and switches objects on or off. Button clicks go back to that component through a
 * captured pointer. Alternative states are laid over one another at the same coordinates, so the
 * view has to pick which one is visible.
 */
#include "economy/view_parts.h"

#include "core/localisation/localised_text.h"
#include "core/shell/house_hud_view.h"
#include "core/widgets/back_button.h"
#include "economy/buy_popup_ui.h"
#include "economy/selecting_bot_elements_ui.h"

namespace economy_view {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The key is the Russian phrase itself at the calls in this file, and it goes through kit::Label.
// Use PlainText instead for values that code writes at run time, since it starts empty and has no
// key.
ui::Text& KeyText(GameObject& parent, const char* name, std::string_view key, const engine::TextStyle& style, Vec2 box,
                  float x, float y) {
  ui::Text& text = kit::Label(parent, name, key, style);
  Centre(text.Object(), box, x, y);
  return text;
}

ui::Text& PlainText(GameObject& parent, const char* name, const engine::TextStyle& style, Vec2 box, float x, float y) {
  ui::Text& text = ui::MakeText(parent, name, "", style);
  Centre(text.Object(), box, x, y);
  return text;
}

// The height of the box drives the layout: the icon is a square of that height at the left edge,
// and the amount takes the rest after a gap of 8. For a box of 190 by 96 the icon takes 96, the
// amount starts at 104 and 86 is left for the digits. The icon starts as a coin and the amount
// empty, so callers fill both through the returned pointers, which are borrowed from the tree.
PriceParts Price(GameObject& parent, Vec2 box, float x, float y, float textSize) {
  GameObject& row = parent.AddChild("Price");
  Centre(row, box, x, y);
  PriceParts parts;
  ui::Image& icon = kit::CurrencyIcon(row, "Currency", kit::Currency::Coin, box.y);
  icon.Rect().SetAnchor({0, 0.5f}, {box.y, box.y}, {0, 0});
  parts.icon = &icon;
  engine::TextStyle style = kit::OutlinedStyle(textSize);
  style.hAlign = engine::HAlign::Left;
  ui::Text& amount = ui::MakeText(row, "Amount", "", style);
  // The text first fills the whole row, then its left edge alone is moved in past the icon.
  amount.Rect().Stretch(0);
  amount.Rect().SetOffsetMin({box.y + 8, 0});
  parts.amount = &amount;
  return parts;
}

// The badge comes back hidden with a placeholder "0". The caller keeps the text through the count
// parameter and must both write the number and activate the badge.
GameObject& CountBadge(GameObject& parent, ui::Text*& count, float x, float y) {
  ui::Image& badge = kit::Picture(parent, "Badge", "ui/badge", {76, 76});
  Centre(badge.Object(), {76, 76}, x, y);
  ui::Text& text = ui::MakeText(badge.Object(), "Count", "0", kit::OutlinedStyle(40));
  text.Rect().Stretch(6);
  count = &text;
  badge.Object().SetActive(false);
  return badge.Object();
}

ui::Image& Backdrop(GameObject& parent) {
  ui::Image& dim = ui::MakePanel(parent, "Dim", "ui/dim");
  dim.raycastTarget = true;  // the screen behind takes no touch
  return dim;
}

// Made as an ordinary pink icon button with no icon, then given its own pictures.
ui::Button& CloseCross(GameObject& parent, std::function<void()> onClick, float x, float fromTop) {
  ui::Button& close = kit::IconButton(parent, "Close", "", kit::Tone::Pink, std::move(onClick), 140);
  close.Object().Get<ui::Image>()->SetSprite("ui/button_close");
  // PressedPicture holds its own sprite names for the two states, so they are replaced along with
  // the Image's sprite; otherwise the states would still name the pink button's pictures.
  if (auto* picture = close.Object().Get<kit::PressedPicture>()) {
    picture->normal = "ui/button_close";
    picture->pressed = "ui/button_close_pressed";
  }
  house_view::PlaceTop(close.Object(), {140, 152}, x, fromTop);
  return close;
}

// ------------------------------------------------------------------ the buy popup

namespace {

// A pay button: a label on its left, a crystal price on its right.
ui::Button& PayButton(GameObject& parent, const char* key, kit::Tone tone, std::function<void()> onClick,
                      ui::Text*& price) {
  // The kit's caption is left empty because the label is added below as a separate text, shifted
  // left to make room for the price.
  ui::Button& button = kit::Button(parent, "", tone, std::move(onClick), {600, 176});
  button.Object().SetName("Pay");
  Centre(button.Object(), {600, 176}, 0, -190);
  // The price before the label, so that the crystal is drawn with the button and the two texts together.
  PriceParts p = Price(button.Object(), {190, 96}, 170, 8, 58);
  p.icon->SetSprite("ui/icon_crystal");
  engine::TextStyle style = kit::OutlinedStyle(56);
  // Measured from the button's centre, the label spans -260 to 40 and the price box 75 to 265.
  // Both stay within the button's half width of 300, with 35 between them; a wider label needs the
  // price moved too.
  KeyText(button.Object(), "Label", key, style, {300, 110}, -110, 8);
  price = p.amount;
  return button;
}

}  // namespace

BuyPopupUI& BuildBuyPopup(GameObject& canvas) {
  kit::Popup& popup = kit::MakePopup(canvas, "BuyPopup", "Закрыто", {880, 860});
  auto& view = popup.Object().Add<BuyPopupUI>();
  view.popup = popup;
  // The title is reached by its path inside the tree that MakePopup built, so this string must
  // follow any rename there.
  view.nameTxt = popup.Object().Require("Panel/Ribbon/Title").Get<ui::Text>();
  GameObject& c = popup.Content();
  // The click handlers keep this pointer after the function returns. It points at the component on
  // the popup's own object, whose content holds the buttons.
  BuyPopupUI* v = &view;
  // The level lock.
  GameObject& lock = c.AddChild("LockBody");
  // This body and the gold one below both fill the content and put their icon, text and button in
  // the same places. The view receives them as lockType and noMoneyType so that one can be shown
  // without the other.
  ui::RectOf(lock).Stretch();
  kit::Picture(lock, "Lock", "ui/icon_lock", {190, 190}).Rect().SetAnchor({0.5f, 0.5f}, {190, 190}, {0, 170});
  engine::TextStyle ink = kit::InkStyle(50);
  KeyText(lock, "Need", "Нужен уровень", ink, {520, 90}, -60, 10);
  ui::Text* level = nullptr;
  level = &PlainText(lock, "Level", kit::InkStyle(64), {150, 100}, 260, 10);
  view.unlockTxt = *level;
  ui::Text* lockPrice = nullptr;
  // Both pay buttons call the same Buy(); what a payment means comes from the callback handed over
  // when the popup is opened.
  PayButton(lock, "Открыть", kit::Tone::Sun, [v] { v->Buy(); }, lockPrice);
  view.costUnlockTxt = *lockPrice;
  view.lockType = lock;
  // The gold shortfall.
  GameObject& gold = c.AddChild("NoMoneyBody");
  ui::RectOf(gold).Stretch();
  kit::CurrencyIcon(gold, "Coin", kit::Currency::Coin, 170).Rect().SetAnchor({0.5f, 0.5f}, {170, 170}, {0, 170});
  KeyText(gold, "Missing", "Не хватает монет:", ink, {520, 90}, -60, 10);
  ui::Text& missing = PlainText(gold, "MissingGold", kit::InkStyle(64), {190, 100}, 270, 10);
  view.moneyMissTxt = missing;
  ui::Text* goldPrice = nullptr;
  PayButton(gold, "Купить", kit::Tone::Mint, [v] { v->Buy(); }, goldPrice);
  view.costBuyTxt = *goldPrice;
  view.noMoneyType = gold;
  BackKeyClosesPopup(popup);
  return view;
}

// ------------------------------------------------------------------ the item panel

SelectingBotElementsUI& BuildItemPanel(GameObject& canvas, bool wardrobe) {
  GameObject& root = canvas.AddChild("ItemPanel");
  // Children are placed from the panel's centre, so its top edge is at y 210. The upper boost
  // labels, 76 tall at y 215, straddle that edge on purpose of their coordinates, reaching from
  // 177 to 253.
  house_view::PlaceBottom(root, {1040, 420}, 0, 30);
  auto& view = root.Add<SelectingBotElementsUI>();
  SelectingBotElementsUI* v = &view;
  ui::Image& back = ui::MakePanel(root, "Frame", "ui/panel");
  back.type = ui::ImageType::Sliced;
  back.raycastTarget = true;  // the room behind the panel takes no touch
  engine::TextStyle nameStyle = kit::InkStyle(52);
  view.itemName = PlainText(root, "Name", nameStyle, {600, 90}, 0, 135);
  ui::Button& left =
      kit::IconButton(root, "Left", "ui/icon_arrow_left", kit::Tone::Violet, [v] { v->SwapLeft(); }, 150);
  Centre(left.Object(), {150, 160}, -415, -40);
  ui::Button& right =
      kit::IconButton(root, "Right", "ui/icon_arrow_right", kit::Tone::Violet, [v] { v->SwapRight(); }, 150);
  Centre(right.Object(), {150, 160}, 415, -40);
  // Buy: the currency and the price on the button.
  ui::Button& buy = kit::Button(root, "", kit::Tone::Mint, [v] { v->Buy(); }, {460, 176});
  buy.Object().SetName("Buy");
  // Buy, Use, the in-use mark and the birthday mark are all centred at y -50, so they are
  // alternatives and not meant to be active together.
  Centre(buy.Object(), {460, 176}, 0, -50);
  view.buyButton = buy.Object();
  // Each currency icon lands on the same spot of the buy button, with one handle per currency for
  // the view to choose from. The lambda is called only inside this function, so capturing the
  // local reference is enough.
  auto icon = [&buy](const char* name, const char* sprite) -> GameObject& {
    ui::Image& i = kit::Picture(buy.Object(), name, sprite, {104, 104});
    i.preserveAspect = true;
    Centre(i.Object(), {104, 104}, -120, 8);
    return i.Object();
  };
  view.goldIcon = icon("GoldIcon", "ui/icon_coin");
  view.cristalIcon = icon("CristalIcon", "ui/icon_crystal");
  view.adIcon = icon("AdIcon", "ui/icon_video");
  view.moneyIcon = icon("MoneyIcon", "ui/icon_star");
  engine::TextStyle price = kit::OutlinedStyle(64);
  price.hAlign = engine::HAlign::Left;
  view.itemCost = PlainText(buy.Object(), "Cost", price, {250, 110}, 70, 8);
  // Shares its box with the cost above, so one of the two has to be hidden; this one starts that
  // way.
  view.itemMoneyCost = PlainText(buy.Object(), "MoneyCost", price, {250, 110}, 70, 8);
  // Use, or the in-use mark.
  ui::Button& use = kit::Button(root, wardrobe ? "Надеть" : "Поставить", kit::Tone::Sky, [v] { v->Use(); }, {460, 176});
  use.Object().SetName("Use");
  Centre(use.Object(), {460, 176}, 0, -50);
  view.useButton = use.Object();
  GameObject& used = root.AddChild("Used");
  Centre(used, {520, 130}, 0, -50);
  ui::Image& check = kit::Picture(used, "Check", "ui/icon_check", {110, 110});
  check.Rect().SetAnchor({0, 0.5f}, {110, 110}, {0, 0});
  check.color = engine::Color::Hex("#3FC583");
  engine::TextStyle usedStyle = kit::InkStyle(50);
  // Left alignment keeps the words next to the check mark whatever their length; the birthday text
  // reuses the style for the same reason.
  usedStyle.hAlign = engine::HAlign::Left;
  KeyText(used, "Text", "Используется", usedStyle, {390, 110}, 70, 0);
  view.usedIcon = used;
  // The birthday mark: the item comes with a birthday.
  GameObject& birthday = root.AddChild("Birthday");
  Centre(birthday, {560, 130}, 0, -50);
  kit::Picture(birthday, "Gift", "shop/icon_gift", {110, 110}).Rect().SetAnchor({0, 0.5f}, {110, 110}, {0, 0});
  KeyText(birthday, "Text", "На день рождения", usedStyle, {430, 110}, 70, 0);
  view.toHBIcon = birthday;
  // The lock with its level, the new mark and the boost labels.
  GameObject& lock = kit::Picture(root, "Lock", "ui/icon_lock", {120, 120}).Object();
  Centre(lock, {120, 120}, -420, 140);
  // The level is a child of the lock picture, so switching lockElement hides or shows both.
  view.unlockLevel = PlainText(lock, "Level", kit::OutlinedStyle(46), {120, 70}, 0, -32);
  view.lockElement = lock;
  GameObject& isNew = kit::Picture(root, "New", "ui/badge_new", {150, 150}).Object();
  Centre(isNew, {150, 150}, 420, 170);
  // Only the text is turned, by 12 degrees; the badge picture stays as it is.
  KeyText(isNew, "Text", "Новинка", kit::OutlinedStyle(36), {140, 56}, 0, 4)
      .Object()
      .SetLocalEuler(engine::Vec3(0, 0, 12));
  view.newIcon = isNew;
  // Gives back two things: the pill, to be switched on and off, and through the last parameter its
  // text, to be written.
  auto boost = [&root](const char* name, float x, float y, engine::Handle<ui::Text>& text) -> GameObject& {
    ui::Image& pill = kit::Picture(root, name, "ui/panel_dark", {190, 76});
    pill.type = ui::ImageType::Sliced;
    Centre(pill.Object(), {190, 76}, x, y);
    kit::Picture(pill.Object(), "Star", "ui/icon_star_small", {56, 56}).Rect().SetAnchor({0, 0.5f}, {56, 56}, {8, 0});
    ui::Text& t = PlainText(pill.Object(), "Text", kit::OutlinedStyle(40), {120, 66}, 28, 0);
    text = t;
    return pill.Object();
  };
  view.boostXPInfoTopLeft = boost("BoostTopLeft", -300, 215, view.boostXPTopLeftTxt);
  view.boostXPInfoTotRight = boost("BoostTopRight", 300, 215, view.boostXPTotRightTxt);
  view.boostXPInfoBotRight = boost("BoostBottomRight", 345, -160, view.boostXPBotRightTxt);
  GameObject& noVideo =
      KeyText(root, "VideoNotLoaded", "Видео не загружено", kit::InkStyle(40), {500, 70}, 0, -170).Object();
  view.videoNotLoadedText = noVideo;
  // Only the room-settings panel gets the hide button. In the wardrobe hideUIbtn stays unset, so
  // code using it must allow for an empty handle.
  if (!wardrobe) {
    ui::Button& hide =
        kit::IconButton(root, "Hide", "shop/icon_eye", kit::Tone::Violet, [v] { v->ChengeUIVisibility(); }, 130);
    // The button is 140 tall, so at y 340 it reaches down to 270, while the label below it ends at
    // 253. The two overlap horizontally, so lowering the button by more than 17 makes them
    // collide.
    Centre(hide.Object(), {130, 140}, -440, 340);  // clear of the boost label under it
    view.hideUIbtn = hide.Object();
  }
  // Hiding comes last, once all parts exist and their handles are set. The view then turns on what
  // the shown item needs.
  for (GameObject* o : {&used, &birthday, &lock, &isNew, &noVideo}) o->SetActive(false);
  for (auto* h :
       {&view.boostXPInfoTopLeft, &view.boostXPInfoTotRight, &view.boostXPInfoBotRight, &view.adIcon, &view.moneyIcon})
    (*h)->SetActive(false);
  view.itemMoneyCost->Object().SetActive(false);
  use.Object().SetActive(false);
  // The whole panel starts hidden as well, so activating a part shows nothing until the root is
  // activated.
  root.SetActive(false);
  return view;
}

}  // namespace economy_view
