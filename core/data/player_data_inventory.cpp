// Money, stocks, owned items, best scores and the daily-quest record. Lists are scanned from the front
// and the first match wins; none of these saves.
#include <algorithm>

#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"

using engine::EnumName;
using engine::Log;

namespace {
// Gives end() when nothing matches, so a caller must test the iterator or already know that an
// entry exists. The lists are vectors, so a later erase or push_back can invalidate the result.
template <class List, class Pred>
auto FindFirst(List& list, Pred pred) {
  return std::find_if(list.begin(), list.end(), pred);
}
// An item is identified by type and id together, because two types may use the same id. The in-use
// flag plays no part in the match.
auto Interior(InteriorItemType t, int id) {
  return [t, id](const PlayerInteriorComponent& c) { return c.itemType == t && c.id == id; };
}
auto Cloth(PetClothItemType t, int id) {
  return [t, id](const PetClothesComponent& c) { return c.clothType == t && c.id == id; };
}
}  // namespace

// Takes the new balance, not a change to it. The value is stored before the callback runs, so a
// listener that reads the balance back sees the new amount.
void PlayerDataManager::SetPlayerGold(int v) {
  data_.goldCount = v;
  PlayerGoldChangeCullback(v);
}

void PlayerDataManager::SetPlayerCristals(int v) {
  data_.cristalsCount = v;
  PlayerCristalsChangeCullback(v);
}

// Only compares and takes nothing from the balance. A cost equal to the balance is affordable: 100
// gold covers a cost of 100 but not 101.
bool PlayerDataManager::IsEnoughMoney(int cost, MoneyType moneyType) const {
  switch (moneyType) {
    case MoneyType::Cristal:
      return data_.cristalsCount >= cost;
    case MoneyType::Gold:
      return data_.goldCount >= cost;
    // The cost is ignored for the next two kinds: a video is enough at any price, and Money is
    // refused at any price.
    case MoneyType::VideoRevard:
      return true;
    case MoneyType::Money:
      return false;
  }
  return false;
}

void PlayerDataManager::SetIsNoAds(bool v) {
  data_.isNoAds = v;
  NoAdshangeCullback(v);
}

// ---------------------------------------------------------------- food and potions

void PlayerDataManager::AddFood(const std::string& foodName, int count) {
  // A food already held is taken out and pushed back with the summed count, so it moves to the
  // end: [apple 2, bread 1] plus 3 apples becomes [bread 1, apple 5].
  auto& foods = data_.playerFoods;
  auto it = FindFirst(foods, [&](const PlayerFoodParam& f) { return f.fName == foodName; });
  if (it != foods.end()) {
    // The old count has to be read before the erase, which invalidates the iterator. The sum stops
    // at the limits of int instead of overflowing.
    count = SaturatingAdd(count, it->count);
    foods.erase(it);
  }
  foods.push_back({foodName, count});
}

int PlayerDataManager::GetFoodCount(const std::string& foodName) const {
  for (const PlayerFoodParam& f : data_.playerFoods)
    if (f.fName == foodName) return f.count;
  // -1 means there is no entry at all, so callers test for a count above 0 rather than for a
  // non-zero one.
  return -1;
}

void PlayerDataManager::RemoveFood(const std::string& foodName) {
  // A positive count proves that the entry exists, which is why the iterator below is used without
  // a test against end(). Both lookups stop at the same first match.
  if (GetFoodCount(foodName) > 0) {
    auto& foods = data_.playerFoods;
    auto it = FindFirst(foods, [&](const PlayerFoodParam& f) { return f.fName == foodName; });
    // The last portion removes the entry instead of leaving a zero, so the count then reads -1.
    if (it->count <= 1)
      foods.erase(it);
    else
      it->count -= 1;
  }
  // Eating harms teeth and health even with nothing in stock, as the kitchen expects.
  SetTeethCleannessParameter(SaturatingAdd(data_.teethCleannessParameter, -8));
  // One point can be enough to bring on nausea: if SicknessMax allows it, going from 24.5 to 25.5
  // crosses a multiple of 25, while going from 10 to 11 only raises the level.
  AddSickness(1, HealthReduceReason::Food);
}

