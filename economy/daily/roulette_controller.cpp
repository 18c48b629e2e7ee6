/*
 * Runs the prize wheel from the opening of its screen to the payment. ActiveRoulette draws one
 * item for each slot that has any and fills the segments; StartRoulette then picks the winner by
 * weight and starts the turning. The winner is therefore fixed before the wheel slows down, and
 * Update only turns it until that segment reaches the top, where GetReward pays and saves.
 * finalSlots, winner_ and rewardItem carry the result between these steps, while startRotate and
 * rotateSpeed say which phase the wheel is in. The pointer and its sparks only decorate the spin.
 */
#include "economy/daily/roulette_controller.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "rooms/room_switcher.h"

using engine::Log;
using ItemType = RouletteItemSO::RouletteItemType;

namespace {

// Brings an angle into one positive turn: 725 becomes 5 and -90 becomes 270. fmod keeps the sign
// of its input, hence the correction.
float Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360 : a;
}
const char* ItemTypeName(ItemType t) {
  switch (t) {
    case ItemType::Gold:
      return "Gold";
    case ItemType::Cristal:
      return "Cristal";
    case ItemType::RandomFood:
      return "RandomFood";
    case ItemType::PotionHungry:
      return "PotionHungry";
    case ItemType::PotionMax:
      return "PotionMax";
    case ItemType::PotionEnerdy:
      return "PotionEnerdy";
  }
  return "";
}

}  // namespace

// foods must not be empty; ActiveRoulette checks that before it calls.
const RouletteItemSO::Food& RouletteItemSO::GetRandomFood() const {
  return foods[engine::Random::Range(0, static_cast<int>(foods.size()))];
}

// ------------------------------------------------------------------ the pointer

void RouletteSoundEvents::StoperClickSound() { AudioManager::Click(); }

void StopperAnim::SetBool(const std::string& name, bool value) {
  if (name == "RollFast") rollFast = value;
  if (name == "RollOnes") rollOnes = value;
}

void StopperAnim::LateUpdate() {
  // Each peg that passes flicks the pointer aside, with a click.
  const float angle = wheel ? wheel->LocalEuler().z : 0;
  // The first frame only records the angle, so the wheel's starting position causes no click.
  if (!seen_) lastAngle_ = angle, seen_ = true;
  const float travelled = std::abs(std::remainder(angle - lastAngle_, 360.0f));
  const bool rolling = rollFast || rollOnes;
  // The circle is cut into steps of clickEvery degrees, and a click falls when the step number
  // changes. With steps of 45, going from 91 to 89 changes it from 2 to 1. Several steps crossed
  // within one frame still give one click.
  if (rolling && std::floor(std::abs(angle) / clickEvery) != std::floor(std::abs(lastAngle_) / clickEvery) &&
      travelled < 180) {
    flick_ = 1;
    ++clicks;
    RouletteSoundEvents::StoperClickSound();
  }
  lastAngle_ = angle;
  // A flick starts at 18 degrees and dies away in an eighth of a second, unless another peg renews
  // it.
  flick_ = std::max(0.0f, flick_ - engine::Time::Delta() * 8);
  time_ += engine::Time::Delta();
  const float flutter = rollFast ? 6 * std::sin(time_ * 50) : 0;
  Object().SetLocalEuler({0, 0, 18 * flick_ + flutter});
}

// ------------------------------------------------------------------ a segment

void RouletteItemUI::LoadItem(const RouletteFinalSlot& item) {
  // StartRoulette reads this item back through GetItem, so the prize paid is the one the segment
  // shows.
  currentItem = item;
  if (icon) icon->SetSprite(item.icon);
  if (count) count->SetText(std::to_string(item.count));
  if (superBadge) superBadge->SetActive(item.rewardType == RouletteFinalSlot::RewardType::SyperPrize);
}

float RouletteItemUI::GetEulerAngleZ() const {
  // The segment turns with its wheel: its own angle on the wheel plus the wheel's.
  const engine::GameObject* wheel = Object().Parent();
  return Normalised(Object().LocalEuler().z + (wheel ? wheel->LocalEuler().z : 0));
}

