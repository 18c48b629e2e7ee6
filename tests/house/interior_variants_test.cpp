// The interior variants: the catalogue keeps the house's rules for prices, levels and toothpastes; every
// variant has its picture, drawn to its piece's size and pivot; and a saved record with a variant in use
// dresses its room with it, companions (the lamp switched off, the pillow) included.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/data/date_binary.h"
#include "engine/platform/clock.h"
#include "engine/platform/resources.h"
#include "engine/render/draw.h"
#include "engine/scene/log.h"
#include "rooms/interior_item_so.h"
#include "rooms/room_switcher.h"
#include "tests/house/house_fixture.h"
#include "tests/temp_path.h"

namespace {

// The room whose piece a slot dresses, as the house assigns them.
RoomType RoomOf(const std::string& slot) {
  auto starts = [&slot](const char* prefix) { return slot.rfind(prefix, 0) == 0; };
  if (starts("living_")) return RoomType::Livingroom;
  if (starts("kitchen_")) return RoomType::Kitchen;
  if (starts("bedroom_")) return RoomType::Badroom;
  if (starts("sink_")) return RoomType::SinkRoom;
  return RoomType::Toilet;
}

// A room's piece by name, wherever in the room it hangs: the sink holds its brush and tube in hand.
engine::GameObject* PieceOf(const engine::GameObject& room, const std::string& name) {
  for (engine::GameObject* child : room.Children()) {
    if (child->Name() == name) return child;
    if (engine::GameObject* found = PieceOf(*child, name)) return found;
  }
  return nullptr;
}

std::vector<const InteriorItemComponentSO*> Bought(const std::vector<InteriorItemSO>& slots) {
  std::vector<const InteriorItemComponentSO*> out;
  for (const auto& s : slots)
    for (const auto& c : s.components)
      if (!c.useByDefault) out.push_back(&c);
  return out;
}

TEST(InteriorCatalogue, TheVariantsKeepTheHousesRules) {
  const std::vector<InteriorItemSO> slots = LoadInteriorCatalogue();
  ASSERT_EQ(slots.size(), 22u);
  for (const auto& s : slots) EXPECT_EQ(s.components.size(), 4u) << s.name;
  const auto variants = Bought(slots);
  ASSERT_EQ(variants.size(), 66u);
  // Unlocks spread evenly over levels 1 to 60: no level holds more than two, no gap is wider than two.
  std::vector<int> levels;
  for (const auto* c : variants) levels.push_back(c->levelToUnlock);
  std::sort(levels.begin(), levels.end());
  EXPECT_EQ(levels.front(), 1);
  EXPECT_EQ(levels.back(), 60);
  for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_LE(levels[i] - levels[i - 1], 2) << levels[i];
  std::map<int, int> birthdays;
  int crystal = 0;
  for (const auto* c : variants) {
    if (c->moneyType == MoneyType::Cristal) {
      ++crystal;
      EXPECT_TRUE(c->cost >= 10 && c->cost <= 60) << c->itemName;
    } else {
      EXPECT_EQ(c->moneyType, MoneyType::Gold) << c->itemName;
      EXPECT_TRUE(c->cost >= 100 && c->cost <= 3000) << c->itemName;
    }
    if (c->isBirthday) ++birthdays[c->levelToUnlock];
  }
  EXPECT_EQ(crystal, 66 / 5);
  EXPECT_EQ(birthdays, (std::map<int, int>{{21, 2}, {46, 2}}));
  // Every variant but the toothpastes boosts; the three toothpastes last a day, two and three, each
  // with a colour of its own for the foam.
  std::set<float> hours;
  std::set<std::string> colours;
  for (const auto& s : slots)
    for (const auto& c : s.components) {
      if (c.useByDefault) continue;
      if (s.interiorItemType == InteriorItemType::Toothpaste) {
        EXPECT_TRUE(c.expire) << c.itemName;
        EXPECT_EQ(c.expBoost, 0.0f) << c.itemName;
        hours.insert(c.hoursToExpire);
        colours.insert(c.material);
      } else {
        EXPECT_FALSE(c.expire) << c.itemName;
        EXPECT_TRUE(c.expBoost >= 0.0099f && c.expBoost <= 0.0501f) << c.itemName;
      }
    }
  EXPECT_EQ(hours, (std::set<float>{24, 48, 72}));
  EXPECT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours.count(""), 0u);
}

TEST(InteriorCatalogue, ABadColourOrCompanionLeavesTheSlotOutAndNamesIt) {
  const auto file = TestTempPath("velmora-interiors-test.json");
  std::ofstream(file) << R"([
      {"name": "a", "interiorItemType": "Toothpaste", "components": [
        {"id": 0, "itemName": "A", "useByDefault": true, "material": "pink"}]},
      {"name": "b", "interiorItemType": "Лампа", "companions": [{"piece": "b_off"}], "components": [
        {"id": 0, "itemName": "B", "useByDefault": true}]},
      {"name": "c", "interiorItemType": "Полка", "companions": [{"piece": "c_off", "suffix": "_off"}],
       "components": [{"id": 0, "itemName": "C", "useByDefault": true, "material": "#A0B0C0"}]}])";
  engine::Log::Allow("\"material\" must be a colour");
  engine::Log::Allow("slot 1");
  const auto root = engine::Resources::Root();
  engine::Resources::SetRoot(file.parent_path());
  const std::vector<InteriorItemSO> slots = LoadInteriorCatalogue(file.filename().string());
  engine::Resources::SetRoot(root);
  std::filesystem::remove(file);
  ASSERT_EQ(slots.size(), 1u);
  EXPECT_EQ(slots[0].name, "c");
  EXPECT_EQ(slots[0].components[0].material, "#A0B0C0");
  ASSERT_EQ(slots[0].companions.size(), 1u);
  EXPECT_EQ(slots[0].companions[0].suffix, "_off");
}

