/*
 * Plays the wardrobe, the room panels and the sink by touch, checking what is paid, what is
 * recorded and what stays on show. A try-on or preview changes the shown item only, while
 * unlocking, buying and putting into use change the record, so the tests keep comparing the two.
 * Purchases short of level or gold go through the popup, and the others are settled at the Buy
 * button. The fixtures hold the menu paths that the tests share. The later tests cover the badges,
 * the expiry of toothpastes and a full purchase of the catalogue in both languages.
 */
#include "core/localisation/localisation.h"
#include "core/shell/canvases_controller.h"
#include "economy/dropdown_notification_chekker.h"
#include "economy/economy_view.h"
#include "economy/purchase_rule.h"
#include "engine/platform/clock.h"
#include "engine/render/sprite_renderer.h"
#include "pet/customization_items.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/sink_room_controller.h"
#include "tests/economy/economy_fixture.h"

namespace {
constexpr int kCrown = 2;  // hat, 550 gold, level 10
}

class WardrobeTest : public EconomyTest {
 protected:
  // Goes through the menu as a player does, so the menu button must be reachable, with no panel
  // left open over it. The waits let each screen settle before the next tap.
  void OpenWardrobe() {
    game->Tap("MenuButton");
    game->Wait(0.6);
    game->Tap("MenuPopup/Panel/Content/Wardrobe");
    game->Wait(0.6);
  }
  PetCastomizationManager& Looks() const { return *Wardrobe().petCastomization; }
  // The item on the pet now, try-ons included, while GetClothItemActiveID gives the one the record
  // says is worn. The result is dereferenced unchecked, so the type must have an active item.
  int Shown(PetClothItemType type) const { return Looks().GetActiveItem(type)->id; }
  // Collects every highlighted tab instead of the first, so that comparing with a list of one also
  // fails when an old tab stays highlighted.
  std::vector<PetClothItemType> Chosen() const {
    std::vector<PetClothItemType> chosen;
    for (auto& tab : Wardrobe().settingItemsUI)
      if (tab->back->ActiveSelf()) chosen.push_back(tab->enumType);
    return chosen;
  }
};

TEST_F(WardrobeTest, AHatIsFreedBoughtByShortfallAndWornWithTheFreedItemStayingOnShow) {
  Open("\"petLevel\": 7, \"goldCount\": 100, \"cristalsCount\": 20");
  OpenWardrobe();
  game->Tap("TabHat");
  game->Wait(0.3);
  Wardrobe().SelectCastomisationById(PetClothItemType::Hat, kCrown);
  game->Tap("WardrobeCanvas/ItemPanel/Buy");
  ASSERT_TRUE(Popup().IsOpen());
  // The pet is at level 7 and the crown needs 10, and these three levels cost 9 crystals.
  EXPECT_EQ(game->TextOf("BuyPopup/Panel/Content/LockBody/Pay/Price/Amount"), "9");
  Pay(true);
  EXPECT_EQ(Crystals(), 11);
  EXPECT_TRUE(Record().IsCastomizationItemIgnoreLevel(PetClothItemType::Hat, kCrown));
  // Unlocking and buying are separate facts in the record: the 9 crystals lift the level limit,
  // and the hat still has to be paid for.
  EXPECT_FALSE(Record().IsCastomizationItemWasBought(PetClothItemType::Hat, kCrown));
  EXPECT_EQ(Shown(PetClothItemType::Hat), kCrown);  // not replaced by another new hat
  // 450 short is 13 crystals, more than the 11: nothing is paid.
  game->Tap("WardrobeCanvas/ItemPanel/Buy");
  Pay();
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Crystals(), 11);
  EXPECT_FALSE(Popup().IsOpen());
  // 10 short: one crystal and all the gold.
  Record().SetPlayerGold(540);
  // Taken before the purchase, so that the difference afterwards is the crown's own boost,
  // whatever the starting clothes give.
  const float boost = Record().BoostXP();
  game->Tap("WardrobeCanvas/ItemPanel/Buy");
  Pay();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 10);
  EXPECT_TRUE(Record().IsCastomizationItemWasBought(PetClothItemType::Hat, kCrown));
  EXPECT_EQ(Record().GetClothItemActiveID(PetClothItemType::Hat), kCrown);
  EXPECT_NEAR(Record().BoostXP() - boost, PetItemCatalogue::Find(PetClothItemType::Hat, kCrown)->expBoost, 1e-5);
  // Owned now: the buy button is gone and nothing more is charged.
  EXPECT_FALSE(game->Shown("WardrobeCanvas/ItemPanel/Buy"));
  // The button is gone, so the handler is called directly to show that ownership is checked there
  // too.
  Wardrobe().BuyComponent();
  EXPECT_EQ(Crystals(), 10);
}

