#pragma once
// The food and potion shop, an overlay of the house: one stall a food page, each opening at a pet level
// of its own, and the potions page between the unlocked and the locked pages. Foods cost gold or
// crystals; a gold shortfall is paid through the buy popup; "video" foods are cooked instead, on a
// 25 s countdown that one crystal skips. Everything bought drops into the basket.
#include <functional>
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/food_item_so.h"

class BuyPopupUI;
class RoomSwitcher;
class PlayerDataManager;
class CookingFoodPopup;
class ShopController;
namespace kit {
class Popup;
}

using FoodCallback = std::function<void(const FoodItemSO&, engine::Vec2)>;

// One food cell.
class ShopPurchasedItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> costTxt;
  engine::Handle<engine::ui::Image> icon, costIcon;
  engine::Handle<engine::GameObject> plate, plate2, buyBtn, buyFree, cookBtn;
  engine::Handle<engine::ui::Image> cookingBackgroundImage;
  FoodItemSO food;
  FoodCallback onBuyItem, onBuyFreeItem, onCookItemItem;

  void Init(const FoodItemSO& item, FoodCallback onBuy, FoodCallback onBuyFree, FoodCallback onCook,
            bool isVideoLoaded);
  void BuyItem();
  void BuyFreeItem();
  void CookItem();
  // The price in the warning colour when the player cannot pay it.
  void RefreshPrice();
  // The icon's centre on the screen, in logical pixels.
  engine::Vec2 IconPosition() const;
};

// The food-page view: the stall of one page.
class ShopTypeController : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> shopNameTxt;
  std::vector<engine::Handle<ShopPurchasedItemUI>> shopPurchasedItemUIs;
  engine::Handle<engine::GameObject> shopClose;  // the lock overlay
  engine::Handle<engine::ui::Text> shopCloseLevelTxt;
  engine::Handle<CookingFoodPopup> cookingFoodPopup;
  // Each page's own stall: its awning and trimmings, one picture set a page (shown by page index).
  std::vector<engine::Handle<engine::GameObject>> stalls;

  void OnEnable() override;
  void LoadItems(const ShopTypeSO& shopType, int pageIndex, const FoodCallback& onBuyItem,
                 const FoodCallback& onBuyFreeItem, const FoodCallback& onCookItemItem, bool isVideoLoaded);
  void RefreshPrices();
};

// One potion cell.
class ShopPotionItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Image> icon;
  int costInCristal = 0;
  std::string pName, desc;
  PotionType potion = PotionType::Energy;
  engine::Handle<ShopController> shopController;
  std::string iconSprite;
  engine::Handle<engine::ui::Text> costTxt, nameTxt, descrTxt;

  void OnEnable() override;
  void BuyPotion();
  void SetTexts();
};

// The overlay's view switches.
class ShopUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> shopNameTxt;
  engine::Handle<engine::GameObject> shopPotionType, foodPages;
  engine::Handle<kit::Popup> cookingFoodPopup;
  engine::Handle<BuyPopupUI> buyPopup;
  engine::Handle<engine::GameObject> backToUnlockedButton;

  void SetShopName(const std::string& name);
  void ActivePotionShop(bool active);
  void ActiveFoodPages(bool active);
  void ActiveCookingFoodPopup(bool active);
  void ActiveBuyPopup(bool active);
  void ActiveBackToUnlockedButton(bool active);
};

// An icon falling from the pressed cell into the basket, on a curve, in one second.
class FallingFood : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Image> icon;
  engine::Vec3 startPos, targetPos, middlePoint;
  bool canFall = false;
  float time = 0;

  void Init(const std::string& foodIcon, engine::Vec3 start, engine::Vec3 fallPos);
  void CanFall() { canFall = true; }
  void Update() override;
};