// Every slot's variant `id` in use, the toothpaste bought an hour ago.
std::string AllInUse(int id) {
  std::string list, dates;
  for (int t = 0; t < 22; ++t)
    list += (t ? ", " : "") + std::string("{\"id\": ") + std::to_string(id) +
            ", \"isUse\": true, \"itemType\": " + std::to_string(t) + "}";
  const auto hourAgo = DateBinary::ToBinary(HouseMorning() - std::chrono::hours(1));
  for (int k = 0; k <= id; ++k) dates += (k ? ", " : "") + std::to_string(k == id ? hourAgo : 0);
  return "\"playerInteriorComponents\": [" + list + "], \"playerToothpasteBuyDate\": [" + dates + "]";
}

TEST_F(HouseTest, EveryVariantInUseDressesItsRoomWithItsPicture) {
  const std::vector<InteriorItemSO> slots = LoadInteriorCatalogue();
  for (int id : {1, 2, 3, 0}) {
    SCOPED_TRACE("variant " + std::to_string(id));
    Open(AllInUse(id));
    for (const InteriorItemSO& slot : slots) {
      const InteriorItemComponentSO* c = nullptr;
      for (const auto& v : slot.components)
        if (v.id == id) c = &v;
      ASSERT_TRUE(c) << slot.name;
      EXPECT_EQ(Record().GetRoomItemActiveID(slot.interiorItemType), id) << slot.name;
      engine::GameObject* piece = PieceOf(*Switcher().RoomObject(RoomOf(slot.name)), slot.name);
      ASSERT_TRUE(piece) << slot.name;
      const engine::Sprite* shown = piece->Get<engine::SpriteRenderer>()->GetSprite();
      if (c->prefab.empty()) {
        EXPECT_FALSE(shown) << slot.name << ": the room's own drawing shows";
        continue;
      }
      ASSERT_TRUE(shown) << c->prefab;
      EXPECT_EQ(shown->name, c->prefab);
      // Drawn to the default's size and pivot, so that it stands where the room's own piece stood.
      const InteriorItemComponentSO* def = slot.GetDefault();
      if (!def->prefab.empty()) {
        const engine::Sprite* own = engine::Sprites::Find(def->prefab);
        EXPECT_EQ(shown->size.x, own->size.x) << c->prefab;
        EXPECT_EQ(shown->size.y, own->size.y) << c->prefab;
        EXPECT_NEAR(shown->pivot.x, own->pivot.x, 0.01f) << c->prefab;
        EXPECT_NEAR(shown->pivot.y, own->pivot.y, 0.01f) << c->prefab;
      }
      for (const auto& companion : slot.companions) {
        engine::GameObject* other = piece->Parent()->Find(companion.piece);
        ASSERT_TRUE(other) << companion.piece;
        const std::string expected = id == 0 ? "rooms/" + companion.piece : c->prefab + companion.suffix;
        EXPECT_EQ(other->Get<engine::SpriteRenderer>()->GetSprite()->name, expected);
      }
    }
  }
}

// Its date is the year 1, far outside what the clock's nanoseconds hold: the age is taken in ticks.
TEST_F(HouseTest, AToothpasteNeverBoughtCountsAsExpired) {
  Open("\"playerInteriorComponents\": [{\"id\": 3, \"isUse\": true, \"itemType\": 21}]");
  EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Toothpaste), 0);
  EXPECT_FALSE(Record().IsInteriorComponentWasBought(InteriorItemType::Toothpaste, 3));
}

TEST_F(HouseTest, ADressedPieceGoesBackToTheRoomsOwnDrawing) {
  Open(AllInUse(2));
  for (const InteriorItemSO& catalogued : LoadInteriorCatalogue()) {
    if (catalogued.name != "kitchen_wallpaper" && catalogued.name != "bedroom_lamp") continue;
    InteriorItemSO slot = catalogued;
    engine::GameObject& piece = Switcher().RoomObject(RoomOf(slot.name))->Require(slot.name);
    slot.SpawnAllPrefabs(piece);
    ASSERT_TRUE(piece.Get<engine::SpriteRenderer>()->GetSprite()) << slot.name;
    slot.SelectComponentById(0);
    const engine::Sprite* shown = piece.Get<engine::SpriteRenderer>()->GetSprite();
    if (slot.name == "kitchen_wallpaper") {
      EXPECT_FALSE(shown);
    } else {
      EXPECT_EQ(shown->name, "rooms/bedroom_lamp");
      EXPECT_EQ(piece.Parent()->Find("bedroom_lamp_off")->Get<engine::SpriteRenderer>()->GetSprite()->name,
                "rooms/bedroom_lamp_off");
    }
    slot.CloseSettings();  // the preview ends: the variant in use again
    EXPECT_EQ(piece.Get<engine::SpriteRenderer>()->GetSprite()->name, slot.GetComponentById(2)->prefab);
  }
}

}  // namespace
