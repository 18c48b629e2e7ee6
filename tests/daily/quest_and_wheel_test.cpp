// The quest's games and its renewal at midnight, the wheel's weights and pointer, and the year picker.
#include <map>

#include "core/shell/minigames_controller.h"
#include "economy/daily/date_panel_ui.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "tests/daily/daily_fixture.h"

namespace {

// Builds a JSON fragment without outer braces, to be joined to other save fields with ", ". The
// chest is closed, and a game of -1 means that no game is named.
std::string QuestAt(int keys, int game) {
  return "\"currentQuestData\": {\"currentKeysCount\": " + std::to_string(keys) +
         ", \"currentMinigameId\": " + std::to_string(game) + ", \"isChestOpen\": false}";
}

TEST_F(DailyTest, TheQuestNamesOnlyAGameThatCanEarnAKeyAndNeverOneOfTodaysTwo) {
  // Odd seeds start on game 6 and even ones on game 8, so both of the games without a key are
  // tried with six draws each.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // A saved quest on a game that earns no key gets a new draw.
    OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", " + QuestAt(0, seed % 2 ? 6 : 8), seed);
    // A copy: the quest and its list go with the scene at each restart.
    const std::vector<MiniGameSO> games = Quest().miniGamesData;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(games.empty());
    for (const MiniGameSO& g : games) EXPECT_GT(g.keyScore, 0) << g.gameName;
    int named = Record().currentQuestData().currentMinigameId;
    EXPECT_NE(named, 6);
    EXPECT_NE(named, 8);
    ASSERT_TRUE(FindMiniGame(games, named));
    // Two keys: the next house starts name neither of their games.
    for (int key = 0; key < 2; ++key) {
      // Earning a key only clears the named game to -1; the next one is drawn when the house
      // starts, which is why a restart follows each key. After the second key both entries of
      // today's list are filled, and the draw must avoid them both.
      Record().CurrentQuestComplete();
      EXPECT_EQ(Record().currentQuestData().currentMinigameId, -1);
      Restart(5);
      named = Record().currentQuestData().currentMinigameId;
      EXPECT_NE(named, Record().TodayQuestsId()[0]) << seed;
      EXPECT_NE(named, Record().TodayQuestsId()[1]) << seed;
      ASSERT_TRUE(FindMiniGame(games, named));
    }
  }
}

TEST_F(DailyTest, AQuitAfterAnUnnoticedMidnightStartsTodaysQuestNotYesterdays) {
  // In the house: the countdown has not looked yet when the game quits just after midnight.
  OpenAt(LocalTime(2030, 3, 12, 23, 59, 30), std::string(kTodaysPopupsSeen) + ", " + QuestAt(2, 1));
  // One minute on from 23:59:30 is 00:00:30. The single second that follows is too short for the
  // countdown, which looks about once a minute, so the quit itself has to notice the new day.
  game->Clock(1);
  game->Wait(1);
  game->Quit();
  // Read from the file, not from memory: the two old keys must be gone before the next start has a
  // chance to repair the record.
  EXPECT_EQ(Saved().currentQuestData.currentKeysCount, 0);
  EXPECT_GE(Saved().currentQuestData.currentMinigameId, 0);
  EXPECT_EQ(Saved().todayQuestsId, (std::array<int, 2>{-1, -1}));
  game->Start("MainMenuScene");
  game->Wait(0.2);
  EXPECT_EQ(Record().currentQuestData().currentKeysCount, 0);
}

