// The toilet room: who sits down, how long the business takes and what it earns, the overlays that pause
// it, and the pet never lost to a hidden room.
#include "core/shell/main_menu_controller.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_clips.h"
#include "rooms/toilet_controller.h"
#include "tests/care/care_fixture.h"

namespace {

class Toilet : public CareTest {
 protected:
  ToiletController& Room() const { return Controller<ToiletController>(); }
  bool OnSeat() const { return Switcher().unicorn->Parent() == Room().unicornToiletPos.Get(); }
  bool AtItsPlace() const { return Switcher().unicorn->Parent() == Room().unicornNormalPos.Get(); }
  // Enters the toilet room from the living room with this toilet value.
  void EnterWith(float toilet, const std::string& more = "") {
    Open("\"toiletCurrent\": " + std::to_string(toilet) + more);
    game->Tap("ToiletButton");
    game->Frames(2);
  }
};

TEST_F(Toilet, BelowSixtyFiveThePetSitsAndAtSixtyFiveItDoesNot) {
  for (float value : {64.0f, 65.0f}) {
    EnterWith(value);
    EXPECT_EQ(OnSeat(), value < 65) << value;
    EXPECT_EQ(game->Shown("toilet_stall_door"), value < 65) << value;
    EXPECT_EQ(Controller<MainMenuController>().doToiletStaff, value < 65) << value;
  }
}

// The room restored at start is not announced: the pet stands until it enters the room again. The
// toilet-door setting changes nothing.
TEST_F(Toilet, AGameThatStartsInTheToiletRoomDoesNotSeatThePet) {
  for (bool door : {true, false}) {
    Open(std::string("\"currentLocation\": 2, \"toiletCurrent\": 10, \"toiletDoor\": ") + (door ? "true" : "false"));
    game->Wait(1);
    EXPECT_FALSE(OnSeat());
    EXPECT_EQ(Record().ToiletCurrent(), 10);
    game->Tap("KitchenButton");
    game->Wait(0.3);
    game->Tap("ToiletButton");
    game->Wait(0.3);
    EXPECT_TRUE(OnSeat()) << door;
  }
}

TEST_F(Toilet, FromSixtyToFullTakesFortyStepsAndEarnsAboutFourPoints) {
  EnterWith(60, ", \"petExperienceCurrent\": 0, \"petExperienceeMax\": 300");
  game->Wait(3.8);
  EXPECT_LT(Record().ToiletCurrent(), 100);
  EXPECT_TRUE(OnSeat());
  game->Wait(0.6);
  EXPECT_EQ(Record().ToiletCurrent(), 100);
  EXPECT_NEAR(Record().PetExperienceCurrent(), 4, 1);
  // The flush, then the transition takes the pet off the seat, back where it stands and moving.
  game->Wait(1);
  EXPECT_TRUE(AtItsPlace());
  EXPECT_TRUE(PetIn(RoomType::Toilet));
  EXPECT_FALSE(game->Shown("toilet_stall_door"));
  EXPECT_FALSE(Room().doToiletStaff);
  EXPECT_FALSE(Controller<MainMenuController>().doToiletStaff);
  EXPECT_TRUE(PetAnimationsManager::Instance->isAnimationsActive);
}

// An overlay opened on the seat pauses the count; closing it resumes below 65 and, at 65 or more, ends the
// business as at the full mark instead of leaving the pet on the seat.
TEST_F(Toilet, AnOverlayPausesTheSeatAndClosingItResumesOrEnds) {
  for (float whenClosed : {50.0f, 70.0f}) {
    EnterWith(40);
    Switcher().ActiveMap(true);
    game->Wait(0.5);
    Record().SetToiletCurrent(whenClosed);
    game->Wait(0.5);
    EXPECT_EQ(Record().ToiletCurrent(), whenClosed) << "paused";
    Switcher().ActiveMap(false);
    game->Wait(1.2);
    if (whenClosed < 65) {
      EXPECT_GT(Record().ToiletCurrent(), whenClosed);
      EXPECT_TRUE(OnSeat());
    } else {
      EXPECT_EQ(Record().ToiletCurrent(), whenClosed);
      EXPECT_TRUE(AtItsPlace());
      EXPECT_FALSE(Controller<MainMenuController>().doToiletStaff);
      EXPECT_TRUE(PetAnimationsManager::Instance->isAnimationsActive);
    }
  }
}

// A pet standing in the room whose need fell meanwhile sits down properly when an overlay closes, but
// not while another room (the wardrobe) is shown.
TEST_F(Toilet, AnOverlayClosingBelowSixtyFiveSeatsAStandingPetOnlyInTheToiletRoom) {
  for (bool wardrobe : {false, true}) {
    EnterWith(80);
    ASSERT_FALSE(OnSeat());
    if (wardrobe) Switcher().ActiveWardrobe(true);
    Record().SetToiletCurrent(40);
    Switcher().ActiveMap(true);
    game->Wait(0.2);
    Switcher().ActiveMap(false);
    game->Wait(0.5);
    EXPECT_EQ(OnSeat(), !wardrobe);
    if (wardrobe) EXPECT_TRUE(PetIn(RoomType::Wardrobe));
    EXPECT_EQ(Record().ToiletCurrent() > 40, !wardrobe);
  }
}

TEST_F(Toilet, LeavingDuringTheTransitionKeepsThePetInTheNewRoom) {
  EnterWith(60);
  Record().SetToiletCurrent(99);
  game->Wait(0.15);
  ASSERT_EQ(Record().ToiletCurrent(), 100);
  Switcher().SwitchRoom(std::string("Kitchen"));  // while the screen is covered
  game->Wait(1.5);
  EXPECT_TRUE(PetIn(RoomType::Kitchen));
  EXPECT_TRUE(Switcher().unicorn->ActiveInHierarchy());
}

// A shake makes the seated pet dizzy where it sits; then it sits on, and the business goes on to its end.
TEST_F(Toilet, AShakeOnTheSeatLeavesThePetSeated) {
  EnterWith(40);
  game->Wait(1);
  ASSERT_TRUE(OnSeat());
  const engine::Animator& pet = *PetAnimationsManager::Instance->currentAnimator;
  game->Shake();
  game->Frames(2);
  EXPECT_EQ(pet.NextStateName().empty() ? pet.CurrentStateName() : pet.NextStateName(), "DEZZINESS");
  game->Wait(3);
  EXPECT_TRUE(OnSeat());
  EXPECT_EQ(pet.CurrentStateName(), pet::kIdleState);
  EXPECT_FALSE(PetAnimationsManager::Instance->isAnimationsActive);  // it does not wander off the seat
  game->Wait(8);
  EXPECT_FLOAT_EQ(Record().ToiletCurrent(), 100);
  EXPECT_TRUE(AtItsPlace());
}

// A level-up on the seat opens the level panel; closing it goes on below 65 and ends the business above.
TEST_F(Toilet, ALevelUpOnTheSeatPausesAndItsCloseDecides) {
  for (float start : {50.0f, 60.0f}) {
    EnterWith(start, ", \"petExperienceCurrent\": 299, \"petExperienceeMax\": 300");
    game->Wait(1.1);
    ASSERT_EQ(Record().PetLevel(), 4) << start;
    const float atLevelUp = Record().ToiletCurrent();
    game->Wait(0.5);
    EXPECT_EQ(Record().ToiletCurrent(), atLevelUp) << "paused";
    Switcher().ActiveMap(false);
    game->Wait(1);
    EXPECT_EQ(OnSeat(), atLevelUp < 65) << start;
    EXPECT_EQ(Record().ToiletCurrent() > atLevelUp, atLevelUp < 65) << start;
  }
}

// The ways into the care rooms and their hints stay clear of the HUD's side column, on a tablet's screen
// and on a tall phone's.
TEST_F(Toilet, TheWaysInAndTheirHintsLieClearOfTheHudsSideButtons) {
  struct Case {
    const char* record;
    const char* hint;  // the one that pulses for it
  } cases[] = {{"\"showerCurrent\": 0", "BathHint/Hand"},
               {"\"petSickness\": [true, false, false, false]", "MedkitHint/Hand"}};
  for (engine::Vec2i size : {engine::Vec2i{540, 960}, engine::Vec2i{540, 1200}})
    for (const Case& c : cases) {
      screenSize = size;
      Open(std::string("\"currentLocation\": 2, \"toiletCurrent\": 90, ") + c.record);
      game->Wait(0.5);
      for (const char* way : {"toilet_bath", "toilet_sink", "toilet_kit", c.hint})
        for (const char* hud : {"MenuButton", "ChestButton", "ChestButton/TimerBack", "RouletteButton"})
          EXPECT_TRUE(Apart(way, hud)) << way << " and " << hud << " at " << size.y;
    }
}

TEST_F(Toilet, TheBathTheSinkAndTheKitOpenTheirRooms) {
  struct Case {
    const char* way;
    RoomType room;
  } cases[] = {{"toilet_bath", RoomType::Bathroom},
               {"toilet_sink", RoomType::SinkRoom},
               {"toilet_kit", RoomType::HealthCareRoom}};
  Open("\"currentLocation\": 2, \"toiletCurrent\": 90");
  for (const Case& c : cases) {
    game->Tap(c.way);
    game->Wait(0.5);
    EXPECT_EQ(Record().CurrentLocation(), c.room) << c.way;
    // The back key leads back to the toilet room.
    game->Key(engine::Key::Escape);
    game->Wait(0.5);
    EXPECT_EQ(Record().CurrentLocation(), RoomType::Toilet) << c.way;
    EXPECT_TRUE(PetIn(RoomType::Toilet)) << c.way;
  }
}

}  // namespace
