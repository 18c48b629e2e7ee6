// Needs, levels, sickness, time away and inventories, on worked examples.
#include <gtest/gtest.h>

#include "core/data/date_binary.h"
#include "engine/scene/log.h"
#include "record_fixture.h"

namespace {

using M = PlayerDataManager;

TEST_F(RecordFixture, SettersClampRoundHalfToEvenAndRaiseOnEveryWrite) {
  auto& m = StartManager();
  int raised = 0;
  struct Listener : engine::Alive {
  } owner;
  M::HungryChangeCullback.Connect(&owner, [&] { ++raised; });
  struct Case {
    // 12.125 lies exactly between two hundredths and goes to the even one, 12.12, where rounding
    // half up would give 12.13. 12.135 goes to 12.14 under either rule, so the first of the two is
    // what tells them apart.
    float in, stored;
  } cases[] = {{150, 100}, {12.125f, 12.12f}, {-3, 0}, {12.135f, 12.14f}};
  for (const Case& c : cases) {
    m.SetHungryCurrent(c.in);
    EXPECT_FLOAT_EQ(m.HungryCurrent(), c.stored) << c.in;
  }
  // Writing the value already stored raises the event too: four cases and this write make five.
  m.SetHungryCurrent(m.HungryCurrent());
  EXPECT_EQ(raised, 5);
  // The two entertainment figures share 100 points, so a music maximum of 20 leaves 80 for the
  // mini-games and 95 is cut to that.
  m.MusicEntertainmentMax = 20;
  m.SetMinigameEntertainmentCurrent(95);
  EXPECT_FLOAT_EQ(m.MinigameEntertainmentCurrent(), 80);
  m.SetMinigameEntertainmentCurrent(35);
  EXPECT_FALSE(m.IsSad());
  m.SetMinigameEntertainmentCurrent(35.01f);
  EXPECT_TRUE(m.IsSad());
}

TEST_F(RecordFixture, OneLevelPerCheckWithTheRequirementsOfTheTable) {
  auto& m = StartManager();
  std::vector<int> levels;
  struct Listener : engine::Alive {
  } owner;
  M::PetLevelupCullback.Connect(&owner, [&](int l) { levels.push_back(l); });
  // Enough for a level with 100 to spare. The next level needs 115, so the second check changes
  // nothing and raises no event.
  m.SetPetExperienceCurrent(250);
  m.CheckLevel();
  EXPECT_EQ(m.PetLevel(), 2);
  EXPECT_FLOAT_EQ(m.PetExperienceCurrent(), 100);
  EXPECT_FLOAT_EQ(m.PetExperienceeMax(), 115);
  m.CheckLevel();
  EXPECT_EQ(m.PetLevel(), 2);
  // Each requirement is the one before times 1.15, rounded to a whole number: 115 gives 132.25 and
  // so 132, then 151.8 gives 152 and 174.8 gives 175.
  float expected[] = {132, 152, 175};
  for (float e : expected) {
    m.SetPetExperienceCurrent(m.PetExperienceeMax());
    m.CheckLevel();
    EXPECT_FLOAT_EQ(m.PetExperienceeMax(), e);
  }
  EXPECT_EQ(levels, (std::vector<int>{2, 3, 4, 5}));
}

TEST_F(RecordFixture, SizesGrowAtTwentyOneAndFortySixAndTheCapHoldsNoExperience) {
  auto& m = StartManager();
  struct Case {
    int from;
    PetSizeType size;
  } cases[] = {{20, PetSizeType::Teenager}, {45, PetSizeType::Adult}};
  for (const Case& c : cases) {
    // Set directly to skip the climb. With the experience put at exactly the requirement, one
    // check lifts the level by one, from 20 to 21 and from 45 to 46.
    m.playerData().petLevel = c.from;
    m.SetPetExperienceCurrent(m.PetExperienceeMax());
    m.CheckLevel();
    EXPECT_EQ(m.PetSize(), c.size);
  }
  m.playerData().petLevel = 59;
  m.SetPetExperienceeMax(1000);
  // 500 more than the requirement. Below the cap a surplus is carried over, but on reaching 60 it
  // is dropped, and later writes such as the 30 below leave 0 as well.
  m.SetPetExperienceCurrent(1500);
  m.CheckLevel();
  EXPECT_EQ(m.PetLevel(), 60);
  EXPECT_EQ(m.PetExperienceCurrent(), 0);
  EXPECT_FLOAT_EQ(m.PetExperienceeMax(), 1050);
  m.SetPetExperienceCurrent(30);
  EXPECT_EQ(m.PetExperienceCurrent(), 0);
}

TEST_F(RecordFixture, SicknessBandsBringTheReasonsSicknessThenTheFirstLacking) {
  auto& m = StartManager();
  // 24 + 1 reaches 25, and food as the reason brings Nausea.
  m.playerData().sicknessCurrent = 24;
  m.AddSickness(1, HealthReduceReason::Food);
  EXPECT_TRUE(m.IsPetSick(SicknessType::Nausea));
  m.playerData() = PlayerData::New(0);
  // 10 + 60 = 70 brings two sicknesses at once: Cold, which belongs to being away, and then
  // Scratch as the first one still lacking.
  m.playerData().sicknessCurrent = 10;
  m.AddSickness(60, HealthReduceReason::BeingAway);
  EXPECT_TRUE(m.IsPetSick(SicknessType::Cold));
  EXPECT_TRUE(m.IsPetSick(SicknessType::Scratch));
  EXPECT_FALSE(m.IsPetSick(SicknessType::Splinter));
  m.playerData() = PlayerData::New(0);
  // 30 + 2 = 32 enters no new band, so the pet stays well although its level is above 25.
  m.playerData().sicknessCurrent = 30;
  m.AddSickness(2, HealthReduceReason::Games);
  EXPECT_FALSE(m.IsPetSick());
  // A cure takes off 25, so 32 becomes 7. Catching Cold adds 25 again and gives 32, and the second
  // call adds nothing.
  m.CureSickness(SicknessType::Cold);  // not had: still lowers the level
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 7);
  m.AddSickness(SicknessType::Cold);
  m.AddSickness(SicknessType::Cold);  // had: the level rises once
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 32);
  EXPECT_TRUE(m.IsPetSick(HealthReduceReason::Games));
  EXPECT_TRUE(m.IsPetSick(HealthReduceReason::Food));
}

