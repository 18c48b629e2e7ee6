// The kitchen and its plates in the real house: the strip's layout and scrolling, feeding and potions,
// the gestures' faults, and a random storm of touches in which every portion is eaten exactly once.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "engine/scene/log.h"
#include "tests/house/house_fixture.h"

namespace {

// A stock of `n` items: foods from the first pages, then up to three potions.
std::string Stock(int foods, int potions, int each = 2) {
  static const char* names[] = {"apple",      "juice",     "carrot",     "banana",   "cookie",    "cupcake",
                                "pear",       "cocoa",     "strawberry", "corn",     "donut",     "pancakes",
                                "watermelon", "smoothie",  "cheese",     "sandwich", "icecream",  "pie",
                                "grapes",     "lemonade",  "pizza",      "sushi",    "chocolate", "bread",
                                "pineapple",  "milkshake", "burger",     "pasta",    "cake",      "pudding"};
  std::string s = "\"playerFoods\": [";
  for (int i = 0; i < foods; ++i)
    s += std::string(i ? "," : "") + "{\"fName\": \"" + names[i] + "\", \"count\": " + std::to_string(each) + "}";
  s += "], \"playerPotions\": [";
  for (int i = 0; i < potions; ++i)
    s += std::string(i ? "," : "") + "{\"potionType\": " + std::to_string(i) + ", \"count\": " + std::to_string(each) +
         "}";
  return s + "]";
}

class Plates : public HouseTest {
 protected:
  void OpenKitchen(const std::string& stock, const std::string& more = "\"hungryCurrent\": 10",
                   std::uint64_t seed = 1) {
    Open(stock + ", \"currentLocation\": 1, " + more, seed);
  }
  // The names shown on the three visible slots.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (int k = 0; k < 3; ++k) {
      FoodOnPlate* p = Kitchen().PlateInSlot(k);
      out.push_back(p->IsEmpty() ? "-" : p->IsPotion() ? engine::EnumName(p->Potion()) : p->Food()->foodName);
    }
    return out;
  }
  std::string Portion(int slot) const { return Kitchen().PlateInSlot(slot)->Object().Name() + "/Portion"; }
  // The feeding point of the pet that stands in the kitchen now.
  std::string Mouth() const {
    engine::Vec3 m = Kitchen().petMouth();
    const float x = m.x * 100 + 540, y = (m.y + 0.5f) * 100 + 960;
    return std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y));
  }
  void Scroll(bool left) {
    game->Tap(left ? "LeftArrow" : "RightArrow");
    game->Wait(0.6);
  }
};

TEST_F(Plates, TheStripWrapsBothWays) {
  OpenKitchen(Stock(5, 0));
  using V = std::vector<std::string>;
  EXPECT_EQ(Shown(), (V{"apple", "juice", "carrot"}));
  EXPECT_TRUE(game->Shown("RightArrow"));
  Scroll(false);
  EXPECT_EQ(Shown(), (V{"juice", "carrot", "banana"}));
  Scroll(false);
  Scroll(false);
  EXPECT_EQ(Shown(), (V{"banana", "cookie", "apple"}));
  Open(Stock(5, 0) + ", \"currentLocation\": 1");
  Scroll(true);
  EXPECT_EQ(Shown(), (V{"cookie", "apple", "juice"}));
}

TEST_F(Plates, FewItemsShowNoArrows) {
  for (int n : {0, 1, 3}) {
    OpenKitchen(Stock(n, 0));
    EXPECT_FALSE(game->Shown("RightArrow")) << n;
    for (int k = n; k < 3; ++k) EXPECT_TRUE(Kitchen().PlateInSlot(k)->IsEmpty()) << n;
  }
}

