#pragma once
// The kitchen: the player's food and potion stock laid out on a strip of plates on the table, scrolled
// by the arrows when there are more than three items, and what a portion or a potion does once the pet
// has it: the needs, experience, stock and sickness, the swallow, and the next portion flying in. The
// gesture and the "may it eat" test belong to the plates. A food changes the record in memory only; a
// potion saves at once.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/player_data_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rooms/food_item_so.h"
#include "rooms/food_on_plate.h"

class RoomSwitcher;

// The not-hungry gift popup's picture and amount.
class NoHungryGiftUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> text;
  void ShowGift(const std::string& icon, int count);
};

class KitchenController : public engine::Behaviour {
 public:
  // One item of the laid-out stock.
  struct PlateItem {
    PlateItem(const FoodItemSO* food, std::optional<PlayerPotionParam> potion, bool isPotion, bool isAds)
        : food(food), potion(potion), isPotion(isPotion), isAds(isAds) {}
    const FoodItemSO* food;
    std::optional<PlayerPotionParam> potion;
    bool isPotion;
    bool isAds;
  };

  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<engine::GameObject> buyFoodItem;  // the add-food place on the table
  engine::Handle<engine::GameObject> popupBack, noHungryPopup, noHungryGiftPopup, freeCakePopup;
  engine::Handle<NoHungryGiftUI> noHungryGiftUI;
  FoodItemSO freeCakeItem;
  std::vector<ShopTypeSO> allShops;
  engine::Handle<engine::Collider2D> freedge, addFoodBtn;
  std::string goldIcon = "ui/icon_coin", cristalIcon = "ui/icon_crystal";
  std::string energyPotionIcon = "house/potion_energy", hungryPotionIcon = "house/potion_hungry",
              allPotionIcon = "house/potion_all";
  engine::Handle<engine::GameObject> left, right;   // the strip's arrows
  engine::Handle<engine::GameObject> kitchenFoods;  // the table's decoration
  std::array<engine::Handle<engine::GameObject>, 4> platesWithFood;
  // Where the pet's mouth is now; asked at every fill, so a pet that grows up is fed at its new mouth.
  std::function<engine::Vec3()> petMouth;

  float foodFlySpeed = 2;
  float foodChengePositionSpeed = 2;
  int noHungryGiftFoodCountOne = 3, noHungryGiftFoodCountTwo = 5;
  int noHungryGiftGoldCountMin = 15, noHungryGiftGoldCountMax = 36;
  int noHungryGiftCristalCount = 1;
  engine::Vec3 plateFromLeftPos{-7, -2.44f, 0};
  engine::Vec3 plateFromRightPos{7, -2.44f, 0};
  int midFoodId = 1;
  int videoRewardType = 0;  // 1 free cake, 2 the not-hungry gift

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void Init();
  void UpdateKitchen();
  void UpdatePlates();
  void MoveFood(bool toLeft);
  void FeedPet(const FoodItemSO& food, engine::GameObject& foodPos);
  void UsePotion(PotionType potionType, engine::GameObject& potionTr);
  void CheckNotHungryGift();
  void OpenFreeCakePopup();
  void OpenNotHungryGiftPopup();
  void FreeCake() {}
  void NotHungryGift() {}
  void VideoComplete();
  void VideoClose() {}
  void AddFreeCake();
  void GetNoHungryGift();

  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void ActiveRoulette(bool active);
  void ActiveShop(bool active);
  void ActiveRoomSettings(bool active);

  const std::vector<PlateItem>& CurrentFood() const { return currentFood; }
  FoodOnPlate* PlateInSlot(int slot) const { return foodOnPlates[static_cast<std::size_t>(slot)].Get(); }
  bool Scrolling() const { return isFoodChengePosition; }
  bool Flying() const { return static_cast<bool>(flyFood); }

 private:
  void LoadFoods();
  void Fill(int slot, const PlateItem& item, engine::GameObject* transform = nullptr);
  void LandFlight();
  // With portions left the next one flies in onto the plate; with none the plates are refilled.
  void NextPortion(int left, engine::GameObject& plate);
  void MovePlates();
  void MoveFlight();
  void SetMarkers(int n);
  engine::Vec3 Mouth() const { return petMouth ? petMouth() : engine::Vec3(0, -0.7f, 0); }

  PlayerDataManager* playerParam = nullptr;
  std::vector<PlateItem> currentFood;
  std::vector<const FoodItemSO*> allFoods;
  engine::Handle<engine::GameObject> flyFood;
  engine::Vec3 flyFoodStartPos{0}, flyFoodEndPos{0};
  float flyTimer = 0;
  std::array<engine::Vec3, 4> foodsOnPlateDefPos{}, foodsOnPlateStartPos{}, foodsOnPlateEndPos{};
  std::array<engine::Handle<engine::GameObject>, 4> platesWithFoodTemp, platesWithFoodTemp2;
  std::array<engine::Handle<FoodOnPlate>, 4> foodOnPlates;
  float foodChengePositionTimer = 0;
  bool isFoodChengePosition = false;
};