// ------------------------------------------------------------------ the pointer's sparks

float PointerSparks::Rand() {
  // Its own generator, like a particle system's seed: a spark never moves the game's draws.
  seed_ = seed_ * 1664525u + 1013904223u;
  return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
}

void PointerSparks::Update() {
  const float dt = engine::Time::Delta();
  // state_[i] belongs to sparks[i], so both lists must keep the same length.
  state_.resize(sparks.size());
  untilNext_ -= dt;
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    engine::GameObject* o = sparks[i].Get();
    if (!o) continue;
    Spark& s = state_[i];
    // Each birth sets untilNext_ above zero, so at most one spark starts per frame. Only births
    // depend on playing_: sparks already in flight finish their course after it turns false.
    if (s.age >= s.life && playing_ && untilNext_ <= 0) {
      // A new spark leaves the pointer's tip, up and to either side.
      untilNext_ = 0.06f;
      const float side = Rand() < 0.5f ? -1.0f : 1.0f;
      s = {0, 0.5f + 0.3f * Rand(), {side * 40, -30}, {side * (220 + 200 * Rand()), 260 + 260 * Rand()}};
    }
    s.age += dt;
    const bool alive = s.age < s.life;
    o->SetActive(alive);
    if (!alive) continue;
    const float t = s.age / s.life;
    // The squared term pulls the spark down more and more. With an upward speed of 260, after 0.5
    // seconds the height is -30 + 130 - 175 = -75, below where it started.
    if (auto* rect = o->Get<engine::ui::RectTransform>())
      rect->anchoredPosition = s.from + s.velocity * s.age + engine::Vec2{0, -700} * (s.age * s.age);
    o->SetLocalScale(1.2f - t);
    o->SetLocalEuler({0, 0, 360 * t});
  }
}

// ------------------------------------------------------------------ the wheel

std::vector<RouletteController::RouletteSlot> RouletteController::DefaultSlots(
    const std::vector<RouletteItemSO::Food>& foods) {
  // The eight weights below add up to 100, so each reads as a percentage. Their order is the order
  // of the segments, which stand 45 degrees apart and so fill the circle.
  auto gold = [](int n) { return RouletteItemSO{n, "ui/icon_coin", ItemType::Gold, {}}; };
  auto crystals = [](int n) { return RouletteItemSO{n, "ui/icon_crystal", ItemType::Cristal, {}}; };
  // The fallback dish keeps the food slots from having an empty list to draw from.
  const std::vector<RouletteItemSO::Food> menu =
      foods.empty() ? std::vector<RouletteItemSO::Food>{{"apple", "house/food_apple"}} : foods;
  const RouletteItemSO food{1, "ui/icon_food", ItemType::RandomFood, menu};
  return {
      {25, RouletteRewardType::Coin, {gold(50), gold(100)}},
      {15, RouletteRewardType::Food, {food}},
      {10, RouletteRewardType::Cristall, {crystals(2), crystals(5)}},
      {15, RouletteRewardType::Coin, {gold(150), gold(250)}},
      {13,
       RouletteRewardType::Potion,
       {{1, "house/potion_hungry", ItemType::PotionHungry, {}},
        {1, "house/potion_all", ItemType::PotionMax, {}},
        {1, "house/potion_energy", ItemType::PotionEnerdy, {}}}},
      {15, RouletteRewardType::Food, {food}},
      {5, RouletteRewardType::Coin, {gold(500)}},
      {2, RouletteRewardType::SyperPrize, {gold(2000), crystals(30)}},
  };
}

// Picks an index with a probability in proportion to its weight; the weights need not add up to
// 100. With the default slots a draw of 42 passes the sums 25 and 40 and stops at 50, index 2.
int RouletteController::ChooseWinner(const std::vector<RouletteFinalSlot>& slots) {
  float total = 0;
  for (const RouletteFinalSlot& s : slots) total += s.dropChance;
  if (total <= 0) {
    Log::Error("Шансы не выставлены");
    return 0;
  }
  const float r = engine::Random::Range(0.0f, total);
  float sum = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    sum += slots[i].dropChance;
    if (r < sum) return static_cast<int>(i);
  }
  // The last sum equals total, having been added in the same order, so a draw below total has
  // returned by now.
  Log::Error("Шансы работают неверно! \nСумма: {}\n Значение: {}", total, r);
  return 0;
}