TEST_F(WardrobeTest, HoweverTheWardrobeIsLeftNothingTriedOnStaysAndOnlyTheBrowsedTabLooksChosen) {
  Open("\"petLevel\": 12, \"goldCount\": 0, \"cristalsCount\": 0");
  OpenWardrobe();
  EXPECT_EQ(Chosen(), std::vector<PetClothItemType>{PetClothItemType::Cloth});
  game->Tap("TabGlass");
  game->Tap("WardrobeCanvas/ItemPanel/Right");
  const int worn = Record().GetClothItemActiveID(PetClothItemType::Glass);
  // Makes sure that the arrow really put on something else. Otherwise the check after leaving
  // would pass without any try-on to undo.
  EXPECT_NE(Shown(PetClothItemType::Glass), worn);
  game->Tap("ExitWardrobe");
  game->Wait(0.3);
  EXPECT_EQ(Looks().GetActiveItem(PetClothItemType::Glass)->id, worn);
  // A reward opens it on another category: that tab alone looks chosen.
  OpenWardrobe();
  Wardrobe().SelectCastomisationById(PetClothItemType::Hat, kCrown);
  EXPECT_EQ(Chosen(), std::vector<PetClothItemType>{PetClothItemType::Hat});
  // Left by the back key with a popup open: the popup goes first, then the wardrobe, taking the try-on.
  game->Tap("WardrobeCanvas/ItemPanel/Buy");
  ASSERT_TRUE(Popup().IsOpen());
  game->Key("Escape");
  game->Wait(0.2);
  EXPECT_FALSE(Popup().IsOpen());
  // One press of the back key closes one layer, so the wardrobe must still be there after the
  // popup has gone.
  EXPECT_EQ(Switcher().ShownRoom(), RoomType::Wardrobe);
  game->Key("Escape");
  game->Wait(0.3);
  EXPECT_NE(Switcher().ShownRoom(), RoomType::Wardrobe);
  EXPECT_EQ(Looks().GetActiveItem(PetClothItemType::Hat)->id, Record().GetClothItemActiveID(PetClothItemType::Hat));
  // Entering again: the cloth tab alone.
  OpenWardrobe();
  EXPECT_EQ(Chosen(), std::vector<PetClothItemType>{PetClothItemType::Cloth});
}

TEST_F(EconomyTest, AMoneyTypeOtherThanGoldOrCrystalsIsLoggedAndTakesNothing) {
  Open("\"goldCount\": 500");
  AllowErrors allow({"Moneytype incorrect: VideoRevard"});
  EXPECT_FALSE(economy::PayPrice(Record(), {10, 0, MoneyType::VideoRevard, false}));
  // PayPrice refuses and Decide names the reason, yet the two calls together log the error once.
  // The 500 gold would cover the 10, so the refusal comes from the money type.
  EXPECT_EQ(economy::Decide(Record(), {10, 0, MoneyType::VideoRevard, false}), economy::BuyStep::WrongMoneyType);
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(allow.seen, 1);
}

