// Animator: triggers, parameters, transitions with exit time and cross-fades, events, enable and hide.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "tests/engine/animation_fixture.h"

using namespace engine;

namespace {

// x goes 0 -> 10 over the clip's second, in a loop: the pose tells the clip time.
ClipPtr Ramp(const char* name, bool loop, float length = 1, const char* path = "") {
  // The value at the end is 10 whatever the length, so x is ten times the normalised time within a
  // pass. A path moves a child of the animated object instead of the object itself.
  auto c = AnimationClip::Create(name, loop);
  c->Key(path, Prop::PositionX, 0, 0).Key(path, Prop::PositionX, length, 10).SetLength(length);
  return c;
}

// One key keeps x constant, and the explicit length gives exit times something to be measured
// against.
ClipPtr Hold(const char* name, float x, float length = 1) {
  auto c = AnimationClip::Create(name, true);
  c->Key("", Prop::PositionX, 0, x).SetLength(length);
  return c;
}

// Idle (loops) -Hop-> Hop (0.5 s) -end-> Idle; Idle -Sleep-> Sleep.
std::shared_ptr<AnimatorController> PetController() {
  auto c = AnimatorController::Create("Pet");
  c->AddTrigger("Hop").AddTrigger("Sleep").AddBool("Happy").AddInt("Mood", 2).AddFloat("Speed", 1.5f);
  c->AddState("Idle", Ramp("Idle", true));
  c->AddState("Hop", Ramp("Hop", false, 0.5f));
  c->AddState("Sleep", Ramp("Sleep", true));
  c->AddTransition("Idle", "Hop").When("Hop");
  // With no condition, the end of the clip alone leads back to Idle: 0.5 s, or five of the
  // fixture's 0.1 s frames.
  c->AddTransition("Hop", "Idle").ExitTime(1);
  c->AddTransition("Idle", "Sleep").When("Sleep");
  return c;
}

}  // namespace

TEST_F(AnimationTest, TriggerIsTakenOnceAndStaysSetUntilSomethingTakesIt) {
  auto& a = pet->Add<Animator>(PetController());
  Frames(1);
  EXPECT_TRUE(a.IsInState("Idle"));
  a.SetTrigger("Hop");
  Frames(1);
  EXPECT_TRUE(a.IsInState("Hop"));
  EXPECT_FALSE(a.GetTrigger("Hop"));  // consumed
  a.SetTrigger("Sleep");              // Hop has no way to Sleep: it waits
  // Three frames bring Hop to 0.3 of its 0.5 s, so it is still playing and the Sleep trigger has
  // to wait.
  Frames(3);
  EXPECT_TRUE(a.IsInState("Hop"));
  EXPECT_TRUE(a.GetTrigger("Sleep"));
  // Six frames after its start Hop has used its five, which leaves one for Idle to take the
  // trigger.
  Frames(3);  // Hop ends, Idle takes the waiting trigger
  EXPECT_TRUE(a.IsInState("Sleep"));
  EXPECT_FALSE(a.GetTrigger("Sleep"));
}

TEST_F(AnimationTest, OfTwoTriggersSetInOneFrameTheLaterWinsAndTheEarlierIsCleared) {
  struct Case {
    const char *first, *second, *state;
  } cases[] = {{"Sleep", "Hop", "Hop"}, {"Hop", "Sleep", "Sleep"}};
  for (const Case& c : cases) {
    auto& a = pet->Add<Animator>(PetController());
    Frames(1);
    a.SetTrigger(c.first);
    a.SetTrigger(c.second);
    Frames(1);
    EXPECT_TRUE(a.IsInState(c.state)) << c.second << " set last";
    EXPECT_FALSE(a.GetTrigger("Hop"));
    EXPECT_FALSE(a.GetTrigger("Sleep"));
    Frames(8);  // the loser does not come back once the winner is over
    // Hop has ended and gone back to Idle, while Sleep has no way out. The std::string makes this
    // a comparison of text, not of pointers.
    EXPECT_TRUE(a.IsInState(c.state == std::string("Hop") ? "Idle" : "Sleep"));
    Destroy(a);
    // A frame passes so that the old animator is gone before the next case adds another to the
    // same pet.
    Frames(1);
  }
}