void PlayerDataManager::AddPotion(PotionType potionType) {
  auto& potions = data_.playerPotions;
  auto it = FindFirst(potions, [&](const PlayerPotionParam& p) { return p.potionType == potionType; });
  // A potion not held yet starts at 1. One already held goes to the end of the list with its count
  // raised by one, as foods do.
  int count = 1;
  if (it != potions.end()) {
    count = SaturatingAdd(it->count, 1);
    potions.erase(it);
  }
  potions.push_back({potionType, count});
}

int PlayerDataManager::GetPotionCount(PotionType type) const {
  for (const PlayerPotionParam& p : data_.playerPotions)
    if (p.potionType == type) return p.count;
  return -1;
}

void PlayerDataManager::RemovePotion(PotionType type) {
  // Unlike food, a potion that is not in stock ends the call here, so no sickness is added.
  if (GetPotionCount(type) <= 0) return;
  auto& potions = data_.playerPotions;
  auto it = FindFirst(potions, [&](const PlayerPotionParam& p) { return p.potionType == type; });
  if (it->count <= 1)
    potions.erase(it);
  else
    it->count -= 1;
  AddSickness(2, HealthReduceReason::Food);
}

// ---------------------------------------------------------------- interior variants and toothpastes

bool PlayerDataManager::IsInteriorComponentWasBought(InteriorItemType type, int compId) const {
  return std::any_of(data_.playerInteriorComponents.begin(), data_.playerInteriorComponents.end(),
                     Interior(type, compId));
}

bool PlayerDataManager::IsInteriorComponentIgnoreLevel(InteriorItemType type, int compId) const {
  const auto& list = data_.playerInteriorIgnoreLevelComponents;
  return std::any_of(list.begin(), list.end(), Interior(type, compId));
}

// Gives -1 both when nothing of this type is owned and when none of the owned items is in use.
int PlayerDataManager::GetRoomItemActiveID(InteriorItemType type) const {
  for (const auto& c : data_.playerInteriorComponents)
    if (c.itemType == type && c.isUse) return c.id;
  return -1;
}

void PlayerDataManager::SetRoomItemActiveID(InteriorItemType type, int compId) {
  bool found = false;
  for (auto& c : data_.playerInteriorComponents) {
    if (c.itemType != type) continue;
    // Assigning the flag on each item of the type switches the old choice off in the same pass.
    // With ids 1 (in use), 2 and 3, choosing 2 leaves only 2 in use; choosing 9 leaves none and
    // logs the error.
    c.isUse = c.id == compId;
    found = found || c.isUse;
  }
  if (!found) Log::Error("Item type {} or id {} is not found", EnumName(type), compId);
}

void PlayerDataManager::BuyInteriorComponent(const PlayerInteriorComponent& component) {
  // Refusing a second copy keeps each type and id pair unique among purchases, so a first match is
  // unambiguous. The new item keeps the in-use flag it came with, and others of its type are not
  // switched off here.
  if (IsInteriorComponentWasBought(component.itemType, component.id)) {
    Log::Error("Item type {} with id {} is already bought", EnumName(component.itemType), component.id);
    return;
  }
  data_.playerInteriorComponents.push_back(component);
}

void PlayerDataManager::RemoveInteriorComponent(int componentId, InteriorItemType componentItemType) {
  auto& list = data_.playerInteriorComponents;
  auto it = FindFirst(list, Interior(componentItemType, componentId));
  if (it != list.end()) list.erase(it);
}

void PlayerDataManager::RemoveInteriorComponentLevel(InteriorItemType type, int compId) {
  if (IsInteriorComponentIgnoreLevel(type, compId)) {
    Log::Error("Component type {} or id {} already remove level", EnumName(type), compId);
    return;
  }
  // Only the presence of the pair counts in this list, so the in-use flag is simply false.
  data_.playerInteriorIgnoreLevelComponents.push_back({compId, false, type});
}