class RoomsTest : public EconomyTest {
 protected:
  void OpenPanel() {
    game->Tap("MenuButton");
    game->Wait(0.6);
    game->Tap("MenuPopup/Panel/Content/RoomSettings");
    game->Wait(0.6);
  }
};

TEST_F(RoomsTest, ABoughtVariantIsTheOnlyOneInUseOnDiskAndTheCloseButtonShowsThePetReacting) {
  Open("\"petLevel\": 7, \"goldCount\": 0, \"cristalsCount\": 20");
  InteriorItemSO& chair = SlotWithVariants(RoomType::Livingroom, InteriorItemType::Кресло);
  OpenPanel();
  EXPECT_FALSE(Switcher().unicorn->ActiveSelf());
  game->Tap("Slot_living_armchair");
  // The first opening shows the cheapest new open variant: the crystal one.
  ASSERT_EQ(chair.GetActiveComponent()->id, 2);
  game->Tap("LivingroomSettingsCanvas/ItemPanel/Buy");
  EXPECT_EQ(Crystals(), 17);
  EXPECT_EQ(InUse(InteriorItemType::Кресло), 1);
  EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Кресло), 2);
  // The file holds the purchase with its price, and one armchair in use.
  const nlohmann::json disk = DiskRecord();
  // Both sums run under the one condition, joined by a comma. The first counts armchair rows in
  // use and the second the rows of variant 2, so a duplicate row or an old variant left in use
  // would give 2.
  int inUse = 0, bought = 0;
  for (const auto& c : disk["playerInteriorComponents"])
    if (c["itemType"] == 0) inUse += c["isUse"].get<bool>(), bought += c["id"] == 2;
  EXPECT_EQ(inUse, 1);
  EXPECT_EQ(bought, 1);
  // The file is read while the panel is still open, so the purchase must be saved when it is made
  // and not on closing: 20 - 3 = 17.
  EXPECT_EQ(disk["cristalsCount"], 17);
}

TEST_F(RoomsTest, APopupPaysForTheVariantItOpenedOnAndALockReachedMeanwhileIsFree) {
  Open("\"petLevel\": 7, \"goldCount\": 40, \"cristalsCount\": 20");
  InteriorItemSO& chair = SlotWithVariants(RoomType::Livingroom, InteriorItemType::Кресло);
  OpenPanel();
  game->Tap("Slot_living_armchair");
  chair.SelectComponentById(1);  // 100 gold, level 10
  // The variant was changed on the slot itself, not with the panel's arrow, so the panel is told
  // to show its item again before Buy is tapped.
  Panel(RoomType::Livingroom).ShowInfo(false);
  game->Tap("LivingroomSettingsCanvas/ItemPanel/Buy");
  ASSERT_TRUE(Popup().IsOpen());
  EXPECT_EQ(game->TextOf("BuyPopup/Panel/Content/LockBody/Pay/Price/Amount"), "9");
  // The popup still shows 9 crystals when the level is reached. Paying must look at the level
  // again and take nothing, which is why the purse stays at 20.
  Record().SetPetLevel(10);  // grown meanwhile
  Pay(true);
  EXPECT_EQ(Crystals(), 20);
  EXPECT_FALSE(Record().IsInteriorComponentWasBought(InteriorItemType::Кресло, 1));  // unlocking does not buy
  game->Tap("LivingroomSettingsCanvas/ItemPanel/Buy");  // 60 short: 1 crystal and all the gold
  ASSERT_TRUE(Popup().IsOpen());
  Pay();
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Crystals(), 19);
  EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Кресло), 1);
  // Closing: entertainment +10 for the one purchase, and no preview is left.
  const float fun = Record().MinigameEntertainmentCurrent();
  // Leaves another variant on show on purpose, so the last check proves that closing returns to
  // the bought one.
  chair.Swap(false);
  game->Tap("LivingroomSettingsCanvas/Done");
  game->Wait(0.3);
  EXPECT_TRUE(Switcher().unicorn->ActiveSelf());
  // The unlock before the purchase adds nothing of its own: the gain is 10, not 20. The cap
  // matters when the value starts above 90.
  EXPECT_NEAR(Record().MinigameEntertainmentCurrent(), std::min(100.0f, fun + 10), 1e-3);
  EXPECT_EQ(chair.GetActiveComponent()->id, 1);
}

