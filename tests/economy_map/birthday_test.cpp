// The birthday in the real house: from the kitchen, its gift, its replay, and leaving it at any moment.
#include "tests/economy_map/map_fixture.h"

namespace {

TEST_F(MapTest, ABirthdayFromTheKitchenShowsItsGiftAndGoesBackToTheKitchen) {
  Open("\"petLevel\": 20, \"petSize\": 0, \"currentLocation\": 1, \"goldCount\": 0");
  LevelUp();
  EXPECT_EQ(Record().PlayerGold(), 1000);
  EXPECT_EQ(Record().PetSize(), PetSizeType::Teenager);
  game->Wait(kToReward);
  ASSERT_TRUE(BirthdayShown());
  EXPECT_FALSE(MapShown());
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Livingroom);
  game->Until("GrowupInfo", 4);
  game->Until("BirthdayContinue", 6);
  game->Until("Confetti", 3);
  // The present takes taps once it has landed, about eight seconds after the cake.
  game->Until("GiftBox", 10);
  game->Wait(1);
  game->Tap("GiftBox");
  game->Wait(0.5);
  ASSERT_TRUE(game->Shown("BirthdayRewardPopup"));
  const LevelUpRewardSO& reward = *Map().RewardOf(21);
  game->ExpectText("BirthdayRewardPopup/Panel/Content/Star/Level", "21");
  game->ExpectText("BirthdayRewardPopup/Panel/Content/RowsBack/Rows/Viewport/Content/Row1/Open/Name",
                   reward.levelRevards[0].GetLocalisedItemName());
  EXPECT_TRUE(reward.levelRevards[0].castinisationItem.isBirthday);
  EXPECT_EQ(Record().PlayerGold(), 1000);
  // Closing the gift replays the celebration.
  game->Tap("BirthdayRewardPopup/Panel/Close");
  game->Wait(3);
  EXPECT_TRUE(game->Shown("GrowupInfo"));
  game->Tap("BirthdayContinue");
  game->Wait(0.5);
  EXPECT_FALSE(BirthdayShown());
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Kitchen);
  EXPECT_FALSE(game->Find("HappyBirthday")->ActiveSelf());
  EXPECT_EQ(Record().PlayerGold(), 1000);
}

TEST_F(MapTest, ClosingTheBirthdayStopsItsSequenceAndTheCakesWaitAndANewStartReplacesTheOld) {
  Open("\"petLevel\": 25");
  // Closed within its first second: nothing shows.
  Switcher().ActiveHappyBirthday(true);
  game->Wait(0.5);
  Switcher().ActiveHappyBirthday(false);
  game->Wait(2);
  EXPECT_FALSE(game->Find("HappyBirthday")->ActiveSelf());
  // A second start drops the first: nothing shows a second after the first.
  Switcher().ActiveHappyBirthday(true);
  game->Wait(0.5);
  Birthday().BirthdayStart();
  game->Wait(0.7);
  EXPECT_FALSE(game->Find("HappyBirthday")->ActiveSelf());
  game->Wait(0.5);
  EXPECT_TRUE(game->Find("HappyBirthday")->ActiveSelf());
  // Closed under the cake: the present never drops afterwards.
  game->Wait(7);
  EXPECT_TRUE(game->Find("HappyBirthday/Confetti")->ActiveSelf());
  game->Key("Escape");  // leaves as Continue does
  game->Wait(0.5);
  EXPECT_FALSE(BirthdayShown());
  game->Wait(10);
  EXPECT_FALSE(game->Find("GiftBox")->ActiveSelf());
  EXPECT_FALSE(game->Find("HappyBirthday")->ActiveSelf());
  EXPECT_FALSE(Birthday().BoxLanded());
}

// The note of the grow-up leaves the growing pet in sight, horn and all, on a tablet's screen and a tall
// phone's, at both birthdays.
TEST_F(MapTest, TheGrowUpNoteCoversNoPartOfThePet) {
  const struct {
    int level;
    const char* model;
  } birthdays[] = {{20, "PetTeenager"}, {45, "PetAdult"}};
  for (engine::Vec2i size : {engine::Vec2i{540, 960}, engine::Vec2i{540, 1200}})
    for (const auto& b : birthdays) {
      screenSize = size;
      Open("\"petLevel\": " + std::to_string(b.level) + ", \"currentLocation\": 1");
      LevelUp();
      game->Wait(kToReward);
      game->Until("GrowupInfo", 4);
      // Through the note's four seconds, while the pet plays its grow-up.
      for (int i = 0; i < 8 && game->Shown("GrowupInfo"); ++i) {
        EXPECT_TRUE(Apart("GrowupInfo", b.model)) << b.model << " at " << size.y << ", " << i * 0.5 << " s";
        game->Wait(0.5);
      }
    }
}

}  // namespace
