/*
 * Runs the kitchen's row of plates: it turns the player's foods and potions into a list, shows
 * three of them with a fourth plate in reserve, scrolls through the rest, and applies what a fed
 * portion does to the pet. UpdateKitchen rebuilds the row from the start of the list, while
 * UpdatePlates refills it around midFoodId, the item in the middle. The plates call back into
 * FeedPet and UsePotion, which end in NextPortion. Plate objects (platesWithFoodTemp2) and their
 * behaviours (foodOnPlates) are two arrays in place order, and a scroll has to rotate both the
 * same way.
 */
#include "rooms/kitchen_controller.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/shell/main_menu_controller.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"
#include "rooms/room_taps.h"

using engine::Vec3;

namespace {
// Turns from one point to the other about the origin while the distance changes evenly: the next
// portion swoops in along an arc.
Vec3 Slerp(Vec3 a, Vec3 b, float t) {
  const float la = glm::length(a), lb = glm::length(b);
  // A point at the origin has no direction to turn from, so the path falls back to a straight
  // line.
  if (la < 1e-5f || lb < 1e-5f) return a + (b - a) * t;
  const Vec3 ua = a / la, ub = b / lb;
  // Rounding can push the dot product slightly past 1, where acos gives NaN; hence the clamp.
  const float angle = std::acos(std::clamp(glm::dot(ua, ub), -1.0f, 1.0f));
  Vec3 dir = ua;
  // For nearly equal directions sin(angle) is close to zero, so the division is skipped. Halfway
  // from (6, 0, 0) to (0, -2.44, 0) the direction is at 45 degrees and the distance 4.22, which
  // gives about (2.98, -2.98, 0).
  if (angle > 1e-4f) dir = (ua * std::sin((1 - t) * angle) + ub * std::sin(t * angle)) / std::sin(angle);
  return dir * (la + (lb - la) * t);
}

// The three visible places from left to right; the fourth plate waits at plateFromRightPos.
const std::array<Vec3, 3> kRest = {Vec3{-2, -2.44f, 0}, Vec3{0, -2.44f, 0}, Vec3{2, -2.44f, 0}};
}  // namespace

// allFoods, and later currentFood, point into the shops' own item lists. Those lists must not be
// changed or moved afterwards without collecting the pointers again.
void KitchenController::Awake() {
  allFoods.clear();
  for (const ShopTypeSO& shop : allShops)
    for (const FoodItemSO& food : shop.shopItems) allFoods.push_back(&food);
}

void KitchenController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  Listen(RoomSwitcher::OnRouletteActiveCullback, [this](bool active) { ActiveRoulette(active); });
  Listen(RoomSwitcher::OnShopActiveCullback, [this](bool active) { ActiveShop(active); });
  Listen(RoomSwitcher::OnRoomSettingsActiveCullback, [this](bool active) { ActiveRoomSettings(active); });
}

void KitchenController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  // Collects the foods here if that has not happened yet, since UpdateKitchen would otherwise find
  // no food to show.
  if (allFoods.empty()) Awake();
  for (std::size_t k = 0; k < 4; ++k) {
    if (!platesWithFood[k]) continue;
    // The rest positions must be known before UpdateKitchen, which places the plates by them.
    foodsOnPlateDefPos[k] = k < 3 ? kRest[k] : plateFromRightPos;
    platesWithFood[k]->SetPosition(foodsOnPlateDefPos[k]);
    foodOnPlates[k] = platesWithFood[k]->Get<FoodOnPlate>();
  }
  UpdateKitchen();
  CheckNotHungryGift();
}

void KitchenController::LoadFoods() {
  engine::Log::Info("Debug Food");
  currentFood.clear();
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  // The outer loop runs over the shops, so foods appear in shop order whatever order the player
  // got them in. Foods whose count has dropped to zero are passed over, and potions follow after
  // the foods.
  for (const FoodItemSO* food : allFoods)
    for (const PlayerFoodParam& entry : playerParam->PlayerFoods())
      if (entry.count > 0 && entry.fName == food->foodName) currentFood.emplace_back(food, std::nullopt, false, false);
  for (const PlayerPotionParam& potion : playerParam->PlayerPotions())
    currentFood.emplace_back(nullptr, potion, true, false);
}

// Two items fill the first two places, so the add-food marker goes to the third at x = 2; with
// none or one it sits in the middle, and from three on it is hidden. The arrows need a fourth item
// to scroll to.
void KitchenController::SetMarkers(int n) {
  if (buyFoodItem) {
    buyFoodItem->SetActive(n < 3);
    buyFoodItem->SetLocalPosition(n == 2 ? Vec3(2, 0.5f, 0) : Vec3(0, 0.5f, 0));
  }
  if (left) left->SetActive(n > 3);
  if (right) right->SetActive(n > 3);
}

