// The first-run tutorial played by touch: following its hands, under random input, skipped at any
// moment, and its name's rules.
#include "economy/tutorial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/scenes.h"
#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "economy/tutorial_pieces.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "rooms/care_view.h"
#include "tests/temp_path.h"
#include "tools/playtest/driver.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Gesture = TutorialHand::Gesture;

class TutorialTest : public ::testing::Test {
 protected:
  std::unique_ptr<playtest::Driver> game;
  void SetUp() override { velmora::RegisterScenes(); }

  void Open(std::uint64_t seed = 1, engine::Vec2i size = {540, 960}) {
    playtest::DriverOptions options;
    options.seed = seed;
    options.size = size;
    options.graphics = false;
    game.reset();  // one game at a time
    game = std::make_unique<playtest::Driver>(options);
    game->Start("Tutorial");
  }
  // A game on a data folder of its own, which outlives a restart.
  playtest::DriverOptions KeptFolder(const char* name) {
    playtest::DriverOptions options;
    options.graphics = false;
    options.dataFolder = TestTempPath(name);
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);
    return options;
  }
  // A start from the splash: Continue leads to the tutorial or the house.
  void StartFromSplash(const playtest::DriverOptions& options) {
    game.reset();
    game = std::make_unique<playtest::Driver>(options);
    game->Start();
    game->Until("Продолжить", 10);
    game->Wait(1);
    game->Tap("Продолжить");
    game->Wait(1);
  }
  Tutorial& T() const { return *game->Find("Controllers")->Get<Tutorial>(); }
  int Step() const { return T().CurrentStep(); }
  static std::string At(Vec2 p) { return std::to_string(p.x) + "," + std::to_string(p.y); }
  static Vec2 Screen(Vec3 world) {
    const Vec3 p = engine::Camera::Main()->WorldToScreen(world);
    return {p.x, p.y};
  }
  bool NamePopup() const { return game->Shown("NamePopup"); }

  // The shown hand, if any.
  TutorialHand* ShownHand() const {
    for (TutorialHand* hand : {T().hand.Get(), T().wordSpaceHand.Get(), T().rainbowClickHand.Get()})
      if (hand && hand->Object().ActiveInHierarchy()) return hand;
    return nullptr;
  }
  // The hand's fingertip on the screen.
  Vec2 Fingertip(const TutorialHand& hand) const {
    if (!hand.screen) return Screen(hand.Object().Position());
    return game->PointOf(hand.Object().Parent()->Name());
  }

  // Does what the hand shows once; returns false when no hand is shown.
  bool FollowHand() {
    TutorialHand* hand = ShownHand();
    if (!hand) return false;
    const int step = Step();
    if (hand->screen || hand->Current() == Gesture::Tap) {
      game->Tap(hand->screen ? hand->Object().Parent()->Name() : At(Screen(hand->Target())));
    } else if (hand->Current() == Gesture::Drag) {
      game->Drag(At(Fingertip(*hand)), At(Screen(hand->Target())), 0.8);
    } else {
      // A rub or a sweep: the finger goes down where the hand is and moves with it until the step ends.
      const std::string start = step == 9
                                    ? "Bathroom/watering_can"
                                    : At(hand->Current() == Gesture::Rub ? Screen(hand->From()) : Fingertip(*hand));
      game->Press(start);
      for (int k = 0; k < 15 * 10 && Step() == step && ShownHand(); ++k) game->Move(At(Fingertip(*ShownHand())), 0.1);
      game->Release();
    }
    return true;
  }
  // Follows the hands until the step is reached (or the name popup shows); each step is entered once.
  void PlayTo(int target, double seconds = 90) {
    int last = Step();
    for (double t = 0; t < seconds && Step() < target && !NamePopup(); t += 0.25) {
      if (!FollowHand()) game->Wait(0.25);
      ASSERT_LE(Step(), last + 1) << "a step was passed over";
      last = Step();
    }
    ASSERT_GE(Step(), target);
  }
  // The dark bedroom with the pet asleep, nothing of the old step left, and the name typeable 2 s later.
  void ExpectAsleepAndNameTypeable() {
    EXPECT_EQ(Step(), Tutorial::kLastStep);
    EXPECT_TRUE(game->Shown("Badroom/Night"));
    for (const char* room : {"Livingroom", "Kitchen", "Toilet", "Bathroom"}) EXPECT_FALSE(game->Shown(room)) << room;
    EXPECT_FALSE(ShownHand());
    for (const char* hint : {"Dialog", "HelpLine", "SkipButton", "RainbowEffect", "Confetti"})
      EXPECT_FALSE(game->Shown(hint)) << hint;
    for (const char* badge : {"LivingroomButton/Percent", "KitchenButton/Percent", "ToiletButton/Percent"})
      EXPECT_FALSE(game->Shown(badge)) << badge;
    game->Wait(0.3);
    // Nothing of the old step is heard: only the falling asleep plays.
    const engine::GameObject* area = AudioManager::Instance->areaSoundsContainer.Get();
    for (engine::GameObject* voice : area->Children())
      if (auto* s = voice->Get<engine::AudioSource>()) EXPECT_FALSE(s->IsPlaying());
    auto* pet = game->Find("Unicorn")->Get<TutorialPetAnimations>();
    EXPECT_FALSE(pet->canTouch || pet->isTouching || pet->playHungry || pet->playToilet || pet->playSad);
    const auto* cover = game->Find("TransitionCanvas")->Get<engine::ui::CanvasGroup>();
    game->Wait(1.8);
    EXPECT_EQ(cover->alpha, 0);
    ASSERT_TRUE(NamePopup());
    EXPECT_TRUE(game->Find("NameInput")->Get<engine::ui::InputField>()->IsFocused());
    game->Type("Ana");
    EXPECT_EQ(game->TextOf("NameInput"), "Ana");
  }
};

