/*
 * Holds the controller's life cycle and the ways an animation reaches the current model's
 * animator. UpdatePetSize chooses that animator, and later calls act on it or do nothing when it
 * is absent. The enum forms of PlayAnimation pass Gate, which respects a running animation, a
 * voiced answer and listening; the string and hash forms skip it. Triggers are stamped with their
 * frame, so AnimatorIsPlaying reports busy before the state machine has reacted. Init should run
 * before StartPopupsClose, which relies on the sleep flag it sets and releases the animations it
 * may hold.
 */
#include "pet/pet_animations_manager.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "pet/house_pet.h"
#include "pet/house_signals.h"
#include "pet/pet_clips.h"
#include "pet/pet_model.h"

using namespace engine;

namespace {

// Playing None may pass the gate and be logged, but it leaves the animator and the trigger frame
// untouched.
bool IsTrigger(PetAnimType anim) { return anim != PetAnimType::None; }

}  // namespace

int PetAnimationsManager::ParameterHash(std::string_view name) {
  // FNV-1a, kept positive.
  unsigned h = 2166136261u;
  // The cast keeps characters above 127 from being sign-extended, and the unsigned product wraps
  // at 32 bits by definition. Masking the top bit afterwards makes the result fit a non-negative
  // int.
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

void PetAnimationsManager::Awake() {
  // A duplicate leaves before touching Instance, the camera or the mask, so the first controller
  // stays in charge.
  if (Instance && Instance.Get() != this) {
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  if (Camera* main = Camera::Main()) cam = main;
  // The mask has one bit per layer: layer 3, for example, would give 8.
  playerLayerMask = 1 << pet::kPlayerLayer;
}

void PetAnimationsManager::OnDestroy() {
  // A destroyed duplicate must not clear the handle of the controller that is still in use.
  if (Instance.Get() == this) Instance = nullptr;
}

// Each signal connected here needs its counterpart in OnDisable; otherwise a disabled pet would go
// on reacting to it.
void PetAnimationsManager::OnEnable() {
  PlayerDataManager::PetLevelupCullback.Connect(this, &PetAnimationsManager::PetLevelup);
  PlayerDataManager::AddSicknessChangeCallback.Connect(this, &PetAnimationsManager::OnAddSickness);
  LightControllerSignals::OnLightChengeEvent.Connect(this, &PetAnimationsManager::LightIsChange);
  RoomSwitcherSignals::OnRoomSwitchedCullback.Connect(this, &PetAnimationsManager::RoomSwitched);
  // Overlays report true when they open, so the value is inverted: opening pauses the pet and
  // closing resumes it.
  for (Signal<bool>* overlay : RoomSwitcherSignals::PetOverlays())
    overlay->Connect(this, [this](bool open) { ActiveAnimations(!open); });
  RoomSwitcherSignals::OnHappyBirthdayActiveCullback.Connect(this, &PetAnimationsManager::ActiveHappyBirthday);
}

void PetAnimationsManager::OnDisable() {
  PlayerDataManager::PetLevelupCullback.Disconnect(this);
  PlayerDataManager::AddSicknessChangeCallback.Disconnect(this);
  LightControllerSignals::OnLightChengeEvent.Disconnect(this);
  RoomSwitcherSignals::OnRoomSwitchedCullback.Disconnect(this);
  for (Signal<bool>* overlay : RoomSwitcherSignals::PetOverlays()) overlay->Disconnect(this);
  RoomSwitcherSignals::OnHappyBirthdayActiveCullback.Disconnect(this);
  // A stroke also ends when the controller goes away.
  if (isTouching) EndStroke();
}

// Falls back to the global record when playerParam is not set yet, as before Init, or its object
// is gone. The result can still be null, so callers test it.
PlayerDataManager* PetAnimationsManager::Record() const {
  if (PlayerDataManager* p = playerParam.Get()) return p;
  return PlayerDataManager::Instance.Get();
}

void PetAnimationsManager::PlayPetSound(int id) { AudioManager::PlayById(id, AudioManager::SoundType::Pet); }

// --- Start-up ---------------------------------------------------------------------------------------

void PetAnimationsManager::Init() {
  playerParam = PlayerDataManager::Instance;
  PlayerDataManager* record = Record();
  UpdatePetSize();
  // Starting from a full cooldown makes a tired pet wait before its first yawn or stretch.
  sleepTimer = sleepAnimationCooldown;
  if (!record) return;
  // Outside the bedroom, or with its light on, the pet is awake and Update is held until
  // StartPopupsClose. In the dark bedroom the flag is left as it is.
  if (record->CurrentLocation() != RoomType::Badroom || record->IsLightOn()) {
    isAnimationsActive = false;
    return;
  }
  // A pet with full energy does not stay asleep, even in the dark.
  if (record->SleepCurrent() >= record->SleepMax) {
    AudioManager::StopAreaSounds();
    PlayPetSound(37);
    PlayAnimation(PetAnimType::WAKESUP, true);
    isPetSleep = false;
  } else {
    StartInSleep();
    isPetSleep = true;
  }
}

void PetAnimationsManager::StartInSleep() {
  PlayPetSound(36);
  // Uses the ungated trigger, so the sleep state is entered whatever the animator is doing.
  PlayAnimation(std::string("StartInSleep"));
}

void PetAnimationsManager::StartPopupsClose() {
  isAnimationsActive = true;
  PlayerDataManager* record = Record();
  if (!record) return;
  // A sleeping pet does not greet: it would wake and idle in the dark.
  if (isPetSleep) return;
  // Back from a minigame there is no greeting, so the sickness is shown by itself after half a
  // second. Otherwise it is queued, and follows once the greeting is over and the pet idles again.
  if (!RoomSwitcherSignals::cameFromMinigame) {
    // With a maximum of 100 and the threshold at 0.35, an entertainment of 35 earns the cheerful
    // greeting and 34 the sad one; a sick pet gets the sad one in either case.
    const bool happy =
        record->MinigameEntertainmentCurrent() >= intertainmentHelloThreshold * record->MinigameEntertainmentMax() &&
        !record->IsPetSick();
    PlayAnimation(happy ? PetAnimType::FUNHELLO : PetAnimType::SADHELLO, true);
  }
  if (!record->IsPetSick()) return;
  SetSick(true);
  // Only the first match is shown, in the order splinter, scratch, nausea, whereas MainCycle
  // queues every one of these that the pet has.
  PetAnimType show = PetAnimType::None;
  if (record->IsPetSick(SicknessType::Splinter))
    show = PetAnimType::SHOWSPLINTER;
  else if (record->IsPetSick(SicknessType::Scratch))
    show = PetAnimType::SHOWSCRATCH;
  else if (record->IsPetSick(SicknessType::Nausea))
    show = PetAnimType::NAUSEA;
  if (show == PetAnimType::None) return;
  if (RoomSwitcherSignals::cameFromMinigame)
    PlayAnimation(show, true, 0.5f);
  else
    AddAnimationToQueue({show});
}

void PetAnimationsManager::UpdatePetSize() {
  // The order must match the values of PetSizeType, which index this array below. All models are
  // switched off first so that no two sizes show together.
  Handle<Animator> models[] = {levelOneAnim, levelTwoAnim, levelThreeAnim};
  for (auto& m : models)
    if (Animator* a = m.Get()) a->Object().SetActive(false);
  PlayerDataManager* record = Record();
  const PetSizeType size = record ? record->PetSize() : PetSizeType::Baby;
  const int index = static_cast<int>(size);
  if (index < 0 || index > 2) {
    Log::Error("{}", "No pet size! " + EnumName(size));
    return;
  }
  Animator* active = models[index].Get();
  // Assigned even when null, so that nothing goes on driving the model of the former size.
  currentAnimator = active;
  if (!active) return;
  active->Object().SetActive(true);
  // The touch zones follow the active model's body: the body and head as one, and each leg.
  const pet::PetMeasures m = pet::MeasuresFor(size);
  const float bottom = m.legLength;
  if (CapsuleCollider* body = bodyColl.Get()) pet::FitBodyZone(*body, active->Object(), size);
  for (int s = 0; s < 2; ++s) {
    CapsuleCollider* leg = (s ? rightLegColl : leftLegColl).Get();
    if (!leg) continue;
    leg->Object().SetParent(&active->Object(), false);
    // The figure's left is at -x of the model.
    leg->SetCenter({s ? 0.18f : -0.18f, bottom / 2 + 0.02f, 0.02f});
    leg->SetRadius(0.19f);
    // The zone reaches slightly past the leg: a leg length of 0.5 gives a centre at 0.27 and a
    // height of 0.58.
    leg->SetHeight(bottom + 0.08f);
  }
}

// --- Playing ----------------------------------------------------------------------------------------

bool PetAnimationsManager::AnimatorIsPlaying() const {
  const Animator* a = currentAnimator.Get();
  // Without an animator nothing counts as playing, so the queue keeps draining instead of
  // blocking.
  if (!a) return false;
  // A trigger set this frame has not been taken yet: a second one would win over it.
  if (triggerFrame_ == Time::FrameCount()) return true;
  // An idle state must finish one pass before it gives way: at a normalized time of 0.4 the pet is
  // busy, at 1.2 it is free. Other states count as busy even past their end, until the machine is
  // back in one of the two idles.
  if (a->IsInTransition() || a->NormalizedTime() < 1) return true;
  return !a->IsInState(pet::kIdleState) && !a->IsInState(pet::kIdleSadState);
}

// cutPrevAnim overrides only a running animation. A voiced answer or listening still blocks the
// call, so code that ends either must clear its state before playing something.
bool PetAnimationsManager::Gate(bool cutPrevAnim) const {
  if (AnimatorIsPlaying() && !cutPrevAnim) return false;
  return playVoiceAudioTimer <= 0 && !isListen;
}

void PetAnimationsManager::SetTrigger(PetAnimType anim) {
  if (!IsTrigger(anim)) return;
  if (Animator* a = currentAnimator.Get()) {
    a->SetTrigger(EnumName(anim));
    triggerFrame_ = Time::FrameCount();
  }
}

void PetAnimationsManager::PlayAnimation(PetAnimType animType, bool cutPrevAnim) {
  if (!Gate(cutPrevAnim)) return;
  Log::Info("{}", "Animation Play: " + EnumName(animType));
  SetTrigger(animType);
}

void PetAnimationsManager::PlayAnimation(PetAnimType animType, float time, bool cutPrevAnim) {
  if (!Gate(cutPrevAnim)) return;
  Log::Info("{}", "Animation Play: " + EnumName(animType) + " time " + std::to_string(time));
  SetTrigger(animType);
  // Timed calls are not cancelled by a cleared queue: they outlive pauses and room switches.
  Handle<PetAnimationsManager> self(this);
  // The values go in as parameters, not captures: a coroutine copies its parameters into its own
  // frame, while the lambda object is gone once this statement ends. The handle is looked up again
  // after the wait because the controller may have been destroyed meanwhile.
  Run([](Handle<PetAnimationsManager> me, float seconds) -> Sequence {
    co_await Seconds(seconds);
    // Stops whatever is playing by then, not only the animation this call started.
    if (auto* m = me.Get()) m->StopCurrentAnimation();
  }(self, time));
}

void PetAnimationsManager::PlayAnimation(PetAnimType animType, bool cutPrevAnim, float delayTime) {
  if (!Gate(cutPrevAnim)) return;
  Log::Info("{}", "Animation Play: " + EnumName(animType) + " time " + std::to_string(delayTime));
  Handle<PetAnimationsManager> self(this);
  Run([](Handle<PetAnimationsManager> me, PetAnimType anim, float seconds) -> Sequence {
    co_await Seconds(seconds);
    // The gate is not asked again after the wait, so this trigger can cut an animation that began
    // in between.
    if (auto* m = me.Get()) m->SetTrigger(anim);
  }(self, animType, delayTime));
}

void PetAnimationsManager::PlayAnimation(const std::string& animType, bool boolValue) {
  if (Animator* a = currentAnimator.Get()) a->SetBool(animType, boolValue);
}

void PetAnimationsManager::PlayAnimation(const std::string& animType) {
  if (Animator* a = currentAnimator.Get()) {
    a->SetTrigger(animType);
    triggerFrame_ = Time::FrameCount();
  }
}

void PetAnimationsManager::PlayAnimation(int animType, bool boolValue) {
  Animator* a = currentAnimator.Get();
  if (!a || !a->Controller()) return;
  // Hashes cannot be turned back into names, so the parameters are searched. An unknown hash
  // changes nothing, and only bools are considered.
  for (const AnimatorParameter& p : a->Controller()->Parameters())
    if (p.type == ParamType::Bool && ParameterHash(p.name) == animType) a->SetBool(p.name, boolValue);
}

void PetAnimationsManager::AddAnimationToQueue(std::initializer_list<PetAnimType> animTypes) {
  AddAnimationToQueue(std::vector<PetAnimType>(animTypes));
}

// While the pet is sick, animations missing from sickAnimationTypes are dropped and IDLE turns
// sad: WCWANT, WHISTLES, IDLE is queued as WCWANT, IDLESAD. The test is made on adding, so entries
// already waiting are not filtered when a sickness begins; OnAddSickness clears the queue for
// that.
void PetAnimationsManager::AddAnimationToQueue(const std::vector<PetAnimType>& animTypes) {
  PlayerDataManager* record = Record();
  const bool sick = record && record->IsPetSick();
  for (PetAnimType anim : animTypes) {
    if (sick && std::find(sickAnimationTypes.begin(), sickAnimationTypes.end(), anim) == sickAnimationTypes.end())
      continue;
    animationQueue.push_back(sick && anim == PetAnimType::IDLE ? PetAnimType::IDLESAD : anim);
  }
}

void PetAnimationsManager::StopCurrentAnimation() {
  Log::Info("{}", "Animation Stop");
  AudioManager::StopPetSounds();
  PlayerDataManager* record = Record();
  const bool sick = record && record->IsPetSick();
  if (Animator* a = currentAnimator.Get()) {
    a->Reset();
    // The bools are written after the reset, so the idle that follows starts with the sickness and
    // touch state that hold now.
    a->SetBool("IsSick", sick);
    a->SetBool("isTouching", isTouching);
    a->SetTrigger(EnumName(sick ? PetAnimType::IDLESAD : PetAnimType::IDLE));
    triggerFrame_ = Time::FrameCount();
  }
}

void PetAnimationsManager::SetSick(bool sick) { PlayAnimation(std::string("IsSick"), sick); }

void PetAnimationsManager::SwallowFoodState(bool hard) { PlayAnimation(std::string("SwallowHard"), hard); }

void PetAnimationsManager::PetRotarionActive(bool active) {
  isPetRotate = active;
  // IDLE cuts in at once and the queue is emptied; while the rotation lasts, MainCycle refills it
  // with IDLE alone.
  if (active) PlayAnimation(PetAnimType::IDLE, true);
  ClearQueue();
}