TEST_F(RecordFixture, NineHoursAwayInTheDarkGiveTheTablesFigures) {
  StartManager([](M& m) { m.neverSaves = false; }).SaveData();
  {
    auto& m = StartManager();
    m.SetIsLightOn(false);
    m.SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    m.SaveData();
  }
  // 540 minutes at 4.5 minutes a point cost 120 points of food, more than the 70 there were, so
  // the figure stops at 0. Sleep rises instead of falling because the light was left off.
  AdvanceMinutes(9 * 60);
  auto& m = StartManager();
  EXPECT_FLOAT_EQ(m.HungryCurrent(), 0);
  EXPECT_FLOAT_EQ(m.MinigameEntertainmentCurrent(), 0);
  EXPECT_FLOAT_EQ(m.ToiletCurrent(), 0);
  EXPECT_FLOAT_EQ(m.ShowerCurrent(), 0);  // 70 - 90
  EXPECT_FLOAT_EQ(m.SleepCurrent(), 100);
  EXPECT_EQ(m.TeethCleannessParameter(), 21);
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 1.8f);
}

TEST_F(RecordFixture, NinetyMinutesAwayDecayOnceEvenAfterAFocusLossElsewhere) {
  {
    auto& m = StartManager();
    m.SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    m.SaveData();
  }
  AdvanceMinutes(90);
  {
    auto& m = StartManager();                // e.g. the splash or a mini-game: accounts only up to its creation
    EXPECT_FLOAT_EQ(m.HungryCurrent(), 50);  // 70 - 90 / 4.5
    EXPECT_FLOAT_EQ(m.ShowerCurrent(), 55);
    EXPECT_FLOAT_EQ(m.SleepCurrent(), 0);
    // Saving the lowered needs beside the old close time would make the next start take the 90
    // minutes off again, giving 30 and 40 instead of 50 and 55.
    m.OnApplicationFocus(false);  // saves, but not as if the 90 minutes had not been decayed
  }
  auto& m = StartManager();
  EXPECT_FLOAT_EQ(m.HungryCurrent(), 50);
  EXPECT_FLOAT_EQ(m.ShowerCurrent(), 55);
}

TEST_F(RecordFixture, AClockSetBackAWeekChangesNoNeed) {
  {
    auto& m = StartManager();
    m.SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    m.SaveData();
  }
  // The close time now lies a week ahead. Counted as it stands, the negative time away would raise
  // the needs instead of lowering them, so it has to count as none.
  AdvanceMinutes(-7 * 24 * 60);
  auto& m = StartManager();
  EXPECT_FLOAT_EQ(m.HungryCurrent(), 70);
  EXPECT_FLOAT_EQ(m.SleepCurrent(), 70);
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 0);
  EXPECT_FALSE(m.IsPetSick());
}

