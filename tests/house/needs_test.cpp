// The needs while the house runs and while it has no focus, and the hint that points to the most urgent
// one, on worked figures.
#include "engine/scene/scene.h"
#include "pet/hint_pulse.h"
#include "tests/house/house_fixture.h"

// The house's needs: a suite of their own, so that they run beside the others.
class HouseNeeds : public HouseTest {};

namespace {

constexpr const char* kFull =
    "\"hungryCurrent\": 100, \"intertainmentCurrent\": 100, \"toiletCurrent\": 100, \"showerCurrent\": 100";

// Under the sanitizers a frame costs ten times as much: the hour is cut to five minutes there,
// which still ends one period of every need.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kMinutes = 5;
#else
constexpr int kMinutes = 60;
#endif
#else
constexpr int kMinutes = 60;
#endif

TEST_F(HouseNeeds, AnHourInTheHouseTakesOneShareEachPeriod) {
  constexpr float m = kMinutes;
  struct Case {
    bool lightOn;
    float sleepBefore, sleepAfter;
  } cases[] = {{true, 100, 100 - m}, {false, 40, 40 + m * 60 / 150}};  // light on: 1 a minute; off: 1 every 150 s
  for (const Case& c : cases) {
    Open(std::string(kFull) + ", \"currentLocation\": 3, \"isLightOn\": " + (c.lightOn ? "true" : "false") +
         ", \"sleepCurrent\": " + std::to_string(c.sleepBefore));
    // A period ends in the frame that reaches its length, and the rest of that frame is dropped: over an
    // hour of 60 frames a second that costs up to a frame a period, so the time is given 2 s more.
    game->Wait(kMinutes * 60 + 2);
    // Hunger, entertainment, toilet and cleanliness: 1 % of 100 every 5 minutes.
    const float share = 100 - m / 5;
    EXPECT_FLOAT_EQ(Record().HungryCurrent(), share) << c.lightOn;
    EXPECT_FLOAT_EQ(Record().MinigameEntertainmentCurrent(), share);
    EXPECT_FLOAT_EQ(Record().ToiletCurrent(), share);
    EXPECT_FLOAT_EQ(Record().ShowerCurrent(), share);
    EXPECT_FLOAT_EQ(Record().SleepCurrent(), c.sleepAfter) << c.lightOn;
  }
}

TEST_F(HouseNeeds, AnHourWithoutFocusIsMadeUpAtOnce) {
  struct Case {
    bool lightOn;
    double minutes;
    float hunger, sleep;
  } cases[] = {
      {true, 60, 88, 40},                                  // 0.2 a minute; energy 1 a minute
      {false, 60, 88, 64},                                 // energy 1 every 2.5 minutes
      {true, 10.5, 98, 90},                                // whole minutes only
      {true, 59.0 / 60, 100, 100}, {true, -60, 100, 100},  // a clock set back refills nothing
  };
  for (const Case& c : cases) {
    Open(std::string(kFull) + ", \"currentLocation\": 3, \"sleepCurrent\": " + (c.lightOn ? "100" : "40") +
         ", \"isLightOn\": " + (c.lightOn ? "true" : "false"));
    if (c.minutes < 0) Record().SetHungryCurrent(50), Record().SetSleepCurrent(50);
    game->Focus(false);
    game->Clock(c.minutes);
    game->Focus(true);
    game->Frames(1);
    if (c.minutes < 0) {
      EXPECT_FLOAT_EQ(Record().HungryCurrent(), 50);
      EXPECT_FLOAT_EQ(Record().SleepCurrent(), 50);
      continue;
    }
    EXPECT_NEAR(Record().HungryCurrent(), c.hunger, 0.011) << c.minutes;
    EXPECT_NEAR(Record().SleepCurrent(), c.sleep, 0.011) << c.minutes << " light " << c.lightOn;
  }
}

TEST_F(HouseNeeds, ANeedAtZeroHoldsItsCountdownUntilItRisesAgain) {
  Open("\"hungryCurrent\": 0");
  game->Wait(400);  // frozen: no period ends while hunger is 0
  Record().SetHungryCurrent(50);
  game->Wait(298);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 50);
  game->Wait(3);
  EXPECT_FLOAT_EQ(Record().HungryCurrent(), 49);
}

class Hints : public HouseTest {
 protected:
  CheckNeedsController& Needs() const { return Controller<CheckNeedsController>(); }
  std::string Pulsing() const {
    int n = 0;
    std::string name;
    for (HintPulse* h : engine::Scene::FindObjectsOfType<HintPulse>(true))
      if (h->Pulsing()) ++n, name = h->Object().Name();
    return n > 1 ? "several" : name;
  }
};

TEST_F(Hints, TheMostUrgentNeedPulsesWhereItLeadsOrWhereItIsMet) {
  struct Case {
    const char* record;
    RoomType room;
    const char* hint;
  } cases[] = {
      // Dirty, needing the toilet and hungry: the toilet room, then its shower inside.
      {"\"showerCurrent\": 0, \"toiletCurrent\": 0, \"hungryCurrent\": 10", RoomType::Livingroom, "ToiletButton"},
      {"\"showerCurrent\": 0, \"toiletCurrent\": 0, \"hungryCurrent\": 10", RoomType::Toilet, "BathHint"},
      {"\"petSickness\": [true, false, false, false]", RoomType::Toilet, "MedkitHint"},
      {"\"hungryCurrent\": 35", RoomType::Livingroom, "KitchenButton"},
      {"\"hungryCurrent\": 35", RoomType::Kitchen, "FoodHint"},
      {"\"hungryCurrent\": 36", RoomType::Kitchen, ""},
      {"\"sleepCurrent\": 0", RoomType::Kitchen, "BadroomButton"},
      {"\"sleepCurrent\": 0", RoomType::Badroom, "bedroom_lamp"},
      {"\"intertainmentCurrent\": 0", RoomType::Badroom, "LivingroomButton"},
      {"\"intertainmentCurrent\": 0", RoomType::Livingroom, "GamesButton"},
  };
  for (const Case& c : cases) {
    Open(std::string(c.record) + ", \"currentLocation\": " + std::to_string(static_cast<int>(c.room)));
    EXPECT_EQ(Pulsing(), c.hint) << c.record << " in " << engine::EnumName(c.room);
  }
}

TEST_F(Hints, TheWayHintPassesToTheRoomsOwnAndAMealEndsIt) {
  Open("\"hungryCurrent\": 20, \"sleepCurrent\": 0");
  EXPECT_EQ(Pulsing(), "KitchenButton");
  game->Tap("KitchenButton");
  game->Wait(0.2);
  EXPECT_EQ(Pulsing(), "FoodHint");
  // Fed up to 35 the food hint goes, and the next need (energy) is hinted at.
  Record().SetHungryCurrent(40);
  game->Wait(1);
  EXPECT_EQ(Pulsing(), "BadroomButton");
}

TEST_F(Hints, TheDarkEndsTheLampsPulseAndTheLightRanksAgain) {
  Open("\"sleepCurrent\": 0, \"currentLocation\": 3");
  EXPECT_EQ(Pulsing(), "bedroom_lamp");
  Controller<LightController>().ChangeLight(false);
  game->Wait(1.5);
  EXPECT_EQ(Pulsing(), "");
}

}  // namespace
