#include "pet/pet_animations_manager.h"

#include <functional>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/sequence.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "pet/house_pet.h"
#include "pet/house_signals.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_clips.h"
#include "pet/pet_model.h"
#include "pet/talk_back_link.h"

using namespace engine;

namespace {

constexpr float kRayLength = 30;
constexpr int kStrokeSound = 33;

bool IsTrigger(PetAnimType anim) { return anim != PetAnimType::None; }

}  // namespace

int PetAnimationsManager::ParameterHash(std::string_view name) {
  // FNV-1a, kept positive.
  unsigned h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

void PetAnimationsManager::Awake() {
  if (Instance && Instance.Get() != this) {
    engine::Destroy(*this);
    return;
  }
  Instance = this;
  if (Camera* main = Camera::Main()) cam = main;
  playerLayerMask = 1 << pet::kPlayerLayer;
}

void PetAnimationsManager::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void PetAnimationsManager::OnEnable() {
  PlayerDataManager::PetLevelupCullback.Connect(this, &PetAnimationsManager::PetLevelup);
  PlayerDataManager::AddSicknessChangeCallback.Connect(this, &PetAnimationsManager::OnAddSickness);
  LightControllerSignals::OnLightChengeEvent.Connect(this, &PetAnimationsManager::LightIsChange);
  RoomSwitcherSignals::OnRoomSwitchedCullback.Connect(this, &PetAnimationsManager::RoomSwitched);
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

PlayerDataManager* PetAnimationsManager::Record() const {
  if (PlayerDataManager* p = playerParam.Get()) return p;
  return PlayerDataManager::Instance.Get();
}

void PetAnimationsManager::PlayPetSound(int id) {
  if (auto* audio = AudioManager::Instance.Get()) audio->PlaySoundById(id, AudioManager::SoundType::Pet);
}

// --- Start-up ---------------------------------------------------------------------------------------

void PetAnimationsManager::Init() {
  playerParam = PlayerDataManager::Instance;
  PlayerDataManager* record = Record();
  UpdatePetSize();
  sleepTimer = sleepAnimationCooldown;
  if (!record) return;
  if (record->CurrentLocation() != RoomType::Badroom || record->IsLightOn()) {
    isAnimationsActive = false;
    return;
  }
  if (record->SleepCurrent() >= record->SleepMax) {
    if (auto* audio = AudioManager::Instance.Get()) audio->StopAllAreaSoundEffects();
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
  PlayAnimation(std::string("StartInSleep"));
}

void PetAnimationsManager::StartPopupsClose() {
  isAnimationsActive = true;
  PlayerDataManager* record = Record();
  if (!record) return;
  // A sleeping pet does not greet: it would wake and idle in the dark.
  if (isPetSleep) return;
  if (!RoomSwitcherSignals::cameFromMinigame) {
    const bool happy =
        record->MinigameEntertainmentCurrent() >= intertainmentHelloThreshold * record->MinigameEntertainmentMax() &&
        !record->IsPetSick();
    PlayAnimation(happy ? PetAnimType::FUNHELLO : PetAnimType::SADHELLO, true);
  }
  if (!record->IsPetSick()) return;
  SetSick(true);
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
    leg->SetHeight(bottom + 0.08f);
  }
}

// --- Playing ----------------------------------------------------------------------------------------

bool PetAnimationsManager::AnimatorIsPlaying() const {
  const Animator* a = currentAnimator.Get();
  if (!a) return false;
  // A trigger set this frame has not been taken yet: a second one would win over it.
  if (triggerFrame_ == Time::FrameCount()) return true;
  if (a->IsInTransition() || a->NormalizedTime() < 1) return true;
  return !a->IsInState(pet::kIdleState) && !a->IsInState(pet::kIdleSadState);
}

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
  Run([](Handle<PetAnimationsManager> me, float seconds) -> Sequence {
    co_await Seconds(seconds);
    if (auto* m = me.Get()) m->StopCurrentAnimation();
  }(self, time));
}

void PetAnimationsManager::PlayAnimation(PetAnimType animType, bool cutPrevAnim, float delayTime) {
  if (!Gate(cutPrevAnim)) return;
  Log::Info("{}", "Animation Play: " + EnumName(animType) + " time " + std::to_string(delayTime));
  Handle<PetAnimationsManager> self(this);
  Run([](Handle<PetAnimationsManager> me, PetAnimType anim, float seconds) -> Sequence {
    co_await Seconds(seconds);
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
  for (const AnimatorParameter& p : a->Controller()->Parameters())
    if (p.type == ParamType::Bool && ParameterHash(p.name) == animType) a->SetBool(p.name, boolValue);
}

void PetAnimationsManager::AddAnimationToQueue(std::initializer_list<PetAnimType> animTypes) {
  AddAnimationToQueue(std::vector<PetAnimType>(animTypes));
}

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
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffects();
  PlayerDataManager* record = Record();
  const bool sick = record && record->IsPetSick();
  if (Animator* a = currentAnimator.Get()) {
    a->Reset();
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
  if (active) PlayAnimation(PetAnimType::IDLE, true);
  ClearQueue();
}

// --- Pauses, sleep, rooms ---------------------------------------------------------------------------

void PetAnimationsManager::ActiveAnimations(bool active) {
  Log::Info("{}", std::string("ActiveAnimations ") + (active ? "True" : "False"));
  if (!active) {
    if (isTouching) EndStroke();
    if (Animator* a = currentAnimator.Get()) {
      PlayerDataManager* record = Record();
      a->Reset();
      a->SetBool("IsSick", record && record->IsPetSick());
    }
    if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffects();
    ClearQueue();
  } else if (isPetSleep) {
    StartInSleep();
  }
  isAnimationsActive = active;
  if (talkBackManager) talkBackManager->ActiveRecord(active);
}

void PetAnimationsManager::ActiveHappyBirthday(bool active) {
  happyBirthdayActive = active;
  ClearQueue();
  if (active) AddAnimationToQueue({PetAnimType::IDLE});
}

void PetAnimationsManager::WakeUp() {
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllAreaSoundEffects();
  PlayPetSound(37);
  PlayAnimation(PetAnimType::WAKESUP, true);
  isPetSleep = false;
  if (auto* looks = petCastomizationManager.Get()) looks->WakeUp();
}

void PetAnimationsManager::LightIsChange(bool active) {
  PlayerDataManager* record = Record();
  if (!record || record->CurrentLocation() != RoomType::Badroom) return;
  if (record->SleepCurrent() >= record->SleepMax) return;  // full energy ignores the light
  auto* audio = AudioManager::Instance.Get();
  if (active) {
    if (audio) {
      audio->StopAllAreaSoundEffects();
      audio->StopLastPetSoundEffect();
    }
    PlayPetSound(37);
    PlayAnimation(PetAnimType::WAKESUP, true);
    SetSick(record->IsPetSick());
    isPetSleep = false;
  } else {
    StopCurrentAnimation();
    isPetSleep = true;
    if (Animator* a = currentAnimator.Get()) {
      a->Reset();
      a->SetBool("IsSick", record->IsPetSick());
    }
    PlayAnimation(record->SleepCurrent() < sleepFastThreshold ? PetAnimType::FALLSASLEEPFAST : PetAnimType::FALLSASLEEP,
                  true);
    if (audio) audio->StopAllAreaSoundEffects();
    PlayPetSound(35);
  }
}

void PetAnimationsManager::RoomSwitched(RoomType, RoomType switchedTo) {
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffects();
  playVoiceAudioTimer = 0;
  if (isTouching) EndStroke();
  if (switchedTo != RoomType::Toilet) StopCurrentAnimation();
  isPetSleep = false;
  isWardrobeActive = switchedTo == RoomType::Wardrobe;
  isShowerActive = switchedTo == RoomType::Bathroom;
  PlayerDataManager* record = Record();
  if (record && record->IsPetSick()) {
    SetSick(true);
    PlayAnimation(PetAnimType::IDLESAD, true);
  }
}

void PetAnimationsManager::PetLevelup(int level) {
  PlayerDataManager* record = Record();
  if (record && (level == record->TeenagerPetLevelup || level == record->AdultPetLevelup)) UpdatePetSize();
  ActiveAnimations(false);
  StopCurrentAnimation();
  PlayAnimation(PetAnimType::IDLE, true);
}

void PetAnimationsManager::OnAddSickness(bool value, SicknessType sickness) {
  ClearQueue();
  PlayerDataManager* record = Record();
  if (value) {
    SetSick(true);
    PetAnimType show = PetAnimType::None;
    switch (sickness) {
      case SicknessType::Scratch:
        show = PetAnimType::SHOWSCRATCH;
        break;
      case SicknessType::Splinter:
        show = PetAnimType::SHOWSPLINTER;
        break;
      case SicknessType::Nausea:
        show = PetAnimType::NAUSEA;
        break;
      case SicknessType::Cold:
        show = PetAnimType::DIZZY;
        break;
    }
    AddAnimationToQueue({show, PetAnimType::IDLESAD});
  } else if (!record || !record->IsPetSick()) {
    SetSick(false);
  }
}

void PetAnimationsManager::OnApplicationFocus(bool focused) {
  // A stroke ends when the focus is lost: the finger's release may never come.
  if (!focused && isTouching) EndStroke();
}

// --- Talk-back --------------------------------------------------------------------------------------

void PetAnimationsManager::StartListening() {
  Log::Info("{}", "StartListening");
  ClearQueue();
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffects();
  PlayAnimation(PetAnimType::LISTEN, true);
  playVoiceAudioTimer = 0;
  isListen = true;
}

void PetAnimationsManager::StopListening(float audioLeight) {
  Log::Info("{}", "StopListening");
  isListen = false;
  if (talkBackManager) talkBackManager->ActiveRecord(false);
  PlayerDataManager* record = Record();
  if (audioLeight < 0.5f || !record || !record->Sound()) {
    Log::Info("{}", "Stop111");
    PlayAnimation(PetAnimType::NODSSLEEPY, true);
    return;
  }
  Log::Info("{}", "Stop222");
  PetAnimType answer = PetAnimType::SAYSAD;
  if (record->SleepCurrent() >= sleepListenThreshold &&
      record->MinigameEntertainmentCurrent() >= intertainmentListenThreshold) {
    Log::Info("{}", "Stop333");
    answer = PetAnimType::SAYFUN;
  } else {
    Log::Info("{}", "Stop444");
  }
  PlayAnimation(answer, audioLeight, true);
  playVoiceAudioTimer = audioLeight;
}

void PetAnimationsManager::StopListen() {
  if (!isListen) return;
  Log::Info("{}", "StopListen");
  isListen = false;
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllAreaSoundEffects();
  PlayAnimation(std::string("None"));
}

// --- The frame --------------------------------------------------------------------------------------

void PetAnimationsManager::Update() {
  if (playVoiceAudioTimer > 0) {
    playVoiceAudioTimer -= Time::Delta();
    return;
  }
  if (isListen || !isAnimationsActive) return;
  if (happyBirthdayActive) {
    if (AnimatorIsPlaying()) return;
    if (!animationQueue.empty()) {
      PetAnimType anim = animationQueue.front();
      animationQueue.pop_front();
      PlayAnimation(anim, false);
    }
    if (animationQueue.empty()) AddAnimationToQueue({PetAnimType::IDLE});
    return;
  }
  HandleTouches();
  if (sleepTimer > 0) sleepTimer -= Time::Delta();
  if (AnimatorIsPlaying()) return;
  if (!animationQueue.empty()) {
    PetAnimType anim = animationQueue.front();
    animationQueue.pop_front();
    Log::Info("{}", EnumName(anim));
    if (talkBackManager) talkBackManager->ActiveRecord(anim == PetAnimType::IDLE || anim == PetAnimType::SLEEP1);
    PlayDequeued(anim);
  }
  if (animationQueue.empty()) MainCycle();
}

bool PetAnimationsManager::InOpenRoom() const {
  PlayerDataManager* record = Record();
  if (!record) return true;
  switch (record->CurrentLocation()) {
    case RoomType::Kitchen:
    case RoomType::Bathroom:
    case RoomType::SinkRoom:
    case RoomType::Badroom:
      return false;
    default:
      return true;
  }
}

void PetAnimationsManager::PlayDequeued(PetAnimType anim) {
  PlayerDataManager* record = Record();
  const bool open = InOpenRoom();
  int sound = -1;
  bool plays = true;
  switch (anim) {
    case PetAnimType::SWALLOWINGFOOD:
    case PetAnimType::SWALLOWINGFOODHARD:
      plays = record && record->CurrentLocation() == RoomType::Kitchen;
      break;
    case PetAnimType::HUNGRY:
      plays = open, sound = 34;
      break;
    case PetAnimType::HUNGRYVERY:
      plays = open, sound = 47;
      break;
    case PetAnimType::ITCHES:
      plays = open, sound = 48;
      break;
    case PetAnimType::WHISTLES:
      plays = open, sound = 50;
      break;
    case PetAnimType::DOSTRETCHING:
      sound = 49;
      break;
    case PetAnimType::YAWNS:
      sound = 26;
      break;
    case PetAnimType::SADHELLO:
      sound = 28;
      break;
    case PetAnimType::FUNHELLO:
      sound = 27;
      break;
    default:
      break;
  }
  if (!plays) return;
  PlayAnimation(anim, false);
  if (sound >= 0) PlayPetSound(sound);
}

void PetAnimationsManager::MainCycle() {
  if (isPetRotate) {
    AddAnimationToQueue({PetAnimType::IDLE});
    return;
  }
  PlayerDataManager* record = Record();
  if (!record) return;
  if (record->IsPetSick()) {
    if (record->IsPetSick(SicknessType::Splinter))
      AddAnimationToQueue({PetAnimType::SHOWSPLINTER, PetAnimType::IDLESAD});
    if (record->IsPetSick(SicknessType::Scratch)) AddAnimationToQueue({PetAnimType::SHOWSCRATCH, PetAnimType::IDLESAD});
    if (record->IsPetSick(SicknessType::Nausea)) AddAnimationToQueue({PetAnimType::NAUSEA, PetAnimType::IDLESAD});
    if (record->ToiletCurrent() <= toiletAnimThreshold * record->ToiletMax)
      AddAnimationToQueue({PetAnimType::WCWANT, PetAnimType::IDLESAD});
    SetSick(true);
    return;
  }
  const float roll = Random::Value();
  if (record->ToiletCurrent() < toiletAnimThreshold * record->ToiletMax) {
    AddAnimationToQueue({PetAnimType::WCWANT});
  } else if (record->HungryCurrent() < hungryAnimThreshold * record->HungryMax) {
    if (isShowerActive)
      AddAnimationToQueue({PetAnimType::IDLE});
    else
      AddAnimationToQueue({record->HungryCurrent() <= 0 ? PetAnimType::HUNGRYVERY : PetAnimType::HUNGRY});
  } else if (record->SleepCurrent() < sleepAnimThreshold * record->SleepMax) {
    if (sleepTimer <= 0) {
      sleepTimer = sleepAnimationCooldown;
      AddAnimationToQueue({roll > 0.5f ? PetAnimType::YAWNS : PetAnimType::DOSTRETCHING});
    } else {
      AddAnimationToQueue({PetAnimType::SLEEP1, roll > 0.5f ? PetAnimType::ITCHES : PetAnimType::WHISTLES});
    }
  } else {
    AddAnimationToQueue({PetAnimType::IDLE});
    if (roll > 0.5f)
      AddAnimationToQueue({PetAnimType::WHISTLES, PetAnimType::ITCHES});
    else
      AddAnimationToQueue({PetAnimType::ITCHES, PetAnimType::WHISTLES});
  }
}

// --- Touches ----------------------------------------------------------------------------------------

void PetAnimationsManager::EndStroke() {
  if (talkBackManager) talkBackManager->ActiveRecord(true);
  PlayAnimation(std::string("isTouching"), false);
  if (auto* looks = petCastomizationManager.Get()) looks->PetTouching(false, 0.5f);
  if (auto* audio = AudioManager::Instance.Get()) audio->StopAllPetSoundEffectsWithDelayOnClip(kStrokeSound);
  isTouching = false;
}

void PetAnimationsManager::HandleTouches() {
  PlayerDataManager* record = Record();
  if (!cam) cam = Camera::Main();
  Camera* camera = cam.Get();
  bool pressed = false;
  if (Input::PointerDown() && !ui::EventSystem::IsPointerOverUI(0) && !isShowerActive && camera) {
    const Vec2 at = Input::PointerPosition();
    const Vec3 from = camera->ScreenToWorld(Vec3(at, camera->nearClip));
    const Vec3 to = camera->ScreenToWorld(Vec3(at, camera->nearClip + kRayLength));
    if (auto hit = Physics::Raycast(from, to - from, kRayLength, playerLayerMask)) {
      const RoomType room = record ? record->CurrentLocation() : RoomType::Livingroom;
      const bool tapRoom = room == RoomType::Livingroom || room == RoomType::Toilet;
      Collider3D* c = hit->collider;
      if (c == bodyColl.Get() && !isWardrobeActive) {
        if (tapRoom && record && !record->IsPetSick()) {
          pressed = true;
          if (talkBackManager) talkBackManager->ActiveRecord(false);
          PlayPetSound(kStrokeSound);
          PlayAnimation(PetAnimType::CARESS, true);
          if (auto* looks = petCastomizationManager.Get()) looks->PetTouching(true);
          isTouching = true;
          PlayAnimation(std::string("isTouching"), true);
        }
      } else if ((c == leftLegColl.Get() || c == rightLegColl.Get()) && c && tapRoom) {
        pressed = true;
        if (talkBackManager) talkBackManager->DisableRecordForTime(0.5f);
        PlayPetSound(38);
        PlayAnimation(c == leftLegColl.Get() ? PetAnimType::KNOCKLEFTFOOT : PetAnimType::KNOCKRIGHTFOOT, true);
      }
    }
  }
  if (!pressed && Input::PointerUp() && isTouching) EndStroke();
  if (isTouching && record) {
    touchingTimer += Time::Delta();
    if (touchingTimer >= caressCooldown) {
      touchingTimer -= caressCooldown;
      record->SetMinigameEntertainmentCurrent(record->MinigameEntertainmentCurrent() +
                                              record->MinigameEntertainmentMax() * caressPercent);
    }
  }
}
