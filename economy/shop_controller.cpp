/*
 * Runs the food and potion shop: it fills a page of cells, takes payment, enters the food or
 * potion in the player's record and drops an icon into the basket. A press travels from a cell
 * through the callbacks it was given to ShopController, which saves the record before it spawns
 * the icon. Foods priced by a video can be cooked instead, in a popup that counts down the seconds
 * and then calls back. The page index and showPotions decide what ShowShop draws, so navigation
 * sets them first and calls it last.
 */
#include "economy/shop_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "core/widgets/kit.h"
#include "economy/buy_popup_ui.h"
#include "economy/purchase_rule.h"
#include "engine/math/random.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "rooms/room_switcher.h"

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr const char* kWarning = "#FF8E8E";

// Decides the price colour only; BuyItem checks the balance again. Without a record, or with a
// price in neither gold nor crystals, the food counts as payable and keeps the plain colour.
bool CanPay(const FoodItemSO& food) {
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return true;
  switch (food.moneyType) {
    case MoneyType::Gold:
      return record->PlayerGold() >= food.cost;
    case MoneyType::Cristal:
      return record->PlayerCristals() >= food.cost;
    default:
      return true;
  }
}

}  // namespace

// ------------------------------------------------------------------ a food cell

void ShopPurchasedItemUI::Init(const FoodItemSO& item, FoodCallback onBuy, FoodCallback onBuyFree, FoodCallback onCook,
                               bool isVideoLoaded) {
  onBuyItem = std::move(onBuy);
  onBuyFreeItem = std::move(onBuyFree);
  onCookItemItem = std::move(onCook);
  food = item;
  const bool video = food.moneyType == MoneyType::VideoRevard;
  if (costTxt) {
    costTxt->SetText(std::to_string(food.cost));
    costTxt->Object().SetActive(!video);  // a cooked food shows no price
  }
  if (costIcon) {
    costIcon->SetSprite(food.moneyType == MoneyType::Cristal ? "ui/icon_crystal" : "ui/icon_coin");
    costIcon->Object().SetActive(!video);
  }
  if (icon) icon->SetSprite(food.icon);
  Show(plate, !food.isDrink);
  Show(plate2, food.isDrink);
  // A video-priced food offers one of two buttons: the free one when a video is loaded, otherwise
  // cooking. ShowShop passes false for isVideoLoaded, so the pages it draws offer cooking.
  Show(buyFree, video && isVideoLoaded);
  Show(cookBtn, video && !isVideoLoaded);
  Show(buyBtn, !video);
  // Clears the progress left by the cell's previous food. LoadItems restores it after Init if the
  // new food is the one being cooked.
  if (cookingBackgroundImage) cookingBackgroundImage->fillAmount = 0;
  RefreshPrice();
}

void ShopPurchasedItemUI::RefreshPrice() {
  if (costTxt) costTxt->EditStyle().color = engine::Color::Hex(CanPay(food) ? "#FFFFFF" : kWarning);
}

// The centre of the icon, or of the whole cell if it has no icon, in world units; SpawnFood
// converts it to the basket's own units.
Vec2 ShopPurchasedItemUI::IconPosition() const {
  engine::GameObject& o = icon ? icon->Object() : Object();
  ui::RectTransform& rect = ui::RectOf(o);
  rect.ApplyUp();
  return rect.WorldRect().Center();
}

void ShopPurchasedItemUI::BuyItem() {
  if (onBuyItem) onBuyItem(food, IconPosition());
}
void ShopPurchasedItemUI::BuyFreeItem() {
  if (onBuyFreeItem) onBuyFreeItem(food, IconPosition());
}
void ShopPurchasedItemUI::CookItem() {
  if (onCookItemItem) onCookItemItem(food, IconPosition());
}

// ------------------------------------------------------------------ a food page

void ShopTypeController::OnEnable() {
  // A change of either balance recolours the prices in place. Loading the page again would do it
  // too, but would also reshuffle the foods.
  Listen(PlayerDataManager::PlayerGoldChangeCullback, [this](int) { RefreshPrices(); });
  Listen(PlayerDataManager::PlayerCristalsChangeCullback, [this](int) { RefreshPrices(); });
}

