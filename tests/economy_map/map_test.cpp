// The level map in the real house: level-ups with their popups and gold, previews, the controls, and the
// rows that lead to the things.
#include <numeric>

#include "core/widgets/kit.h"
#include "economy/level_up_reward.h"
#include "economy/levelup_reward_ui.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "tests/economy_map/map_fixture.h"

namespace {

TEST_F(MapTest, TwoQuickLevelUpsPayEachLevelOnceAtOnceAndShowEachInTurn) {
  Open("\"petLevel\": 10, \"goldCount\": 100");
  LevelUp();
  LevelUp();
  // Both levels' gold is the record's with the levels themselves.
  EXPECT_EQ(Record().PetLevel(), 12);
  EXPECT_EQ(Record().PlayerGold(), 100 + 160 + 170);
  EXPECT_TRUE(MapShown());
  game->ExpectText("NewLevelPopup/Star/Number", "11");
  game->Wait(kToReward);
  ASSERT_TRUE(RewardShown());
  game->ExpectText("LevelRewardPopup/Panel/Content/Star/Level", "11");
  game->ExpectText("LevelRewardPopup/Panel/Content/Money/Amount", "160");
  // The next level waits for this reward to be closed.
  game->Wait(3);
  EXPECT_FALSE(NewLevelShown());
  game->Tap("Hooray");
  game->Frames(2);
  EXPECT_TRUE(NewLevelShown());
  game->ExpectText("NewLevelPopup/Star/Number", "12");
  game->Wait(kToReward);
  game->ExpectText("LevelRewardPopup/Panel/Content/Star/Level", "12");
  game->ExpectText("LevelRewardPopup/Panel/Content/Money/Amount", "170");
  game->Tap("Hooray");
  game->Wait(1);
  EXPECT_EQ(Record().PlayerGold(), 100 + 160 + 170);
  EXPECT_FALSE(Map().InLevelUp());
  // The icon stands over the twelfth item.
  const engine::Vec2 icon = game->PointOf("PetIcon"), item = game->PointOf("Level12");
  EXPECT_NEAR(icon.x, item.x, 1);
  EXPECT_NEAR(icon.y - item.y, 120, 2);
}

TEST_F(MapTest, ALevelsGoldIsKeptOrLostWithTheLevelWhateverMomentTheGameEnds) {
  // A plain level and a birthday, ended at moments from the popup to the gift box: by a kill, a lost
  // focus and a kill, or a quit. The level and its gold are on disk together or not at all, and the
  // next start pays nothing more.
  enum class End { Kill, FocusThenKill, Quit };
  struct Case {
    int from, gold;
    double after;
  };
  const Case cases[] = {{30, 360, 0.1},  {30, 360, 3.0},  {30, 360, 6.5},   {30, 360, 9.0},
                        {20, 1000, 2.0}, {20, 1000, 9.0}, {20, 1000, 16.0}, {20, 1000, 30.0}};
  for (End end : {End::Kill, End::FocusThenKill, End::Quit}) {
    for (const Case& c : cases) {
      const std::string at = std::to_string(c.from) + " after " + std::to_string(c.after) + " end " +
                             std::to_string(static_cast<int>(end));
      Open("\"petLevel\": " + std::to_string(c.from) + ", \"goldCount\": 0");
      LevelUp();
      game->Wait(c.after);
      if (end == End::Quit) {
        game->Quit();
        game->Start("MainMenuScene");
        game->Wait(0.5);
      } else {
        if (end == End::FocusThenKill) game->Focus(false);
        Kill();
      }
      const int level = Record().PetLevel();
      EXPECT_EQ(Record().PlayerGold(), level == c.from + 1 ? c.gold : 0) << at;
      if (end != End::Kill) EXPECT_EQ(level, c.from + 1) << at;
      const int gold = Record().PlayerGold();
      game->Wait(kToReward + 25);
      EXPECT_EQ(Record().PlayerGold(), gold) << at;
      EXPECT_EQ(Record().PetLevel(), level) << at;
    }
  }
}

TEST_F(MapTest, DoubleCoinsDoubleALevelsGoldButNotItsPreview) {
  Open("\"petLevel\": 5, \"goldCount\": 0, \"is2X\": true");
  LevelUp();
  EXPECT_EQ(Record().PlayerGold(), 2 * 110);
  game->Wait(kToReward);
  game->ExpectText("LevelRewardPopup/Panel/Content/Money/Amount", "220");
  game->Tap("Hooray");
  game->Wait(0.5);
  // A reached level is previewed open and undoubled; one ahead shows its locks.
  game->Tap("Level6/Stone");
  game->Wait(0.5);
  game->ExpectText("LevelRewardPopup/Panel/Content/Money/Amount", "110");
  game->ExpectText("LevelRewardPopup/Panel/Content/Opened", "Unlocked");
  EXPECT_FALSE(game->Find("LevelRewardPopup/Panel/Content/LockOpened")->ActiveSelf());
  game->Tap("LevelRewardPopup/Panel/Close");
  game->Tap("Level8/Stone");
  game->Wait(0.5);
  game->ExpectText("LevelRewardPopup/Panel/Content/Money/Amount", "130");
  game->ExpectText("LevelRewardPopup/Panel/Content/Opened", "Locked");
  EXPECT_TRUE(game->Find("LevelRewardPopup/Panel/Content/LockOpened")->ActiveSelf());
  EXPECT_EQ(Record().PlayerGold(), 220);
}

TEST_F(MapTest, ABirthdayAheadKeepsItsSurpriseAndAReachedOneListsItsPresents) {
  for (int level : {12, 30}) {
    Open("\"petLevel\": " + std::to_string(level));
    Map().ShowLevelReward(*Map().RewardOf(21));
    game->Frames(2);
    const bool ahead = level < 21;
    EXPECT_EQ(game->Find("LevelRewardPopup/Panel/Content/BirthdayCover")->ActiveSelf(), ahead);
    EXPECT_EQ(game->Shown("Row1"), !ahead);
    game->Key("Escape");
    game->Frames(2);
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(game->Find("LevelRewardPopup/Panel/Content/BirthdayCover")->ActiveSelf());
  }
}

TEST_F(MapTest, TheBackKeyAndTheMapsControlsRestDuringALevelUpAndAHudPopupHoldsItsTime) {
  Open("\"petLevel\": 8");
  LevelUp();
  game->Wait(1);
  game->Key("Escape");
  Map().ExitMap();
  Map().HowToPlay();
  game->Frames(2);
  EXPECT_TRUE(MapShown());
  EXPECT_EQ(game->SceneName(), "MainMenuScene");
  // The settings over the map stop the popup's five seconds.
  Map().openGameOptions();
  game->Wait(6);
  EXPECT_TRUE(NewLevelShown());
  game->Key("Escape");  // closes the settings
  game->Wait(3);
  EXPECT_TRUE(NewLevelShown());
  game->Wait(kToReward - 3);
  ASSERT_TRUE(RewardShown());
  // Then the back key closes the reward, and then the map.
  game->Key("Escape");
  game->Frames(2);
  EXPECT_FALSE(RewardShown());
  EXPECT_TRUE(MapShown());
  game->Key("Escape");
  game->Frames(2);
  EXPECT_FALSE(MapShown());
}

TEST_F(MapTest, TheMapOpensWhereThePetIsAndItsPanelSlides) {
  struct Case {
    int level;
    float y;
  } cases[] = {{1, 5880}, {4, 5880}, {5, 5408}, {60, -1082}};
  for (const Case& c : cases) EXPECT_EQ(ProgressMapController::ScrollPositionFor(c.level), c.y) << c.level;
  for (int level : {3, 21, 60}) {
    Open("\"petLevel\": " + std::to_string(level));
    game->Tap("Level/Badge");
    game->Wait(1);
    ASSERT_TRUE(MapShown());
    const engine::Vec2 icon = game->PointOf("PetIcon");  // fails off the screen
    EXPECT_GT(icon.y, 480) << level;                     // above the bottom panel
    game->Tap("MapExit");
    game->Wait(0.3);
    EXPECT_FALSE(MapShown());
  }
  // ChengeBotElem(false) on a closed panel opens it.
  Switcher().ActiveMap(true);
  Map().ChengeBotElem(false);
  game->Wait(0.5);
  EXPECT_FALSE(Map().isBotElemOpen);
  Map().ChengeBotElem(false);
  EXPECT_TRUE(Map().isBotElemOpen);
  Map().ChengeBotElem(true);
  EXPECT_TRUE(Map().isBotElemOpen);
}

TEST_F(MapTest, HowToPlaySavesFirstAndComingBackPaysNothing) {
  Open("\"petLevel\": 14, \"goldCount\": 10");
  Record().SetPlayerGold(4321);  // not saved yet
  Switcher().ActiveMap(true);
  game->Wait(0.5);
  game->Tap("HowToPlay");
  game->Wait(1);
  ASSERT_EQ(game->SceneName(), "Tutorial");
  EXPECT_EQ(Record().PlayerGold(), 4321);
  game->Wait(2.5);
  game->Tap("GiftBox");
  game->Wait(1);
  game->Tap("SkipButton");
  game->Wait(2.5);
  game->Type("Luna");
  game->Tap("NameOk");
  game->Wait(kToReward);
  ASSERT_EQ(game->SceneName(), "MainMenuScene");
  EXPECT_EQ(Record().PlayerGold(), 4321);
  EXPECT_EQ(Record().PetLevel(), 14);
  EXPECT_FALSE(NewLevelShown());
}

TEST_F(MapTest, ARowLeavesTheMapAndOpensItsScreenOnItsThing) {
  Open("\"petLevel\": 30, \"currentLocation\": 3");
  std::vector<std::string> opened;
  RewardTargets::selectCastomisationById = [&](PetClothItemType t, int id) {
    opened.push_back(std::string(engine::EnumName(t)) + " " + std::to_string(id));
  };
  RewardTargets::openShopById = [&](int id) { opened.push_back("shop " + std::to_string(id)); };
  RewardTargets::selectItemFromLevelup = [&](RoomType room, const InteriorItemSO& slot, int id) {
    opened.push_back(std::string(engine::EnumName(room)) + " " + slot.name + " " + std::to_string(id));
    return true;
  };
  // The sink room's own panel, as the room panels will give it.
  Canvases().sinkRoomSettingsCanvas = CanvasesController::MakeFeatureCanvas("SinkSettings", 31, false);
  // Through a real tap: level 3's first row.
  Switcher().ActiveMap(true);
  Map().ShowLevelReward(*Map().RewardOf(3));
  game->Wait(0.5);
  const LevelRevardInfo first = Map().RewardOf(3)->levelRevards.at(0);
  game->Tap("Row1/Open");
  game->Frames(2);
  EXPECT_FALSE(MapShown());
  EXPECT_FALSE(RewardShown());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::string(engine::EnumName(first.castinisationItem.itemType)) + " " +
                           std::to_string(first.castinisationItem.id));
  EXPECT_TRUE(CanvasesController::IsOn(Canvases().wardrobeCanvas) || !Canvases().wardrobeCanvas);
  Switcher().ActiveWardrobe(false);
  // A page, then a variant of the sink room.
  LevelRevardInfo page;
  page.levelRewardType = LevelRewardType::Shop;
  page.shopData.ID = 3;
  Map().levelupRewardController->OpenRewardItem(page);
  Switcher().ActiveShop(false);
  LevelRevardInfo sink;
  sink.levelRewardType = LevelRewardType::Interior;
  sink.roomType = RoomType::SinkRoom;
  sink.interiorItem.name = "sink_mirror";
  sink.interiorComponent.id = 2;
  Map().levelupRewardController->OpenRewardItem(sink);
  game->Frames(2);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::SinkRoom);
  EXPECT_TRUE(Switcher().sinkRoom->ActiveSelf());
  EXPECT_TRUE(CanvasesController::IsOn(Canvases().sinkRoomSettingsCanvas));
  EXPECT_EQ(opened, (std::vector<std::string>{opened[0], "shop 3", "SinkRoom sink_mirror 2"}));
  RewardTargets::selectCastomisationById = {};
  RewardTargets::openShopById = {};
  RewardTargets::selectItemFromLevelup = {};
}

