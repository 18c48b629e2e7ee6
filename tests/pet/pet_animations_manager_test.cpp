// The pet's controller in a house scene: strokes and leg taps by touch at each size, wishes from the
// needs, sleep by the light, sickness, and a pet that is always free again when left alone.
#include "pet/pet_animations_manager.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "house_pet_fixture.h"
#include "pet/house_signals.h"

using namespace engine;

namespace {
constexpr PetSizeType kSizes[] = {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult};

// The size is captured by value because the returned function runs later, inside StartHouse, when
// the parameter is gone.
std::function<void(PlayerDataManager&)> Sized(PetSizeType size) {
  return [size](PlayerDataManager& m) { m.SetPetSize(static_cast<int>(size)); };
}
}  // namespace

TEST_F(HousePetTest, AStrokeOfThreeAndAHalfSecondsGivesThreeFunAndHeartsAtEachSize) {
  for (PetSizeType size : kSizes) {
    SCOPED_TRACE(EnumName(size));
    StartHouse(Sized(size));
    // The pet greets the player at the start; the stroke has to wait until that is over, or it
    // would meet a busy pet.
    ASSERT_TRUE(UntilFree());
    const float before = record->MinigameEntertainmentCurrent();
    const Vec2 at = ScreenOf(*Animations().bodyColl);
    Press(at);
    EXPECT_TRUE(Effects().heartStreamEffect->ActiveSelf());
    EXPECT_TRUE(Animations().isTouching);
    // Press already ran one frame, so the count starts at 1: 1 + 209 frames at 60 a second make
    // 3.5 seconds of touch.
    for (int i = 1; i < 210; ++i) {
      Input::FeedPointer(0, TouchPhase::Stationary, at);
      Frames(1);
    }
    EXPECT_EQ(Anim().CurrentStateName(), "CARESS");
    Release(at);
    // Each full second of stroking is worth one hundredth of the maximum. Three full seconds fit
    // into 3.5, so with a maximum of 100 the gain is 3.
    EXPECT_NEAR(record->MinigameEntertainmentCurrent() - before, 3 * record->MinigameEntertainmentMax() * 0.01f, 1e-3f);
    // The half second left counts towards the next stroke.
    EXPECT_NEAR(Animations().touchingTimer, 0.5f, 0.03f);
    // The hearts fade out over half a second, then go.
    EXPECT_TRUE(Effects().heartStreamEffect->ActiveSelf());
    Seconds(0.6f);
    EXPECT_FALSE(Effects().heartStreamEffect->ActiveSelf());
    Seconds(0.5f);
    EXPECT_EQ(Anim().CurrentStateName(), pet::kIdleState);
  }
}

TEST_F(HousePetTest, EachLegGivesItsOwnKnockAtEachSize) {
  for (PetSizeType size : kSizes) {
    SCOPED_TRACE(EnumName(size));
    StartHouse(Sized(size));
    // Both legs are tapped in the same house, so the wait inside the loop lets the first knock
    // finish before the second tap.
    for (bool left : {true, false}) {
      ASSERT_TRUE(UntilFree());
      TapLeg(left);
      // A fifth of a second gives the animator time to blend into the knock but not to finish it.
      Frames(12);
      EXPECT_EQ(Anim().CurrentStateName(), left ? "KNOCKLEFTFOOT" : "KNOCKRIGHTFOOT");
      EXPECT_FALSE(Animations().isTouching);
    }
  }
}

TEST_F(HousePetTest, ASickPetOrOneInTheWardrobeOrKitchenCannotBeStroked) {
  struct Case {
    const char* name;
    std::function<void(PlayerDataManager&)> tune;
    RoomType room;
  };
  // The sick case stays in the living room, so its sickness alone must refuse the stroke. The
  // other two have a healthy pet, and only the room can refuse it.
  const Case cases[] = {
      {"sick", [](PlayerDataManager& m) { m.AddSickness(SicknessType::Scratch); }, RoomType::Livingroom},
      {"kitchen", {}, RoomType::Kitchen},
      {"wardrobe", {}, RoomType::Wardrobe},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartHouse(c.tune);
    // The record and the signal are two separate channels: the first stores the room, the second
    // tells the listeners, so the test has to do both.
    record->SetCurrentLocation(c.room);
    RoomSwitcherSignals::OnRoomSwitchedCullback(RoomType::Livingroom, c.room);
    UntilFree();
    const float before = record->MinigameEntertainmentCurrent();
    // At 2.2 seconds an accepted stroke would have paid twice. Accepted hearts would also still be
    // fading right after the release, so finding them off shows that they never started.
    Stroke(2.2f);
    EXPECT_FALSE(Animations().isTouching);
    EXPECT_FLOAT_EQ(record->MinigameEntertainmentCurrent(), before);
    EXPECT_FALSE(Effects().heartStreamEffect->ActiveSelf());
  }
}