// Slot indexes the behaviours. Without an explicit transform the plate object at the same index is
// used, which is right only while both arrays are rotated alike.
void KitchenController::Fill(int slot, const PlateItem& item, engine::GameObject* transform) {
  FoodOnPlate* plate = foodOnPlates[static_cast<std::size_t>(slot)].Get();
  if (!transform) transform = platesWithFoodTemp2[static_cast<std::size_t>(slot)].Get();
  if (!plate || !transform) return;
  if (item.isPotion && item.potion) {
    const std::string* icon = nullptr;
    switch (item.potion->potionType) {
      case PotionType::Energy:
        icon = &energyPotionIcon;
        break;
      case PotionType::Hungry:
        icon = &hungryPotionIcon;
        break;
      case PotionType::AllStat:
        icon = &allPotionIcon;
        break;
    }
    // The switch has no default, so a value outside the three known types leaves icon null and the
    // plate as it was.
    if (!icon) {
      engine::Log::Error("No potion type: {}", static_cast<int>(item.potion->potionType));
      return;
    }
    plate->InitPotion(
        item.potion->potionType, item.potion->count, *icon, *transform,
        [this](PotionType type, engine::GameObject& tr) { UsePotion(type, tr); }, Mouth());
  } else if (item.isAds) {
    plate->InitAds([this] { OpenFreeCakePopup(); });
  } else if (item.food) {
    // The count is read afresh from the player data rather than taken from the list entry.
    plate->Init(
        *item.food, playerParam ? playerParam->GetFoodCount(item.food->foodName) : 0, *transform,
        [this](const FoodItemSO& food, engine::GameObject& tr) { FeedPet(food, tr); }, [this] { CheckNotHungryGift(); },
        Mouth());
  }
}

// Starts over: scroll and flight are dropped and the plates put back in their original order. Use
// UpdatePlates where the player's place in the list should survive.
void KitchenController::UpdateKitchen() {
  LoadFoods();
  const int n = static_cast<int>(currentFood.size());
  // With 1 as the middle item, plate k shows item k, the same rule as midFoodId + k - 1 in
  // UpdatePlates.
  midFoodId = 1;
  SetMarkers(n);
  isFoodChengePosition = false;
  foodChengePositionTimer = 0;
  // The flight can be dropped without landing it, because the loop below puts the plates back at
  // their places anyway.
  flyFood = nullptr;
  for (std::size_t k = 0; k < 4; ++k) {
    engine::GameObject* plate = platesWithFood[k].Get();
    if (!plate) continue;
    plate->SetActive(true);
    platesWithFoodTemp2[k] = plate;
    plate->SetPosition(foodsOnPlateDefPos[k]);
    foodOnPlates[k] = plate->Get<FoodOnPlate>();
    if (foodOnPlates[k]) foodOnPlates[k]->UpdatePos();
    foodsOnPlateStartPos[k] = foodsOnPlateDefPos[k];
  }
  if (platesWithFoodTemp2[3]) {
    platesWithFoodTemp2[3]->SetPosition(plateFromRightPos);
    if (foodOnPlates[3]) foodOnPlates[3]->UpdatePos();
    foodsOnPlateStartPos[3] = plateFromRightPos;
  }
  for (int k = 0; k < 4; ++k) {
    FoodOnPlate* plate = foodOnPlates[static_cast<std::size_t>(k)].Get();
    if (!plate) continue;
    if (k < n) {
      Fill(k, currentFood[static_cast<std::size_t>(k)]);
      plate->UpdateFoodItemPos(*platesWithFoodTemp2[static_cast<std::size_t>(k)]);
      // Lifts the hold that MoveFood puts on the plates, as a scroll cut short here never reaches
      // its own end.
      plate->ChangeMovement(false);
    } else {
      plate->InitEmpty();
    }
  }
}

void KitchenController::UpdatePlates() {
  LoadFoods();
  const int n = static_cast<int>(currentFood.size());
  SetMarkers(n);
  // The list may have shrunk since the last fill: with midFoodId 4 and four items left, the middle
  // becomes item 0. An empty list skips this, as % 0 is undefined.
  if (n > 0) midFoodId = ((midFoodId % n) + n) % n;
  for (int k = 0; k < 4; ++k) {
    FoodOnPlate* plate = foodOnPlates[static_cast<std::size_t>(k)].Get();
    if (!plate) continue;
    if (k < n) {
      platesWithFoodTemp2[static_cast<std::size_t>(k)]->SetActive(true);
      // The left plate shows the item before the middle one. With n = 5 and midFoodId 0 the plates
      // get items 4, 0, 1 and 2.
      int index = midFoodId + k - 1;
      if (index < 0) index += n;
      Fill(k, currentFood[static_cast<std::size_t>(index % n)]);
      plate->ChangeMovement(false);
    } else {
      plate->InitEmpty();
    }
  }
}

