/*
 * Gathers pet items, room variants and shop pages into one table with a row for each level, and
 * works out each reward's picture, tint and room and each level's gold. LoadLevelUpRewards reads
 * the catalogues and BuildLevelUpRewards sorts their entries into levels. Each reward holds copies
 * of the catalogue entries it needs, with levelRewardType telling which of them is filled.
 */
#include "economy/level_up_reward.h"

#include <algorithm>

#include "core/localisation/localisation.h"
#include "engine/scene/log.h"

std::string LevelRevardInfo::GetLocalisedItemName() const {
  switch (levelRewardType) {
    case LevelRewardType::PetCastomisation:
      return castinisationItem.GetLocalisedName();
    case LevelRewardType::Interior:
      return interiorComponent.GetLocalisedName();
    case LevelRewardType::Shop:
      return Localisation::GetString(shopData.shopName);
  }
  // Reached by a kind the switch does not name; the caller still gets a text to show.
  engine::Log::Error("No levelRewardType {}", static_cast<int>(levelRewardType));
  return "Nan";
}

namespace economy {

// Level 1 and below give nothing, even if a birthday is set there, since that test comes first.
// Ordinary levels grow by 10: level 2 gives 70, level 10 gives 150.
int LevelGold(int level, int teenagerLevel, int adultLevel) {
  if (level <= 1) return 0;
  if (level == teenagerLevel) return 1000;
  if (level == adultLevel) return 2000;
  return 50 + 10 * level;
}

// A prefix counts only at the very start of the name. Any name that matches none goes to the
// living room, so slots of a further room need their own test here.
RoomType RoomOfSlot(const std::string& slotName) {
  auto starts = [&slotName](const char* prefix) { return slotName.rfind(prefix, 0) == 0; };
  if (starts("kitchen_")) return RoomType::Kitchen;
  if (starts("toilet_") || slotName == "wet_tiles") return RoomType::Toilet;
  if (starts("bedroom_")) return RoomType::Badroom;
  if (starts("sink_")) return RoomType::SinkRoom;
  return RoomType::Livingroom;
}

std::string ItemIcon(const PetCustomizationBaseItemSO& item) {
  switch (item.itemType) {
    case PetClothItemType::Cloth:
      return "map/row_outfit";
    case PetClothItemType::Eyes:
      return "map/row_eyes";
    case PetClothItemType::Foot:
      return "map/row_shoes";
    case PetClothItemType::Glass:
      return "map/row_glasses";
    case PetClothItemType::Hair:
      return "map/row_mane";
    case PetClothItemType::Hat:
      return "map/row_hat";
    case PetClothItemType::Skin:
      return "map/row_coat";
    // Horns have no picture of their own and share the gift; BuildLevelUpRewards leaves them out
    // anyway.
    case PetClothItemType::Horn:
      break;
  }
  return "map/row_gift";
}

engine::Color ItemColour(const PetCustomizationBaseItemSO& item) {
  switch (item.itemType) {
    case PetClothItemType::Eyes:
      return item.iris;
    case PetClothItemType::Skin:
      return item.coat;
    case PetClothItemType::Hair:
      // A mane takes the first colour of its palette, or its plain colour when the palette is
      // empty and has no front.
      return item.palette.empty() ? item.colour : item.palette.front();
    default:
      return item.colour;
  }
}

namespace {

// Brings any level into 1..kLevelCount, so that the result minus 1 is a valid index: 0 becomes 1,
// and anything too high lands on the last level. The misplaced thing is logged but still given.
int LevelSlot(int level, const std::string& what) {
  if (level >= 1 && level <= kLevelCount) return level;
  engine::Log::Error("Level rewards: {} unlocks at level {}, outside 1..{}", what, level, kLevelCount);
  return std::clamp(level, 1, kLevelCount);
}

LevelRevardInfo ItemReward(const PetCustomizationBaseItemSO& item) {
  LevelRevardInfo info;
  info.levelRewardType = LevelRewardType::PetCastomisation;
  info.castinisationItem = item;
  info.icon = ItemIcon(item);
  info.iconColour = ItemColour(item);
  return info;
}

LevelRevardInfo VariantReward(const InteriorItemSO& slot, const InteriorItemComponentSO& variant) {
  LevelRevardInfo info;
  info.levelRewardType = LevelRewardType::Interior;
  info.roomType = RoomOfSlot(slot.name);
  info.interiorItem = slot;
  info.interiorComponent = variant;
  info.icon = variant.prefab;
  // A variant without a prefab borrows the picture of its slot's default; if there is no default
  // either, the icon stays empty.
  if (info.icon.empty())
    if (const InteriorItemComponentSO* d = slot.GetDefault()) info.icon = d->prefab;
  return info;
}

LevelRevardInfo PageReward(const ShopTypeSO& page) {
  LevelRevardInfo info;
  info.levelRewardType = LevelRewardType::Shop;
  info.shopData = page;
  // The page is pictured by its first item; an empty page has none, so it gets the gift.
  info.icon = page.shopItems.empty() ? "map/row_gift" : page.shopItems.front().icon;
  return info;
}

}  // namespace

std::vector<LevelUpRewardSO> BuildLevelUpRewards(const RewardSources& sources) {
  std::vector<LevelUpRewardSO> table(kLevelCount);
  // Two passes: birthday things first, so a birthday's own presents head its list.
  std::vector<std::vector<LevelRevardInfo>> first(kLevelCount), rest(kLevelCount);
  for (const PetCustomizationBaseItemSO& item : sources.items) {
    // Skipped before LevelSlot, so the level of a default item or a horn is neither checked nor
    // logged.
    if (item.useByDefault || item.itemType == PetClothItemType::Horn) continue;
    const int level = LevelSlot(item.levelToUnlock, item.itemName);
    (item.isBirthday ? first : rest)[level - 1].push_back(ItemReward(item));
  }
  std::vector<std::vector<LevelRevardInfo>> firstVariants(kLevelCount), restVariants(kLevelCount);
  for (const InteriorItemSO& slot : sources.interiors)
    for (const InteriorItemComponentSO& variant : slot.components) {
      if (variant.useByDefault) continue;
      const int level = LevelSlot(variant.levelToUnlock, variant.itemName);
      (variant.isBirthday ? firstVariants : restVariants)[level - 1].push_back(VariantReward(slot, variant));
    }
  std::vector<std::vector<LevelRevardInfo>> pages(kLevelCount);
  for (const ShopTypeSO& page : sources.shops)
    pages[LevelSlot(page.levelToUnlock, page.shopName) - 1].push_back(PageReward(page));
  for (int i = 0; i < kLevelCount; ++i) {
    LevelUpRewardSO& reward = table[i];
    reward.levelToUnlock = i + 1;
    // The level's birthday mark comes from the two ages alone, not from the things it unlocks.
    reward.isBirthday = reward.levelToUnlock == sources.teenagerLevel || reward.levelToUnlock == sources.adultLevel;
    reward.moneyReward = LevelGold(reward.levelToUnlock, sources.teenagerLevel, sources.adultLevel);
    // This order is the order of the level's list: birthday items, birthday variants, other items,
    // other variants, then shop pages. Inside a group the catalogue's order stays.
    for (auto* group : {&first, &firstVariants, &rest, &restVariants, &pages})
      reward.levelRevards.insert(reward.levelRevards.end(), (*group)[i].begin(), (*group)[i].end());
  }
  return table;
}

std::vector<LevelUpRewardSO> LoadLevelUpRewards() {
  RewardSources sources;
  sources.items = PetItemCatalogue::All();
  sources.interiors = LoadInteriorCatalogue();
  sources.shops = LoadFoodShops();
  return BuildLevelUpRewards(sources);
}

}  // namespace economy