void ShopTypeController::RefreshPrices() {
  for (auto& cell : shopPurchasedItemUIs)
    if (cell && cell->Object().ActiveSelf()) cell->RefreshPrice();
}

void ShopTypeController::LoadItems(const ShopTypeSO& shop, int pageIndex, const FoodCallback& onBuyItem,
                                   const FoodCallback& onBuyFreeItem, const FoodCallback& onCookItemItem,
                                   bool isVideoLoaded) {
  if (shopNameTxt) shopNameTxt->SetText(shop.GetLocalisationName());
  // The stalls repeat over the pages: with three stalls, page 4 shows stall 1. With no stalls the
  // body never runs, so the remainder by zero is not reached.
  for (std::size_t s = 0; s < stalls.size(); ++s)
    Show(stalls[s], static_cast<int>(s) == pageIndex % static_cast<int>(stalls.size()));
  // The foods in a new random order at every showing.
  std::vector<const FoodItemSO*> left;
  left.reserve(shop.shopItems.size());
  for (const FoodItemSO& f : shop.shopItems) left.push_back(&f);
  const std::size_t count = std::min(left.size(), shopPurchasedItemUIs.size());
  // Forgets the waiting cell of the page shown before; the loop below may name a new one.
  if (cookingFoodPopup) cookingFoodPopup->swapBackgroundImage = {};
  for (std::size_t i = 0; i < count; ++i) {
    ShopPurchasedItemUI* cell = shopPurchasedItemUIs[i].Get();
    if (!cell) continue;
    cell->Object().SetActive(true);
    // The pick is an index, so this relies on Range leaving out its upper bound. Each picked food
    // is removed from the list and cannot appear twice; when there are more foods than cells,
    // chance decides which are left out.
    const int pick = engine::Random::Range(0, static_cast<int>(left.size()));
    const FoodItemSO food = *left[static_cast<std::size_t>(pick)];
    left.erase(left.begin() + pick);
    cell->Init(food, onBuyItem, onBuyFreeItem, onCookItemItem, isVideoLoaded);
    // Has to follow Init, which empties the cell's progress image: for a food already on the
    // countdown, the popup puts the current fill back.
    if (food.moneyType == MoneyType::VideoRevard && !isVideoLoaded && cookingFoodPopup)
      cookingFoodPopup->SetCookingBackgroundImage(cell->cookingBackgroundImage.Get(), food);
  }
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  const bool unlocked = !record || shop.IsUnlock(record->PetLevel());
  Show(shopClose, !unlocked);
  if (!unlocked && shopCloseLevelTxt)
    shopCloseLevelTxt->SetText(Localisation::GetString("Достигни уровня") + " " + std::to_string(shop.levelToUnlock));
}

// ------------------------------------------------------------------ a potion cell

void ShopPotionItemUI::OnEnable() {
  Listen(ChooseLanguage::OnLanguageChange, [this] { SetTexts(); });
  // The listener covers only later language changes, so the texts are also set on enabling.
  SetTexts();
}

void ShopPotionItemUI::SetTexts() {
  if (costTxt) costTxt->SetText(std::to_string(costInCristal));
  if (nameTxt) nameTxt->SetText(Localisation::GetString(pName));
  if (descrTxt) descrTxt->SetText(Localisation::GetString(desc));
}

void ShopPotionItemUI::BuyPotion() {
  Vec2 at{0, 0};
  if (icon) {
    ui::RectTransform& rect = ui::RectOf(icon->Object());
    rect.ApplyUp();
    at = rect.WorldRect().Center();
  }
  if (ShopController* shop = shopController.Get()) shop->BuyPotion(potion, costInCristal, at, iconSprite);
}

// ------------------------------------------------------------------ view switches

void ShopUI::SetShopName(const std::string& name) {
  if (shopNameTxt) shopNameTxt->SetText(name);
}
void ShopUI::ActivePotionShop(bool active) { Show(shopPotionType, active); }
void ShopUI::ActiveFoodPages(bool active) { Show(foodPages, active); }
void ShopUI::ActiveCookingFoodPopup(bool active) {
  if (kit::Popup* p = cookingFoodPopup.Get()) active ? p->Open() : p->Close();
}
// Only closing happens here. Opening needs an amount and a payment callback, which
// ShopController::BuyItem hands to the popup itself.
void ShopUI::ActiveBuyPopup(bool active) {
  if (!active)
    if (BuyPopupUI* p = buyPopup.Get()) p->Close();
}
void ShopUI::ActiveBackToUnlockedButton(bool active) { Show(backToUnlockedButton, active); }