void KitchenController::MoveFood(bool toLeft) {
  const int n = static_cast<int>(currentFood.size());
  if (n <= 3) return;  // the arrows show only with more than three items
  AudioManager::PlayById(6);
  if (flyFood) flyTimer = 1;
  // A portion still in the air is put on its place first, so that flight and scroll do not move
  // the same plate.
  LandFlight();
  foodChengePositionTimer = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    // Keeps the arrangement from before the rotation; MovePlates pairs these objects with start
    // and end positions by their old index.
    platesWithFoodTemp[k] = platesWithFoodTemp2[k];
    if (foodOnPlates[k]) foodOnPlates[k]->ChangeMovement(true);
  }
  // A new scroll starts again from the rest positions.
  for (std::size_t k = 0; k < 3; ++k) {
    foodsOnPlateStartPos[k] = foodsOnPlateDefPos[k];
    if (platesWithFoodTemp[k]) platesWithFoodTemp[k]->SetPosition(foodsOnPlateDefPos[k]);
  }
  if (toLeft) {
    // Going left brings in the previous item: the visible plates shift one place to the right, the
    // third leaves on that side, and the spare enters from the left into the first place.
    foodsOnPlateEndPos = {foodsOnPlateDefPos[1], foodsOnPlateDefPos[2], plateFromRightPos, foodsOnPlateDefPos[0]};
    foodsOnPlateStartPos[3] = plateFromLeftPos;
    auto o = platesWithFoodTemp2;
    platesWithFoodTemp2 = {o[3], o[0], o[1], o[2]};
  } else {
    foodsOnPlateEndPos = {plateFromLeftPos, foodsOnPlateDefPos[0], foodsOnPlateDefPos[1], foodsOnPlateDefPos[2]};
    foodsOnPlateStartPos[3] = plateFromRightPos;
    auto o = platesWithFoodTemp2;
    platesWithFoodTemp2 = {o[1], o[2], o[3], o[0]};
  }
  // Moved to its entry side at once, so that it does not show at its old place before the first
  // step.
  if (platesWithFoodTemp[3]) platesWithFoodTemp[3]->SetPosition(foodsOnPlateStartPos[3]);
  // The spare plate (still slot 3 of the behaviours) takes the item that scrolls in, with its own
  // transform, so that what it feeds is always what it shows. Indices wrap both ways.
  int index = toLeft ? midFoodId - 2 : midFoodId + 2;
  // With n = 5 and midFoodId 1, items 0, 1 and 2 are visible. Left gives -1, which wraps to 4;
  // right gives 3.
  index = ((index % n) + n) % n;
  if (FoodOnPlate* spare = foodOnPlates[3].Get()) {
    // The object is passed explicitly because platesWithFoodTemp2 is already rotated while
    // foodOnPlates is not, so index 3 names different plates in the two.
    Fill(3, currentFood[static_cast<std::size_t>(index)], &spare->Object());
    spare->ChangeMovement(true);
  }
  midFoodId = toLeft ? (midFoodId - 1 < 0 ? n - 1 : midFoodId - 1) : (midFoodId + 1) % n;
  // Rotated last, since the fill above needs the spare at index 3. From here on both arrays agree
  // again and index 3 is the plate that scrolls out.
  auto o = foodOnPlates;
  foodOnPlates = toLeft ? std::array<engine::Handle<FoodOnPlate>, 4>{o[3], o[0], o[1], o[2]}
                        : std::array<engine::Handle<FoodOnPlate>, 4>{o[1], o[2], o[3], o[0]};
  isFoodChengePosition = true;
}

void KitchenController::MovePlates() {
  foodChengePositionTimer += engine::Time::Delta() * foodChengePositionSpeed;
  // The clamp makes the final step land exactly on the end position, even when a long frame takes
  // the timer to 1.04.
  const float t = std::clamp(foodChengePositionTimer, 0.0f, 1.0f);
  for (std::size_t k = 0; k < 4; ++k)
    if (platesWithFoodTemp[k])
      platesWithFoodTemp[k]->SetPosition(foodsOnPlateStartPos[k] +
                                         (foodsOnPlateEndPos[k] - foodsOnPlateStartPos[k]) * t);
  if (foodChengePositionTimer < 1) return;
  isFoodChengePosition = false;
  foodChengePositionTimer = 0;
  // The plates are released only once they have arrived, each bound again to the object now at its
  // index.
  for (std::size_t k = 0; k < 4; ++k) {
    if (!foodOnPlates[k] || !platesWithFoodTemp2[k]) continue;
    foodOnPlates[k]->UpdateFoodItemPos(*platesWithFoodTemp2[k]);
    foodOnPlates[k]->ChangeMovement(false);
  }
}