// Quick strokes used to cut the hearts' fade short and keep its dimmed colours as the new start.
TEST_F(HousePetTest, AfterTwentyQuickStrokesTheHeartsAreAsBrightAsAtFirst) {
  StartHouse();
  UntilFree();
  auto* hearts = Effects().heartStreamEffect->Get<ParticleSystem>();
  // This is a copy, so later changes to the particle system do not alter the colours to compare
  // with.
  const Gradient first = hearts->ColorOverLifetime();
  const Vec2 at = ScreenOf(*Animations().bodyColl);
  // Each round lets go for 6 frames, a tenth of a second of the half-second fade, and then presses
  // again. A start value taken from a half-faded gradient would grow dimmer with each round.
  for (int i = 0; i < 20; ++i) {
    Press(at);
    Frames(3);
    Release(at);
    Frames(5);  // a fifth of the fade
  }
  Press(at);
  EXPECT_TRUE(Effects().heartStreamEffect->ActiveSelf());
  // Read while the finger is down, so no new fade has begun.
  const Gradient now = hearts->ColorOverLifetime();
  // The loop indexes both key lists by the length of the first, so unequal lengths must stop the
  // test here.
  ASSERT_EQ(now.AlphaKeys().size(), first.AlphaKeys().size());
  for (std::size_t i = 0; i < first.AlphaKeys().size(); ++i)
    EXPECT_FLOAT_EQ(now.AlphaKeys()[i].alpha, first.AlphaKeys()[i].alpha);
  Release(at);
  Seconds(1);
  EXPECT_FALSE(Effects().heartStreamEffect->ActiveSelf());
  EXPECT_EQ(hearts->ColorOverLifetime().AlphaKeys().size(), first.AlphaKeys().size());
}

TEST_F(HousePetTest, AStrokeEndsWhenTheControllerPausesOrTheFocusIsLost) {
  // Way 0 pauses the controller, way 1 takes the focus away. The finger is never lifted, so the
  // stroke can only end through those calls.
  for (int way = 0; way < 2; ++way) {
    StartHouse();
    UntilFree();
    Press(ScreenOf(*Animations().bodyColl));
    ASSERT_TRUE(Animations().isTouching);
    if (way == 0)
      Animations().ActiveAnimations(false);
    else
      Animations().OnApplicationFocus(false);
    // No frame runs in between, so the controller's own flag and the animator's copy must both be
    // cleared within the call.
    EXPECT_FALSE(Animations().isTouching);
    EXPECT_FALSE(Anim().GetBool("isTouching"));
  }
}

