// The pet's clips and state machine: one distinct performance per animation, each reached by its
// trigger at every size, firing its cues once and ending in idle or holding.
#include "pet/pet_clips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/pose.h"
#include "house_pet_fixture.h"
#include "pet/animation_sound_events.h"
#include "pet/pet_face.h"
#include "pet/pet_idle.h"
#include "pet/pet_model.h"

using namespace engine;

namespace {

// Leaves out the enumerator whose value is 0, so the tests that loop over this list never fire it.
// A new enumerator that EnumEntries lists is tested without a change here, and so needs a
// parameter, a state and a clip of its state's name.
std::vector<PetAnimType> Triggers() {
  std::vector<PetAnimType> out;
  for (const EnumEntry& e : EnumEntries<PetAnimType>())
    if (e.value != 0) out.push_back(static_cast<PetAnimType>(e.value));
  return out;
}

// One curve on a property under "PetFace." is enough; how far it moves is not looked at.
bool MovesFace(const AnimationClip& clip) {
  for (const ClipCurve& c : clip.Curves())
    if (c.property.starts_with("PetFace.")) return true;
  return false;
}
bool MovesBody(const AnimationClip& clip) {
  for (const ClipCurve& c : clip.Curves())
    if (c.path.starts_with("Hips")) return true;
  return false;
}

}  // namespace

TEST(PetClips, OneClipPerAnimationAndTheSleepLoopEachWithBodyAndFace) {
  const auto& clips = pet::PetClips();
  // An exact count, so adding or removing a clip means changing this number too.
  EXPECT_EQ(clips.size(), 63u);
  std::set<std::string> names;
  for (const ClipPtr& clip : clips) {
    // insert().second is false for a name already in the set. The next test relies on unique
    // names: it files samples by name, and two clips sharing one would run together in a single
    // entry.
    EXPECT_TRUE(names.insert(clip->Name()).second) << clip->Name();
    EXPECT_TRUE(MovesBody(*clip)) << clip->Name();
    EXPECT_TRUE(MovesFace(*clip)) << clip->Name();
    EXPECT_GT(clip->Length(), 0.5f) << clip->Name();
  }
  auto controller = pet::PetController();
  for (PetAnimType anim : Triggers()) {
    // Parameters are looked up by the enumerator's own name, states through StateOf, so the two
    // names may differ.
    EXPECT_GE(controller->ParameterIndex(EnumName(anim)), 0) << EnumName(anim);
    EXPECT_GE(controller->StateIndex(pet::StateOf(anim)), 0) << EnumName(anim);
  }
  for (const char* p : {"isTouching", "StartInSleep", "SwallowHard", "IsSick", "None"})
    EXPECT_GE(controller->ParameterIndex(p), 0) << p;
  EXPECT_EQ(controller->States()[controller->DefaultState()].name, pet::kIdleState);
  EXPECT_GE(controller->StateIndex(pet::kSleepState), 0);
}

// Six samples of every clip on the figure: no two clips share them.
TEST_F(HousePetTest, NoTwoClipsHaveTheSamePoses) {
  StartHouse();
  GameObject& model = Anim().Object();
  PoseBinder binder;
  // All clips are bound to the one binder before the first is sampled. The comparison below walks
  // two sample lists with a single index, so the poses of different clips need the same channels
  // in the same order.
  for (const ClipPtr& clip : pet::PetClips()) binder.Bind(model, *clip);
  std::map<std::string, std::vector<float>> samples;
  for (const ClipPtr& clip : pet::PetClips()) {
    std::vector<float>& all = samples[clip->Name()];
    for (int i = 0; i < 6; ++i) {
      PoseBinder::Pose pose;
      // Starting from the rest pose gives a value to the channels that this clip has no curve for;
      // they then compare as "at rest" against a clip that does move them.
      binder.RestPose(pose);
      // Samples the middle of six equal parts: a clip of 3 s is read at 0.25, 0.75 and so on up to
      // 2.75 s. The very start and end, where clips may well share a pose, are not read.
      binder.Sample(*clip, clip->Length() * (i + 0.5f) / 6, clip->Loop(), pose);
      all.insert(all.end(), pose.begin(), pose.end());
    }
  }
  // Starting b after a compares each pair once and no clip with itself: 63 clips make 63 * 62 / 2
  // = 1953 pairs.
  for (auto a = samples.begin(); a != samples.end(); ++a)
    for (auto b = std::next(a); b != samples.end(); ++b) {
      float most = 0;
      // Keeps the largest difference of a single channel at a single sample time. One channel more
      // than 3 apart is therefore enough to tell two clips apart, however alike the rest is.
      for (std::size_t i = 0; i < a->second.size(); ++i) most = std::max(most, std::abs(a->second[i] - b->second[i]));
      EXPECT_GT(most, 3.0f) << a->first << " and " << b->first << " look alike";
    }
}