// ------------------------------------------------------------------ a falling icon

void FallingFood::Init(const std::string& foodIcon, Vec3 start, Vec3 fallPos) {
  if (icon) icon->SetSprite(foodIcon);
  startPos = start;
  // The bend of the path lies straight above or below the landing point, at the height of the
  // start. From (-100, 300) to (50, 95) it is (50, 300), so the icon sets off sideways and arrives
  // vertically.
  middlePoint = Vec3(fallPos.x, start.y, 0);
  targetPos = fallPos;
  time = 0;
  ui::RectOf(Object()).anchoredPosition = {start.x, start.y};
}

void FallingFood::Update() {
  // Until CanFall is called the icon rests at its start and its time does not advance.
  if (!canFall) return;
  time += engine::Time::Delta();
  const float t = std::clamp(time, 0.0f, 1.0f);
  auto lerp = [](Vec3 a, Vec3 b, float k) { return a + (b - a) * k; };
  // Blending two blends gives a quadratic curve: at t = 0.5 the position is a quarter start, half
  // middle and a quarter target. Because t is clamped, a frame that runs past one second still
  // ends exactly on the target.
  const Vec3 p = lerp(lerp(startPos, middlePoint, t), lerp(middlePoint, targetPos, t), t);
  ui::RectOf(Object()).anchoredPosition = {p.x, p.y};
  if (time >= 1) canFall = false;
}

// ------------------------------------------------------------------ cooking

void CookingFoodPopup::SetFills(float fill) {
  if (timerBack) timerBack->fillAmount = fill;
  if (cookingBackgroundImage) cookingBackgroundImage->fillAmount = fill;
}

// Pressing the food already on the countdown renews only the callback and the icon, so its
// progress is kept. Another food, or an idle popup, leads to a countdown from zero; a food
// interrupted this way is dropped without a call to cookComplete.
void CookingFoodPopup::Cook(std::function<void(const FoodItemSO&)> onComplete, const FoodItemSO& food) {
  cookComplete = std::move(onComplete);
  if (foodIcon) foodIcon->SetSprite(food.icon);
  if (cooking && currentFood.foodName == food.foodName) return;  // the running countdown shows
  if (cooking) {
    // Another food: its countdown gives way; the new food's cell mirrors the progress.
    if (cookingBackgroundImage) cookingBackgroundImage->fillAmount = 0;
    cookingBackgroundImage = swapBackgroundImage;
  }
  // A page drawn during another food's countdown leaves its cell in swapBackgroundImage. If that
  // countdown has ended since, the cell is picked up here.
  if (!cookingBackgroundImage && swapBackgroundImage) cookingBackgroundImage = swapBackgroundImage;
  currentFood = food;
  StartCountdown();
}

void CookingFoodPopup::StartCountdown() {
  // Set before the first step, because with a cookTime of zero that step already finishes the
  // cooking and clears the flag.
  cooking = true;
  sinceStep_ = 0;
  Step(true);
}

void CookingFoodPopup::Step(bool first) {
  const std::string unit = Localisation::GetString("Сек.");
  if (first) {
    cookTimeLeft = 0;
    fillAmount = 0;
    SetFills(0);
    if (timerTxt) timerTxt->SetText(std::to_string(cookTime) + " " + unit);
    angle_ = 0;
    if (timerArrow) timerArrow->SetLocalRotation(engine::RotationZ(0));
    // One full turn is spread over the cooking time: a cookTime of 12 gives -30 degrees a step.
    // The lower bound of 1 avoids dividing by zero.
    stepAngle_ = -360.0f / static_cast<float>(std::max(1, cookTime));
  } else {
    // Despite its name, cookTimeLeft counts the seconds already gone. With a cookTime of 10, after
    // three steps it is 3, the text shows 7 and the fill is 0.3.
    cookTimeLeft += 1;
    if (timerTxt) timerTxt->SetText(std::to_string(cookTime - static_cast<int>(cookTimeLeft)) + " " + unit);
    fillAmount = cookTimeLeft / static_cast<float>(std::max(1, cookTime));
    SetFills(fillAmount);
    angle_ += stepAngle_;
    if (timerArrow) timerArrow->SetLocalRotation(engine::RotationZ(angle_));
  }
  if (cookTimeLeft >= static_cast<float>(cookTime)) FinishCooking();
}