TEST_F(DailyTest, AMiniGameSavedAfterMidnightLeavesNoStaleQuest) {
  OpenAt(LocalTime(2030, 3, 12, 23, 59), std::string(kTodaysPopupsSeen) + ", " + QuestAt(2, 1));
  // Filled by hand so that the -1, -1 expected below can only come from the reset at midnight.
  Record().SetTodayQuestsId({2, 3});
  game->Quit();
  // The clock moves while no scene runs, from 23:59 to 00:01, so nothing in the house can renew
  // the quest first.
  engine::WallClock::Advance(std::chrono::minutes(2));
  // The game of the quest starts after midnight and is left with a save.
  game->Start("TicTacToe");
  game->Wait(0.5);
  game->Quit();
  // Outside the house the stale quest is only set back to its default. Naming a game is left to
  // the next house start, checked at the end; a quit in the house, as in the test before, names
  // one at once.
  EXPECT_EQ(Saved().currentQuestData, DailyQuest());
  EXPECT_EQ(Saved().todayQuestsId, (std::array<int, 2>{-1, -1}));
  game->Start("MainMenuScene");
  game->Wait(0.2);
  CloseStartPopups();
  EXPECT_EQ(Record().currentQuestData().currentKeysCount, 0);
  EXPECT_GE(Record().currentQuestData().currentMinigameId, 0);
}

TEST_F(DailyTest, AQuestRenewedInPlayStopsTheChestAndMovesTheKeyBadge) {
  OpenAt(LocalTime(2030, 3, 12, 23, 59), std::string(kTodaysPopupsSeen) + ", " + QuestAt(3, -1));
  EXPECT_TRUE(Quest().dailyQuestAnim->GetBool("QuestComplete"));
  int renewals = 0;
  // Connected after the house has opened, so only renewals during play are counted. The signal is
  // static and the handler refers to a local counter, so it must be disconnected before this test
  // returns.
  const engine::Connection c = DailyQuestController::DailyQuestUpdateCullback.Connect([&renewals] { ++renewals; });
  // The clock passes midnight to 00:01, and 61 s of play then cover at least one look of the
  // once-a-minute countdown. Exactly one renewal is expected, however many frames run after it.
  game->Clock(2);
  game->Wait(61);
  DailyQuestController::DailyQuestUpdateCullback.Disconnect(c);
  EXPECT_EQ(renewals, 1);
  EXPECT_FALSE(Quest().dailyQuestAnim->GetBool("QuestComplete"));
  const int named = Record().currentQuestData().currentMinigameId;
  ASSERT_GE(named, 0);
  EXPECT_EQ(Record().currentQuestData().currentKeysCount, 0);
  // About a day is left, and the list's key is on the new game only.
  EXPECT_EQ(Quest().TimerText().substr(0, 3), "23h");
  // Compares every item in both directions: the badge must appear on the named game and also leave
  // all the others.
  for (auto& item : Controller<MiniGamesController>().minigameItemUIs)
    EXPECT_EQ(item->key->ActiveSelf(), item->gameData.id == named) << item->gameData.gameName;
}

