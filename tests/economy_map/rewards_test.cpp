// The reward table: its gold, and that it is derived from the catalogues, each thing once at its level.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/level_up_reward.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace {

// Ordinary levels follow 50 + 10 * level, so 2 pays 70 and 60 pays 650. Level 1 pays nothing, and
// 21 and 46 pay a fixed present in place of the sum.
TEST(LevelRewards, GoldIsFiftyAndTenALevelButNothingAtTheStartAndAPresentOnBirthdays) {
  // Levels 20, 22 and 45 stand beside a birthday to catch a present that spills onto a neighbour:
  // 22 must be back at 50 + 220 = 270.
  const std::map<int, int> cases = {{1, 0},    {2, 70},   {20, 250},  {21, 1000},
                                    {22, 270}, {45, 500}, {46, 2000}, {60, 650}};
  for (auto [level, gold] : cases) EXPECT_EQ(economy::LevelGold(level), gold) << level;
}

// The name is made from the id, so a list of names shows which entries came through and in what
// order.
PetCustomizationBaseItemSO Item(PetClothItemType type, int id, int level, bool birthday = false, bool def = false) {
  PetCustomizationBaseItemSO item;
  item.itemType = type;
  item.id = id;
  item.itemName = "item" + std::to_string(id);
  item.levelToUnlock = level;
  item.isBirthday = birthday;
  item.useByDefault = def;
  return item;
}

InteriorItemComponentSO Variant(int id, int level, bool birthday = false, bool def = false) {
  InteriorItemComponentSO v;
  v.id = id;
  v.itemName = "variant" + std::to_string(id);
  v.levelToUnlock = level;
  v.isBirthday = birthday;
  v.useByDefault = def;
  // Only a default gets a picture, which leaves the other variants to borrow it from their slot.
  v.prefab = def ? "rooms/sink_mirror" : "";
  return v;
}

TEST(LevelRewards, ABirthdayListsItsOwnPresentsFirstAndDefaultsAndHornsAreNeverRewards) {
  economy::RewardSources s;
  // One entry for each case: a default, a plain item, a horn, two birthday items placed after the
  // plain one so that the sorting shows, and an item past the last level.
  s.items = {Item(PetClothItemType::Hat, 0, 1, false, true),
             Item(PetClothItemType::Hat, 1, 21),
             Item(PetClothItemType::Horn, 2, 21),
             Item(PetClothItemType::Skin, 3, 21, true),
             Item(PetClothItemType::Hat, 4, 21, true),
             Item(PetClothItemType::Eyes, 5, 80)};
  InteriorItemSO mirror;
  mirror.name = "sink_mirror";
  mirror.components = {Variant(0, 0, false, true), Variant(1, 21), Variant(2, 21, true), Variant(3, 46, true)};
  s.interiors = {mirror};
  ShopTypeSO page;
  page.ID = 4;
  page.shopName = "Обед";
  page.levelToUnlock = 21;
  s.shops = {page};
  // The Eyes at level 80 cause this message, so it has to be allowed before the table is built.
  engine::Log::Allow("outside 1..60");
  const std::vector<LevelUpRewardSO> table = economy::BuildLevelUpRewards(s);
  ASSERT_EQ(table.size(), 60u);
  // The index is the level minus one: entry 20 is level 21.
  const LevelUpRewardSO& birthday = table[20];
  EXPECT_TRUE(birthday.isBirthday);
  EXPECT_EQ(birthday.moneyReward, 1000);
  // Birthday items, birthday variants, then the rest in catalogue order; no default, no horn.
  std::vector<std::string> names;
  for (const LevelRevardInfo& r : birthday.levelRevards)
    names.push_back(r.levelRewardType == LevelRewardType::PetCastomisation ? r.castinisationItem.itemName
                    : r.levelRewardType == LevelRewardType::Interior       ? r.interiorComponent.itemName
                                                                           : r.shopData.shopName);
  // Ids 3 and 4 carry the birthday flag and lead, then variant 2, then the plain item, variant and
  // page. Hat 0 and variant 0 are defaults, item 2 is a horn, and item 5 and variant 3 belong to
  // other levels.
  EXPECT_EQ(names, (std::vector<std::string>{"item3", "item4", "variant2", "item1", "variant1", "Обед"}));
  // A variant with no picture of its own shows the slot's default; a sink piece belongs to the sink room.
  EXPECT_EQ(birthday.levelRevards[2].icon, "rooms/sink_mirror");
  EXPECT_EQ(birthday.levelRevards[2].roomType, RoomType::SinkRoom);
  EXPECT_TRUE(table[45].isBirthday);
  EXPECT_EQ(table[45].levelRevards.size(), 1u);
  // A level past the end is listed at the end; nothing is listed at level 1.
  ASSERT_EQ(table[59].levelRevards.size(), 1u);
  EXPECT_EQ(table[59].levelRevards[0].castinisationItem.id, 5);
  // The default hat unlocks at 1 and the default variant at 0, so a default let through would most
  // likely turn up here.
  EXPECT_TRUE(table[0].levelRevards.empty());
  for (const LevelUpRewardSO& r : table) EXPECT_EQ(r.isBirthday, r.levelToUnlock == 21 || r.levelToUnlock == 46);
}