// A player who only does what the hands show reaches the name, every step in turn, in both feedings.
TEST_F(TutorialTest, FollowingTheHandsReachesTheName) {
  Open();
  PlayTo(Tutorial::kLastStep);
  game->Wait(2.2);
  EXPECT_TRUE(NamePopup());
}

// Random taps, double taps, drags, back keys, lost focus and long waits in every step never get the
// player stuck: following the hands afterwards still reaches the name, no step passed over.
TEST_F(TutorialTest, RandomInputInEveryStepNeverGetsStuck) {
  for (std::uint64_t seed : {3u, 11u, 42u}) {
    SCOPED_TRACE(seed);
    Open(seed);
    std::mt19937 random(static_cast<unsigned>(seed));
    auto anywhere = [&random] {
      // Anywhere but the skip button at the top right.
      std::uniform_real_distribution<float> x(0, 540), y(0, 860);
      return At({x(random), y(random)});
    };
    for (int step = 0; step < Tutorial::kLastStep && !NamePopup(); ++step) {
      PlayTo(step);
      if (Step() >= Tutorial::kLastStep) break;
      for (int k = 0; k < 10; ++k) {
        const int before = Step();
        switch (random() % 7) {
          case 0:
            game->Tap(anywhere());
            break;
          case 1: {
            const std::string p = anywhere();
            game->Tap(p);
            game->Tap(p);
            break;
          }
          case 2:
            game->Drag(anywhere(), anywhere(), 0.4);
            break;
          case 3:
            game->Key("Escape");
            break;
          case 4:
            game->Press(anywhere());
            game->Focus(false);
            game->Wait(0.3);
            game->Focus(true);
            game->Release();
            break;
          case 5:
            game->Wait(4);
            break;
          default:
            game->Wait(0.3);
            break;
        }
        ASSERT_LE(Step(), before + 1) << "a step was passed over";
      }
    }
    PlayTo(Tutorial::kLastStep);
    game->Wait(2.2);
    EXPECT_TRUE(NamePopup());
    EXPECT_EQ(game->SceneName(), "Tutorial");
  }
}

// The skip button at any moment of steps 1 to 13, also in a transition, a flight or a fill, ends in the
// dark bedroom with nothing of the old step left; the name can be typed 2 s later.
TEST_F(TutorialTest, SkipAtAnyMomentLeavesThePetAsleep) {
  struct Moment {
    int step;
    double after;  // seconds into the step
    const char* what;
  } moments[] = {{1, 0.1, "the pet comes out"}, {1, 4, "the greeting"},      {2, 1.2, "the kitchen's hints due"},
                 {4, 0.5, "the toilet's fill"}, {4, 2.65, "a transition"},   {5, 1.5, "the tub"},
                 {7, 0.5, "soaping"},           {9, 0.8, "rinsing"},         {10, 0.2, "after the shower"},
                 {11, 1.2, "stroking"},         {12, 1.2, "the sleepy pet"}, {13, 0.7, "the bedroom"}};
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    Open();
    PlayTo(m.step);
    if (m.step == 11) {
      game->Wait(1);
      game->Press("CareBody");
      game->Wait(0.2);
      game->Release();
    } else {
      game->Wait(m.after);
    }
    if (std::string(m.what) == "a transition") ASSERT_TRUE(T().transition->Running());
    game->Tap("SkipButton");
    ExpectAsleepAndNameTypeable();
    // A stroke no longer wakes the sleeping pet.
    game->Press("CareBody");
    game->Wait(0.5);
    EXPECT_FALSE(game->Find("Unicorn")->Get<TutorialPetAnimations>()->isTouching);
    game->Release();
  }
}