TEST_F(AnimationTest, ATriggerSetRightAfterAResetSurvives) {
  auto& a = pet->Add<Animator>(PetController());
  Frames(1);
  a.SetBool("Happy", true);
  a.SetTrigger("Hop");
  // The first frame enters Hop and the second moves its time off zero, so the zero expected after
  // the reset means something.
  Frames(2);
  ASSERT_TRUE(a.IsInState("Hop"));
  a.Reset();
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_FALSE(a.GetBool("Happy"));
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 0);
  // Reset has done its work by the time it returns. If it put off clearing the triggers until the
  // next frame, this one would be lost.
  a.SetTrigger("Hop");
  Frames(1);
  EXPECT_TRUE(a.IsInState("Hop"));
}

TEST_F(AnimationTest, UnknownNamesAreHarmless) {
  auto& a = pet->Add<Animator>(PetController());
  Frames(1);
  a.SetTrigger("Nope");
  a.ResetTrigger("Nope");
  a.SetBool("Nope", true);
  a.SetInteger("Nope", 3);
  a.SetFloat("Nope", 1);
  a.Play("Nope");
  // Setting an unknown name does not create it: reading it back gives false or 0, not the values
  // passed above.
  EXPECT_FALSE(a.GetBool("Nope"));
  EXPECT_EQ(a.GetInteger("Nope"), 0);
  EXPECT_EQ(a.GetInteger("Mood"), 2);  // defaults are readable
  EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.5f);
  Frames(1);
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AnimationTest, NormalisedTimeGrowsPastOneWhileLooping) {
  auto& a = pet->Add<Animator>(PetController());
  Frames(25);
  // 25 frames of 0.1 s over a one-second clip make 2.5. The whole part counts the passes and the
  // fraction gives the pose, 0.5 * 10 = 5.
  EXPECT_NEAR(a.NormalizedTime(), 2.5f, 1e-4f);
  EXPECT_NEAR(pet->LocalPosition().x, 5, 1e-3f);
  a.speed = 2;
  Frames(1);
  // At double speed one frame adds 0.2 to the 2.5.
  EXPECT_NEAR(a.NormalizedTime(), 2.7f, 1e-4f);
}

TEST_F(AnimationTest, ExitTimeStartsACrossFadeThatMixesThePoses) {
  auto c = AnimatorController::Create("Walker");
  c->AddBool("Go");
  c->AddState("Idle", Hold("Idle", 0));
  c->AddState("Walk", Hold("Walk", 10));
  // The condition and the exit time must both hold. Go is set before the first frame, so here only
  // the exit time delays the fade.
  c->AddTransition("Idle", "Walk").When("Go").ExitTime(0.5f).Blend(0.4f);
  auto& a = pet->Add<Animator>(c);
  a.SetBool("Go", true);
  Frames(4);  // normalised 0.4: not yet
  EXPECT_FALSE(a.IsInTransition());
  Frames(1);  // 0.5 reached: the fade begins
  EXPECT_TRUE(a.IsInTransition());
  EXPECT_EQ(a.NextStateName(), "Walk");
  // The fade starts with no share of Walk, so x is still Idle's 0.
  EXPECT_NEAR(pet->LocalPosition().x, 0, 1e-4f);
  Frames(2);
  EXPECT_TRUE(a.IsInState("Idle"));  // the state fading out is still the current one
  // Two frames are 0.2 of the 0.4 fade, so the poses mix half and half: 0 * 0.5 + 10 * 0.5 = 5.
  EXPECT_NEAR(pet->LocalPosition().x, 5, 1e-3f);
  Frames(3);
  EXPECT_TRUE(a.IsInState("Walk"));
  EXPECT_FALSE(a.IsInTransition());
  EXPECT_NEAR(pet->LocalPosition().x, 10, 1e-4f);
}

TEST_F(AnimationTest, StatesWriteTheRestPoseOfWhatTheyDoNotAnimate) {
  // Set before the animator is added, so that 7 is the rest height it finds.
  head->SetLocalPosition(Vec3(0, 7, 0));
  auto nod = AnimationClip::Create("Nod");
  nod->Key("Body/Head", Prop::PositionY, 0, 20);
  auto c = AnimatorController::Create("Nodder");
  c->AddTrigger("Nod");
  c->AddState("Idle", Hold("Idle", 3));
  c->AddState("Nod", nod);
  c->AddAnyStateTransition("Nod").When("Nod");
  // Taking the trigger on entry clears it, so this condition already holds inside Nod and the exit
  // time is what keeps the state until its clip ends.
  c->AddAnyStateTransition("Idle").When("Nod", false).ExitTime(1);
  auto& a = pet->Add<Animator>(c);
  Frames(1);
  EXPECT_FLOAT_EQ(head->LocalPosition().y, 7);
  a.SetTrigger("Nod");
  Frames(1);
  EXPECT_FLOAT_EQ(head->LocalPosition().y, 20);
  Frames(2);
  EXPECT_TRUE(a.IsInState("Idle"));
  // Idle has no curve for the head. If it did not write the rest pose, the head would stay at the
  // nod's 20.
  EXPECT_FLOAT_EQ(head->LocalPosition().y, 7);
}

