/*
 * Plays the store by touch and by direct calls, checking that an offer pays once, at its price,
 * and that a refused one leaves the purse alone. Each test opens a game on a few record fields,
 * acts through the HUD, the store's buttons or its callbacks, then reads gold, crystals and
 * ownership back from the record. Both routes end in the same record, so ownership gained by one
 * must also stop the other.
 */
#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "tests/economy/economy_fixture.h"

namespace {
using T = IAPItem::IAPType;
using C = IAPItem::IAPCostType;
}  // namespace

TEST_F(EconomyTest, TheShippedOffersTakeTheirCrystalsAndAnOwnedUpgradeIsMarkedEverywhere) {
  Open("\"cristalsCount\": 425, \"goldCount\": 0");
  game->Tap("Gold");  // the HUD's counter opens the store
  game->Wait(0.5);
  ASSERT_TRUE(game->Shown("IAPMenuCanvas/Panel/Offer0/Buy"));
  game->Tap("IAPMenuCanvas/Panel/Offer1/Buy");  // 1,000 gold for 20
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Crystals(), 405);
  game->Tap("IAPMenuCanvas/Panel/Offer4/Buy");  // double coins for 400
  EXPECT_TRUE(Record().Is2X());
  EXPECT_EQ(Crystals(), 5);
  // Owned: both its offers read "in use", and neither takes anything more.
  for (std::size_t i = 0; i < Store().iAPItems.size(); ++i)
    if (Store().iAPItems[i].iAPType == T::coinx2 && Store().iAPItems[i].iAPItemsUI)
      EXPECT_TRUE(Store().iAPItems[i].iAPItemsUI->bought) << i;
  // 500 would cover the price of 400 again, so an unchanged purse shows that ownership stops the
  // second sale, not a lack of crystals. The tap and the completed outside purchase are both
  // tried.
  Record().SetPlayerCristals(500);
  game->Tap("IAPMenuCanvas/Panel/Offer4/Buy");
  Store().OnPurchaseCompleted(IAPUIComtroller::kCoinsX2);
  EXPECT_EQ(Crystals(), 500);
  // Too few crystals: the message and nothing else.
  Record().SetPlayerCristals(19);
  // The offer costs 20 and the purse holds 19, the largest amount that must still be refused.
  game->Tap("IAPMenuCanvas/Panel/Offer1/Buy");
  EXPECT_TRUE(game->Shown("NoCrystalsPopup"));
  EXPECT_EQ(Gold(), 1000);
  EXPECT_EQ(Crystals(), 19);
  // The back key closes the message before the store.
  game->Key("Escape");
  game->Wait(0.2);
  EXPECT_FALSE(game->Shown("NoCrystalsPopup"));
  EXPECT_TRUE(game->Shown("IAPMenuCanvas/Panel/Offer1/Buy"));
}

TEST_F(EconomyTest, OutsidePurchasesAndVideoResultsPayOnlyAKnownOffer) {
  Open("\"cristalsCount\": 7, \"goldCount\": 3");
  IAPUIComtroller& store = Store();
  store.OnPurchaseCompleted("");
  store.OnPurchaseCompleted("com.example.nothing");
  EXPECT_EQ(Crystals(), 7);
  EXPECT_EQ(Gold(), 3);
  // A known product id pays its crystals on top of the purse: 7 + 100 = 107. The two ids before it
  // matched no offer and paid nothing.
  store.OnPurchaseCompleted("com.dravik.velmora.crystals100");
  EXPECT_EQ(Crystals(), 107);
  store.OnPurchaseCompleted(IAPUIComtroller::kNoAds);
  EXPECT_TRUE(Record().IsNoAds());
  store.OnPurchaseCompleted(IAPUIComtroller::kNoAds);  // owned already
  EXPECT_EQ(Crystals(), 107);
  store.PurchaseItem(0);
  EXPECT_EQ(Gold(), 3);
  {
    // The two video callbacks together log one error, and the block ends the allowance before the
    // other screens are tried.
    AllowErrors allow({"Wrong id -1"});
    store.VideoComplete();  // no offer is the advert's
    store.VideoClose();
    EXPECT_EQ(allow.seen, 1);
  }
  EXPECT_EQ(Crystals(), 107);
  // The other screens' video hooks grant nothing that is not priced by video.
  Wardrobe().VideoComplete();
  Shop().VideoComplete();
  RoomUIController& panel = Panel(RoomType::Livingroom);
  panel.VideoComplete();  // no slot chosen
  panel.SelectItemFromLevelup(&Interior(RoomType::Livingroom).interiorItems.front(), 1);
  panel.VideoComplete();  // a gold-priced variant on show, not owned
  panel.CloseSettings();
  EXPECT_EQ(Crystals(), 107);
  EXPECT_EQ(Gold(), 3);
  EXPECT_TRUE(Record().PlayerFoods().empty());
  EXPECT_FALSE(Record().IsInteriorComponentWasBought(InteriorItemType::Кресло, 1));
}

TEST_F(EconomyTest, OnATableOfItsOwnAnAdvertOfferIsGrantedAtThePressWithItsWaitShown) {
  Open("\"cristalsCount\": 0");
  IAPUIComtroller& store = Store();
  IAPItemUI& view = *store.iAPItems[0].iAPItemsUI;
  engine::GameObject& wait = view.Object().AddChild("Waiting");
  view.waitingBackground = wait;
  wait.SetActive(false);
  // The view was fetched through the old list, so it is taken before this assignment replaces the
  // list and is then handed to the new single row.
  store.iAPItems = {{T::crystal, 5, C::ad, 0, view}};
  store.productsIAPId = {""};
  view.Initialization(store.iAPItems[0], 0, [&store](int id) { store.BuyButton(id); });
  view.PurchaseButtonClick();
  // Read before any Wait, so the 5 crystals must come from the press itself and not from the end
  // of the waiting picture.
  EXPECT_EQ(Crystals(), 5);
  EXPECT_TRUE(wait.ActiveSelf());
  game->Wait(2.1);
  EXPECT_FALSE(wait.ActiveSelf());
}

TEST_F(EconomyTest, TheDeveloperPanelIsNotBuiltWithoutDeveloperMode) {
  Open("");
  EXPECT_EQ(game->Find("IAPMenuCanvas/Panel/DeveloperPanel"), nullptr);
}

TEST_F(EconomyTest, AfterALanguageChangeOnlyTheBoughtOfferReadsInUse) {
  Open("\"cristalsCount\": 400");
  Store().BuyButton(4);  // double coins
  // The new language is loaded before the change is announced, so texts refreshed by the
  // announcement find the new words. The closing load of English undoes this for later tests.
  Localisation::LoadLanguage("Russian");
  ChooseLanguage::OnLanguageChange();
  auto text = [this](const char* path) { return game->Find(path)->Get<engine::ui::Text>()->GetText(); };
  EXPECT_EQ(text("IAPMenuCanvas/Panel/Offer4/Buy/Price/Amount"), "Используется");
  EXPECT_EQ(text("IAPMenuCanvas/Panel/Offer0/Buy/Price/Amount"), "10");
  EXPECT_EQ(text("IAPMenuCanvas/Panel/Offer0/Description"), "400 монет");
  Localisation::LoadLanguage("English");
}