TEST_F(DailyTest, TheQuestPanelSaysWhatTheQuestNeedsInEachStateAndItsButtonsDoIt) {
  // A key earned names no game until the house starts again: that state is made in the house.
  struct Case {
    int keys, game;
    bool chestOpen, earnHere;
    const char* task;
    bool play, open;
  };
  // The second row starts like the first, but earns its key after the house has opened: keys go
  // from 1 to 2 and no game is named, a state that a house start would replace with a new draw.
  const Case cases[] = {
      {1, 2, false, false, "Score 300 points in Paint the Land", true, false},
      {1, 2, false, true, "You got a key! Come back to the house for your next task.", false, false},
      {3, -1, false, false, "Quest complete! Open the chest.", false, true},
      {3, -1, true, false, "Today's chest is open. A new quest comes tomorrow!", false, false},
  };
  for (const Case& c : cases) {
    OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"daysInRow\": 3, \"goldCount\": 0, " +
                               "\"currentQuestData\": {\"currentKeysCount\": " + std::to_string(c.keys) +
                               ", \"currentMinigameId\": " + std::to_string(c.game) + ", \"isChestOpen\": " +
                               (c.chestOpen ? "true" : "false") + "}, \"todayQuestsId\": [1, 3]");
    if (c.earnHere) Record().CurrentQuestComplete();
    // Read after the possible key above, so the second row expects "2/3" and not the "1/3" its
    // save would suggest.
    const int keys = Record().currentQuestData().currentKeysCount;
    game->Tap("Level/Badge");
    game->Wait(0.5);
    game->Tap("MapCanvas/BotElem/Slide/Panel/Buttons/DailyQuest");
    game->Wait(0.5);
    EXPECT_EQ(game->TextOf("DailyQuestPanel/Panel/Content/GameBack/Task"), c.task) << keys;
    EXPECT_EQ(game->TextOf("DailyQuestPanel/Panel/Content/Keys"), std::to_string(keys) + "/3");
    // The save has a streak of 3, so days 1 to 3 carry the mark and days 4 and 5 do not.
    for (int day = 1; day <= 5; ++day)
      EXPECT_EQ(game->Shown("DailyQuestPanel/Panel/Content/Day" + std::to_string(day) + "/Reached"), day <= 3);
    EXPECT_EQ(game->Shown("QuestPlay"), c.play);
    EXPECT_EQ(game->Shown("QuestOpenChest"), c.open);
  }
  // The last open chest's button pays once, and play closes the map for the named game.
  OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"goldCount\": 0, " + QuestAt(3, -1));
  game->Tap("Level/Badge");
  game->Wait(0.5);
  game->Tap("MapCanvas/BotElem/Slide/Panel/Buttons/DailyQuest");
  game->Wait(0.5);
  game->Tap("QuestOpenChest");
  game->Wait(0.5);
  EXPECT_TRUE(Open("QuestChestReward"));
  EXPECT_TRUE(Record().currentQuestData().isChestOpen);
  game->Tap("ChestTake");
  game->Wait(0.5);
  // The button has to go once the chest is open, or the panel would still offer a reward already
  // paid.
  EXPECT_FALSE(game->Shown("QuestOpenChest"));
  OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"sleepCurrent\": 80, " + QuestAt(0, 7));
  game->Tap("Level/Badge");
  game->Wait(0.5);
  game->Tap("MapCanvas/BotElem/Slide/Panel/Buttons/DailyQuest");
  game->Wait(0.5);
  game->Tap("QuestPlay");
  // Leaves time for the map to close and the scene to change before its name is read.
  game->Wait(3);
  EXPECT_EQ(game->SceneName(), "TapTheColor");
}

TEST(RouletteTest, TheWheelFollowsItsWeightsOverManySeeds) {
  std::vector<RouletteController::RouletteFinalSlot> slots;
  // Only the reward type and the chance are taken over; the other fields get fillers, since the
  // draw is judged by its weights alone.
  for (const auto& s : RouletteController::DefaultSlots({}))
    slots.push_back({s.rewardType, s.dropChance, 0, "", {}, ""});
  std::map<int, int> wins;
  const int draws = 20000;
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    for (int i = 0; i < draws / 10; ++i) ++wins[RouletteController::ChooseWinner(slots)];
  }
  const float weights[] = {25, 15, 10, 15, 13, 15, 5, 2};
  // The eight weights add up to 100, so weight / 100 is the expected share. For the largest, 0.25,
  // the standard deviation over 20000 draws is about 0.003, which makes 0.012 a margin of some
  // four deviations.
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(wins[i] / static_cast<double>(draws), weights[i] / 100.0, 0.012) << i;
  // Weights 1, 1, 2 and a zero: the third takes half, the zero never wins; all zero: the first.
  std::vector<RouletteController::RouletteFinalSlot> few(4);
  few[0].dropChance = 1, few[1].dropChance = 1, few[2].dropChance = 2, few[3].dropChance = 0;
  std::map<int, int> small;
  // The weights add up to 4, so index 2 should win 2 / 4 of the draws. These continue the sequence
  // of the last seed above, so the outcome is the same on each run.
  for (int i = 0; i < 8000; ++i) ++small[RouletteController::ChooseWinner(few)];
  EXPECT_NEAR(small[2] / 8000.0, 0.5, 0.02);
  EXPECT_EQ(small[3], 0);
  for (auto& s : few) s.dropChance = 0;
  // The draw with all weights at zero is expected to log this message. The allowance is cleared
  // right after, so that it cannot cover the same message in a later test.
  engine::Log::Allow("Шансы не выставлены");
  EXPECT_EQ(RouletteController::ChooseWinner(few), 0);
  engine::Log::ClearAllowed();
}