// The wish the idle cycle queues, on both sides of each threshold (35 % of 100).
TEST_F(HousePetTest, TheIdleCycleWishesFromTheNeeds) {
  struct Case {
    float toilet, hunger, energy;
    bool shower;
    std::vector<PetAnimType> first;  // any of these
  };
  // The limit is strict: 34.9 raises a wish and 35 does not. Hunger at 0 has a stronger wish of
  // its own, and a running shower holds back even a hunger of 20. Low energy may give either of
  // two clips, hence the list.
  const Case cases[] = {
      {34.9f, 100, 100, false, {PetAnimType::WCWANT}},
      {35, 34.9f, 100, false, {PetAnimType::HUNGRY}},
      {35, 0, 100, false, {PetAnimType::HUNGRYVERY}},
      {35, 20, 100, true, {PetAnimType::IDLE}},
      {35, 35, 34.9f, false, {PetAnimType::YAWNS, PetAnimType::DOSTRETCHING}},
      {35, 35, 35, false, {PetAnimType::IDLE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toilet << " " << c.hunger << " " << c.energy);
    StartHouse([&c](PlayerDataManager& m) {
      m.SetToiletCurrent(c.toilet);
      m.SetHungryCurrent(c.hunger);
      m.SetSleepCurrent(c.energy);
    });
    Animations().isShowerActive = c.shower;
    Animations().sleepTimer = 0;
    Animations().ClearQueue();
    ASSERT_TRUE(UntilFree());
    // The queue is emptied again because waiting for the pet may have filled it. The single frame
    // that follows lets the idle cycle queue exactly the wish under test.
    Animations().ClearQueue();
    Frames(1);
    // Calling front() on an empty deque is undefined, so the test has to stop here if nothing was
    // queued.
    ASSERT_FALSE(Animations().animationQueue.empty());
    const PetAnimType got = Animations().animationQueue.front();
    EXPECT_NE(std::find(c.first.begin(), c.first.end(), got), c.first.end()) << EnumName(got);
  }
}

TEST_F(HousePetTest, ASickPetQueuesOnlyWhatSuitsItAndShowsItsSickness) {
  StartHouse([](PlayerDataManager& m) { m.AddSickness(SicknessType::Cold); });
  Animations().ClearQueue();
  Animations().AddAnimationToQueue({PetAnimType::IDLE, PetAnimType::HUNGRY});
  // Two requests go in and one sad idle comes out: neither the ordinary idle nor the hunger wish
  // reaches a sick pet's queue.
  EXPECT_EQ(Animations().animationQueue, std::deque<PetAnimType>{PetAnimType::IDLESAD});
  // A cold alone queues nothing but the toilet wish.
  Animations().ClearQueue();
  UntilFree();
  Animations().ClearQueue();
  Frames(1);
  EXPECT_TRUE(Animations().animationQueue.empty());
  EXPECT_TRUE(Anim().GetBool("IsSick"));
  record->SetToiletCurrent(10);
  Frames(1);
  // The toilet wish survives the filter and is followed by the sad idle. The whole queue is
  // compared, so extra entries and a changed order fail too.
  EXPECT_EQ(Animations().animationQueue, (std::deque<PetAnimType>{PetAnimType::WCWANT, PetAnimType::IDLESAD}));
  // A scratch added now is shown at once.
  record->AddSickness(SicknessType::Scratch);
  // No frame has run since the check above, so the scratch itself removed the waiting toilet wish
  // instead of lining up behind it.
  EXPECT_EQ(Animations().animationQueue, (std::deque<PetAnimType>{PetAnimType::SHOWSCRATCH, PetAnimType::IDLESAD}));
  EXPECT_TRUE(ModelLooks().Scratched());
}

TEST_F(HousePetTest, AWishFilteredByTheRoomIsConsumedSilently) {
  StartHouse();
  record->SetCurrentLocation(RoomType::Kitchen);
  UntilFree();
  Animations().ClearQueue();
  // Pushed straight into the deque, past AddAnimationToQueue, so that only the check made when the
  // wish is taken out can stop it.
  Animations().animationQueue.push_back(PetAnimType::HUNGRY);
  Frames(1);
  Frames(12);
  EXPECT_NE(Anim().CurrentStateName(), "HUNGRY");
  // The same wish in the living room does play, which shows that the kitchen held it back and not
  // some other state of the pet.
  record->SetCurrentLocation(RoomType::Livingroom);
  UntilFree();
  Animations().ClearQueue();
  Animations().animationQueue.push_back(PetAnimType::HUNGRY);
  Frames(12);
  EXPECT_EQ(Anim().CurrentStateName(), "HUNGRY");
}

TEST_F(HousePetTest, GreetingsFollowFunAndSickness) {
  struct Case {
    float fun;
    bool sick;
    const char* state;
  };
  // Fun of exactly 35 is still cheerful, 34.9 is sad, and sickness makes the greeting sad even at
  // 100.
  const Case cases[] = {{35, false, "FUNHELLO"}, {34.9f, false, "SADHELLO"}, {100, true, "SADHELLO"}};
  for (const Case& c : cases) {
    StartHouse([&c](PlayerDataManager& m) {
      m.SetMinigameEntertainmentCurrent(c.fun);
      if (c.sick) m.AddSickness(SicknessType::Splinter);
    });
    // There is no wait for a free pet here: the greeting is the clip under test, and UntilFree
    // would let it pass.
    Frames(12);
    EXPECT_EQ(Anim().CurrentStateName(), c.state) << c.fun;
  }
}

// A pet that starts asleep in the dark bedroom stays asleep when the popups close.
TEST_F(HousePetTest, APetThatStartsAsleepStaysAsleep) {
  StartHouse([](PlayerDataManager& m) {
    m.SetCurrentLocation(RoomType::Badroom);
    m.SetIsLightOn(false);
    m.SetSleepCurrent(50);
  });
  EXPECT_TRUE(Animations().isPetSleep);
  // Checked after 3 seconds and again after 23, so a greeting or idle that starts late would be
  // caught as well.
  Seconds(3);
  EXPECT_EQ(Anim().CurrentStateName(), pet::kSleepState);
  Seconds(20);
  EXPECT_EQ(Anim().CurrentStateName(), pet::kSleepState);
  EXPECT_TRUE(Animations().isAnimationsActive);
}

TEST_F(HousePetTest, TheBedroomLightPutsThePetToSleepByItsEnergy) {
  struct Case {
    float energy;
    const char* state;  // after the light goes off
  };
  // Energy decides how the pet drops off: 20 quickly, 50 in the ordinary way, and 100 not at all.
  // The null state marks the last case, which leaves the loop before any state is compared.
  const Case cases[] = {{20, "FALLSASLEEPFAST"}, {50, "FALLSASLEEP"}, {100, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    StartHouse([&c](PlayerDataManager& m) {
      m.SetCurrentLocation(RoomType::Badroom);
      m.SetSleepCurrent(c.energy);
    });
    UntilFree();
    const std::string before = Anim().CurrentStateName();
    LightControllerSignals::OnLightChengeEvent(false);
    Frames(12);
    if (!c.state) {
      EXPECT_FALSE(Animations().isPetSleep);
      continue;
    }
    EXPECT_EQ(Anim().CurrentStateName(), c.state);
    EXPECT_TRUE(Animations().isPetSleep);
    // The clip for falling asleep has to end before the lasting sleep state can be seen.
    Seconds(4);
    EXPECT_EQ(Anim().CurrentStateName(), pet::kSleepState);
    EXPECT_TRUE(Effects().sleepingEffect->ActiveSelf());
    LightControllerSignals::OnLightChengeEvent(true);
    Frames(12);
    EXPECT_EQ(Anim().CurrentStateName(), "WAKESUP");
    EXPECT_FALSE(Effects().sleepingEffect->ActiveSelf());
  }
}

// A pet that slept until it was full keeps its sleep effect when the light comes on (full energy
// ignores the light); the next room or overlay switch ends it, but only once the light is on.
TEST_F(HousePetTest, ASwitchInTheLightEndsTheSleepEffectOfAPetThatSleptItselfFull) {
  for (bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "overlay" : "room");
    StartHouse([](PlayerDataManager& m) {
      m.SetCurrentLocation(RoomType::Badroom);
      m.SetIsLightOn(false);
      m.SetSleepCurrent(50);
    });
    ASSERT_TRUE(Effects().sleepingEffect->ActiveSelf());
    // Either branch leaves the house as it was: the overlay is opened and closed again, and the
    // room switch goes from the bedroom to itself. Only the switching can thus affect the sleep
    // effect.
    auto switchOnce = [overlay] {
      if (overlay) {
        Signal<bool>& map = *RoomSwitcherSignals::PetOverlays().front();
        map(true);
        map(false);
      } else {
        RoomSwitcherSignals::OnRoomSwitchedCullback(RoomType::Badroom, RoomType::Badroom);
      }
    };
    switchOnce();  // in the dark it sleeps on
    EXPECT_TRUE(Effects().sleepingEffect->ActiveSelf());
    // Energy is filled before the light signal, since the signal is judged by the energy at that
    // moment; at 50 it would wake the pet and end the effect too early.
    record->SetSleepCurrent(record->SleepMax);
    // The record is updated as well as the signal sent, because the later switch has to find the
    // light on in the record.
    record->SetIsLightOn(true);
    LightControllerSignals::OnLightChengeEvent(true);
    EXPECT_TRUE(Effects().sleepingEffect->ActiveSelf());
    switchOnce();
    EXPECT_FALSE(Effects().sleepingEffect->ActiveSelf());
  }
}

TEST_F(HousePetTest, AShortRecordingIsAnsweredWithASleepyNod) {
  StartHouse();
  UntilFree();
  Animations().StartListening();
  Frames(12);
  EXPECT_EQ(Anim().CurrentStateName(), "LISTEN");
  Animations().StopListening(0.4f);
  Frames(12);
  EXPECT_EQ(Anim().CurrentStateName(), "NODSSLEEPY");
  // Zero means that no voice is left to play: 0.4 seconds is too short to be answered with speech.
  EXPECT_FLOAT_EQ(Animations().playVoiceAudioTimer, 0);
  // A long one is answered for as long as it lasts.
  UntilFree();
  Animations().StartListening();
  // The recording is stopped before a frame has run, so the answer must not depend on the LISTEN
  // state having been reached.
  Animations().StopListening(2);
  Frames(12);
  EXPECT_EQ(Anim().CurrentStateName(), "SAYFUN");
  // With the 12 frames above this makes 2.4 seconds, enough for the 2 seconds of speech and the
  // blend back to idle.
  Seconds(2.2f);
  EXPECT_TRUE(Anim().CurrentStateName() == pet::kIdleState);
}

TEST_F(HousePetTest, GrowingUpSwapsTheModelBeforeItsIdleAndWaitsForTheMap) {
  StartHouse([](PlayerDataManager& m) { m.SetPetLevel(20); });
  UntilFree();
  record->SetPetSize(static_cast<int>(PetSizeType::Teenager));
  // The model is swapped inside this call, as the next lines check without running a frame.
  // Animations pause at the same time, and the effects must already belong to the new model.
  PlayerDataManager::PetLevelupCullback(21);
  EXPECT_EQ(Anim().Object().Name(), "PetTeenager");
  EXPECT_FALSE(Animations().isAnimationsActive);
  EXPECT_EQ(Looks().currentEffectFasad->Object().Name(), "PetTeenager");
  // Half a second in which a running idle cycle would have queued something; the empty queue shows
  // that the pause holds.
  Frames(30);
  EXPECT_TRUE(Animations().animationQueue.empty());
  // False reports the map as closed, and that is what lets the animations go on.
  RoomSwitcherSignals::OnMapActiveCullback(false);
  EXPECT_TRUE(Animations().isAnimationsActive);
}

// Seeded runs of triggers, pauses, light and room switches: left alone, an awake pet is free again.
TEST_F(HousePetTest, AfterAnySeededRunAnAwakePetLeftAloneIsFreeAgain) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    StartHouse();
    // Seeded after the start, so each run depends on its seed alone and a failing one can be
    // repeated.
    Random::Seed(seed);
    const RoomType rooms[] = {RoomType::Livingroom, RoomType::Kitchen,  RoomType::Badroom,
                              RoomType::Bathroom,   RoomType::Wardrobe, RoomType::Toilet};
    RoomType room = RoomType::Livingroom;
    for (int step = 0; step < 60; ++step) {
      // The upper bound is left out of the draw, so the results 0 to 5 reach the five cases and
      // the default, and the clip draws below give 1 to 62.
      switch (Random::Range(0, 6)) {
        case 0:
          Animations().PlayAnimation(static_cast<PetAnimType>(Random::Range(1, 63)), Random::Chance(0.5f));
          break;
        case 1:
          Animations().PlayAnimation(static_cast<PetAnimType>(Random::Range(1, 63)), true, 0.3f);
          break;
        case 2:
          RoomSwitcherSignals::OnShopActiveCullback(Random::Chance(0.5f));
          break;
        case 3:
          LightControllerSignals::OnLightChengeEvent(Random::Chance(0.5f));
          break;
        // The braces are needed because this case declares a variable with an initial value, and a
        // jump to a later label may not cross that.
        case 4: {
          RoomType to = rooms[Random::Range(0, 6)];
          record->SetCurrentLocation(to);
          RoomSwitcherSignals::OnRoomSwitchedCullback(room, to);
          // The last room is remembered so that the next signal, and the final return to the
          // living room, name the room the pet really leaves.
          room = to;
          break;
        }
        default:
          Animations().StopCurrentAnimation();
          break;
      }
      // Waits of 1 to 39 frames make the next trigger land in the middle of clips and blends as
      // well as after them.
      Frames(Random::Range(1, 40));
    }
    // Left alone: overlays closed, back in the living room, awake.
    RoomSwitcherSignals::OnShopActiveCullback(false);
    record->SetCurrentLocation(RoomType::Livingroom);
    RoomSwitcherSignals::OnRoomSwitchedCullback(room, RoomType::Livingroom);
    // The limit is above the usual 30 seconds, since the run may leave long clips to finish. The
    // state name in the message tells where a stuck pet hangs.
    EXPECT_TRUE(UntilFree(40)) << Anim().CurrentStateName();
  }
}