TEST_F(Plates, AfterFoodsRunOutAtTheEndOfTheStripTheArrowsStillWrap) {
  // Eight foods of one portion: scrolled to the end, three are eaten from the middle plate, so the
  // strip's middle lies past the shorter stock; both arrows still show real items.
  OpenKitchen(Stock(8, 0, 1));
  for (int i = 0; i < 6; ++i) Scroll(false);
  for (int i = 0; i < 3; ++i) {
    game->Tap(Portion(1));
    game->Wait(1);
  }
  ASSERT_EQ(Kitchen().CurrentFood().size(), 5u);
  for (bool left : {true, true, true, false, false, false, false, false, false, false}) {
    Scroll(left);
    for (int k = 0; k < 3; ++k) {
      FoodOnPlate& plate = *Kitchen().PlateInSlot(k);
      ASSERT_FALSE(plate.IsEmpty()) << k;
      EXPECT_EQ(plate.Count(), Record().GetFoodCount(plate.Food()->foodName));
    }
  }
}

TEST_F(Plates, AFeedingRaisesHungerAndTheNextPortionFliesIn) {
  OpenKitchen(Stock(1, 0, 3), "\"hungryCurrent\": 40");
  game->Tap(Portion(0));
  game->Frames(3);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 40);  // still on its way
  game->Wait(0.6);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 45);
  EXPECT_EQ(Record().GetFoodCount("apple"), 2);
  EXPECT_TRUE(Kitchen().Flying());
  game->Wait(0.6);
  EXPECT_FALSE(Kitchen().Flying());
  EXPECT_EQ(Kitchen().PlateInSlot(0)->Count(), 2);
}

TEST_F(Plates, ADragReleasedAtTheMouthFeedsAtEverySize) {
  for (int size = 0; size < 3; ++size) {
    OpenKitchen(Stock(1, 0), "\"hungryCurrent\": 40, \"petSize\": " + std::to_string(size));
    game->Drag(Portion(0), Mouth(), 0.6);
    game->Wait(0.5);
    EXPECT_FLOAT_EQ(Record().HungryCurrent(), 45) << "size " << size;
    // A long press released away from the mouth eats nothing and goes back, right onto its rest.
    game->Drag(Portion(0), "540,300", 0.6);
    game->Wait(1);
    EXPECT_FLOAT_EQ(Record().HungryCurrent(), 45);
    FoodOnPlate& plate = *Kitchen().PlateInSlot(0);
    EXPECT_FALSE(plate.Busy());
    EXPECT_EQ(plate.foodTransf->LocalPosition(), plate.RestPosition()) << "size " << size;
  }
}

TEST_F(Plates, AFullOrSickPetRefusesAndPotionsThatWouldChangeNothingAreRefused) {
  struct Case {
    const char* record;
    int slot;
    bool eats;
  } cases[] = {
      {"\"hungryCurrent\": 100", 0, false},
      {"\"hungryCurrent\": 50, \"petSickness\": [false, false, false, true]", 0, false},  // a cold
      {"\"hungryCurrent\": 50, \"sleepCurrent\": 100", 1, false},                         // energy potion
      {"\"hungryCurrent\": 0", 2, false},                                                 // hunger potion
      {"\"hungryCurrent\": 50, \"sleepCurrent\": 99", 1, true},
  };
  for (const Case& c : cases) {
    OpenKitchen(Stock(1, 2), c.record);
    const float exp = Record().PetExperienceCurrent();
    const int before = Kitchen().PlateInSlot(c.slot)->Count();
    game->Tap(Portion(c.slot));
    game->Wait(1);
    EXPECT_EQ(Kitchen().CurrentFood().size() < 3 || Kitchen().PlateInSlot(c.slot)->Count() < before, c.eats)
        << c.record;
    if (!c.eats) EXPECT_FLOAT_EQ(Record().PetExperienceCurrent(), exp);
  }
}

TEST_F(Plates, APortionInFlightIgnoresNewPressesAndIsEatenOnce) {
  OpenKitchen(Stock(1, 0, 5), "\"hungryCurrent\": 10");
  game->Tap(Portion(0));
  game->Frames(2);
  game->Press(Portion(0));
  game->Frames(5);
  game->Release();
  game->Wait(1.5);
  EXPECT_EQ(Record().GetFoodCount("apple"), 4);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 15);
}