void RouletteController::OnEnable() {
  Listen(RoomSwitcher::OnRouletteActiveCullback, [this](bool active) { ActiveRoulette(active); });
}

void RouletteController::Start() { playerParam = PlayerDataManager::Instance.Get(); }

// Closing the screen changes nothing; the segments are drawn afresh at the next opening.
void RouletteController::ActiveRoulette(bool active) {
  if (!active) return;
  finalSlots.clear();
  for (const RouletteSlot& slot : rouletteSlot) {
    if (slot.items.empty()) continue;
    const RouletteItemSO& item = slot.items[engine::Random::Range(0, static_cast<int>(slot.items.size()))];
    RouletteFinalSlot f{slot.rewardType, slot.dropChance, item.count, item.icon, item.itemType, {}};
    // The drawn dish replaces the general food icon, and its name is kept so that GetReward adds
    // the same dish.
    if (item.itemType == ItemType::RandomFood && !item.foods.empty()) {
      const RouletteItemSO::Food& food = item.GetRandomFood();
      f.foodName = food.foodName;
      f.icon = food.rouletteIcon;
    }
    finalSlots.push_back(f);
  }
  for (std::size_t i = 0; i < rouletteItemsUI.size() && i < finalSlots.size(); ++i)
    if (RouletteItemUI* view = rouletteItemsUI[i].Get()) view->LoadItem(finalSlots[i]);
  rotateSpeed = 0;
  if (RouletteControllerUI* ui = rouletteControllerUI.Get()) {
    ui->LoadPictures();
    ui->ActiveStartButton(true);
    ui->ActiveGetRewardText(true);
    ui->ActiveRewardPopup(false);
    ui->ActiveContinueBtn(false);
    ui->ActiveDoubleRewardBtn(false);
    ui->ActiveRewardDoubleText(false);
    ui->ActiveExitBackground(false);
  }
}

void RouletteController::StartRoulette() {
  // The check for empty slots also protects the lookup below: ChooseWinner returns 0 for an empty
  // list, and finalSlots[0] would not exist.
  if (Spinning() || finalSlots.empty()) return;
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  engine::Preferences::SetInt("RouletVideoWasWached", 0);
  AudioManager::Click();
  AudioManager::PlayById(41, AudioManager::SoundType::Area);
  RouletteControllerUI* ui = rouletteControllerUI.Get();
  if (ui) ui->ActiveExitButton(false);
  startRotate = true;
  rotateSpeed = maxRotateSpeed;
  for (auto& view : rouletteItemsUI)
    if (view) view->ActiveCollision(false);
  if (StopperAnim* s = stopperRollAnim.Get()) s->SetBool("RollFast", true);
  if (PointerSparks* p = stopperRollPartical.Get()) p->Play();
  if (ui) {
    ui->ActiveStartButton(false);
    ui->ActiveGetRewardText(false);
  }
  // For two seconds Update turns the wheel at constant speed; clearing startRotate then lets it
  // slow down.
  Invoke("FastPhase", 2, [this] {
    startRotate = false;
    if (StopperAnim* s = stopperRollAnim.Get()) s->SetBool("RollFast", false), s->SetBool("RollOnes", true);
    if (PointerSparks* p = stopperRollPartical.Get()) p->Stop();
    for (auto& view : rouletteItemsUI)
      if (view) view->ActiveCollision(true);
  });
  winner_ = ChooseWinner(finalSlots);
  // With fewer views than slots the winner may have no view. The prize then comes from finalSlots,
  // and Update works out the angle from winner_.
  rewardItemUI = winner_ < static_cast<int>(rouletteItemsUI.size()) ? rouletteItemsUI[winner_] : nullptr;
  rewardItem = rewardItemUI ? rewardItemUI->GetItem() : finalSlots[winner_];
  Log::Info("{} {}", ItemTypeName(rewardItem.itemType), rewardItem.count);
  // The lock is stamped as the spin starts: a spin that is never finished still waits three hours.
  if (playerParam)
    playerParam->SetRouletteAwailableDateBinary(DateBinary::ToBinary(engine::WallClock::Now() + std::chrono::hours(3)));
}

