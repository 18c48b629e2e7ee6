// The interior slots: the house dresses every piece with the variant in use, a new player's defaults are
// recorded, an expired toothpaste gives way to the default already owned, a saved variant the catalogue
// lacks gives way to the default, and the browsing order is defined for its contradictory comparisons.
#include "engine/platform/clock.h"
#include "engine/render/draw.h"
#include "engine/scene/log.h"
#include "rooms/interior_item_so.h"
#include "tests/house/house_fixture.h"

namespace {

InteriorItemComponentSO Variant(int id, bool byDefault, int cost = 0, int level = 0) {
  InteriorItemComponentSO c;
  c.id = id;
  c.itemName = "Вариант" + std::to_string(id);
  c.useByDefault = byDefault;
  c.cost = cost;
  c.levelToUnlock = level;
  c.prefab = "house/food_apple";
  return c;
}

TEST(InteriorCatalogue, EverySlotHasOneDefaultAndItsPicture) {
  const std::vector<InteriorItemSO> slots = LoadInteriorCatalogue();
  EXPECT_EQ(slots.size(), 22u);
  for (const InteriorItemSO& s : slots) {
    int defaults = 0;
    for (const auto& c : s.components) defaults += c.useByDefault;
    EXPECT_EQ(defaults, 1) << s.name;
  }
}

TEST_F(HouseTest, ANewPlayerHasEveryShownSlotsDefaultInUse) {
  Open("");
  for (InteriorItemType t : {InteriorItemType::Кресло, InteriorItemType::Холодильник, InteriorItemType::ПлиткаУборная,
                             InteriorItemType::Лампа, InteriorItemType::Toothpaste})
    EXPECT_EQ(Record().GetRoomItemActiveID(t), 0) << engine::EnumName(t);
  for (const InteriorItemSO& slot : LoadInteriorCatalogue())
    for (const auto& c : slot.components)
      if (!c.prefab.empty()) EXPECT_TRUE(engine::Sprites::Has(c.prefab)) << c.prefab;
  Reopen();  // and no default is bought twice at the next opening (that would log an error)
}

TEST_F(HouseTest, AnExpiredToothpasteGivesWayToTheDefaultAlreadyOwned) {
  Open(
      "\"playerInteriorComponents\": [{\"id\": 0, \"isUse\": false, \"itemType\": 21}, "
      "{\"id\": 2, \"isUse\": true, \"itemType\": 21}]");
  InteriorItemSO paste;
  paste.interiorItemType = InteriorItemType::Toothpaste;
  paste.components = {Variant(0, true), Variant(1, false), Variant(2, false), Variant(3, false)};
  paste.components[2].expire = true;
  paste.components[2].hoursToExpire = 48;
  Record().SetToothpasteBuyDate(2);
  // (the house, opening, found 2 never bought and let it expire: it is bought here)
  Record().BuyInteriorComponent({2, true, InteriorItemType::Toothpaste});
  Record().SetRoomItemActiveID(InteriorItemType::Toothpaste, 2);
  engine::GameObject& piece = engine::GameObject::Create("Paste");
  piece.Add<engine::SpriteRenderer>();
  engine::WallClock::Advance(std::chrono::hours(47) + std::chrono::minutes(59));
  paste.SpawnAllPrefabs(piece);
  EXPECT_EQ(paste.activeComponentID, 2);
  engine::WallClock::Advance(std::chrono::minutes(1));
  paste.SpawnAllPrefabs(piece);
  EXPECT_EQ(paste.activeComponentID, 0);
  EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Toothpaste), 0);
  EXPECT_FALSE(Record().IsInteriorComponentWasBought(InteriorItemType::Toothpaste, 2));
}

TEST_F(HouseTest, ASavedVariantTheCatalogueLacksGivesWayToTheDefault) {
  Open("\"playerInteriorComponents\": [{\"id\": 7, \"isUse\": true, \"itemType\": 0}]");
  EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Кресло), 0);
  EXPECT_EQ(game->Find("living_armchair")->Get<engine::SpriteRenderer>()->GetSprite()->name, "rooms/living_armchair");
}

TEST_F(HouseTest, TheBrowsingOrderIsStableAndSwappingWraps) {
  Open("\"petLevel\": 10");
  InteriorItemSO slot;
  slot.interiorItemType = InteriorItemType::Картина;
  // Unlocked at 10: 1 (cost 300), 2 (cost 100); locked: 3 (level 20), 4 (level 30); 0 the default.
  slot.components = {Variant(0, true, 0, 0), Variant(1, false, 300, 5), Variant(2, false, 100, 8),
                     Variant(3, false, 50, 20), Variant(4, false, 10, 30)};
  for (const auto& c : slot.components) c.SetIsNew(false);
  engine::GameObject& piece = engine::GameObject::Create("Picture");
  piece.Add<engine::SpriteRenderer>();
  slot.SpawnAllPrefabs(piece);
  std::vector<int> order;
  for (int i : slot.sortedComponents) order.push_back(slot.components[static_cast<std::size_t>(i)].id);
  // Unlocked by cost; the locked ones keep their level order behind them.
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1, 3, 4}));
  EXPECT_EQ(slot.swapIndex, 0);
  slot.Swap(true);
  EXPECT_EQ(slot.GetActiveComponent()->id, 4);
  slot.Swap(false);
  slot.Swap(false);
  EXPECT_EQ(slot.GetActiveComponent()->id, 2);
  EXPECT_FALSE(slot.IsComponentActive());
  slot.CloseSettings();
  EXPECT_EQ(slot.GetActiveComponent()->id, 0);
  engine::Log::Allow("Нету с таким id!");
  EXPECT_EQ(slot.GetComponentById(99)->id, 0);
}

}  // namespace