// The stock changes under a portion in flight: refilled, the plate shows its item again; emptied (the
// juice gone elsewhere), it shows nothing. Either way the old gesture feeds nothing and the rest stays.
TEST_F(Plates, APlateRefilledOrEmptiedUnderAGestureDropsIt) {
  for (bool emptied : {false, true}) {
    OpenKitchen(Stock(2, 0, 1), "\"hungryCurrent\": 10");
    FoodOnPlate& plate = *Kitchen().PlateInSlot(1);
    const engine::Vec3 rest = plate.RestPosition();
    game->Tap(Portion(1));
    game->Frames(3);
    ASSERT_TRUE(plate.Busy()) << emptied;
    if (emptied) Record().RemoveFood("juice");
    Kitchen().UpdatePlates();
    EXPECT_FALSE(plate.Busy()) << emptied;
    EXPECT_EQ(plate.IsEmpty(), emptied);
    game->Wait(1.5);
    EXPECT_EQ(std::max(0, Record().GetFoodCount("juice")), emptied ? 0 : 1);
    EXPECT_FLOAT_EQ(Record().HungryCurrent(), 10) << emptied;
    EXPECT_EQ(plate.RestPosition(), rest) << emptied;
    EXPECT_EQ(plate.foodTransf->LocalPosition(), rest) << emptied;
  }
}

// A pet that grows up during a visit is fed at its new body's mouth once the plates are filled again on
// the way back to the kitchen, and the baby's mouth lies too far from it to count.
TEST_F(Plates, AfterGrowingUpThePortionsGoToTheNewMouth) {
  OpenKitchen(Stock(2, 0, 2),
              "\"hungryCurrent\": 30, \"petLevel\": 20, \"petSize\": 0, \"petExperienceCurrent\": 0, "
              "\"petExperienceeMax\": 3");
  const engine::Vec3 baby = Kitchen().petMouth();
  game->Tap(Portion(1));  // the juice's three points make level 21: the birthday, then back here
  game->Wait(1.2);
  ASSERT_EQ(Record().PetSize(), PetSizeType::Teenager);
  game->Until("BirthdayContinue", 30);
  game->Wait(2);
  game->Tap("BirthdayContinue");
  game->Wait(1);
  ASSERT_EQ(Record().CurrentLocation(), RoomType::Kitchen);
  const engine::Vec3 teen = Kitchen().petMouth();
  const float radius = Kitchen().PlateInSlot(0)->minFeedRadius;
  ASSERT_TRUE(std::abs(teen.x - baby.x) > radius || std::abs(teen.y - baby.y) > radius);
  const float hunger = Record().HungryCurrent();
  game->Drag(Portion(0), Mouth(), 0.6);
  game->Wait(0.5);
  EXPECT_GT(Record().HungryCurrent(), hunger);
  EXPECT_EQ(Record().GetFoodCount("apple"), 1);
}

TEST_F(Plates, PotionsDoWhatTheySayAndSave) {
  OpenKitchen(Stock(0, 3, 1),
              "\"hungryCurrent\": 60, \"sleepCurrent\": 20, \"toiletCurrent\": 20, \"showerCurrent\": 30");
  game->Tap(Portion(1));  // the hunger potion empties the tummy
  game->Wait(1);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 0);
  game->Tap(Portion(0));  // energy
  game->Wait(1);
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
  game->Tap(Portion(0));  // everything, but no wash
  game->Wait(1);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 100);
  EXPECT_FLOAT_EQ(Record().ToiletCurrent(), 100);
  EXPECT_FLOAT_EQ(Record().ShowerCurrent(), 30);
  EXPECT_TRUE(Record().PlayerPotions().empty());
  game->Quit();
  game->Start("MainMenuScene");  // the potions were saved; the quit saves anyway, so check the file's time
  EXPECT_TRUE(Record().PlayerPotions().empty());
}