void RouletteController::Turn(float degrees) {
  // Angles grow anticlockwise, so the turn is subtracted: from 10, a turn of 30 leads to 340.
  wheelAngle_ = Normalised(wheelAngle_ - degrees);  // clockwise
  for (auto& o : rotatingObjects)
    if (o) o->SetLocalEuler({0, 0, wheelAngle_});
}

void RouletteController::Update() {
  const float dt = engine::Time::Delta();
  if (startRotate) {
    Turn(dt * rotateSpeed);
    return;
  }
  if (rotateSpeed <= 0) return;
  Turn(dt * rotateSpeed);
  if (rotateSpeed > 150) {
    // The loss is proportional to the speed, so braking is strong at first and then eases. Once at
    // 150 or below, the speed holds until the winner arrives.
    rotateSpeed -= dt * rotateSpeed;
    return;
  }
  // Segment i stands 45 i degrees clockwise of the top when the wheel rests at 0.
  const float angle = rewardItemUI ? rewardItemUI->GetEulerAngleZ() : Normalised(wheelAngle_ - 45.0f * winner_);
  // The window spans four degrees across zero, hence the "or". At 150 degrees a second and 60
  // frames a second the wheel moves 2.5 degrees a frame, which fits inside it; changing the speed
  // limit or the window changes that balance. For winner 2 the segment rests at 270 and reaches
  // the top when the wheel stands at 90.
  if (angle >= 358 || angle <= 2) {
    // Zero speed makes the next Update return early, so the prize is paid once per spin.
    rotateSpeed = 0;
    if (StopperAnim* s = stopperRollAnim.Get()) s->SetBool("RollOnes", false);
    Log::Info("GetReward");
    GetReward();
  }
}

void RouletteController::GetReward() {
  AudioManager::PlayById(42, AudioManager::SoundType::Area);
  RouletteControllerUI* ui = rouletteControllerUI.Get();
  if (ui) {
    ui->ActiveRewardPopup(true);
    ui->ActiveExitButton(true);
  }
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  switch (rewardItem.itemType) {
    case ItemType::Gold:
      playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), rewardItem.count));
      break;
    case ItemType::Cristal:
      playerParam->SetPlayerCristals(SaturatingAdd(playerParam->PlayerCristals(), rewardItem.count));
      break;
    case ItemType::RandomFood:
      // Food and potions are granted one at a time whatever the count says; only gold and crystals
      // use it.
      playerParam->AddFood(rewardItem.foodName, 1);
      break;
    case ItemType::PotionHungry:
      playerParam->AddPotion(PotionType::Hungry);
      break;
    case ItemType::PotionMax:
      playerParam->AddPotion(PotionType::AllStat);
      break;
    case ItemType::PotionEnerdy:
      playerParam->AddPotion(PotionType::Energy);
      break;
  }
  playerParam->SaveData();
  if (ui) {
    ui->SetRewardIcon(rewardItem.icon);
    ui->SetRewardCount(std::to_string(rewardItem.count));
    ui->ActiveContinueBtn(true);
    ui->ActiveExitBackground(true);
  }
}

// The prize was already added and saved in GetReward, so this only puts the popup away.
void RouletteController::Continue() {
  AudioManager::Click();
  if (RouletteControllerUI* ui = rouletteControllerUI.Get()) {
    ui->ActiveRewardPopup(false);
    ui->ActiveDoubleRewardBtn(false);
  }
}

void RouletteController::DoubleReward() { Continue(); }

// Draws no new segments: a spin started from here uses the finalSlots of the last opening.
void RouletteController::VideoComplete() {
  if (RouletteControllerUI* ui = rouletteControllerUI.Get()) ui->ActiveStartButton(true);
}