// Ends a flight at once at its destination. FeedPet, UsePotion and MoveFood call it before they
// start a movement of their own.
void KitchenController::LandFlight() {
  if (!flyFood) return;
  flyFood->SetPosition(flyFoodEndPos);
  flyFood = nullptr;
}

void KitchenController::MoveFlight() {
  if (!flyFood) return;
  flyTimer += engine::Time::Delta() * foodFlySpeed;
  const float t = std::clamp(flyTimer, 0.0f, 1.0f);
  flyFood->SetPosition(Slerp(flyFoodStartPos, flyFoodEndPos, t));
  if (flyTimer >= 1) {
    // The plate takes over its new position before flyFood is cleared, as it is reached through
    // that handle.
    if (FoodOnPlate* plate = flyFood->Get<FoodOnPlate>()) plate->UpdatePos();
    flyFood = nullptr;
  }
}

void KitchenController::FeedPet(const FoodItemSO& food, engine::GameObject& foodPos) {
  LandFlight();
  if (!playerParam) return;
  const float h = playerParam->HungryCurrent();
  // The part of the meal that still fits, for the menu's slow fill. At 90 of 100, a food worth 25
  // adds 10. It is worked out before the stat changes.
  const float added = std::clamp(h + static_cast<float>(food.staminaValue), h, playerParam->HungryMax) - h;
  playerParam->SetHungryCurrent(h + static_cast<float>(food.staminaValue));
  playerParam->AddExpirience(static_cast<float>(food.experience));
  if (MainMenuController* menu = MainMenuController::Instance.Get()) menu->UpdateKitchenMaskSlow(added);
  // Must come before the GetFoodCount call at the end, which decides whether another portion flies
  // in.
  playerParam->RemoveFood(food.foodName);
  bool full = false;
  if (playerParam->HungryCurrent() >= playerParam->HungryMax) {
    playerParam->SetHungryCurrent(playerParam->HungryMax);
    full = true;
  }
  if (house::PetAnimationsHook::SwallowFoodState) house::PetAnimationsHook::SwallowFoodState(full);
  NextPortion(playerParam->GetFoodCount(food.foodName), foodPos);
}

void KitchenController::NextPortion(int left, engine::GameObject& plate) {
  // The last portion is gone, so the item leaves the list and the plates are refilled around the
  // current middle.
  if (left <= 0) {
    UpdatePlates();
    return;
  }
  // The next portion flies in from the right onto the same plate.
  flyFood = plate;
  // Read before the plate is moved to the start point. It is the resting place only because the
  // callers have run LandFlight first.
  flyFoodEndPos = plate.Position();
  flyFoodStartPos = {6, 0, 0};
  plate.SetPosition(flyFoodStartPos);
  flyTimer = 0;
}

void KitchenController::UsePotion(PotionType potionType, engine::GameObject& potionTr) {
  LandFlight();
  if (!playerParam) return;
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayPotionSound(potionType);
  PlayerDataManager& p = *playerParam;
  switch (potionType) {
    case PotionType::AllStat:
      p.SetSleepCurrent(p.SleepMax);
      p.SetHungryCurrent(p.HungryMax);
      p.SetToiletCurrent(p.ToiletMax);
      p.SetMinigameEntertainmentCurrent(p.MinigameEntertainmentMax());
      p.SetMusicEntertainmentCurrent(p.MusicEntertainmentMax);
      break;
    case PotionType::Hungry:
      // Empties the stat instead of filling it, so the pet can eat again; AllStat above is the one
      // that fills it.
      p.SetHungryCurrent(0);
      break;
    case PotionType::Energy:
      p.SetSleepCurrent(p.SleepMax);
      break;
  }
  // The potion is taken off before the save, so the stored data holds both its effect and its use.
  p.RemovePotion(potionType);
  p.SaveData();
  if (house::PetAnimationsHook::SwallowFoodState)
    house::PetAnimationsHook::SwallowFoodState(p.HungryCurrent() >= p.HungryMax);
  NextPortion(p.GetPotionCount(potionType), potionTr);
}

void KitchenController::CheckNotHungryGift() {
  if (playerParam) (void)playerParam->HungryCurrent();
}