TEST_F(RoomsTest, AVariantOfAnotherMoneyTypeIsLoggedAndNotGrantedWhateverThePurse) {
  Open("\"petLevel\": 12, \"goldCount\": 500, \"cristalsCount\": 50");
  InteriorItemSO& chair = SlotWithVariants(RoomType::Livingroom, InteriorItemType::Кресло);
  // Changed before the panel opens, so that the panel meets the variant with this type from the
  // start. Both purses are well filled, which rules out a shortage as the reason for refusal.
  chair.components[2].moneyType = MoneyType::VideoRevard;  // 3, level 1
  OpenPanel();
  game->Tap("Slot_living_armchair");
  Panel(RoomType::Livingroom).SelectItemFromLevelup(&chair, 2);
  // Set up just before the tap, so the one error counted comes from Buy and not from opening the
  // panel or showing the variant.
  AllowErrors allow({"Moneytype incorrect: VideoRevard"});
  game->Tap("LivingroomSettingsCanvas/ItemPanel/Buy");
  EXPECT_EQ(allow.seen, 1);
  EXPECT_FALSE(Record().IsInteriorComponentWasBought(InteriorItemType::Кресло, 2));
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(Crystals(), 50);
}

TEST_F(RoomsTest, TheBadgesEqualAFreshCountAndReachZeroWhenAllIsSeen) {
  Open("\"petLevel\": 60, \"goldCount\": 0");
  auto& badges = Controller<DropdownNotificationChekker>();
  // Counts again from the shops, the living room and the wardrobe without using the badge's own
  // number. A shop adds 1 only when it is both unlocked and new. The level 60 here must match the
  // one the record was opened with.
  auto fresh = [&] {
    int shops = 0;
    for (const ShopTypeSO& s : badges.shops) shops += s.IsUnlock(60) && s.IsNew();
    return shops + Interior(RoomType::Livingroom).GetNewItemsCount(60) +
           Wardrobe().petCastomization->GetAllNewItemsCount();
  };
  badges.CheckDropdownNotification();
  EXPECT_EQ(game->TextOf("MenuButton/Badge/Count"), std::to_string(fresh()));
  // Guards the end of the test: reaching zero means something only if there was something new at
  // first.
  EXPECT_GT(fresh(), 0);
  // See every shop page and every wardrobe item.
  Switcher().ActiveShop(true);
  for (int i = 0; i < 6; ++i) game->Tap("ShopRight");
  Switcher().ActiveShop(false);
  game->Tap("MenuButton");
  game->Tap("MenuPopup/Panel/Content/Wardrobe");
  // Opening a tab shows one item and the arrow shows the rest, since an item counts as seen once
  // it has been on show. The 14 steps must cover the longest tab, so a larger catalogue may need
  // more.
  for (const char* tab : {"TabCloth", "TabHat", "TabHair", "TabGlass", "TabEyes", "TabFoot", "TabSkin"}) {
    game->Tap(tab);
    for (int i = 0; i < 14; ++i) game->Tap("WardrobeCanvas/ItemPanel/Right");
  }
  game->Tap("ExitWardrobe");
  game->Wait(0.3);
  // And every variant of the living room's slots, in its panel.
  OpenPanel();
  for (const InteriorItemSO& slot : Interior(RoomType::Livingroom).interiorItems) {
    game->Tap("Slot_" + slot.name);
    for (std::size_t i = 0; i < slot.components.size(); ++i) game->Tap("LivingroomSettingsCanvas/ItemPanel/Right");
  }
  game->Tap("LivingroomSettingsCanvas/Done");
  game->Wait(0.3);
  EXPECT_EQ(fresh(), 0);
  // At zero the badge is hidden altogether; it does not stay with a 0 on it.
  EXPECT_FALSE(game->Shown("MenuButton/Badge"));
}

