#include <set>

#include "engine/ui/rect_transform.h"
#include "tests/economy/economy_fixture.h"

// Breakfast opens at 1, snacks at 5, lunch at 12, dinner at 25, party at 40; each page one drink, one
// crystal food and one cooked food.

TEST_F(EconomyTest, FoodsAreBoughtWithGoldCrystalsOrAShortfallAndKeptAfterARestart) {
  Open("\"goldCount\": 100, \"cristalsCount\": 3");
  OpenShop();
  BuyFood("apple");  // 10 gold
  EXPECT_EQ(Gold(), 90);
  BuyFood("cookie");  // 1 crystal
  EXPECT_EQ(Crystals(), 2);
  Record().SetPlayerGold(5);
  BuyFood("banana");  // 25: 20 short, 1 crystal and all the gold
  ASSERT_TRUE(Popup().IsOpen());
  EXPECT_EQ(game->TextOf("BuyPopup/Panel/Content/NoMoneyBody/MissingGold"), "20");
  Pay();
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 1);
  EXPECT_EQ(Shop().BasketCount(), 3);
  Reopen();
  EXPECT_EQ(Food("apple"), 1);
  EXPECT_EQ(Food("cookie"), 1);
  EXPECT_EQ(Food("banana"), 1);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 1);
}

TEST_F(EconomyTest, TooFewCrystalsOpenNothingAndAShortfallPopupPaysForItsOwnFoodOnce) {
  Open("\"goldCount\": 0, \"cristalsCount\": 0");
  OpenShop();
  BuyFood("cookie");
  EXPECT_FALSE(Popup().IsOpen());
  BuyFood("carrot");  // 20 gold short
  ASSERT_TRUE(Popup().IsOpen());
  // Money comes in while it is open: the popup charges the carrot's price, not the crystals.
  Record().SetPlayerGold(50);
  Record().SetPlayerCristals(9);
  Pay();
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(Crystals(), 9);
  EXPECT_EQ(Food("carrot"), 1);
  // The callback ran once: calling the popup again pays nothing.
  Popup().Buy();
  EXPECT_EQ(Gold(), 30);
  EXPECT_EQ(Food("carrot"), 1);
  // Closing the shop closes an open popup with it.
  Record().SetPlayerGold(0);
  BuyFood("banana");
  ASSERT_TRUE(Popup().IsOpen());
  Switcher().ActiveShop(false);  // the popup takes every touch: the shop closes under it another way
  game->Wait(0.3);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(Crystals(), 9);
}

TEST_F(EconomyTest, TheCookingDeliversItsOwnFoodWhateverIsPressedMeanwhile) {
  Open("\"goldCount\": 10, \"cristalsCount\": 0");
  OpenShop();
  game->Tap(CellOf("cupcake") + "/Cook");
  game->Wait(0.5);
  ASSERT_TRUE(game->Shown("CookingPopup"));
  // The popup can be closed; the countdown goes on.
  game->Tap("CookingPopup/Panel/Close");
  game->Wait(3);
  // A gold shortfall pressed meanwhile opens its popup, which the finished cooking leaves alone.
  BuyFood("banana");
  ASSERT_TRUE(Popup().IsOpen());
  game->Wait(24);
  EXPECT_EQ(Food("cupcake"), 1);
  EXPECT_EQ(Food("banana"), 0);
  EXPECT_TRUE(Popup().IsOpen());
  game->Tap("BuyPopup/Panel/Close");
  // Pressing cook again for the food already cooking keeps its countdown; another food replaces it.
  Shop().OpenShopById(2);
  game->Wait(0.3);
  game->Tap(CellOf("pancakes") + "/Cook");  // locked at level 3: the shade takes the press
  game->Wait(0.3);
  EXPECT_FALSE(game->Shown("CookingPopup"));
  Record().SetPetLevel(5);
  Shop().OpenShopById(2);
  game->Wait(0.3);
  game->Tap(CellOf("pancakes") + "/Cook");
  game->Wait(10);
  game->Tap("CookingPopup/Panel/Close");
  game->Tap(CellOf("pancakes") + "/Cook");  // the same food: the running countdown shows
  game->Wait(16);
  EXPECT_EQ(Food("pancakes"), 1);
  EXPECT_FALSE(game->Shown("CookingPopup"));
  // The shop shut does not stop it; a cancel stops it and clears its fill.
  game->Tap(CellOf("pancakes") + "/Cook");
  game->Tap("CookingPopup/Panel/Close");
  game->Tap("ShopCanvas/Close");
  game->Wait(26);
  EXPECT_EQ(Food("pancakes"), 2);
  OpenShop();
  Shop().OpenShopById(2);
  game->Wait(0.3);
  const std::string cell = CellOf("pancakes");
  game->Tap(cell + "/Cook");
  game->Wait(5);
  game->Tap("CookingPopup/Panel/Content/Cancel");
  EXPECT_EQ(game->Find(cell)->Get<ShopPurchasedItemUI>()->cookingBackgroundImage->fillAmount, 0);
  game->Wait(30);
  EXPECT_EQ(Food("pancakes"), 2);
}

