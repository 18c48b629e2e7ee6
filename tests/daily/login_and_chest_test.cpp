// The login reward's streak, its popup and the start step behind it, the chest, and what a kill keeps.
#include "tests/daily/daily_fixture.h"

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * DateBinary::kTicksPerSecond;

TEST_F(DailyTest, TheLoginRewardFollowsAFiveDayStreakAndPaysOnceADay) {
  OpenAt(LocalTime(2030, 3, 12, 9), "\"goldCount\": 0");
  struct Step {
    double daysAway;
    int day, gold, crystals;
  } steps[] = {{0, 1, 100, 0},
               {1, 2, 150, 0},
               {1, 3, 200, 0},
               {1, 4, 300, 0},
               {1, 5, 0, 10},
               {1, 1, 100, 0},
               {1, 2, 150, 0},
               {2, 1, 100, 0},
               // a start late the next evening (13:00 + 1.4 days) is still the next day
               {1.4, 2, 150, 0}};
  int gold = 0, crystals = 0;  // before the day's start
  for (const Step& s : steps) {
    if (s.daysAway > 0) Restart(s.daysAway * 24 * 60);
    ASSERT_TRUE(Open("DailyRewardPopup")) << s.day;
    EXPECT_EQ(Record().DaysInRow(), s.day);
    EXPECT_EQ(game->TextOf("DailyRewardPopup/Panel/Content/Day"), "Day " + std::to_string(s.day));
    EXPECT_EQ(game->TextOf("DailyRewardPopup/Panel/Content/Amount"), "+" + std::to_string(s.gold + s.crystals));
    // The pet's day starts only once the popup is closed.
    EXPECT_FALSE(Controller<StartPopupChecker>().startPopupUse);
    game->Tap("RewardTake");
    game->Wait(0.4);
    EXPECT_TRUE(Controller<StartPopupChecker>().startPopupUse);
    EXPECT_EQ(Record().PlayerGold() - gold, s.gold) << s.day;
    EXPECT_EQ(Record().PlayerCristals() - crystals, s.crystals) << s.day;
    CloseStartPopups();
    // A second start on the same day pays nothing and shows no reward (the reminder may come).
    Restart(30);
    EXPECT_FALSE(Open("DailyRewardPopup"));
    CloseStartPopups();
    EXPECT_TRUE(Controller<StartPopupChecker>().startPopupUse);
    gold = Record().PlayerGold(), crystals = Record().PlayerCristals();
  }
}

TEST_F(DailyTest, AReplayedTutorialsClearedFlagPaysTodaysRewardNotAgain) {
  // The tutorial's new-day step cleared the flag, but the reward's date is today.
  const std::int64_t today = DateBinary::ToBinary(DateBinary::Local(LocalTime(2030, 3, 12, 9)).Date());
  OpenAt(LocalTime(2030, 3, 12, 9), std::string(kTodaysPopupsSeen) +
                                        ", \"goldCount\": 40, \"daysInRow\": 3, \"isDailyRewardShow\": false, "
                                        "\"dailyRewardReceived\": " +
                                        std::to_string(today));
  EXPECT_FALSE(Open("DailyRewardPopup"));
  EXPECT_EQ(Record().PlayerGold(), 40);
  EXPECT_EQ(Record().DaysInRow(), 3);
  EXPECT_TRUE(Record().IsDailyRewardShow());
  EXPECT_TRUE(Controller<StartPopupChecker>().startPopupUse);
}

TEST_F(DailyTest, AKilledLoginRewardIsKeptWithItsDateOrLostWithIt) {
  // Killed while the popup shows, before any save: neither the gold nor the day reached the disk, and
  // the next start pays the day once.
  OpenAt(LocalTime(2030, 3, 12, 9), "\"goldCount\": 0");
  ASSERT_TRUE(Open("DailyRewardPopup"));
  Kill(1);
  EXPECT_TRUE(Open("DailyRewardPopup"));
  EXPECT_EQ(Record().PlayerGold(), 100);
  // Focus lost (a save) while it shows, then killed: both are kept and nothing is paid again.
  game->Focus(false);
  Kill(1);
  EXPECT_FALSE(Open("DailyRewardPopup"));
  EXPECT_EQ(Record().PlayerGold(), 100);
  EXPECT_EQ(Saved().goldCount, 100);
}