TEST_F(RoomsTest, TheSinkOpensItsOwnPanelByTouchAndItsThreeToothpastesLastOneTwoAndThreeDays) {
  // 450 gold is exactly 100 + 150 + 200, so an empty purse after the three purchases shows that
  // each was charged once at its own price.
  Open("\"petLevel\": 60, \"currentLocation\": 2, \"goldCount\": 450, \"cristalsCount\": 0");
  SinkRoomController& sink = Controller<SinkRoomController>();
  RoomUIController& panel = Panel(RoomType::SinkRoom);
  const float boost = Record().BoostXP();
  game->Tap("toilet_sink");
  game->Wait(0.5);
  auto panelOn = [this] {
    return CanvasesController::IsOn(*game->Find("SinkRoomSettingsCanvas")->Get<engine::ui::CanvasGroup>());
  };
  EXPECT_FALSE(panelOn());  // the panel waits for the room's button
  game->Tap("SinkSettings");
  game->Wait(0.3);
  EXPECT_FALSE(sink.unicornAnimator->Object().ActiveSelf());
  EXPECT_TRUE(panelOn());
  EXPECT_TRUE(game->Shown("SinkRoomSettingsCanvas/Slots/Slot_sink_toothbrush"));
  ASSERT_TRUE(panel.currInteriorItem);  // it opens on the toothbrush
  EXPECT_EQ(panel.currInteriorItem->interiorItemType, InteriorItemType::Toothbrush);
  EXPECT_TRUE(game->Shown("SinkRoomSettingsCanvas/ItemPanel/Buy"));
  game->Tap("Slot_sink_toothpaste");
  ASSERT_EQ(panel.currInteriorItem->interiorItemType, InteriorItemType::Toothpaste);
  InteriorItemSO& paste = *panel.currInteriorItem;
  // The three, bought in turn for 100, 150 and 200 gold; each is put into use and reaches the sink's foam.
  for (int id : {1, 2, 3}) {
    // The arrow is tapped at most 4 times, so a variant that never comes up fails the assertion
    // below and does not hang the test.
    for (int k = 0; k < 4 && paste.GetActiveComponent()->id != id; ++k)
      game->Tap("SinkRoomSettingsCanvas/ItemPanel/Right");
    ASSERT_EQ(paste.GetActiveComponent()->id, id);
    game->Tap("SinkRoomSettingsCanvas/ItemPanel/Buy");
    EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Toothpaste), id);
    // The record and the sink's own item are both checked, because the foam depends on the sink
    // seeing the new paste while its panel is still open.
    EXPECT_EQ(sink.toothpastesItem->GetActiveComponent()->id, id);
  }
  EXPECT_EQ(Gold(), 0);
  EXPECT_FLOAT_EQ(Record().BoostXP(), boost);  // toothpastes give no boost
  // A toothbrush on show, not bought; the back key closes the panel and ends the preview, and the close-up
  // is back with the paste's foam and what is left of it.
  game->Tap("Slot_sink_toothbrush");
  ASSERT_FALSE(sink.toothbrushesItem->IsComponentActive());
  game->Key("Escape");
  // Checked before any wait: the preview must end with the key press itself, while the pet and the
  // close-up are given 0.3 s to return.
  EXPECT_TRUE(sink.toothbrushesItem->IsComponentActive());
  game->Wait(0.3);
  EXPECT_TRUE(sink.unicornAnimator->Object().ActiveSelf());
  EXPECT_FALSE(panelOn());
  EXPECT_TRUE(game->Shown("ToothpasteExpire"));
  const engine::Color banana = engine::Color::Hex("#FFE58A");
  auto* foam = sink.bubbleChankPool.front()->Object().GetInChildren<engine::SpriteRenderer>(true);
  ASSERT_TRUE(foam);
  EXPECT_FLOAT_EQ(foam->color.b, banana.b);
  // A day later the first has run out, the second after two days, the last after three; then the
  // default is in use again.
  const std::pair<int, std::vector<int>> days[] = {{3, {2, 3}}, {3, {3}}, {0, {}}};
  for (const auto& [inUse, owned] : days) {
    // The clock moves before the game is reopened, so the expiry is found on opening. From here
    // the loop reads only the record, not the sink or panel references taken earlier.
    engine::WallClock::Advance(std::chrono::hours(24));
    Reopen();
    EXPECT_EQ(Record().GetRoomItemActiveID(InteriorItemType::Toothpaste), inUse);
    for (int id : {1, 2, 3})
      EXPECT_EQ(Record().IsInteriorComponentWasBought(InteriorItemType::Toothpaste, id),
                std::find(owned.begin(), owned.end(), id) != owned.end())
          << id;
  }
}