// The cooking countdown, which goes on with the popup closed and the shop shut.
class CookingFoodPopup : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> timerTxt;
  engine::Handle<engine::ui::Image> timerBack, foodIcon;
  engine::Handle<engine::GameObject> timerArrow, skipButton;
  int cookTime = 25;
  int cristalCost = 1;

  bool cooking = false;  // a countdown runs
  FoodItemSO currentFood;
  float cookTimeLeft = 0;  // the seconds already cooked
  float fillAmount = 0;
  std::function<void(const FoodItemSO&)> cookComplete;
  engine::Handle<engine::ui::Image> cookingBackgroundImage, swapBackgroundImage;

  void Cook(std::function<void(const FoodItemSO&)> onComplete, const FoodItemSO& food);
  void SetCookingBackgroundImage(engine::ui::Image* image, const FoodItemSO& food);
  // The skip: one crystal finishes the cooking at once.
  void CancelCook();
  void FinishCooking();
  // Stops the countdown and clears its fills, delivering nothing.
  void StopCooking();
  void Update() override;

 private:
  void StartCountdown();
  void Step(bool first);
  void SetFills(float fill);
  float sinceStep_ = 0;
  float stepAngle_ = 0;
  float angle_ = 0;
};

class ShopController : public engine::Behaviour {
 public:
  engine::Handle<ShopUI> shopUI;
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<BuyPopupUI> buyPopupUI;
  engine::Handle<CookingFoodPopup> cookingFoodPopupUI;
  engine::Handle<ShopTypeController> shopTypeController;
  engine::Handle<engine::GameObject> basketBack;  // parent of the falling icons
  std::function<void()> basketJumpAnim;
  // The falling icon's template: builds one under the basket, looking as the view wants it.
  std::function<FallingFood&(engine::GameObject& basket)> dropFoodObj;

  std::vector<ShopTypeSO> shopType;  // the food pages, by rising unlock level
  ShopTypeSO potionsType;

  int currentShopOpenIndex = 0;
  bool showPotions = false;
  bool previousShopOpenMovement = false;  // the way the potions page was entered: true = left
  bool showingShop = false;
  FoodItemSO currentFood;
  std::string currentFoodIcon;
  engine::Vec2 selectedFoodPos{0, 0};
  int fallingFoodCount = 0;
  engine::Handle<FallingFood> foodObject;  // the last icon while it waits to fall
  // The cooking's own food, icon and cell: pressing other foods meanwhile does not change them.
  std::string cookingFoodIcon;
  engine::Vec2 cookingFoodPos{0, 0};

  void OnEnable() override;
  void Start() override;

  void ActiveShop(bool active);
  void OpenShopById(int id);
  void OpenShop(const ShopTypeSO& shop);
  void SwitchShop(bool left);
  void BackToUnlocked();
  void BuyItem(const FoodItemSO& food, engine::Vec2 foodPos);
  void BuyFreeItem(const FoodItemSO& food, engine::Vec2 foodPos);
  void CookItem(const FoodItemSO& food, engine::Vec2 foodPos);
  void BuyPotion(PotionType potionType, int secondCristalCost, engine::Vec2 foodPos, const std::string& potionIcon);
  void CookComplete(const FoodItemSO& food);
  void CancelCook();
  static int CoinToCristal(int coins);
  int GetShopIndexById(int shopId) const;
  void VideoComplete();
  void VideoClose() {}
  // The basket's icons, for tests and the bench.
  int BasketCount() const;
  // Drops this many icons of the shown page's foods into the basket, unpaid: the shop's heaviest state,
  // for the bench (the preference "ShopBasketIcons").
  void FillBasket(int icons);

 private:
  void ShowShop();
  void SpawnFood(const std::string& icon, engine::Vec2 from);
  // The shortfall popup's payment, for the food it was opened on.
  void BuyFromePopup(const FoodItemSO& food, const std::string& icon, engine::Vec2 from);
  PlayerDataManager* Record();
  PlayerDataManager* playerParam = nullptr;
};
