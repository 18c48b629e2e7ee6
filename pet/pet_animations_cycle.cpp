// The pet's frame: it plays the queue whenever it is back in idle and refills the queue from its needs.
#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "pet/pet_animations_manager.h"
#include "pet/talk_back_link.h"

using namespace engine;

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