TEST(LevelRewards, TheGameListsEveryItemVariantAndPageButDefaultsAndHornsOnceAtItsLevel) {
  economy::RewardSources s;
  s.items = PetItemCatalogue::All();
  s.interiors = LoadInteriorCatalogue();
  s.shops = LoadFoodShops();
  const std::vector<LevelUpRewardSO> table = economy::BuildLevelUpRewards(s);
  // A multiset keeps repeats, so a thing listed twice makes the comparison with the expected keys
  // fail; a set would hide it.
  std::multiset<std::string> listed;
  for (const LevelUpRewardSO& level : table)
    for (const LevelRevardInfo& r : level.levelRevards) {
      std::string key;
      int unlock = 0;
      switch (r.levelRewardType) {
        case LevelRewardType::PetCastomisation:
          key = "item " + std::string(engine::EnumName(r.castinisationItem.itemType)) + " " +
                std::to_string(r.castinisationItem.id);
          unlock = r.castinisationItem.levelToUnlock;
          break;
        case LevelRewardType::Interior:
          key = "variant " + r.interiorItem.name + " " + std::to_string(r.interiorComponent.id);
          unlock = r.interiorComponent.levelToUnlock;
          break;
        case LevelRewardType::Shop:
          key = "page " + std::to_string(r.shopData.ID);
          unlock = r.shopData.levelToUnlock;
          break;
      }
      listed.insert(key);
      // This also holds the real catalogues to levels 1 to 60: a thing moved to the last level
      // from beyond it would differ from its own unlock level.
      EXPECT_EQ(unlock, level.levelToUnlock) << key;
      EXPECT_FALSE(r.icon.empty()) << key;
    }
  std::multiset<std::string> expected;
  for (const PetCustomizationBaseItemSO& item : s.items)
    if (!item.useByDefault && item.itemType != PetClothItemType::Horn)
      expected.insert("item " + std::string(engine::EnumName(item.itemType)) + " " + std::to_string(item.id));
  for (const InteriorItemSO& slot : s.interiors)
    for (const InteriorItemComponentSO& v : slot.components)
      if (!v.useByDefault) expected.insert("variant " + slot.name + " " + std::to_string(v.id));
  // Pages have no default to leave out, so all of them are expected.
  for (const ShopTypeSO& page : s.shops) expected.insert("page " + std::to_string(page.ID));
  EXPECT_EQ(listed, expected);
  // Each birthday opens with its birthday things.
  for (int level : {21, 46}) {
    const LevelUpRewardSO& r = table[level - 1];
    // Stops the test before the next line reads rows 0 and 1 of a shorter list.
    ASSERT_GE(r.levelRevards.size(), 2u);
    EXPECT_TRUE(r.levelRevards[0].castinisationItem.isBirthday && r.levelRevards[1].castinisationItem.isBirthday);
  }
}

}  // namespace
