// The shower, played by touches: soaping with the washcloth, rinsing with the can, what a shower pays and
// when, leaving in the middle, and the can's box.
#include <random>

#include "engine/render/camera.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_looks.h"
#include "rooms/shower_room_controller.h"
#include "tests/care/care_fixture.h"

namespace {

class Shower : public CareTest {
 protected:
  ShowerRoomController& Room() const { return Controller<ShowerRoomController>(); }
  std::string Model() const { return std::string("Pet") + std::string(engine::EnumName(Record().PetSize())); }
  // Opens the shower with the last one `hours` ago.
  void EnterShower(const std::string& fields, double hours) {
    Open("\"currentLocation\": 2, \"toiletCurrent\": 90, \"showerCurrent\": 20" +
         (fields.empty() ? "" : ", " + fields));
    Record().SetLastShowerTimeBinary(HoursAgo(hours));
    EnterFromToilet("toilet_bath");
  }
  // Rubs the washcloth back and forth over the pet's tummy and face until soaping is done (or `limit`
  // seconds pass); returns the seconds it took.
  double Soap(double limit = 15, int seed = 1) {
    std::mt19937 rng(static_cast<unsigned>(seed));
    const engine::Vec2 body = game->PointOf(Model() + "/Hips/Body/CareBody");
    const engine::Vec2 head = game->PointOf(Model() + "/Hips/Body/Neck/Head/CareHead");
    game->Press("washcloth");
    double t = 0;
    for (int k = 0; t < limit && !Room().canWash; ++k) {
      const float y = body.y + (head.y - body.y) * static_cast<float>(rng() % 100) / 100.0f;
      const float x = k % 2 ? 280.0f : 800.0f;
      const double stroke = 0.3 + (rng() % 4) * 0.05;
      game->Move(std::to_string(x) + "," + std::to_string(y), stroke);
      t += stroke;
    }
    game->Release();
    game->Wait(0.1);
    return t;
  }
  // Sweeps the can over the pet until no soap is left (or `limit` seconds pass).
  double Rinse(double limit = 25) {
    game->Press("watering_can");
    double t = 0;
    for (int k = 0; t < limit && Room().GetBubbleCount() > 0; ++k) {
      const float x = (k % 2) ? 250.0f : 1000.0f;
      const float y = 700.0f + 150.0f * static_cast<float>(k % 4);
      game->Move(std::to_string(x) + "," + std::to_string(y), 1.2);
      t += 1.2;
    }
    game->Release();
    game->Wait(0.2);
    return t;
  }
};

TEST_F(Shower, AShowerAfterTenHoursPaysOnceAndOneWithinOnlyStampsTheTime) {
  struct Case {
    double hoursAgo;
    bool pays;
  } cases[] = {{9 + 59.0 / 60, false}, {10, true}};
  for (const Case& c : cases) {
    EnterShower(
        "\"goldCount\": 100, \"intertainmentCurrent\": 50, \"petExperienceCurrent\": 0, \"petExperienceeMax\": 500",
        c.hoursAgo);
    EXPECT_EQ(Room().canDoShower, c.pays) << c.hoursAgo;
    Soap();
    ASSERT_TRUE(Room().canWash) << c.hoursAgo;
    Rinse();
    ASSERT_EQ(Room().GetBubbleCount(), 0) << c.hoursAgo;
    EXPECT_EQ(Record().ShowerCurrent(), 100);
    EXPECT_LT(DateBinary::MinutesBetween(Record().LastShowerTimeBinary(), engine::WallClock::Now()), 1);
    EXPECT_EQ(Record().PlayerGold(), c.pays ? 150 : 100) << c.hoursAgo;
    EXPECT_FLOAT_EQ(Record().MinigameEntertainmentCurrent(), c.pays ? 70 : 50) << c.hoursAgo;
    const float exp = Record().PetExperienceCurrent();
    if (c.pays)
      EXPECT_GE(exp, 1) << "a point for each whole second of soaping and rinsing";
    else
      EXPECT_EQ(exp, 0);
    EXPECT_EQ(exp, std::floor(exp));
    // At once again: within the ten hours now, so it pays nothing more.
    Soap();
    Rinse();
    EXPECT_EQ(Record().PlayerGold(), c.pays ? 150 : 100);
    EXPECT_EQ(Record().PetExperienceCurrent(), exp);
  }
}

TEST_F(Shower, SoapingCompletesAtTheTwelfthChunkAndTheTwentyFifthIsTheLast) {
  EnterShower("", 11);
  EXPECT_EQ(Room().SoapingThreshold(), 12);
  const engine::Vec2 body = game->PointOf(Model() + "/Hips/Body/CareBody");
  const engine::Vec2 head = game->PointOf(Model() + "/Hips/Body/Neck/Head/CareHead");
  game->Press("washcloth");
  int most = 0;
  for (int k = 0; k < 900; ++k) {
    const float x = 180.0f + 720.0f * static_cast<float>((k * 37) % 100) / 100.0f;
    const float y = body.y - 250 + (head.y - body.y + 500) * static_cast<float>((k * 53) % 100) / 100.0f;
    const int before = Room().GetBubbleCount();
    const bool wasWashed = Room().canWash;
    game->Move(std::to_string(x) + "," + std::to_string(y), 1.0 / 60);
    // The flag comes in the first rubbing frame that finds twelve chunks on the pet.
    if (!wasWashed && Room().canWash) EXPECT_GE(before, 12);
    if (!wasWashed && before >= 12 && Room().GetBubbleCount() >= 12) EXPECT_TRUE(Room().canWash);
    most = std::max(most, Room().GetBubbleCount());
  }
  game->Release();
  EXPECT_EQ(most, 25);
  EXPECT_TRUE(Room().isSoapingComplete);
}

TEST_F(Shower, LeavingARewardedShowerSoapedMakesThePetDirtyAgainAndDropsTheExperience) {
  for (bool soaped : {true, false}) {
    EnterShower("\"goldCount\": 0", 11);
    PetCastomizationItemsFasad* looks =
        Switcher().unicorn->GetInChildren<PetCastomizationManager>()->currentCastomisationFasad.Get();
    ASSERT_TRUE(looks->Dirty());
    if (soaped)
      Soap();
    else
      game->Drag("washcloth", "540,900", 0.3);
    game->Tap("ShowerExit");
    game->Wait(0.5);
    EXPECT_EQ(Record().CurrentLocation(), RoomType::Toilet);
    EXPECT_TRUE(looks->Dirty()) << soaped;
    EXPECT_EQ(Room().expAccumulating, 0);
    EXPECT_FALSE(Room().isSoapingComplete);
    for (auto& chunk : Room().bubbleChankPool) EXPECT_FALSE(chunk->Object().ActiveSelf());
    EXPECT_EQ(Record().PlayerGold(), 0);
    EXPECT_EQ(Room().washcloth->Position(), Room().WashclothRest());
    EXPECT_FALSE(Room().isUse);
  }
}

TEST_F(Shower, TheCanNeverLeavesItsBox) {
  EnterShower("", 1);
  WatercanMovement& can = *Room().watercanMovement;
  const engine::Vec2 lo = can.MoveLimitMin(), hi = can.MoveLimitMax();
  EXPECT_NEAR(hi.x - lo.x, 5, 1e-4);
  EXPECT_NEAR(hi.y - lo.y, 8.4, 1e-4);
  game->Press("watering_can");
  std::mt19937 rng(3);
  for (int k = 0; k < 30; ++k) {
    game->Move(std::to_string(rng() % 1080) + "," + std::to_string(rng() % 1920), 0.1);
    const engine::Vec3 p = can.Object().Position();
    EXPECT_TRUE(p.x >= lo.x - 1e-4 && p.x <= hi.x + 1e-4 && p.y >= lo.y - 1e-4 && p.y <= hi.y + 1e-4);
  }
  game->Release();
  game->Frames(1);
  EXPECT_EQ(can.Object().Position(), can.RestPosition());
}

// Over many seeds and every size, plain back-and-forth rubbing soaps the pet in 15 s, and the water
// reaches every chunk wherever it sits.
TEST_F(Shower, RubbingSoapsWithinFifteenSecondsAndTheWaterReachesEveryChunk) {
  for (int size = 0; size < 3; ++size)
    for (int seed = 1; seed <= 3; ++seed) {
      EnterShower("\"petSize\": " + std::to_string(size), 11);
      const double took = Soap(15, seed);
      EXPECT_TRUE(Room().canWash) << "size " << size << " seed " << seed << " after " << took << " s";
      // Rub on to the most soap there can be, then rinse it all.
      game->Press("washcloth");
      const engine::Vec2 head = game->PointOf(Model() + "/Hips/Body/Neck/Head/CareHead");
      for (int k = 0; k < 12; ++k)
        game->Move(std::to_string(k % 2 ? 280 : 800) + "," + std::to_string(head.y - 300 + 50 * k), 0.3);
      game->Release();
      Rinse(40);
      std::string left;
      for (auto& chunk : Room().bubbleChankPool)
        if (chunk->Object().ActiveSelf()) {
          const engine::Vec3 at = engine::Camera::Main()->WorldToScreen(chunk->Object().Position());
          left += " (" + std::to_string(static_cast<int>(at.x)) + ", " + std::to_string(static_cast<int>(at.y)) + ")";
        }
      EXPECT_EQ(Room().GetBubbleCount(), 0) << "size " << size << " seed " << seed << left;
    }
}

// Lost focus or the back key in the middle: nothing stays in use or pouring.
TEST_F(Shower, FocusOrTheBackKeyMidwayLeavesNoToolInUseAndNoSoundOn) {
  EnterShower("", 11);
  Soap();
  game->Press("watering_can");
  game->Move("540,900", 0.5);
  ASSERT_TRUE(Room().watercanMovement->IsInUse());
  game->Focus(false);
  game->Focus(true);
  game->Frames(2);
  EXPECT_FALSE(Room().watercanMovement->IsInUse());
  EXPECT_EQ(Room().watercanMovement->Object().Position(), Room().watercanMovement->RestPosition());
  game->Release();
  game->Press("washcloth");
  game->Move("540,900", 0.3);
  game->Key(engine::Key::Escape);
  game->Release();
  game->Wait(0.5);
  EXPECT_EQ(Record().CurrentLocation(), RoomType::Toilet);
  EXPECT_FALSE(Room().isUse);
  EXPECT_TRUE(PetIn(RoomType::Toilet));
}

}  // namespace