TEST_F(DailyTest, TheChestPaysOneOfItsRewardsOnceWithItsMarkWhateverMomentTheGameIsKilled) {
  const std::string complete =
      "\"goldCount\": 0, \"currentQuestData\": {\"currentKeysCount\": 3, \"currentMinigameId\": -1, "
      "\"isChestOpen\": false}, " +
      std::string(kTodaysPopupsSeen);
  std::set<std::string> seen;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    OpenAt(HouseMorning(), complete, seed);
    EXPECT_TRUE(Quest().dailyQuestAnim->GetBool("QuestComplete"));
    // Killed before the tap: nothing is paid, and the chest still waits.
    Kill();
    const PlayerData before = Record().playerData();
    int potionsBefore = 0;
    for (const auto& p : before.playerPotions) potionsBefore += p.count;
    game->Tap("ChestButton");
    game->Wait(0.2);
    ASSERT_TRUE(Open("QuestChestReward")) << seed;
    const std::string shown = game->TextOf("QuestChestReward/Panel/Content/Amount");
    const int potions = [&] {
      int n = 0;
      for (const auto& p : Record().PlayerPotions()) n += p.count;
      return n - potionsBefore;
    }();
    const int gold = Record().PlayerGold() - before.goldCount,
              crystals = Record().PlayerCristals() - before.cristalsCount;
    // Exactly one of the eight: some gold, some crystals or one potion.
    EXPECT_EQ((gold > 0) + (crystals > 0) + (potions > 0), 1) << seed;
    EXPECT_EQ(shown, "+" + std::to_string(gold + crystals + potions)) << seed;
    seen.insert(std::to_string(gold) + "/" + std::to_string(crystals) + "/" + std::to_string(potions));
    // Killed at once after: the reward and the open chest are on disk together.
    Kill();
    EXPECT_TRUE(Record().currentQuestData().isChestOpen);
    EXPECT_EQ(Record().PlayerGold(), before.goldCount + gold);
    EXPECT_FALSE(Quest().dailyQuestAnim->GetBool("QuestComplete"));
    // A second press shows the reminder, which says so, and pays nothing.
    game->Tap("ChestButton");
    game->Wait(0.2);
    EXPECT_TRUE(Open("DailyQuestReminder"));
    EXPECT_FALSE(Open("QuestChestReward"));
    EXPECT_EQ(game->TextOf("DailyQuestReminder/Panel/Content/Text"),
              "Today's chest is open. A new quest comes tomorrow!");
    EXPECT_EQ(Record().PlayerGold(), before.goldCount + gold);
  }
  const std::set<std::string> all = {"200/0/0", "300/0/0", "500/0/0", "0/5/0", "0/10/0", "0/0/1"};
  EXPECT_EQ(seen, all);
}

TEST_F(DailyTest, TheReminderComesOnceADayWhenDueAndSaysWhatTheQuestNeeds) {
  // The day's reward was taken in an earlier run; this start's reminder follows the login check.
  const std::int64_t today = DateBinary::ToBinary(DateBinary::Local(LocalTime(2030, 3, 12, 9)).Date());
  const std::string taken = "\"isDailyRewardShow\": true, \"dailyRewardReceived\": " + std::to_string(today) +
                            ", \"nextDayDateBinary\": " + std::to_string(today + DateBinary::kTicksPerDay);
  OpenAt(LocalTime(2030, 3, 12, 9),
         taken + ", \"currentQuestData\": {\"currentKeysCount\": 1, \"currentMinigameId\": 1}");
  ASSERT_TRUE(Open("DailyQuestReminder"));
  EXPECT_EQ(game->TextOf("DailyQuestReminder/Panel/Content/Text"), "Score 50 points in Cross & Circle. Keys: 1/3");
  EXPECT_FALSE(Controller<StartPopupChecker>().startPopupUse);
  game->Tap("ReminderOk");
  game->Wait(0.4);
  EXPECT_TRUE(Controller<StartPopupChecker>().startPopupUse);
  // Not again today, though its wait runs out.
  game->Wait(200);
  EXPECT_FALSE(Open("DailyQuestReminder"));
  // With the setting off, never; a key earned today asks to come back to the house.
  Restart(60 * 24);
  CloseStartPopups();
  Record().CurrentQuestComplete();
  game->Tap("ChestButton");
  game->Wait(0.2);
  EXPECT_EQ(game->TextOf("DailyQuestReminder/Panel/Content/Text"),
            "You got a key! Come back to the house for your next task. 1/3");
  game->Tap("ReminderOk");
  Record().SetDailyQuestNotification(false);
  Record().SetIsDailyQuestShow(false);
  game->Wait(200);
  EXPECT_FALSE(Open("DailyQuestReminder"));
  (void)kTicksPerMinute;
}

TEST_F(DailyTest, TheGiftBoxesJumpHiddenOnTheirTimersAndAWatchedVideoWouldPayCrystals) {
  OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + ", \"cristalsCount\": 0, \"currentLocation\": 0");
  DailyOfferController& offer = Controller<DailyOfferController>();
  RoomSwitcher& rooms = Controller<RoomSwitcher>();
  // A jump 1.5 s after the start in the living room, then one when the room's 10 s have run; the
  // minute's cool-down that follows and an unchanged room make no more.
  game->Wait(1.6);
  EXPECT_EQ(offer.jumps, 1);
  game->Wait(10);
  EXPECT_EQ(offer.jumps, 2);
  game->Wait(70);
  EXPECT_EQ(offer.jumps, 2);
  // The kitchen has no box; back in the living room after the cool-down, a jump at once and one more
  // when its timer has run.
  rooms.SwitchRoom("Kitchen");
  game->Wait(12);
  EXPECT_EQ(offer.jumps, 2);
  rooms.SwitchRoom("Livingroom");
  game->Wait(1.6);
  EXPECT_EQ(offer.jumps, 3);
  game->Wait(10);
  EXPECT_EQ(offer.jumps, 4);
  // A video watched to its end: ten crystals and the prize's popup; a closed one gives nothing.
  offer.VideoClose();
  EXPECT_EQ(Record().PlayerCristals(), 0);
  offer.VideoComplete();
  game->Wait(0.4);
  EXPECT_EQ(Record().PlayerCristals(), 10);
  EXPECT_TRUE(Open("OfferReward"));
  EXPECT_EQ(game->TextOf("OfferReward/Panel/Content/Amount"), "+10");
  game->Tap("OfferTake");
  game->Wait(0.4);
  EXPECT_FALSE(Open("OfferReward"));
}

}  // namespace