TEST_F(RoomsTest, TheLevelMapOpensTheWardrobeAndTheRoomPanelsOnAThing) {
  Open("\"petLevel\": 7");
  // A reward row opens the wardrobe and a room panel on its item.
  economy::OpenWardrobeOn(PetClothItemType::Hat, 2);
  // The hat needs level 10 and the pet has 7, so a reward row can show an item that is still
  // locked.
  EXPECT_EQ(Switcher().ShownRoom(), RoomType::Wardrobe);
  EXPECT_EQ(Wardrobe().petCastomization->GetActiveItem(PetClothItemType::Hat)->id, 2);
  game->Tap("ExitWardrobe");
  game->Wait(0.3);
  economy::OpenRoomSettingsOn(InteriorItemType::Лампа, 0);
  EXPECT_EQ(Panel(RoomType::Badroom).currInteriorItem->interiorItemType, InteriorItemType::Лампа);
  EXPECT_EQ(Switcher().ShownRoom(), RoomType::Badroom);
  EXPECT_TRUE(game->Shown("BadroomSettingsCanvas/ItemPanel/Used"));
  economy::OpenShopOn(2);
  // The argument is the shop's number and not its place in the list: 2 opens the page at index 1.
  EXPECT_EQ(Shop().currentShopOpenIndex, 1);
}