void CookingFoodPopup::Update() {
  if (!cooking) return;
  sinceStep_ += engine::Time::Delta();
  // A long frame can hold several seconds: 2.5 makes two steps and leaves 0.5 for the next frame.
  // The flag is tested on every pass because a step may end the cooking.
  while (cooking && sinceStep_ >= 1) {
    sinceStep_ -= 1;
    Step(false);
  }
}

// With no countdown running, or with this food on it, the cell becomes the one that mirrors the
// progress and takes over the current fill. During another food's countdown the old mirror is
// released and this cell waits in swapBackgroundImage until Cook needs it.
void CookingFoodPopup::SetCookingBackgroundImage(ui::Image* image, const FoodItemSO& food) {
  if (!cooking || currentFood.foodName == food.foodName) {
    if (image) {
      cookingBackgroundImage = *image;
      image->fillAmount = cooking ? fillAmount : 0;
    }
  } else {
    cookingBackgroundImage = {};
    if (image) swapBackgroundImage = *image;
  }
}

// Pays crystals to finish at once: it ends in FinishCooking, so the food is delivered. StopCooking
// is the one that gives the food up. The reduced balance is saved along with the food in
// ShopController::CookComplete.
void CookingFoodPopup::CancelCook() {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!cooking || !record || record->PlayerCristals() < cristalCost) return;
  cooking = false;
  record->SetPlayerCristals(record->PlayerCristals() - cristalCost);
  FinishCooking();
}

void CookingFoodPopup::FinishCooking() {
  // The food is copied and the state cleared before the callback runs, so the callback finds the
  // popup idle. An empty foodName means there was nothing to deliver, and then nobody is called.
  const FoodItemSO done = currentFood;
  const bool had = !currentFood.foodName.empty();
  currentFood = {};
  cooking = false;
  fillAmount = 0;
  SetFills(0);
  if (had && cookComplete) cookComplete(done);
}

void CookingFoodPopup::StopCooking() {
  currentFood = {};
  cooking = false;
  fillAmount = 0;
  SetFills(0);
  if (timerTxt) timerTxt->SetText(std::to_string(cookTime) + " " + Localisation::GetString("Сек."));
}

// ------------------------------------------------------------------ the shop

void ShopController::OnEnable() {
  Listen(RoomSwitcher::OnShopActiveCullback, [this](bool active) { ActiveShop(active); });
}

void ShopController::Start() { playerParam = PlayerDataManager::Instance.Get(); }

// Looks the record up again for as long as it is missing, so calls made before Start work too. The
// result can still be null, and callers have to check it.
PlayerDataManager* ShopController::Record() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  return playerParam;
}

int ShopController::CoinToCristal(int coins) { return economy::CoinToCristal(coins); }

// An unknown id is logged and answered with page 0. That is also the answer for an empty list, so
// a caller must test shopType before using the index.
int ShopController::GetShopIndexById(int shopId) const {
  for (std::size_t i = 0; i < shopType.size(); ++i)
    if (shopType[i].ID == shopId) return static_cast<int>(i);
  engine::Log::Error("No shop id: {}", shopId);
  return 0;
}

void ShopController::ActiveShop(bool active) {
  if (active) {
    // Opening begins at the first page but leaves showPotions alone, so the potion page comes back
    // if it was the last one shown.
    currentShopOpenIndex = 0;
    ShowShop();
    return;
  }
  showingShop = false;
  if (ShopUI* view = shopUI.Get()) {
    view->ActiveBuyPopup(false);  // a popup closes with its screen
    view->ActiveCookingFoodPopup(false);
  }
  // The loop walks a copy of the child list, so destroying icons cannot disturb the iteration.
  if (basketBack)
    for (engine::GameObject* icon : std::vector<engine::GameObject*>(basketBack->Children())) icon->Destroy();
  foodObject = {};
  // Starts the landing heights in SpawnFood again from the lowest layer, to match the emptied
  // basket.
  fallingFoodCount = 0;
}