// Where each animation goes after its own state, when nothing else happens.
struct Ending {
  std::string state;  // where it rests; "" for Idle
  bool holds;
};
// Falling asleep, slowly or fast, passes on into the sleep state. For the others pet::Holds
// decides between staying in their own state and going back to idle.
Ending EndOf(PetAnimType anim) {
  switch (anim) {
    case PetAnimType::FALLSASLEEP:
    case PetAnimType::FALLSASLEEPFAST:
      return {pet::kSleepState, true};
    default:
      return {pet::Holds(anim) ? pet::StateOf(anim) : pet::kIdleState, pet::Holds(anim)};
  }
}

TEST_F(HousePetTest, EachTriggerReachesItsStateAtEachSizeMovesThePetAndEndsAsItShould) {
  for (PetSizeType size : {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult}) {
    StartHouse([size](PlayerDataManager& m) { m.SetPetSize(static_cast<int>(size)); }, false);
    Animator& anim = Anim();
    std::map<std::string, int> fired;
    // Counts by event name, so a one-shot clip that carried the same name twice would reach 2 and
    // fail the check at the end of the loop.
    anim.onEvent.Connect([&](const AnimationEvent& e) { ++fired[e.name]; });
    GameObject& model = anim.Object();
    ASSERT_EQ(model.Name(), "Pet" + EnumName(size));
    for (PetAnimType a : Triggers()) {
      SCOPED_TRACE(EnumName(size) + " " + EnumName(a));
      // The animator is shared by all triggers of one size. Resetting it and running two frames
      // keeps the previous animation out of the rest positions measured below.
      anim.Reset();
      Frames(2);
      // Cleared after those two frames and before the trigger, so that only cues from this
      // animation are counted.
      fired.clear();
      anim.SetBool("isTouching", a == PetAnimType::CARESS);  // a stroke holds while the finger is down
      const Vec3 restHead = model.Find("Hips/Body/Neck/Head")->Position();
      const Vec3 restArm = model.Find("Hips/Body/ArmR")->Position() + model.Find("Hips/Body/ArmL")->Position();
      anim.SetTrigger(EnumName(a));
      Frames(12);  // past the blend
      EXPECT_EQ(anim.CurrentStateName(), pet::StateOf(a));
      // Half-way through, the pet has moved its head or its arms.
      const ClipPtr& clip = *std::find_if(pet::PetClips().begin(), pet::PetClips().end(),
                                          [&](const ClipPtr& c) { return c->Name() == pet::StateOf(a); });
      // The waits follow the clip's own length: a 2 s clip is looked at 0.8 s after the blend
      // frames, then left for another 1.2 + 5 s.
      Seconds(clip->Length() * 0.4f);
      const Vec3 head = model.Find("Hips/Body/Neck/Head")->Position();
      const Vec3 arms = model.Find("Hips/Body/ArmR")->Position() + model.Find("Hips/Body/ArmL")->Position();
      const pet::PetFace* face = model.Get<pet::PetFace>();
      // Any one sign of life passes: head or arms displaced, lids beyond 0.2, or a mouth other
      // than the smile. A pose that only changes the face counts. IDLE is exempt.
      if (a != PetAnimType::IDLE)
        EXPECT_TRUE(glm::length(head - restHead) > 0.004f || glm::length(arms - restArm) > 0.004f ||
                    face->Lids() > 0.2f || face->Mouth() != pet::PetMouth::Smile)
            << "stands still";
      // The 5 s beyond the clip leave room for the states that follow it, such as chewing and
      // swallowing after DRINK.
      Seconds(clip->Length() * 0.6f + 5);
      const Ending end = EndOf(a);
      if (a == PetAnimType::DRINK) {
        EXPECT_EQ(anim.CurrentStateName(), pet::kIdleState);  // through chewing and a swallow
      } else if (a != PetAnimType::IDLE && a != PetAnimType::IDLESAD) {
        EXPECT_EQ(anim.CurrentStateName(), end.state);
      }
      // A held listening pose or stroke ends on its own signal.
      if (a == PetAnimType::LISTEN || a == PetAnimType::CARESS) {
        // LISTEN is released by the "None" trigger, CARESS by the touch flag going false.
        if (a == PetAnimType::LISTEN) anim.SetTrigger("None");
        anim.SetBool("isTouching", false);
        Seconds(0.5f);
        EXPECT_EQ(anim.CurrentStateName(), pet::kIdleState);
      }
      // Each cue of a one-shot clip fires once.
      if (!clip->Loop())
        for (const AnimationEvent& e : clip->Events()) EXPECT_EQ(fired[e.name], 1) << e.name;
    }
  }
}