TEST_F(RecordFixture, TheStartGrantReplacesTheMoneyUntilTheLevelUpIsSaved) {
  {
    auto& m = StartManager();
    m.SetIsCompleteTutorial(true);
    m.SetPlayerGold(7);
    m.SaveData();
  }
  auto& m = StartManager();
  // The grant replaces the saved 7 rather than adding to it, which would give 2007.
  EXPECT_EQ(m.PlayerGold(), 2000);
  EXPECT_EQ(m.PlayerCristals(), 500);
  EXPECT_FLOAT_EQ(m.PetExperienceCurrent(), 100);
  m.CheckLevel();
  EXPECT_EQ(m.PetLevel(), 2);
}

TEST_F(RecordFixture, ANewDayClearsTheDailyFlagsOnce) {
  auto& m = StartManager();
  m.SetIsDailyRewardShow(true);
  m.CheckNewDay();
  EXPECT_TRUE(m.IsDailyRewardShow());
  // One minute past the midnight that ends the fixture's day. The check clears the flag and moves
  // the next change of day on to the 17th.
  SetClock(2030, 1, 16, 0, 1);
  m.CheckNewDay();
  EXPECT_FALSE(m.IsDailyRewardShow());
  EXPECT_EQ(DateBinary::ToLocal(m.NextDayDateBinary()).Day(), 17);
}

TEST_F(RecordFixture, StocksMoveAddedEntriesToTheEndAndRemovalsHarmAsWritten) {
  auto& m = StartManager();
  m.AddFood("Cake", 2);
  m.AddFood("Tea", 1);
  // Adding to a food already in stock takes its entry out of its place and puts the sum, 2 + 3 =
  // 5, at the end, so Tea moves to the front.
  m.AddFood("Cake", 3);
  ASSERT_EQ(m.PlayerFoods().size(), 2u);
  EXPECT_EQ(m.PlayerFoods()[0], (PlayerFoodParam{"Tea", 1}));
  EXPECT_EQ(m.PlayerFoods()[1], (PlayerFoodParam{"Cake", 5}));
  m.RemoveFood("Tea");
  // The last Tea took its entry with it, and a food without an entry counts as -1, not 0. Code
  // that adds up counts has to allow for that.
  EXPECT_EQ(m.GetFoodCount("Tea"), -1);
  EXPECT_EQ(m.TeethCleannessParameter(), 17);
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 1);
  m.RemovePotion(PotionType::Energy);
  EXPECT_FLOAT_EQ(m.SicknessCurrent(), 1);
  EXPECT_EQ(m.GetMinigameHightScore(7), 0);
  EXPECT_EQ(m.playerData().minigamesStat.size(), 1u);
  m.SetMinigameHightScore(7, 50);
  // The setter stores what it is given, even when it is lower than the score before, so comparing
  // is up to the caller.
  m.SetMinigameHightScore(7, 10);
  EXPECT_EQ(m.GetMinigameHightScore(7), 10);
  EXPECT_FALSE(m.IsEnoughMoney(0, MoneyType::Money));
  EXPECT_TRUE(m.IsEnoughMoney(1000000, MoneyType::VideoRevard));
}

TEST_F(RecordFixture, QuestStepsFillTodaysSlotsAndCompleteAtThreeKeys) {
  auto& m = StartManager();
  m.SetNewQuest(4);
  m.CurrentQuestComplete();
  EXPECT_EQ(m.currentQuestData().currentKeysCount, 1);
  EXPECT_EQ(m.currentQuestData().currentMinigameId, -1);
  EXPECT_EQ(m.TodayQuestsId()[0], 4);
  m.ChangeQuestMinigame(2);
  m.CurrentQuestComplete();
  // The third step finds both of today's slots taken by 4 and 2, so 9 is not noted there, but its
  // key still counts and completes the quest.
  m.ChangeQuestMinigame(9);
  m.CurrentQuestComplete();
  EXPECT_EQ(m.TodayQuestsId(), (std::array<int, 2>{4, 2}));
  EXPECT_TRUE(m.currentQuestData().IsComplete());
}

TEST_F(RecordFixture, ActivatingAnItemThatIsNotOwnedClearsTheSlotAndLogs) {
  auto& m = StartManager();
  m.BuyInteriorComponent({1, true, InteriorItemType::Лампа});
  m.BuyInteriorComponent({2, false, InteriorItemType::Лампа});
  engine::Log::Allow("is not found");
  // Number 9 was never bought. The slot ends up at -1 instead of keeping the lamp it had, and an
  // owned lamp can still be chosen afterwards.
  m.SetRoomItemActiveID(InteriorItemType::Лампа, 9);
  engine::Log::ClearAllowed();
  EXPECT_EQ(m.GetRoomItemActiveID(InteriorItemType::Лампа), -1);
  m.SetRoomItemActiveID(InteriorItemType::Лампа, 2);
  EXPECT_EQ(m.GetRoomItemActiveID(InteriorItemType::Лампа), 2);
}

}  // namespace
