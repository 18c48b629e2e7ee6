// The health-care corner, played by touches: each medicine cures its sickness by one drag from its
// button at every size, a wrong one makes the pet shake its head, a miss keeps it in hand, the splinter
// twice, a cure stays with the sickness that was hit, and leaving puts the medicine back.
#include "pet/care_zones.h"
#include "pet/health_care_controller.h"
#include "tests/care/care_fixture.h"

namespace {

class Health : public CareTest {
 protected:
  HealthCareController& Room() const { return Controller<HealthCareController>(); }
  std::string Zone(SicknessType s) const {
    const std::string model = "Pet" + std::string(engine::EnumName(Record().PetSize()));
    switch (s) {
      case SicknessType::Scratch:
        return model + "/Hips/Body/ArmL/CareScratch";
      case SicknessType::Splinter:
        return model + "/Hips/Body/ArmR/CareSplinter";
      case SicknessType::Nausea:
        return model + "/Hips/Body/Neck/Head/CareMouth";
      case SicknessType::Cold:
        break;
    }
    return model + "/Hips/Body/Tail/CareButt";
  }
  static const char* Button(SicknessType s) {
    switch (s) {
      case SicknessType::Scratch:
        return "PatchButton";
      case SicknessType::Splinter:
        return "ForcepsButton";
      case SicknessType::Nausea:
        return "PillButton";
      case SicknessType::Cold:
        break;
    }
    return "SyringeButton";
  }
  void EnterHealth(const std::string& fields) {
    Open("\"currentLocation\": 2, \"toiletCurrent\": 90, \"intertainmentCurrent\": 80, \"sicknessCurrent\": 100" +
         (fields.empty() ? "" : ", " + fields));
    EnterFromToilet("toilet_kit");
  }
  // One drag from the medicine's button to its place on the pet.
  void Drag(SicknessType s, const std::string& to = "") {
    game->Press(Button(s));
    game->Wait(0.8);  // the pet takes its pose
    game->Move(to.empty() ? Zone(s) : to, 0.3);
    game->Release();
  }
};

constexpr SicknessType kAll[] = {SicknessType::Scratch, SicknessType::Splinter, SicknessType::Nausea,
                                 SicknessType::Cold};

TEST_F(Health, EachMedicineCuresItsSicknessAtEverySize) {
  for (int size = 0; size < 3; ++size) {
    EnterHealth("\"petSize\": " + std::to_string(size) + ", \"petSickness\": [true, true, true, true]");
    for (SicknessType s : kAll) {
      Drag(s);
      game->Wait(0.2);
      EXPECT_TRUE(Record().IsPetSick(s)) << "not yet: the medicine is at work";
      game->Wait(1.5);
      EXPECT_FALSE(Record().IsPetSick(s)) << engine::EnumName(s) << " size " << size;
      EXPECT_FALSE(Room().chooseMedicine);
    }
    EXPECT_EQ(Record().SicknessCurrent(), 0);
  }
}

TEST_F(Health, AWrongMedicineShakesTheHeadAndLeavesTheHandEmpty) {
  EnterHealth("\"petSickness\": [true, false, false, false]");
  game->Tap("PillButton");
  game->Wait(0.2);
  EXPECT_FALSE(Room().chooseMedicine);
  EXPECT_FALSE(game->Shown("MedicineInHand"));
  EXPECT_TRUE(Record().IsPetSick(SicknessType::Scratch));
}

TEST_F(Health, AMissKeepsTheMedicineInHandAndASecondDragCures) {
  EnterHealth("\"petSickness\": [true, false, false, false]");
  Drag(SicknessType::Scratch, "540,1700");
  game->Wait(2);
  EXPECT_TRUE(Room().chooseMedicine);
  EXPECT_TRUE(Record().IsPetSick(SicknessType::Scratch));
  // The medicine still in hand: a drag from anywhere carries it.
  game->Press("540,400");
  game->Move(Zone(SicknessType::Scratch), 0.4);
  EXPECT_TRUE(game->Shown("MedicineInHand"));
  game->Release();
  game->Wait(1);
  EXPECT_FALSE(Record().IsPetSick(SicknessType::Scratch));
}

TEST_F(Health, EverySplinterIsPulledByTheForcepsFromWhereItIs) {
  EnterHealth("\"petSickness\": [false, true, false, false]");
  for (int time = 0; time < 2; ++time) {
    Drag(SicknessType::Splinter);
    game->Frames(1);
    ASSERT_TRUE(Room().forceps->ActiveSelf()) << time;
    const engine::Vec3 start = Room().forceps->Position();
    const engine::Vec3 splinter = Room().targetOf(SicknessType::Splinter);
    EXPECT_NEAR(start.x, splinter.x, 0.3f) << time;
    EXPECT_NEAR(start.y, splinter.y, 0.3f) << time;
    game->Wait(1.6);
    EXPECT_FALSE(Record().IsPetSick(SicknessType::Splinter)) << time;
    EXPECT_FALSE(Room().forceps->ActiveSelf());
    Record().AddSickness(SicknessType::Splinter);
    game->Wait(0.5);
  }
}

TEST_F(Health, ACureStaysWithTheSicknessThatWasHitAndHappensOnce) {
  EnterHealth("\"petSickness\": [false, true, true, false], \"sicknessCurrent\": 50");
  Drag(SicknessType::Splinter);
  game->Wait(0.1);
  // The pill picked while the forceps work changes nothing of that cure; the forceps again are refused.
  game->Tap("PillButton");
  game->Tap("ForcepsButton");
  game->Wait(2);
  EXPECT_FALSE(Record().IsPetSick(SicknessType::Splinter));
  EXPECT_TRUE(Record().IsPetSick(SicknessType::Nausea));
  EXPECT_EQ(Record().SicknessCurrent(), 25);
  EXPECT_TRUE(Room().chooseMedicine);
  EXPECT_EQ(Room().sicknessToCureChoosen, SicknessType::Nausea);
}

TEST_F(Health, LeavingPutsTheMedicineBackAndACureUnderWayCompletes) {
  EnterHealth("\"petSickness\": [true, false, true, false]");
  Drag(SicknessType::Scratch);
  game->Press("PillButton");
  game->Wait(0.3);
  game->Release();
  ASSERT_TRUE(Room().chooseMedicine);
  game->Tap("HealthExit");
  game->Wait(1.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Toilet);
  EXPECT_FALSE(Room().chooseMedicine);
  EXPECT_FALSE(Record().IsPetSick(SicknessType::Scratch));
  // Back in the toilet room, a drop onto the pet's mouth cures nothing.
  game->Press("540,800");
  game->Move(Zone(SicknessType::Nausea), 0.3);
  game->Release();
  game->Wait(1.5);
  EXPECT_TRUE(Record().IsPetSick(SicknessType::Nausea));
}

TEST_F(Health, TheButtonsOtherThanTwoToFourPickTheSyringe) {
  EnterHealth("\"petSickness\": [false, false, false, true]");
  for (int id : {1, 5, 0}) {
    Room().PutBackMedicine();
    Room().PickMedicine(id);
    EXPECT_TRUE(Room().chooseMedicine) << id;
    EXPECT_EQ(Room().sicknessToCureChoosen, SicknessType::Cold) << id;
  }
}

}  // namespace