void ShopController::OpenShopById(int id) {
  showPotions = false;  // the page asked for shows, whatever was shown last
  currentShopOpenIndex = GetShopIndexById(id);
  if (!shopType.empty()) OpenShop(shopType[static_cast<std::size_t>(currentShopOpenIndex)]);
}

// ShowShop draws the page at currentShopOpenIndex, so that index must be set beforehand, as
// OpenShopById does. The argument supplies only the title.
void ShopController::OpenShop(const ShopTypeSO& shop) {
  ShowShop();
  if (ShopUI* view = shopUI.Get()) view->SetShopName(shop.GetLocalisationName());
}

void ShopController::ShowShop() {
  showingShop = true;
  // An icon spawned while the shop was closed, for instance by cooking that ended then, has been
  // waiting in foodObject and falls now.
  if (FallingFood* waiting = foodObject.Get()) waiting->CanFall();
  foodObject = {};
  ShopUI* view = shopUI.Get();
  PlayerDataManager* record = Record();
  const int level = record ? record->PetLevel() : 1;
  if (basketJumpAnim) basketJumpAnim();
  // The potion page also stands in when there are no food pages; without this exit the clamp below
  // would get an upper bound of -1.
  if (showPotions || shopType.empty()) {
    if (view) {
      view->SetShopName(potionsType.GetLocalisationName());
      view->ActivePotionShop(true);
      view->ActiveFoodPages(false);
      view->ActiveBackToUnlockedButton(false);
    }
    if (potionsType.IsUnlock(level) && potionsType.IsNew()) potionsType.SetIsNew(false);
    return;
  }
  currentShopOpenIndex = std::clamp(currentShopOpenIndex, 0, static_cast<int>(shopType.size()) - 1);
  const ShopTypeSO& page = shopType[static_cast<std::size_t>(currentShopOpenIndex)];
  if (view) {
    view->ActivePotionShop(false);
    view->ActiveFoodPages(true);
    view->SetShopName(page.GetLocalisationName());
  }
  if (ShopTypeController* pages = shopTypeController.Get())
    pages->LoadItems(
        page, currentShopOpenIndex, [this](const FoodItemSO& f, Vec2 p) { BuyItem(f, p); },
        [this](const FoodItemSO& f, Vec2 p) { BuyFreeItem(f, p); },
        [this](const FoodItemSO& f, Vec2 p) { CookItem(f, p); }, false);
  if (view) view->ActiveBackToUnlockedButton(!page.IsUnlock(level));
  // The new mark goes only when the player can enter the page; a locked page keeps it until it is
  // seen unlocked.
  if (page.IsUnlock(level) && page.IsNew()) page.SetIsNew(false);
}

void ShopController::SwitchShop(bool left) {
  AudioManager::PlayById(8);
  if (shopType.empty()) return;
  const int pages = static_cast<int>(shopType.size());
  int next = left ? currentShopOpenIndex - 1 : currentShopOpenIndex + 1;
  // Wraps in both directions. With four pages, left from page 0 gives -1, whose remainder is still
  // -1; adding 4 and taking the remainder again gives 3.
  next = ((next % pages) + pages) % pages;
  PlayerDataManager* record = Record();
  const int level = record ? record->PetLevel() : 1;
  const bool a = shopType[static_cast<std::size_t>(currentShopOpenIndex)].IsUnlock(level);
  const bool b = shopType[static_cast<std::size_t>(next)].IsUnlock(level);
  if (showPotions) {
    showPotions = false;
    // Entering the potion page left the index unchanged. Going on in the same direction therefore
    // moves to the next food page, and turning back returns to the one that was left.
    if (left == previousShopOpenMovement) currentShopOpenIndex = next;
  } else if ((!left && a && !b) || (!left && a && b && next == 0) || (left && !a && b) ||
             (left && b && currentShopOpenIndex == 0)) {
    // The potion page sits between the open pages and the locked ones, or at the wrap-around when
    // the pages on both sides of it are open. With pages 0 to 2 open out of five, right from 2
    // shows potions and right again shows page 3; left from 3 meets the potions first as well.
    showPotions = true;
    previousShopOpenMovement = left;
  } else {
    currentShopOpenIndex = next;
  }
  ShowShop();
}

