/*
 * Builds the pet's animation clips and the state machine that plays them. PetController takes its
 * clips from PetClips, which first registers the face and lift properties those clips are keyed
 * on, and both are built once and then shared. Triggers named after PetAnimType entries can
 * interrupt any state, and most one-shot states then return to the normal or the sad idle
 * according to "IsSick". The music room's states are added last, on top of the same idles.
 */
#include "pet/pet_clips.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "engine/animation/property_binding.h"
#include "pet/pet_clip_builder.h"
#include "pet/pet_face.h"

using namespace engine;

namespace pet {
namespace {

using clips::Perf;

// Gives the clip keys their getters and setters by property name; the names must match those in
// the channel table. On an object without the component, reading yields the channel's rest value
// and writing does nothing.
void RegisterFaceProperties() {
  auto face = [](GameObject& o) { return o.Get<PetFace>(); };
  PropertyBindings::Register(
      "PetFace.lids", [face](GameObject& o) { return face(o) ? face(o)->Lids() : 0.0f; },
      [face](GameObject& o, float v) {
        if (auto* f = face(o)) f->SetLids(v);
      });
  PropertyBindings::Register(
      "PetFace.brow", [face](GameObject& o) { return face(o) ? face(o)->BrowAngle() : 0.0f; },
      [face](GameObject& o, float v) {
        if (auto* f = face(o)) f->SetBrowAngle(v);
      });
  PropertyBindings::Register(
      "PetFace.mouth", [face](GameObject& o) { return face(o) ? static_cast<float>(face(o)->Mouth()) : 0.0f; },
      [face](GameObject& o, float v) {
        // The key arrives as a float and is rounded to one of the three shapes: 1.6 gives 2, and
        // 2.7 rounds to 3 and is clamped to 2.
        if (auto* f = face(o)) f->SetMouth(static_cast<PetMouth>(std::clamp(static_cast<int>(std::lround(v)), 0, 2)));
      },
      PropBlend::Discrete);
  PropertyBindings::Register(
      "PetFace.open", [face](GameObject& o) { return face(o) ? face(o)->MouthOpen() : 1.0f; },
      [face](GameObject& o, float v) {
        if (auto* f = face(o)) f->SetMouthOpen(v);
      });
  PropertyBindings::Register(
      "PetLift.lift", [](GameObject& o) { return o.Get<PetLift>() ? o.Get<PetLift>()->Lift() : 0.0f; },
      [](GameObject& o, float v) {
        if (auto* l = o.Get<PetLift>()) l->SetLift(v);
      });
}

// The music room's states: a held instrument (its bool) holds its pose, its playing flag its loop, its
// break trigger a flourish; a pad's trigger strikes it. All of them give way when the bool falls.
void AddMusicStates(AnimatorController& c) {
  constexpr float kBlend = 0.12f;
  // States take their names from the performances, and the transitions below refer to them by the
  // same strings, so a renamed performance must be changed here too.
  for (const Perf& perf : clips::MusicPerformances()) c.AddState(perf.Name(), perf.Make());
  c.AddTrigger("EnterMusicRoom").AddBool("MusicRoom");
  c.AddAnyStateTransition("EnterMusicRoom").When("EnterMusicRoom").Blend(kBlend).ToSelf();
  c.AddTransition("EnterMusicRoom", kIdleState).ExitTime(1).Blend(kBlend);
  for (const char* name : {"Drums", "Guitar", "Piano"}) {
    // For "Drums" this gives the states DrumsHold and DrumsPlay, the flag PlayDrums and the
    // trigger BreakDrums.
    const std::string hold = std::string(name) + "Hold", play = std::string(name) + "Play",
                      flag = std::string("Play") + name, brk = std::string("Break") + name;
    c.AddBool(name).AddBool(flag).AddTrigger(brk);
    for (const char* idle : {kIdleState, kIdleSadState}) c.AddTransition(idle, hold).When(name, true).Blend(0.2f);
    // Putting an instrument down leads to the normal idle even for a sick pet; the "IsSick"
    // transition in PetController then moves it on to the sad one.
    c.AddTransition(hold, kIdleState).When(name, false).Blend(0.2f);
    c.AddTransition(hold, play).When(flag, true).Blend(kBlend);
    c.AddTransition(play, hold).When(flag, false).Blend(0.2f);
    c.AddTransition(play, kIdleState).When(name, false).Blend(0.2f);
    c.AddAnyStateTransition(brk).When(brk).Blend(kBlend).ToSelf();
    // At the clip's end a set flag meets the conditions of both exits, so the one back to playing
    // is added before the unconditional one. If the instrument was dropped meanwhile, the hold
    // state passes on to the idle.
    c.AddTransition(brk, play).When(flag, true).ExitTime(1).Blend(kBlend);
    c.AddTransition(brk, hold).ExitTime(1).Blend(kBlend);
  }
  for (int pad = 1; pad <= 5; ++pad) {
    const std::string stroke = "DRUM" + std::to_string(pad);
    c.AddTrigger(stroke);
    // A pad stroke blends in faster than the other music states, 0.05 against 0.12, and ToSelf
    // lets the same pad be struck again while its stroke is still playing.
    c.AddAnyStateTransition(stroke).When(stroke).Blend(0.05f).ToSelf();
    c.AddTransition(stroke, "DrumsPlay").When("PlayDrums", true).ExitTime(1).Blend(kBlend);
    c.AddTransition(stroke, "DrumsHold").ExitTime(1).Blend(kBlend);
  }
}

}  // namespace

// The properties are registered inside the initializer, so that happens once and before any clip
// is made.
const std::vector<ClipPtr>& PetClips() {
  static const std::vector<ClipPtr> clips = [] {
    RegisterFaceProperties();
    std::vector<ClipPtr> out;
    for (const Perf& perf : clips::Performances()) out.push_back(perf.Make());
    return out;
  }();
  return clips;
}

// None and IDLE share one state. Other names are kept in a static map whose nodes do not move, so
// the returned pointer stays valid after later calls add entries.
const char* StateOf(PetAnimType anim) {
  switch (anim) {
    case PetAnimType::IDLE:
    case PetAnimType::None:
      return kIdleState;
    case PetAnimType::IDLESAD:
      return kIdleSadState;
    default:
      break;
  }
  static std::map<PetAnimType, std::string> names;
  auto [it, added] = names.try_emplace(anim);
  if (added) it->second = EnumName(anim);
  return it->second.c_str();
}

// Lists the states that do not end with their clip. CARESS and LISTEN have exits of their own in
// PetController; the others stay until another trigger takes over.
bool Holds(PetAnimType anim) {
  switch (anim) {
    case PetAnimType::CARESS:
    case PetAnimType::LISTEN:
    case PetAnimType::SAYFUN:
    case PetAnimType::SAYSAD:
    case PetAnimType::FOODNEARMOUTH:
    case PetAnimType::STARTCURESPLINTER:
    case PetAnimType::STARTCURESCRATCH:
    case PetAnimType::STARTCURECOLD:
    case PetAnimType::STARTCURENAUSEA:
      return true;
    default:
      return false;
  }
}

std::shared_ptr<const AnimatorController> PetController() {
  static const std::shared_ptr<const AnimatorController> controller = [] {
    constexpr float kBlend = 0.15f, kBack = 0.25f;
    auto c = AnimatorController::Create("Pet");
    // The entry with value 0 gets no trigger here and no any-state transition further down; a
    // trigger named "None" is added separately and serves as the way out of LISTEN.
    for (const EnumEntry& e : EnumEntries<PetAnimType>())
      if (e.value != 0) c->AddTrigger(e.name);
    c->AddBool("isTouching").AddTrigger("StartInSleep").AddBool("SwallowHard").AddBool("IsSick").AddTrigger("None");
    // "Idle" first: the entry state.
    std::map<std::string, ClipPtr, std::less<>> byName;
    for (const ClipPtr& clip : PetClips()) byName[clip->Name()] = clip;
    // at() throws if no performance bears the idle's name, so that clip is required.
    c->AddState(kIdleState, byName.at(kIdleState));
    for (const ClipPtr& clip : PetClips())
      if (clip->Name() != kIdleState) c->AddState(clip->Name(), clip);
    // Any trigger from any state, with a short blend; the later of two wins.
    for (const EnumEntry& e : EnumEntries<PetAnimType>())
      if (e.value != 0)
        c->AddAnyStateTransition(StateOf(static_cast<PetAnimType>(e.value))).When(e.name).Blend(kBlend).ToSelf();
    // Goes straight into the sleep state, without a falling-asleep clip before it.
    c->AddAnyStateTransition(kSleepState).When("StartInSleep").Blend(kBlend).ToSelf();
    // The idles follow the sickness.
    c->AddTransition(kIdleState, kIdleSadState).When("IsSick", true).Blend(kBack);
    c->AddTransition(kIdleSadState, kIdleState).When("IsSick", false).Blend(kBack);
    // Adds two ways out under the same condition, one per idle, so a sick pet returns directly to
    // the sad idle instead of passing through the normal one.
    auto back = [&](const std::string& from, auto&& condition) {
      condition(c->AddTransition(from, kIdleSadState).When("IsSick", true).Blend(kBack));
      condition(c->AddTransition(from, kIdleState).When("IsSick", false).Blend(kBack));
    };
    for (const EnumEntry& e : EnumEntries<PetAnimType>()) {
      const auto anim = static_cast<PetAnimType>(e.value);
      // The idles need no way back; the two "IsSick" transitions above already link them.
      if (anim == PetAnimType::None || anim == PetAnimType::IDLE || anim == PetAnimType::IDLESAD) continue;
      switch (anim) {
        case PetAnimType::DRINK:
          // Eating runs as a chain: DRINK leads to chewingcycle, which picks the hard or the
          // normal swallow by "SwallowHard", and the swallow returns to an idle through the
          // default case.
          c->AddTransition(e.name, "chewingcycle").ExitTime(1).Blend(kBlend);
          break;
        case PetAnimType::chewingcycle:
          c->AddTransition(e.name, "SWALLOWINGFOODHARD").When("SwallowHard", true).ExitTime(1).Blend(kBlend);
          c->AddTransition(e.name, "SWALLOWINGFOOD").When("SwallowHard", false).ExitTime(1).Blend(kBlend);
          break;
        case PetAnimType::FALLSASLEEP:
        case PetAnimType::FALLSASLEEPFAST:
          c->AddTransition(e.name, kSleepState).ExitTime(1).Blend(kBack);
          break;
        case PetAnimType::CARESS:
          // Stroking lasts until the touch code passes false for "isTouching", however often the
          // clip has played.
          back(e.name, [](AnimatorTransition& t) { t.When("isTouching", false); });
          break;
        case PetAnimType::LISTEN:
          back(e.name, [](AnimatorTransition& t) { t.When("None"); });
          break;
        default:
          // States listed in Holds get no timed exit here; the rest return to an idle when their
          // clip ends.
          if (!Holds(anim)) back(e.name, [](AnimatorTransition& t) { t.ExitTime(1); });
          break;
      }
    }
    // Comes after the idles are added, since the music transitions start from them and lead back
    // to them.
    AddMusicStates(*c);
    return std::shared_ptr<const AnimatorController>(c);
  }();
  return controller;
}

}  // namespace pet