TEST_F(MapTest, FromLevelOneToSixtyEachLevelPaysOnceAndTheIconLandsOnItsItem) {
  Open("\"petLevel\": 1, \"goldCount\": 0");  // the start grant: 2000 gold and level 2
  game->Wait(kToReward);
  game->Tap("Hooray");
  // The popup's and the jump's waits are the scene's tuning: shorter here, for sixty levels.
  Map().lvlUpPopupWait = 1;
  Map().petJumpDelay = 0.2f;
  constexpr double toReward = 1 + 0.2 + 1 + 0.2 + 0.2;
  int expected = 2000 + economy::LevelGold(2);
  for (int level = 3; level <= 60; ++level) {
    LevelUp();
    expected += economy::LevelGold(level);
    ASSERT_EQ(Record().PlayerGold(), expected) << level;
    game->Wait(toReward);
    if (level == 21 || level == 46) {
      ASSERT_TRUE(BirthdayShown()) << level;
      game->Until("BirthdayContinue", 10);
      game->Wait(0.5);
      game->Tap("BirthdayContinue");
      game->Wait(0.5);
      ASSERT_FALSE(BirthdayShown()) << level;
      Switcher().ActiveMap(true);
      game->Wait(0.3);
    } else {
      ASSERT_TRUE(RewardShown()) << level;
      game->ExpectText("LevelRewardPopup/Panel/Content/Star/Level", std::to_string(level));
      game->Tap("Hooray");
      game->Frames(2);
    }
    const std::string item = "Level" + std::to_string(level);
    const engine::Vec2 icon = game->PointOf("PetIcon"), at = game->PointOf(item);
    ASSERT_NEAR(icon.x, at.x, 1) << level;
    ASSERT_NEAR(icon.y - at.y, 120, 2) << level;
    // In view: on the screen and above the bottom panel (logical pixels).
    EXPECT_TRUE(game->Shown("PetIcon")) << level;
    EXPECT_GT(icon.y, 460) << level;
    EXPECT_LT(icon.y, 1920) << level;
    EXPECT_FALSE(game->Find(item + "/Stone/DarkMask")->ActiveSelf()) << level;
  }
  EXPECT_EQ(Record().PetLevel(), 60);
  EXPECT_EQ(Record().PlayerGold(), expected);
}

}  // namespace