TEST_F(DailyTest, ASpinPaysWhatStopsUnderThePointerAndLocksTheWheelForThreeHours) {
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"goldCount\": 0", seed);
    ASSERT_TRUE(game->Shown("RouletteButton"));
    game->Tap("RouletteButton");
    game->Wait(0.3);
    // A copy taken before the spin; a reference would change along with the record and make each
    // difference below zero.
    const PlayerData before = Record().playerData();
    game->Tap("Spin");
    EXPECT_TRUE(Wheel().Spinning());
    // Checked while the wheel still turns: the lock is set by the tap, not by the stop. Both times
    // are compared as UTC ticks, with two seconds of leeway around three hours.
    const std::int64_t lock = DateBinary::ToUtcTicks(Record().RouletteAwailableDateBinary());
    EXPECT_NEAR(static_cast<double>(lock - DateBinary::UtcTicks(engine::WallClock::Now())),
                3.0 * 3600 * DateBinary::kTicksPerSecond, 2.0 * DateBinary::kTicksPerSecond);
    // The limit of 1800 frames makes a wheel that never stops fail the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 60 * 30 && Wheel().Spinning(); ++i) game->Frames(1);
    ASSERT_FALSE(Wheel().Spinning()) << seed;
    const int w = Wheel().WinnerIndex();
    // The winner's segment stands straight up, under the pointer.
    const engine::Vec2 icon = game->PointOf("Segment" + std::to_string(w) + "/Icon");
    const engine::Vec2 hub = game->PointOf("WheelHolder/Hub");
    // The icon must be well above the hub and at most 12 units to its side, so the prize paid is
    // also the one the player sees under the pointer.
    EXPECT_GT(icon.y, hub.y + 100) << seed;
    EXPECT_NEAR(icon.x, hub.x, 12) << seed;
    EXPECT_GT(game->Find("PointerPivot")->Get<StopperAnim>()->clicks, 10);
    const auto& won = Wheel().RewardItem();
    using T = RouletteItemSO::RouletteItemType;
    PlayerData& after = Record().playerData();
    switch (won.itemType) {
      case T::Gold:
        EXPECT_EQ(after.goldCount - before.goldCount, won.count);
        break;
      case T::Cristal:
        EXPECT_EQ(after.cristalsCount - before.cristalsCount, won.count);
        break;
      case T::RandomFood:
        // The food may already be in the save, so the expected count is the old one, or 0 when
        // there was no entry, plus one.
        EXPECT_EQ(
            Record().GetFoodCount(won.foodName), 1 + [&] {
              for (const auto& f : before.playerFoods)
                if (f.fName == won.foodName) return f.count;
              return 0;
            }());
        break;
      default:
        // This counts entries and not potions, so it relies on the won potion having no entry
        // before the spin.
        EXPECT_EQ(after.playerPotions.size() - before.playerPotions.size(), 1u);
    }
    // The prize is already on disk while its popup is still open, so leaving the game there does
    // not lose it.
    EXPECT_EQ(Saved().goldCount, after.goldCount);
    game->ExpectText("RoulettePrize/Amount", std::to_string(won.count));
    // One spin an opening; a rewarded video, called directly, would give another.
    EXPECT_FALSE(game->Shown("Spin"));
    Wheel().VideoClose();
    EXPECT_FALSE(game->Shown("Spin"));
    Wheel().VideoComplete();
    EXPECT_TRUE(game->Shown("Spin"));
    game->Tap("RouletteContinue");
    game->Tap("RouletteExit");
    game->Wait(0.3);
    EXPECT_FALSE(game->Shown("RouletteButton"));
    // Three hours on, it may turn again.
    game->Clock(181);
    game->Tap("KitchenButton");
    game->Wait(0.5);
    EXPECT_TRUE(game->Shown("RouletteButton"));
  }
}