void PlayerDataManager::SetToothpasteBuyDate(int id) {
  // A negative id must be turned away before the cast to size_t, which would make it a huge index.
  if (id < 0) return;
  auto& dates = data_.playerToothpasteBuyDate;
  // The id is the index, so the list grows to reach it and the gap is filled with 0: with 2 dates
  // stored, id 5 makes the size 6 and slots 2 to 4 hold 0.
  if (dates.size() <= static_cast<std::size_t>(id)) dates.resize(static_cast<std::size_t>(id) + 1, 0);
  dates[static_cast<std::size_t>(id)] = DateBinary::ToBinary(engine::WallClock::Now());
}

std::int64_t PlayerDataManager::GetToothpasteBuyDate(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= data_.playerToothpasteBuyDate.size()) return 0;
  return data_.playerToothpasteBuyDate[static_cast<std::size_t>(id)];
}

// ---------------------------------------------------------------- customisation items

bool PlayerDataManager::IsCastomizationItemWasBought(PetClothItemType type, int itemId) const {
  const auto& list = data_.petCastomozationComponents;
  return std::any_of(list.begin(), list.end(), Cloth(type, itemId));
}

bool PlayerDataManager::IsCastomizationItemIgnoreLevel(PetClothItemType type, int itemId) const {
  const auto& list = data_.petCastomozationIgnoreLevelComponents;
  return std::any_of(list.begin(), list.end(), Cloth(type, itemId));
}

int PlayerDataManager::GetClothItemActiveID(PetClothItemType type) const {
  for (const auto& c : data_.petCastomozationComponents)
    if (c.clothType == type && c.isUse) return c.id;
  return -1;
}

void PlayerDataManager::SetPetClothesActiveID(PetClothItemType itemType, int clothId) {
  bool found = false;
  for (auto& c : data_.petCastomozationComponents) {
    if (c.clothType != itemType) continue;
    // Works as for room items: one pass turns the chosen id on and the others of its type off,
    // leaving other types alone.
    c.isUse = c.id == clothId;
    found = found || c.isUse;
  }
  if (!found) Log::Error("Одежды {} с Id {} нету в списке купленых!", EnumName(itemType), clothId);
}

void PlayerDataManager::BuyCloth(const PetClothesComponent& petCloth) {
  if (IsCastomizationItemWasBought(petCloth.clothType, petCloth.id)) {
    Log::Error("Одежда {} с Id {} уже была куплена!", EnumName(petCloth.clothType), petCloth.id);
    return;
  }
  data_.petCastomozationComponents.push_back(petCloth);
}

void PlayerDataManager::RemoveClothLevel(PetClothItemType itemType, int clothId) {
  if (IsCastomizationItemIgnoreLevel(itemType, clothId)) {
    Log::Error("Одежде {} с Id {} уже снят уровень", EnumName(itemType), clothId);
    return;
  }
  // The arguments run id, type, in-use here, while the interior list takes id, in-use, type.
  data_.petCastomozationIgnoreLevelComponents.emplace_back(clothId, itemType, false);
}

// ---------------------------------------------------------------- best scores and the daily quest

int PlayerDataManager::GetMinigameHightScore(int gameId) {
  for (const MinigameData& m : data_.minigamesStat)
    if (m.gameID == gameId) return m.hightScore;
  // Asking about an unknown game also adds it with a score of 0, so this getter changes the record
  // and cannot be const.
  data_.minigamesStat.push_back({gameId, 0});
  return 0;
}

void PlayerDataManager::SetMinigameHightScore(int gameId, int score) {
  for (MinigameData& m : data_.minigamesStat)
    if (m.gameID == gameId) {
      // The score replaces the stored one without a comparison, so a caller that wants to keep the
      // best must compare first.
      m.hightScore = score;
      return;
    }
  data_.minigamesStat.push_back({gameId, score});
}

void PlayerDataManager::CurrentQuestComplete() {
  DailyQuest& q = data_.currentQuestData;
  // The key count before the increment picks the slot: the first finished quest goes to slot 0 and
  // the second to slot 1. There are only two slots, so later ones are counted but not listed.
  if (q.currentKeysCount >= 0 && q.currentKeysCount < 2) data_.todayQuestsId[q.currentKeysCount] = q.currentMinigameId;
  q.currentKeysCount = SaturatingAdd(q.currentKeysCount, 1);
  q.currentMinigameId = -1;
}