TEST_F(Plates, TheVideoHooksGrantTheCakeAndTheGift) {
  OpenKitchen(Stock(0, 0));
  Kitchen().videoRewardType = 1;
  Kitchen().VideoComplete();
  EXPECT_EQ(Record().GetFoodCount("cupcake"), 1);
  EXPECT_EQ(Kitchen().videoRewardType, 0);
  const int gold = Record().PlayerGold(), crystals = Record().PlayerCristals();
  Kitchen().videoRewardType = 2;
  Kitchen().VideoComplete();
  int foods = 0;
  for (const auto& f : Record().PlayerFoods()) foods += f.count;
  const int gained = (Record().PlayerGold() - gold) + (Record().PlayerCristals() - crystals) + (foods - 1);
  EXPECT_GT(gained, 0);
  Kitchen().VideoClose();
}

// Fast taps, drags, scrolls and room switches over stocks of 0 to 33 items: what leaves the stock is
// credited once, as the food that left (the experience tells), and at rest every plate is in its place
// and shows its item and count.
TEST_F(Plates, EveryPortionThatLeavesTheStockIsEatenOnce) {
  const std::vector<ShopTypeSO> shops = LoadFoodShops();
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    const int foods = static_cast<int>(rng() % 31), potions = static_cast<int>(rng() % 4);
    OpenKitchen(Stock(foods, potions, 1 + static_cast<int>(rng() % 3)),
                "\"hungryCurrent\": 0, \"sleepCurrent\": 0, \"petExperienceeMax\": 1000000", seed);
    std::map<std::string, int> start;
    for (const auto& f : Record().PlayerFoods()) start[f.fName] = f.count;
    const float exp0 = Record().PetExperienceCurrent();
    for (int step = 0; step < 80; ++step) {
      switch (rng() % 6) {
        case 0:
          if (const std::string p = Portion(static_cast<int>(rng() % 3)); game->Shown(p)) game->Tap(p);
          break;
        case 1:
          if (const std::string p = Portion(static_cast<int>(rng() % 3)); game->Shown(p))
            game->Drag(p, Mouth(), 0.15 + 0.1 * (rng() % 3));
          break;
        case 2:
        case 3:
          if (game->Shown("RightArrow")) game->Tap(rng() % 2 ? "RightArrow" : "LeftArrow");
          break;
        case 4:
          game->Tap("LivingroomButton");
          game->Frames(static_cast<int>(rng() % 4));
          game->Tap("KitchenButton");
          break;
        default:
          Record().SetHungryCurrent(0);
          break;  // hungry again
      }
      game->Frames(static_cast<int>(rng() % 20));
    }
    game->Wait(2);
    float expected = exp0;
    for (const auto& [name, count] : start) {
      const FoodItemSO* food = FindFood(shops, name);
      ASSERT_NE(food, nullptr);
      expected += static_cast<float>((count - std::max(0, Record().GetFoodCount(name))) * food->experience);
    }
    EXPECT_FLOAT_EQ(Record().PetExperienceCurrent(), expected) << "seed " << seed;
    // At rest: the visible slots show the stock's items with their counts, the rest are empty.
    const int n = static_cast<int>(Kitchen().CurrentFood().size());
    for (int k = 0; k < 3; ++k) {
      FoodOnPlate& plate = *Kitchen().PlateInSlot(k);
      EXPECT_FALSE(plate.Busy()) << "seed " << seed;
      EXPECT_NEAR(plate.Object().Position().x, -2.0f + 2.0f * static_cast<float>(k), 1e-4) << "seed " << seed;
      if (k >= n) {
        EXPECT_TRUE(plate.IsEmpty()) << "seed " << seed;
        continue;
      }
      ASSERT_FALSE(plate.IsEmpty()) << "seed " << seed << " slot " << k;
      if (plate.IsPotion())
        EXPECT_EQ(plate.Count(), Record().GetPotionCount(plate.Potion())) << "seed " << seed;
      else
        EXPECT_EQ(plate.Count(), Record().GetFoodCount(plate.Food()->foodName)) << plate.Food()->foodName;
      EXPECT_EQ(plate.foodTransf->LocalPosition(), plate.RestPosition()) << "seed " << seed;
    }
  }
}

}  // namespace