TEST_F(AnimationTest, EventsReachTheSignalAndNamedHandlersOncePerPassAtBigSteps) {
  auto step = AnimationClip::Create("Trot", true);
  step->SetLength(0.25f).Event(0.1f, "Step", 3).Event(0.2f, "Breathe");
  auto c = AnimatorController::Create("Trotter");
  c->AddState("Trot", step);
  auto& a = pet->Add<Animator>(c);
  // A frame covers 0.1 * 10 = 1 s of clip, which is four passes of 0.25 s, so events must be found
  // for each pass skipped over and not only for the last.
  a.speed = 10;  // a second of clip per frame: four passes each
  int all = 0, steps = 0, argSum = 0;
  a.onEvent.Connect([&](const AnimationEvent&) { ++all; });
  a.OnEvent("Step", [&](const AnimationEvent& e) {
    ++steps;
    argSum += e.intArg;
  });
  Frames(3);
  // Three frames of four passes give 12 steps. The signal also hears Breathe, hence 24, and the
  // arguments add up to 12 * 3 = 36.
  EXPECT_EQ(steps, 12);
  EXPECT_EQ(all, 24);
  EXPECT_EQ(argSum, 36);
}

TEST_F(AnimationTest, DisablingFreezesThePoseAndHidingResetsToTheDefaultState) {
  auto& a = pet->Add<Animator>(PetController());
  Frames(3);
  EXPECT_NEAR(pet->LocalPosition().x, 3, 1e-3f);
  a.SetEnabled(false);
  Frames(3);
  EXPECT_NEAR(pet->LocalPosition().x, 3, 1e-3f);
  a.SetEnabled(true);
  Frames(1);
  // The three disabled frames add no time: x is 4, not 7.
  EXPECT_NEAR(pet->LocalPosition().x, 4, 1e-3f);  // goes on from where it stood

  a.SetTrigger("Hop");
  Frames(2);
  ASSERT_TRUE(a.IsInState("Hop"));
  pet->SetActive(false);
  // Hiding resets at once, without waiting for a frame. The trigger set next comes after that
  // reset, and showing the pet must not clear it.
  EXPECT_TRUE(a.IsInState("Idle"));
  a.SetTrigger("Sleep");  // called while hidden: kept for when it is shown
  Frames(3);
  pet->SetActive(true);
  Frames(1);
  EXPECT_TRUE(a.IsInState("Sleep"));
  // Sleep is entered on the first visible frame, so the hidden frames have not moved its time.
  EXPECT_NEAR(a.NormalizedTime(), 0, 1e-6f);
}

TEST_F(AnimationTest, PlayJumpsAndRebindFindsObjectsMadeLater) {
  auto c = AnimatorController::Create("Tailed");
  c->AddState("Wag", Ramp("Wag", true, 1, "Body/Tail"));
  c->AddState("Sleep", Ramp("Sleep", true));
  auto& a = pet->Add<Animator>(c);
  Frames(1);  // no tail yet: that curve is skipped with a warning
  a.Play("Sleep", 0.5f);
  EXPECT_TRUE(a.IsInState("Sleep"));
  Frames(1);
  // Play takes effect at once at normalised time 0.5, and one frame adds 0.1: x is 6.
  EXPECT_NEAR(pet->LocalPosition().x, 6, 1e-3f);
  EXPECT_NEAR(a.NormalizedTime(), 0.6f, 1e-4f);

  GameObject& tail = body->AddChild("Tail");
  // The tail did not exist when the curves were first bound, so they must be bound again. This
  // also returns to the default state, Wag, from its beginning, and two frames later the tail is
  // at 2.
  a.Rebind();
  EXPECT_TRUE(a.IsInState("Wag"));
  Frames(2);
  EXPECT_NEAR(tail.LocalPosition().x, 2, 1e-3f);
}
