#include "economy/purchase_rule.h"

#include <gtest/gtest.h>

#include "core/localisation/localisation.h"
#include "economy/selecting_bot_elements_ui.h"
#include "tests/economy/economy_fixture.h"

TEST(PurchaseRule, TheShortfallAndLockPricesDropTheRemainderAndCostAtLeastOne) {
  struct Case {
    int coins, crystals;
  } cases[] = {{30, 1}, {60, 1}, {65, 1}, {66, 2}, {100, 3}, {200, 6}, {1000, 30}, {0, 1}};
  for (const Case& c : cases) EXPECT_EQ(economy::CoinToCristal(c.coins), c.crystals) << c.coins;
  EXPECT_EQ(economy::CostByLevelDifference(7, 10), 9);
  EXPECT_EQ(economy::CostByLevelDifference(6, 10), 12);
}

TEST(PurchaseRule, TheBoostReadsToTwoDecimalsInTheLanguagesNumbers) {
  EXPECT_EQ(SelectingBotElementsUI::BoostText(0.05f), "x0.05");
  EXPECT_EQ(SelectingBotElementsUI::BoostText(0.5f), "x0.5");
  EXPECT_EQ(SelectingBotElementsUI::BoostText(1.25f), "x1.25");
  EXPECT_EQ(SelectingBotElementsUI::BoostText(0.004f), "x0");
  // Every language but English writes a decimal comma.
  const struct {
    const char* language;
    const char* text;
  } languages[] = {
      {"Russian", "x1,25"}, {"French", "x1,25"}, {"Serbian", "x1,25"}, {"Croatian", "x1,25"}, {"English", "x1.25"}};
  for (const auto& l : languages) {
    Localisation::LoadLanguage(l.language);
    EXPECT_EQ(SelectingBotElementsUI::BoostText(1.25f), l.text) << l.language;
  }
}

TEST_F(EconomyTest, AShortfallPaidLaterIsWorkedOutFromThePurseThen) {
  Open("\"goldCount\": 40, \"cristalsCount\": 5, \"petLevel\": 7");
  PlayerDataManager& r = Record();
  // Gold short: the crystals for the gap and all the gold.
  EXPECT_EQ(economy::PayShortfall(r, 100), economy::ShortfallPaid::WithCrystals);
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 4);
  // Enough gold came in since: an ordinary payment at the price.
  r.SetPlayerGold(150);
  EXPECT_EQ(economy::PayShortfall(r, 100), economy::ShortfallPaid::AtPrice);
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(Crystals(), 4);
  // Too few crystals: nothing moves.
  r.SetPlayerGold(0);
  EXPECT_EQ(economy::PayShortfall(r, 1000), economy::ShortfallPaid::No);
  EXPECT_EQ(Crystals(), 4);
  // A lock the pet has reached costs nothing; one above costs 3 a level.
  EXPECT_EQ(economy::PayLock(r, 7), economy::LockPaid::Reached);
  EXPECT_EQ(economy::PayLock(r, 8), economy::LockPaid::Freed);
  EXPECT_EQ(Crystals(), 1);
  EXPECT_EQ(economy::PayLock(r, 9), economy::LockPaid::No);
  EXPECT_EQ(Crystals(), 1);
}