TEST_F(EconomyTest, ASkipCostsOneCrystalAndWithNoneDoesNothing) {
  Open("\"goldCount\": 0, \"cristalsCount\": 0");
  OpenShop();
  game->Tap(CellOf("cupcake") + "/Cook");
  game->Wait(0.3);
  game->Tap("CookingPopup/Panel/Content/Skip");
  game->Wait(0.3);
  EXPECT_EQ(Food("cupcake"), 0);
  Record().SetPlayerCristals(1);
  game->Tap("CookingPopup/Panel/Content/Skip");
  game->Wait(0.3);
  EXPECT_EQ(Food("cupcake"), 1);
  EXPECT_EQ(Crystals(), 0);
  game->Wait(30);
  EXPECT_EQ(Food("cupcake"), 1);  // delivered once
}

TEST_F(EconomyTest, AtEveryLevelTheArrowsVisitEveryPageAndThePotionsBothWays) {
  for (int level : {2, 6, 12, 30, 60}) {
    Open("\"petLevel\": " + std::to_string(level));
    Switcher().ActiveShop(true);
    ShopController& shop = Shop();
    for (bool left : {false, true}) {
      std::set<int> seen;
      int potions = 0;
      for (int i = 0; i < 6; ++i) {
        game->Tap(left ? "ShopLeft" : "ShopRight");
        if (shop.showPotions)
          ++potions;
        else
          seen.insert(shop.currentShopOpenIndex);
      }
      EXPECT_EQ(seen.size(), 5u) << "level " << level << (left ? " left" : " right");
      EXPECT_EQ(potions, 1) << "level " << level << (left ? " left" : " right");
      // The potions page sits after the last open page.
      int last = 0;
      for (int p = 0; p < 5; ++p)
        if (shop.shopType[static_cast<std::size_t>(p)].IsUnlock(level)) last = p;
      shop.showPotions = false;
      shop.currentShopOpenIndex = last;
      game->Tap("ShopRight");
      EXPECT_TRUE(shop.showPotions) << level;
      game->Tap("ShopLeft");
      EXPECT_FALSE(shop.showPotions);
      EXPECT_EQ(shop.currentShopOpenIndex, last);
    }
  }
}

TEST_F(EconomyTest, ALockedPageSellsNothingAndLeadsBackToTheOpenOnes) {
  Open("\"petLevel\": 6, \"goldCount\": 1000, \"cristalsCount\": 100");
  OpenShop();
  Shop().OpenShopById(3);  // lunch, at 12
  game->Wait(0.3);
  for (const char* food : {"watermelon", "icecream"}) BuyFood(food);
  game->Tap(CellOf("pie") + "/Cook");
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Crystals(), 100);
  EXPECT_FALSE(game->Shown("CookingPopup"));
  game->Tap("Stall/Lock/BackToUnlocked");
  EXPECT_EQ(Shop().currentShopOpenIndex, 1);
  EXPECT_FALSE(game->Shown("Stall/Lock"));
}

TEST_F(EconomyTest, OpeningByIdShowsThatPageAfterThePotionsAndUnknownIdsOpenTheFirst) {
  Open("\"petLevel\": 30");
  OpenShop();
  Shop().showPotions = true;
  Shop().OpenShopById(4);
  EXPECT_FALSE(Shop().showPotions);
  EXPECT_EQ(Shop().currentShopOpenIndex, 3);
  EXPECT_TRUE(game->Shown("ShopCanvas/Stall"));
  AllowErrors allow({"No shop id: 77"});
  Shop().OpenShopById(77);
  EXPECT_EQ(Shop().currentShopOpenIndex, 0);
  EXPECT_EQ(allow.seen, 1);
}

TEST_F(EconomyTest, PotionsCostTheirCrystalsAndTheEleventhIconLandsHigher) {
  Open("\"cristalsCount\": 14");
  OpenShop();
  Shop().showPotions = true;
  Shop().OpenShopById(1);
  game->Tap("ShopRight");  // from the last open page right: the potions
  ASSERT_TRUE(Shop().showPotions);
  game->Tap("PotionsPage/PotionEnergy/Buy");
  game->Tap("PotionsPage/PotionHungry/Buy");
  game->Tap("PotionsPage/PotionAllStat/Buy");  // 10 more than the 9 left: nothing
  EXPECT_EQ(Crystals(), 9);
  EXPECT_EQ(Record().GetPotionCount(PotionType::Energy), 1);
  EXPECT_EQ(Record().GetPotionCount(PotionType::Hungry), 1);
  EXPECT_LE(Record().GetPotionCount(PotionType::AllStat), 0);
  Record().SetPlayerCristals(100);
  for (int i = 0; i < 9; ++i) game->Tap("PotionsPage/PotionHungry/Buy");
  game->Wait(1.2);
  ASSERT_EQ(Shop().BasketCount(), 11);
  engine::GameObject& icons = *game->Find("ShopCanvas/Basket/Icons");
  const float tenth = engine::ui::RectOf(icons.Child(9)).anchoredPosition.y;
  const float eleventh = engine::ui::RectOf(icons.Child(10)).anchoredPosition.y;
  EXPECT_FLOAT_EQ(eleventh - tenth, 80);
  game->Tap("ShopCanvas/Close");
  game->Wait(0.1);
  EXPECT_EQ(Shop().BasketCount(), 0);
  EXPECT_EQ(Shop().fallingFoodCount, 0);
}