void KitchenController::OpenFreeCakePopup() {
  AudioManager::Click();
  if (popupBack) popupBack->SetActive(true);
  if (freeCakePopup) freeCakePopup->SetActive(true);
}

void KitchenController::OpenNotHungryGiftPopup() {
  // Marked as shown when the popup opens, whether or not the player goes on to take the gift.
  if (playerParam) playerParam->SetIsHungryGiftShow(true);
  if (popupBack) popupBack->SetActive(true);
  if (noHungryPopup) noHungryPopup->SetActive(true);
}

void KitchenController::VideoComplete() {
  if (videoRewardType == 1) AddFreeCake();
  if (videoRewardType == 2) GetNoHungryGift();
  // Cleared after paying out, so a second completion without a new request gives nothing.
  videoRewardType = 0;
}

void KitchenController::AddFreeCake() {
  engine::Log::Info("Посмотрели рекламу - получили тортик");
  if (!playerParam) return;
  playerParam->AddFood(freeCakeItem.foodName, 1);
  // Rebuilds the plates from the start of the list, so any scroll position is lost.
  UpdateKitchen();
}

void KitchenController::GetNoHungryGift() {
  if (!playerParam) return;
  // 2 gives crystals, 1 gold, and otherwise a random food from the shops in one of two amounts.
  const int r = engine::Random::Range(0, 3);
  std::string icon;
  int amount = 0;
  if (r == 2) {
    amount = noHungryGiftCristalCount;
    playerParam->SetPlayerCristals(playerParam->PlayerCristals() + amount);
    icon = cristalIcon;
  } else if (r == 1) {
    amount = engine::Random::Range(noHungryGiftGoldCountMin, noHungryGiftGoldCountMax);
    playerParam->SetPlayerGold(playerParam->PlayerGold() + amount);
    icon = goldIcon;
  } else if (!allFoods.empty()) {
    const FoodItemSO* food =
        allFoods[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(allFoods.size())))];
    amount = engine::Random::Range(0.0f, 1.0f) >= 0.5f ? noHungryGiftFoodCountOne : noHungryGiftFoodCountTwo;
    playerParam->AddFood(food->foodName, amount);
    // Needed in this branch alone: crystals and gold do not change what lies on the plates.
    UpdateKitchen();
    icon = food->icon;
  }
  if (popupBack) popupBack->SetActive(true);
  if (noHungryGiftPopup) noHungryGiftPopup->SetActive(true);
  if (noHungryGiftUI) noHungryGiftUI->ShowGift(icon, amount);
}

void NoHungryGiftUI::ShowGift(const std::string& icon, int count) {
  if (image) image->SetSprite(icon);
  if (text) text->SetText(std::to_string(count));
}

// Entering the kitchen refills the plates from the current stock; leaving it resets the portions,
// so none stays where a drag had taken it.
void KitchenController::RoomSwitched(RoomType switchFrom, RoomType switchedTo) {
  if (switchedTo == RoomType::Kitchen) {
    UpdateKitchen();
  } else if (switchFrom == RoomType::Kitchen) {
    for (auto& plate : foodOnPlates)
      if (plate) plate->ResetPosition();
  }
}

// The roulette may cover any room, so closing it refills the plates only when the kitchen is the
// room behind it.
void KitchenController::ActiveRoulette(bool active) {
  if (!active && playerParam && playerParam->CurrentLocation() == RoomType::Kitchen) UpdateKitchen();
}

// The shop can have changed the stock, so the plates are refilled when it closes over the kitchen.
void KitchenController::ActiveShop(bool active) {
  if (!active && playerParam && playerParam->CurrentLocation() == RoomType::Kitchen) UpdateKitchen();
}

// Only toggles visibility; what the plates hold is not refilled here.
void KitchenController::ActiveRoomSettings(bool active) {
  if (!playerParam || playerParam->CurrentLocation() != RoomType::Kitchen) return;
  if (kitchenFoods) kitchenFoods->SetActive(!active);
  for (auto& plate : platesWithFood)
    if (plate) plate->SetActive(!active);
}

void KitchenController::Update() {
  // The fridge and the add-food place open the shop.
  if (rooms::PressHits(addFoodBtn.Get())) {
    if (roomSwitcher) roomSwitcher->ActiveShop(true);
    return;
  }
  if (rooms::PressHits(freedge.Get())) {
    AudioManager::PlayById(16);
    if (roomSwitcher) roomSwitcher->ActiveShop(true);
    return;
  }
  // A press that opens the shop returns earlier, so flight and scroll pause for that frame and go
  // on in the next.
  MoveFlight();
  if (isFoodChengePosition) MovePlates();
}