void ShopController::BackToUnlocked() {
  PlayerDataManager* record = Record();
  const int level = record ? record->PetLevel() : 1;
  currentShopOpenIndex = 0;
  // Searching from the end makes the furthest open page win. Page 0 is not tested and is the
  // result when no other page is open.
  for (int i = static_cast<int>(shopType.size()) - 1; i >= 1; --i)
    if (shopType[static_cast<std::size_t>(i)].IsUnlock(level)) {
      currentShopOpenIndex = i;
      break;
    }
  showPotions = false;
  ShowShop();
}

void ShopController::BuyItem(const FoodItemSO& food, Vec2 foodPos) {
  AudioManager::PlayById(5);
  currentFood = food;
  currentFoodIcon = food.icon;
  selectedFoodPos = foodPos;
  PlayerDataManager* record = Record();
  // Past this line the price is in gold or crystals, which is why the else branch below can take
  // crystals without a test.
  if (!record || food.moneyType == MoneyType::VideoRevard || food.moneyType == MoneyType::Money) return;
  if (record->IsEnoughMoney(food.cost, food.moneyType)) {
    if (food.moneyType == MoneyType::Gold)
      record->SetPlayerGold(record->PlayerGold() - food.cost);
    else
      record->SetPlayerCristals(record->PlayerCristals() - food.cost);
    record->AddFood(food.foodName, 1);
    record->SaveData();
    SpawnFood(food.icon, foodPos);
    return;
  }
  if (food.moneyType != MoneyType::Gold) return;  // too few crystals open nothing
  if (BuyPopupUI* popup = buyPopupUI.Get()) {
    // Only the shortfall is converted: a food costing 120 with 50 gold in hand is 70 short, and
    // the popup shows those 70 and their price in crystals.
    const int missing = food.cost - record->PlayerGold();
    // The popup pays for the food it was opened for (its own copy), whatever is pressed meanwhile.
    popup->OpenNoMoneyPopup(economy::CoinToCristal(missing), missing,
                            [this, item = food, foodPos] { BuyFromePopup(item, item.icon, foodPos); });
  }
}

void ShopController::BuyFromePopup(const FoodItemSO& food, const std::string& icon, Vec2 from) {
  PlayerDataManager* record = Record();
  if (!record) return;
  // The payment is worked out from the full cost and the record as it is now, not from the amounts
  // the popup showed, as the balance may have changed while it was open. Nothing is added unless
  // payment is reported.
  if (economy::PayShortfall(*record, food.cost) == economy::ShortfallPaid::No) return;
  record->AddFood(food.foodName, 1);
  record->SaveData();
  SpawnFood(icon, from);
}

// Gives nothing yet: it notes the food, icon and position that VideoComplete later uses.
void ShopController::BuyFreeItem(const FoodItemSO& food, Vec2 foodPos) {
  AudioManager::PlayById(5);
  currentFood = food;
  currentFoodIcon = food.icon;
  selectedFoodPos = foodPos;
}

void ShopController::VideoComplete() {
  PlayerDataManager* record = Record();
  if (!record || currentFood.foodName.empty()) return;
  record->AddFood(currentFood.foodName, 1);
  record->SaveData();
  SpawnFood(currentFoodIcon, selectedFoodPos);
  ShowShop();
}

void ShopController::CookItem(const FoodItemSO& food, Vec2 foodPos) {
  AudioManager::PlayById(5);
  currentFood = food;
  currentFoodIcon = food.icon;
  selectedFoodPos = foodPos;
  CookingFoodPopup* cooking = cookingFoodPopupUI.Get();
  if (!cooking) return;
  // The cooked food's icon and position are kept apart from currentFood, which other purchases
  // overwrite during the countdown. Pressing the food already cooking leaves them as they were.
  if (!cooking->cooking || cooking->currentFood.foodName != food.foodName) {
    cookingFoodIcon = food.icon;
    cookingFoodPos = foodPos;
  }
  // The popup opens before Cook is called, because a cookTime of zero completes inside that call
  // and CookComplete must then find it open to close it.
  if (ShopUI* view = shopUI.Get()) view->ActiveCookingFoodPopup(true);
  cooking->Cook([this](const FoodItemSO& cooked) { CookComplete(cooked); }, food);
}

