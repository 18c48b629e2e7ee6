// The bedroom light and the sleep window: the lockout, waking for crystals or a potion, a house saved
// dark, and the pet waking by itself.
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/scene/log.h"
#include "tests/house/house_fixture.h"

namespace {

class Light : public HouseTest {
 protected:
  LightController& Lamp() const { return Controller<LightController>(); }
  SleepTimerWindowController& Window() const { return Controller<SleepTimerWindowController>(); }
  // The lamp as it is drawn now, lit or not.
  void TapLamp() { game->Tap(game->Shown("bedroom_lamp") ? "bedroom_lamp" : "bedroom_lamp_off"); }
};

TEST_F(Light, ATapWithinTwoSecondsIsIgnoredAndLeavingTheBedroomLightsItAtOnce) {
  Open("\"currentLocation\": 3, \"sleepCurrent\": 40");
  TapLamp();
  EXPECT_FALSE(Record().IsLightOn());
  game->Wait(1);
  TapLamp();
  EXPECT_FALSE(Record().IsLightOn());
  game->Wait(1.1);
  TapLamp();
  EXPECT_TRUE(Record().IsLightOn());
  TapLamp();  // within the lockout again: dark stays refused...
  EXPECT_TRUE(Record().IsLightOn());
  game->Wait(2.1);
  TapLamp();
  EXPECT_FALSE(Record().IsLightOn());
  game->Tap("KitchenButton");  // ...but leaving clears it, and the pending window never opens
  EXPECT_TRUE(Record().IsLightOn());
  game->Wait(2);
  EXPECT_FALSE(Window().IsSleepPopupActive());
}

TEST_F(Light, TheWindowCountsDownTheRestAndWakingCosts) {
  struct Case {
    const char* record;
    const char* button;
    int crystals, potions;
  } cases[] = {
      {"\"cristalsCount\": 3", "WakeForCrystals", 0, -1},
      {"\"cristalsCount\": 5, \"playerPotions\": [{\"potionType\": 0, \"count\": 2}]", "WakeWithPotion", 5, 1},
  };
  for (const Case& c : cases) {
    Open(std::string(c.record) + ", \"currentLocation\": 3, \"sleepCurrent\": 40");
    TapLamp();
    game->Wait(1.4);
    EXPECT_FALSE(Window().IsSleepPopupActive());
    game->Wait(0.2);
    ASSERT_TRUE(Window().IsSleepPopupActive());
    // 60 points at 1 every 150 s: 9000 s from the opening, a moment ago.
    EXPECT_EQ(game->TextOf("SleepWindow/Timer"), "2:29:59 until awake");
    EXPECT_TRUE(game->Shown(c.button));
    game->Tap(c.button);
    EXPECT_TRUE(Record().IsLightOn());
    EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
    EXPECT_EQ(Record().PlayerCristals(), c.crystals);
    EXPECT_EQ(Record().GetPotionCount(PotionType::Energy), c.potions);
    EXPECT_FALSE(game->Shown("SleepWindow"));
  }
}

// Too few crystals: the press is heard once, as every button's, and nothing else happens.
TEST_F(Light, TooFewCrystalsWakeNobody) {
  Open("\"cristalsCount\": 2, \"currentLocation\": 3, \"sleepCurrent\": 40, \"isLightOn\": false");
  SilenceAll();
  game->Tap("WakeForCrystals");
  EXPECT_EQ(engine::audio::ActiveVoices(), 1);
  EXPECT_FALSE(Record().IsLightOn());
  EXPECT_EQ(Record().PlayerCristals(), 2);
}

TEST_F(Light, WakingJustAfterTheLightWentOutLightsTheRoom) {
  Open("\"cristalsCount\": 9, \"currentLocation\": 3, \"sleepCurrent\": 40");
  TapLamp();
  game->Wait(1.6);
  ASSERT_TRUE(Window().IsSleepPopupActive());
  game->Tap("WakeForCrystals");  // 1.6 s after the switch: inside the 2 s lockout
  EXPECT_EQ(Record().PlayerCristals(), 6);
  EXPECT_TRUE(Record().IsLightOn());
  EXPECT_TRUE(Lamp().IsLightOn());
  EXPECT_FALSE(game->Shown("Night"));
}

// The open window leaves free what the player may want in the dark, on a tablet's screen and a tall
// phone's: the lamp, the need buttons and the HUD's side column.
TEST_F(Light, TheSleepWindowCoversNeitherTheLampNorAButton) {
  for (engine::Vec2i size : {engine::Vec2i{540, 960}, engine::Vec2i{540, 1200}}) {
    screenSize = size;
    Open("\"currentLocation\": 3, \"sleepCurrent\": 40, \"isLightOn\": false");
    ASSERT_TRUE(Window().IsSleepPopupActive());
    for (const char* other : {"bedroom_lamp_off", "LivingroomButton", "KitchenButton", "ToiletButton", "BadroomButton",
                              "MenuButton", "ChestButton", "ChestButton/TimerBack", "RouletteButton"})
      EXPECT_TRUE(Apart("SleepWindow", other)) << other << " at " << size.y;
  }
}

TEST_F(Light, AHouseSavedDarkOpensDarkWithItsWindowAndThePetWakesOnTime) {
  Open("\"currentLocation\": 3, \"sleepCurrent\": 99, \"isLightOn\": false");
  EXPECT_TRUE(game->Shown("Night"));
  EXPECT_TRUE(Window().IsSleepPopupActive());
  EXPECT_EQ(game->TextOf("SleepWindow/Timer"), "0:2:29 until awake");
  game->Wait(149);
  EXPECT_FALSE(Record().IsLightOn());
  game->Wait(2);
  EXPECT_TRUE(Record().IsLightOn());
  EXPECT_FALSE(game->Shown("Night"));
  EXPECT_FALSE(Window().IsSleepPopupActive());
  // Woken by itself, with the energy the hours of sleep gave.
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
  Reopen();
  EXPECT_TRUE(Record().IsLightOn());
}

// A switch logs "ChangeLight" and the value on asking, and again once it is taken; a refused one once.
TEST_F(Light, ASwitchIsLoggedOnAskingAndAgainWhenTaken) {
  Open("\"currentLocation\": 3, \"sleepCurrent\": 40");
  std::vector<std::string> lines;
  engine::Log::SetQuiet(false);
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    if (text.rfind("ChangeLight", 0) == 0) lines.emplace_back(text);
  });
  TapLamp();
  game->Wait(1);
  TapLamp();  // within the lockout
  engine::Log::SetQuiet(true);
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
  EXPECT_EQ(lines, (std::vector<std::string>{"ChangeLightFalse", "ChangeLightFalse", "ChangeLightTrue"}));
}

TEST_F(Light, TheVideoHookWakesThePetAndThePotionButtonWithoutAPotionLogs) {
  Open("\"currentLocation\": 3, \"sleepCurrent\": 10, \"isLightOn\": false");
  Window().VideoClose();
  EXPECT_FALSE(Record().IsLightOn());
  Window().VideoComplete();
  EXPECT_TRUE(Record().IsLightOn());
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
  engine::Log::Allow("Успели потратить зелье");
  Record().SetSleepCurrent(10);
  Window().UsePotion();
  EXPECT_FLOAT_EQ(Record().SleepCurrent(), 100);
}

}  // namespace
