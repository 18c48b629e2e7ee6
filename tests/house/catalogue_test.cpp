// The food catalogue, checked on load: the shipped one has the shape the game promises, and a bad file
// names what is wrong.
#include <fstream>
#include <set>

#include "engine/platform/resources.h"
#include "engine/render/draw.h"
#include "engine/scene/log.h"
#include "rooms/food_item_so.h"
#include "tests/house/house_fixture.h"
#include "tests/temp_path.h"
namespace {

// Walks the pages in file order, checking each food by how it is paid for. The three counters
// start again on each page, while the names and the last gold values carry over from page to page.
TEST(FoodCatalogue, FivePagesOfSixEachWithADrinkACrystalFoodAndACookedOne) {
  const std::vector<ShopTypeSO> shops = LoadFoodShops();
  // Must stop the test on a mismatch, because the loop indexes the five-element levels array by
  // page.
  ASSERT_EQ(shops.size(), 5u);
  const int levels[] = {1, 5, 12, 25, 40};
  std::set<std::string> names;
  // The first gold food of a page is compared with the last gold food of the page before; the
  // zeros let the very first one pass.
  int lastGold = 0, lastSatiety = 0, lastExperience = 0;
  for (std::size_t i = 0; i < shops.size(); ++i) {
    EXPECT_EQ(shops[i].levelToUnlock, levels[i]);
    ASSERT_EQ(shops[i].shopItems.size(), 6u);
    int drinks = 0, crystal = 0, cooked = 0;
    for (const FoodItemSO& f : shops[i].shopItems) {
      EXPECT_TRUE(names.insert(f.foodName).second) << f.foodName;
      EXPECT_EQ(f.icon, "house/food_" + f.foodName);
      // Adds 0 or 1 whatever the currency, so the page's drink may also be its crystal or cooked
      // food.
      drinks += f.isDrink;
      EXPECT_GE(f.staminaValue, 5);
      EXPECT_LE(f.staminaValue, 40);
      EXPECT_GE(f.experience, 2);
      EXPECT_LE(f.experience, 60);
      if (f.moneyType == MoneyType::Cristal) {
        ++crystal;
        EXPECT_GE(f.cost, 1);
        EXPECT_LE(f.cost, 5);
      } else if (f.moneyType == MoneyType::VideoRevard) {
        ++cooked;
      } else {
        // Gold prices run from 10 to 150, and what a food gives rises with its price.
        EXPECT_GE(f.cost, 10);
        EXPECT_LE(f.cost, 150);
        // The price must strictly rise, while satiety and experience may stay level: after a food
        // of 20 gold, another of 20 fails.
        EXPECT_GT(f.cost, lastGold) << f.foodName;
        EXPECT_GE(f.staminaValue, lastSatiety) << f.foodName;
        EXPECT_GE(f.experience, lastExperience) << f.foodName;
        lastGold = f.cost, lastSatiety = f.staminaValue, lastExperience = f.experience;
      }
    }
    EXPECT_EQ(drinks, 1) << "page " << i;
    EXPECT_EQ(crystal, 1) << "page " << i;
    EXPECT_EQ(cooked, 1) << "page " << i;
  }
  EXPECT_EQ(names.size(), 30u);
}

TEST_F(HouseTest, EveryFoodAndPotionHasItsPicture) {
  Open("");
  for (const ShopTypeSO& shop : LoadFoodShops())
    for (const FoodItemSO& f : shop.shopItems) EXPECT_TRUE(engine::Sprites::Has(f.icon)) << f.icon;
  for (const char* potion : {"house/potion_energy", "house/potion_hungry", "house/potion_all"})
    EXPECT_TRUE(engine::Sprites::Has(potion)) << potion;
  // The free cake is the first page's cooked food.
  EXPECT_EQ(Kitchen().freeCakeItem.foodName, "cupcake");
}

TEST(FoodCatalogue, ABadEntryIsLeftOutAndNamed) {
  const auto file = TestTempPath("velmora-foods-test.json");
  // The temporary stream closes the file at the end of this statement, so the text is on disk
  // before the load. Only the first apple is valid; the others repeat a name, lack one, use an
  // unknown currency or go below zero.
  std::ofstream(file) << R"([{"id": 1, "shopName": "A", "openLevel": 1, "shopItems": [
      {"foodName": "apple", "icon": "house/food_apple", "staminaValue": 5},
      {"foodName": "apple", "icon": "house/food_apple"},
      {"icon": "house/food_pear"},
      {"foodName": "pear", "icon": "house/food_pear", "moneyType": "Beads"},
      {"foodName": "corn", "icon": "house/food_corn", "staminaValue": -4}]}])";
  engine::Log::Allow("offered by an earlier page");
  engine::Log::Allow("\"foodName\" is missing");
  engine::Log::Allow("\"moneyType\" must be");
  engine::Log::Allow("\"staminaValue\" must be");
  // The root is shared by the whole process, so it is put back before the assertions, which may
  // leave the test early.
  const auto root = engine::Resources::Root();
  engine::Resources::SetRoot(file.parent_path());
  const std::vector<ShopTypeSO> shops = LoadFoodShops(file.filename().string());
  engine::Resources::SetRoot(root);
  ASSERT_EQ(shops.size(), 1u);
  ASSERT_EQ(shops[0].shopItems.size(), 1u);
  EXPECT_EQ(shops[0].shopItems[0].foodName, "apple");
  std::filesystem::remove(file);
}

}  // namespace