void ShopController::CookComplete(const FoodItemSO& food) {
  // Only the cooking popup closes: an open buy popup stays as it is.
  if (ShopUI* view = shopUI.Get()) view->ActiveCookingFoodPopup(false);
  PlayerDataManager* record = Record();
  if (!record || food.foodName.empty()) return;
  record->AddFood(food.foodName, 1);
  record->SaveData();
  SpawnFood(cookingFoodIcon.empty() ? food.icon : cookingFoodIcon, cookingFoodPos);
}

// Gives the cooking food up without charge or delivery, unlike CookingFoodPopup::CancelCook, which
// charges crystals and delivers it.
void ShopController::CancelCook() {
  if (CookingFoodPopup* cooking = cookingFoodPopupUI.Get()) cooking->StopCooking();
  if (ShopUI* view = shopUI.Get()) view->ActiveCookingFoodPopup(false);
}

void ShopController::BuyPotion(PotionType potionType, int cost, Vec2 foodPos, const std::string& potionIcon) {
  AudioManager::PlayById(5);
  PlayerDataManager* record = Record();
  // With too few crystals the press ends here; the sound has already played, but nothing is
  // charged or added.
  if (!record || record->PlayerCristals() < cost) return;
  engine::Log::Info(" Купили зелье {}", engine::EnumName(potionType));
  record->SetPlayerCristals(record->PlayerCristals() - cost);
  record->AddPotion(potionType);
  record->SaveData();
  currentFoodIcon = potionIcon;
  selectedFoodPos = foodPos;
  SpawnFood(potionIcon, foodPos);
}

int ShopController::BasketCount() const { return basketBack ? static_cast<int>(basketBack->ChildCount()) : 0; }

// Adds pictures only; the player's record is not touched. The icons run through the current page's
// foods in turn: five icons over three foods use pictures 0, 1, 2, 0, 1.
void ShopController::FillBasket(int icons) {
  std::vector<std::string> pictures;
  if (currentShopOpenIndex < static_cast<int>(shopType.size()))
    for (const FoodItemSO& food : shopType[static_cast<std::size_t>(currentShopOpenIndex)].shopItems)
      pictures.push_back(food.icon);
  if (pictures.empty()) return;
  const Vec2 from = basketBack ? ui::RectOf(*basketBack).WorldRect().Center() : Vec2(0, 0);
  for (int i = 0; i < icons; ++i) SpawnFood(pictures[static_cast<std::size_t>(i) % pictures.size()], from);
}

void ShopController::SpawnFood(const std::string& icon, Vec2 from) {
  // Without a basket or an icon factory only the animation is lost, since purchases are recorded
  // before this call.
  if (!basketBack || !dropFoodObj) return;
  fallingFoodCount += 1;
  ui::RectTransform& basketRect = ui::RectOf(*basketBack);
  basketRect.ApplyUp();
  FallingFood& falling = dropFoodObj(*basketBack);
  // The pressed cell in the basket's own units, whatever the window's shape.
  const engine::Rect world = basketRect.WorldRect();
  const engine::Rect local = basketRect.LocalRect();
  // Converts world units to the basket's own: a basket 400 wide in the world and 800 in its own
  // units gives 2, so a press 50 to the right of its centre starts at 100. A width of zero falls
  // back to 1.
  const float scale = world.width > 0 ? local.width / world.width : 1.0f;
  const Vec2 start = (from - world.Center()) * scale;
  const int n = fallingFoodCount;
  // Each ten icons land 80 higher, up to the fourth layer: the first ten at 95, the next at 175,
  // then 255, and from the 31st on at 335.
  const float raise = n <= 10 ? 0.0f : n <= 20 ? 80.0f : n <= 30 ? 160.0f : 240.0f;
  const float x = static_cast<float>(engine::Random::Range(-200, 200));
  // The first layer lands with its top above the basket's rim, so that the basket is seen to fill.
  constexpr float kRim = 95;
  falling.Init(icon, Vec3(start.x, start.y, 0), Vec3(x, kRim + raise, 0));
  // Held only while the shop is closed. There is room for one waiting icon, so a later spawn takes
  // its place here.
  foodObject = falling;
  if (showingShop) {
    falling.CanFall();
    foodObject = {};
  }
}