namespace {

TEST_F(MapTest, TheVideoBonusPaysByItsKindWhenCalledDirectly) {
  struct Case {
    LevelupRewardUI::RewardType type;
    int gold;
    std::string shown;
    int potions;
  } cases[] = {{LevelupRewardUI::RewardType::DoubleCoins, 100 + 150, "300", 0},
               {LevelupRewardUI::RewardType::TripleCoins, 100 + 300, "450", 0},
               {LevelupRewardUI::RewardType::SleepPotion, 100, "150", 1}};
  for (const Case& c : cases) {
    Open("\"petLevel\": 9, \"goldCount\": 100");
    LevelupRewardUI& popup = *Map().levelupRewardController;
    popup.rewardType = c.type;
    popup.NewLevel(*Map().RewardOf(10));  // shows 150 and credits nothing
    popup.VideoComplete();
    EXPECT_EQ(Record().PlayerGold(), c.gold);
    EXPECT_EQ(popup.moneyRewardTxt->GetText(), c.shown);
    EXPECT_EQ(std::max(0, Record().GetPotionCount(PotionType::Energy)), c.potions);
    popup.VideoClose();
    EXPECT_EQ(Record().PlayerGold(), c.gold);
  }
  // A record of no known kind names no thing.
  LevelRevardInfo odd;
  odd.levelRewardType = static_cast<LevelRewardType>(7);
  engine::Log::Allow("No levelRewardType");
  EXPECT_EQ(odd.GetLocalisedItemName(), "Nan");
}

}  // namespace