TEST_F(HousePetTest, AFeedingChewsOnceAndSwallowsAsTheKitchenChose) {
  for (bool hard : {false, true}) {
    // A new house for each swallow, so both runs begin in idle with nothing left over from the
    // other.
    StartHouse({}, false);
    std::vector<std::string> states;
    int chewing = 0;
    Anim().OnEvent("ChewingActive", [&](const AnimationEvent&) { ++chewing; });
    // Set before the trigger; it decides which swallow state comes after the chewing.
    Animations().SwallowFoodState(hard);
    Anim().SetTrigger("DRINK");
    for (int i = 0; i < 60 * 8; ++i) {
      Frames(1);
      // Notes a state only when it differs from the last one noted, so a long state gives one
      // entry. Looking after every single frame keeps a short state from slipping by. Idle is
      // expected first because the frame after the trigger still reports it.
      if (states.empty() || states.back() != Anim().CurrentStateName()) states.push_back(Anim().CurrentStateName());
    }
    const std::vector<std::string> expected = {pet::kIdleState, "DRINK", "chewingcycle",
                                               hard ? "SWALLOWINGFOODHARD" : "SWALLOWINGFOOD", pet::kIdleState};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(chewing, 1);
  }
}

// Every cue that plays a sound sits in the clip that it belongs to.
TEST(PetClips, SoundCuesSitInTheirClips) {
  // The sets must match exactly: a cue missing from its clip fails, and so does one that also
  // turns up in another clip.
  const std::map<std::string, std::vector<std::string>> cues = {{"DezzinesSound", {"DEZZINESS"}},
                                                                {"YawnSound", {"YAWNS"}},
                                                                {"HelloHappySound", {"FUNHELLO"}},
                                                                {"HelloSadSound", {"SADHELLO"}},
                                                                {"APPLOSESound", {"APPLOSE"}},
                                                                {"ShowerShortSound", {"SHOWERSHORT"}},
                                                                {"NewClothesSound", {"NEWCLOTHES"}},
                                                                {"ChewingActive", {"DRINK"}},
                                                                {"SleepSound", {"FALLSASLEEP", "FALLSASLEEPFAST"}}};
  std::map<std::string, std::set<std::string>> found;
  for (const ClipPtr& clip : pet::PetClips())
    for (const AnimationEvent& e : clip->Events()) {
      found[e.name].insert(clip->Name());
      // Holds for cues without a row in the table too: a name absent from kEvents fails here.
      EXPECT_TRUE(std::find(std::begin(AnimationSoundEvents::kEvents), std::end(AnimationSoundEvents::kEvents),
                            e.name) != std::end(AnimationSoundEvents::kEvents))
          << e.name << " in " << clip->Name();
    }
  // A cue that no clip carries gets an empty set from found[cue], and so fails the comparison
  // instead of being passed over.
  for (const auto& [cue, clips] : cues) EXPECT_EQ(found[cue], std::set<std::string>(clips.begin(), clips.end())) << cue;
}