TEST_F(WardrobeTest, EveryItemAndVariantCanBeBoughtByTouchAndItsNameFitsInBothLanguages) {
  for (const char* language : {"English", "Russian"}) {
    // Opened anew for each language, so that the second pass also starts with nothing bought and
    // meets every Buy button again.
    Open("\"petLevel\": 60, \"goldCount\": 0, \"cristalsCount\": 0");
    Localisation::LoadLanguage(language);
    OpenWardrobe();
    const std::pair<const char*, PetClothItemType> tabs[] = {
        {"TabCloth", PetClothItemType::Cloth}, {"TabHat", PetClothItemType::Hat},   {"TabHair", PetClothItemType::Hair},
        {"TabGlass", PetClothItemType::Glass}, {"TabEyes", PetClothItemType::Eyes}, {"TabFoot", PetClothItemType::Foot},
        {"TabSkin", PetClothItemType::Skin}};
    for (const auto& [tab, type] : tabs) {
      game->Tap(tab);
      const std::size_t count = PetItemCatalogue::Of(type).size();
      // One step for each item brings the arrow round the whole tab. The active item is read again
      // on every step because the arrow changes it.
      for (std::size_t i = 0; i < count; ++i) {
        const PetItem& item = *Looks().GetActiveItem(type);
        auto* name = game->Find("WardrobeCanvas/ItemPanel/Name")->Get<engine::ui::Text>();
        EXPECT_TRUE(name->Layout().fits) << language << ": " << name->GetText();
        // Owned and default items offer no purchase. For the rest the purse is set to the exact
        // price, so the sum of gold and crystals must fall to 0, and a wrong price or currency
        // would show.
        if (!Record().IsCastomizationItemWasBought(type, item.id) && !item.useByDefault) {
          (item.moneyType == MoneyType::Gold ? Record().SetPlayerGold(item.cost)
                                             : Record().SetPlayerCristals(item.cost));
          game->Tap("WardrobeCanvas/ItemPanel/Buy");
          EXPECT_TRUE(Record().IsCastomizationItemWasBought(type, item.id)) << item.itemName;
          EXPECT_EQ(Gold() + Crystals(), 0) << item.itemName;
        }
        game->Tap("WardrobeCanvas/ItemPanel/Right");
      }
    }
    // Goes over the catalogue itself, so an item that the tabs never showed is caught here. Horns
    // are left out because no tab in the list above holds them.
    for (const PetItem& item : PetItemCatalogue::All())
      if (item.itemType != PetClothItemType::Horn)
        EXPECT_TRUE(item.useByDefault || Record().IsCastomizationItemWasBought(item.itemType, item.id))
            << item.itemName;
    // Every variant of every room panel, likewise.
    game->Tap("ExitWardrobe");
    // The canvas name is built from the room's enum name, so one walk serves all the panels, the
    // sink's included. The panel must already be open, and Done closes it at the end.
    auto everyVariant = [&](RoomType shown) {
      const std::string canvas = std::string(engine::EnumName(shown)) + "SettingsCanvas/";
      for (InteriorItemSO& slot : Interior(shown).interiorItems) {
        game->Tap(canvas + "Slots/Slot_" + slot.name);
        for (int i = 0; i < slot.GetComponentsLeight(); ++i) {
          const InteriorItemComponentSO& v = *slot.GetActiveComponent();
          auto* name = game->Find(canvas + "ItemPanel/Name")->Get<engine::ui::Text>();
          EXPECT_TRUE(name->Layout().fits) << language << ": " << name->GetText();
          if (!Record().IsInteriorComponentWasBought(slot.interiorItemType, v.id)) {
            (v.moneyType == MoneyType::Gold ? Record().SetPlayerGold(v.cost) : Record().SetPlayerCristals(v.cost));
            game->Tap(canvas + "ItemPanel/Buy");
            EXPECT_TRUE(Record().IsInteriorComponentWasBought(slot.interiorItemType, v.id)) << v.itemName;
          }
          game->Tap(canvas + "ItemPanel/Right");
        }
      }
      game->Tap(canvas + "Done");
      game->Wait(0.2);
    };
    for (RoomType room : {RoomType::Livingroom, RoomType::Kitchen, RoomType::Toilet, RoomType::Badroom}) {
      Switcher().SwitchRoom(std::string(engine::EnumName(room)));
      game->Tap("MenuButton");
      game->Tap("MenuPopup/Panel/Content/RoomSettings");
      // Uses the room actually on screen, so the canvas matches the panel that the menu opened.
      everyVariant(Switcher().ShownRoom());
    }
    // The sink's, from its own button.
    Switcher().SwitchRoom(std::string("Toilet"));
    game->Wait(0.3);
    game->Tap("toilet_sink");
    game->Wait(0.3);
    game->Tap("SinkSettings");
    everyVariant(RoomType::SinkRoom);
    // A last sweep over the data of all five rooms, which would catch a variant that the arrows
    // skipped.
    for (RoomType room :
         {RoomType::Livingroom, RoomType::Kitchen, RoomType::Toilet, RoomType::Badroom, RoomType::SinkRoom})
      for (const InteriorItemSO& slot : Interior(room).interiorItems)
        for (const InteriorItemComponentSO& v : slot.components)
          EXPECT_TRUE(v.useByDefault || Record().IsInteriorComponentWasBought(slot.interiorItemType, v.id))
              << v.itemName;
    game->Tap("SinkExit");
    game->Wait(0.2);
  }
  // The loop ends in Russian, and the language is not tied to one game object, so English is put
  // back for the tests that follow.
  Localisation::LoadLanguage("English");
}
