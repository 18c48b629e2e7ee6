#pragma once
// What each level of the pet gives: its gold and the things it unlocks. The table is not stored: it is
// derived at start-up from the unlock levels of the pet's items, the interior variants and the food
// shop's pages, so a new item in a catalogue appears on the map at its level by itself.
#include <string>
#include <vector>

#include "core/data/types.h"
#include "pet/customization_items.h"
#include "rooms/food_item_so.h"
#include "rooms/interior_item_so.h"

VELMORA_ENUM(LevelRewardType, PetCastomisation = 0, Interior = 1, Shop = 2);

// One thing a level unlocks, copied by value into the rows that show it.
struct LevelRevardInfo {
  std::string icon;                                   // "atlas/sprite" of the row's picture
  engine::Color iconColour = engine::Color::White();  // a tint for the category pictures
  LevelRewardType levelRewardType = LevelRewardType::PetCastomisation;
  ShopTypeSO shopData;                           // Shop
  PetCustomizationBaseItemSO castinisationItem;  // PetCastomisation (the misspelling is the field's name)
  RoomType roomType = RoomType::Livingroom;      // Interior: the room, the slot and its variant
  InteriorItemSO interiorItem;
  InteriorItemComponentSO interiorComponent;

  // By its type, the localised name of the item, the variant or the page; "Nan" (and an error) otherwise.
  std::string GetLocalisedItemName() const;
};

// One level's reward.
struct LevelUpRewardSO {
  int levelToUnlock = 1;  // also the number on its map item
  int moneyReward = 0;    // gold, whatever moneyType says
  bool isBirthday = false;
  MoneyType moneyType = MoneyType::Gold;  // carried, read by nothing
  std::vector<LevelRevardInfo> levelRevards;
};

namespace economy {

inline constexpr int kLevelCount = 60;

// The gold of a level: nothing at the start, a birthday's present at 21 and 46, else 50 + 10 x level.
int LevelGold(int level, int teenagerLevel = 21, int adultLevel = 46);

// The room whose panel shows an interior slot, from the slot's name (as the rooms name their pieces).
RoomType RoomOfSlot(const std::string& slotName);

// The sprite that stands for an item of the pet in a reward row, and its tint.
std::string ItemIcon(const PetCustomizationBaseItemSO& item);
engine::Color ItemColour(const PetCustomizationBaseItemSO& item);

struct RewardSources {
  std::vector<PetCustomizationBaseItemSO> items;
  std::vector<InteriorItemSO> interiors;
  std::vector<ShopTypeSO> shops;
  int teenagerLevel = 21, adultLevel = 46;
};

// One reward a level, 1 to 60 in order. Defaults and horns are never rewards. A birthday level lists its
// birthday items, then its birthday variants, then the rest; otherwise items, variants, pages, each in
// catalogue order. An unlock level outside 1..60 is logged and listed at the nearer end.
std::vector<LevelUpRewardSO> BuildLevelUpRewards(const RewardSources& sources);
// The same from the game's own catalogues.
std::vector<LevelUpRewardSO> LoadLevelUpRewards();

}  // namespace economy