TEST_F(DailyTest, QuittingDuringASpinKeepsTheLockAndPaysNothing) {
  OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"goldCount\": 0");
  game->Tap("RouletteButton");
  game->Wait(0.3);
  game->Tap("Spin");
  game->Wait(1);
  game->Quit();
  // The lock is stored when the spin begins and the prize only when it ends, so a quit after one
  // second keeps the first and never reaches the second. Nobody can quit to escape a poor result
  // and spin again.
  EXPECT_EQ(Saved().goldCount, 0);
  EXPECT_EQ(Saved().playerFoods, std::vector<PlayerFoodParam>{});
  game->Start("MainMenuScene");
  game->Wait(0.2);
  EXPECT_FALSE(game->Shown("RouletteButton"));
}

TEST_F(DailyTest, TheYearPickerWrapsBothWaysAndConfirmsOnlyAChosenYear) {
  OpenAt(HouseMorning(), kTodaysPopupsSeen);
  namespace ui = engine::ui;
  engine::GameObject& canvas = ui::MakeCanvas("PickerCanvas", 90).Object();
  engine::GameObject& panel = canvas.AddChild("Picker");
  std::array<ui::Text*, 5> texts{};
  const char* names[] = {"Back", "Top", "Mid", "Bot", "Incoming"};
  // Places from right to left: the next year stands at 250, the chosen one at 0 and the one before
  // at -250. A slide to the left therefore brings the next year to the centre.
  const float xs[] = {400, 250, 0, -250, 250};
  for (int i = 0; i < 5; ++i) {
    texts[i] = &ui::MakeText(panel, names[i], "");
    texts[i]->Rect().SetAnchor({0.5f, 0.5f}, {200, 100}, {xs[i], 0});
  }
  int confirmed = 0;
  ui::Button& ok = ui::MakeButton(panel, "OK", "", [&confirmed] { ++confirmed; });
  ui::Button& left = ui::MakeButton(panel, "<", "", [] {});
  auto& picker = panel.Add<DatePanelUI>();
  auto& pulse = left.Object().Add<ArrowPulse>();
  // All references are set before the first frames run, in which the picker fills its texts.
  picker.backDateTxt = *texts[0], picker.topDateTxt = *texts[1], picker.midDateTxt = *texts[2];
  picker.botDateTxt = *texts[3], picker.backBotDateText = *texts[4];
  picker.okButton = ok, picker.toLeftBtn = left;
  picker.buttonsAnimators.emplace_back(pulse);
  game->Frames(2);
  // Made: the confirm handlers run once; the centre is empty.
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(texts[2]->GetText(), "");
  EXPECT_EQ(texts[1]->GetText(), "2007");
  // Confirming before a year is chosen only makes the arrows pulse for 1.5 s.
  picker.CheckYear();
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(pulse.Pulsing());
  game->Wait(1.6);
  EXPECT_FALSE(pulse.Pulsing());
  // The first slide to the left centres 2007; taps during a slide do nothing; it takes a second.
  picker.Swap(true);
  // Were this second call queued or counted, the picker would end on 2008 and not on 2007.
  picker.Swap(true);
  game->Wait(0.5);
  EXPECT_TRUE(picker.Sliding());
  EXPECT_FALSE(left.interactable);
  game->Wait(0.6);
  EXPECT_EQ(picker.currentAge, 2007);
  EXPECT_EQ(texts[2]->GetText(), "2007");
  // From 2019 on to 1950, and back past it to 2019.
  picker.currentAge = 2019;
  picker.Swap(true);
  game->Wait(1.1);
  EXPECT_EQ(picker.currentAge, 1950);
  EXPECT_EQ(texts[1]->GetText(), "1951");
  EXPECT_EQ(texts[3]->GetText(), "2019");
  picker.Swap(false);
  game->Wait(1.1);
  EXPECT_EQ(picker.currentAge, 2019);
  EXPECT_EQ(texts[1]->GetText(), "1950");
  // The outer text holds the year two steps ahead, which wraps as well: 2019, then 1950, then
  // 1951.
  EXPECT_EQ(texts[0]->GetText(), "1951");
  picker.CheckYear();
  EXPECT_EQ(confirmed, 2);
}

}  // namespace