// The box and the rainbow both open the box, once: a late call must not hide the skip button.
TEST_F(TutorialTest, TheBoxOpensOnceAndTheSkipButtonStays) {
  Open();
  game->Wait(3);
  ASSERT_EQ(Step(), 0);
  game->Tap("GiftBox");
  T().OpenBox();
  game->Wait(1);
  ASSERT_EQ(Step(), 1);
  EXPECT_TRUE(game->Shown("SkipButton"));
  T().OpenBox();
  T().SkipStep();  // at step 1 this is the kitchen button's job, not the box's
  EXPECT_TRUE(game->Shown("SkipButton"));
  EXPECT_EQ(Step(), 2);
}

// A portion in flight ignores new presses: it is eaten once, and the count never goes below zero.
TEST_F(TutorialTest, AFlyingPortionIsEatenOnce) {
  Open();
  PlayTo(2);
  game->Wait(1.6);
  auto* food = game->Find("Plate/Portion")->Get<TutorialFoodOnPlate>();
  const std::string portion = At(Screen(food->RestPosition()));
  game->Tap(portion);
  ASSERT_TRUE(food->flyToMouth);
  for (int k = 0; k < 4; ++k) {
    game->Press(At(Screen(food->Object().Position())));
    game->Wait(0.05);
    game->Release();
  }
  game->Wait(0.6);
  EXPECT_EQ(food->count, 0);
  EXPECT_TRUE(food->notHungry);
  game->Tap(portion);  // after the feeding a press only shakes the head
  game->Wait(3.5);
  EXPECT_EQ(food->count, 0);
  EXPECT_EQ(Step(), 3);
}

// A name has at most 16 characters (not bytes): a 17th is refused; an empty one warns and stays. The name
// outlives a restart, and the next start goes from the splash to the house.
TEST_F(TutorialTest, TheNameItsRulesAndTheNextStart) {
  const playtest::DriverOptions options = KeptFolder("tutorial-name");
  StartFromSplash(options);
  ASSERT_EQ(game->SceneName(), "Tutorial");
  game->Wait(3);
  game->Tap("GiftBox");
  game->Wait(1);
  game->Tap("SkipButton");
  game->Wait(2.2);
  ASSERT_TRUE(NamePopup());
  game->Tap("NameOk");
  EXPECT_TRUE(game->Shown("EmptyWarning"));
  EXPECT_TRUE(NamePopup());
  game->Wait(0.5);
  EXPECT_EQ(game->SceneName(), "Tutorial");
  game->Tap("NameInput");
  game->Type("ЁжикЁжикЁжикЁжикЮ");  // 17 letters, 34 bytes
  const std::string sixteen = "ЁжикЁжикЁжикЁжик";
  EXPECT_EQ(game->TextOf("NameInput"), sixteen);
  game->Key("Return");
  game->Wait(1);
  game->Until("MenuButton", 10);
  EXPECT_EQ(game->SceneName(), "MainMenuScene");
  game->Quit();
  StartFromSplash(options);
  game->Until("MenuButton", 10);
  EXPECT_EQ(game->SceneName(), "MainMenuScene");
  EXPECT_EQ(PlayerDataManager::Instance->PetName(), sixteen);
  game.reset();
  std::filesystem::remove_all(options.dataFolder);
}

// A kill before the name starts the tutorial again: nothing of it was saved.
TEST_F(TutorialTest, AKillBeforeTheNameStartsItAgain) {
  const playtest::DriverOptions options = KeptFolder("tutorial-kill");
  StartFromSplash(options);
  ASSERT_EQ(game->SceneName(), "Tutorial");
  PlayTo(5);
  StartFromSplash(options);  // the old game ends as a killed process
  EXPECT_EQ(game->SceneName(), "Tutorial");
  EXPECT_EQ(Step(), 0);
  game.reset();
  std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
