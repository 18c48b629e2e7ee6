// The pet's frame: it plays the queue whenever it is back in idle and refills the queue from its needs.
#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "pet/pet_animations_manager.h"
#include "pet/talk_back_link.h"

using namespace engine;

// The early returns set the priority: a voiced answer first, then listening or a pause, then the
// birthday, and only then touches, the queue and the needs. Whatever stands below a taken return
// is frozen for that frame, so sleepTimer does not run down while the pet talks, listens or is
// paused.
void PetAnimationsManager::Update() {
  if (playVoiceAudioTimer > 0) {
    playVoiceAudioTimer -= Time::Delta();
    return;
  }
  if (isListen || !isAnimationsActive) return;
  // During the birthday touches and needs are ignored: the queue plays entry by entry and is
  // topped up with IDLE once it runs empty.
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
  // Touches come before the busy test, so they are handled even in the middle of an animation.
  HandleTouches();
  if (sleepTimer > 0) sleepTimer -= Time::Delta();
  if (AnimatorIsPlaying()) return;
  if (!animationQueue.empty()) {
    PetAnimType anim = animationQueue.front();
    animationQueue.pop_front();
    Log::Info("{}", EnumName(anim));
    // Recording is allowed only while the pet is about to idle or doze; before any other animation
    // it is switched off.
    if (talkBackManager) talkBackManager->ActiveRecord(anim == PetAnimType::IDLE || anim == PetAnimType::SLEEP1);
    PlayDequeued(anim);
  }
  // The refill happens in the frame that takes the last entry, so the next choice reflects the
  // needs as they were when that last animation started, not when it ends.
  if (animationQueue.empty()) MainCycle();
}

// Without a record the room counts as open, so the animations limited to open rooms are not held
// back.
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

namespace {

// The animations of the cycle that the pet voices, and those that wait for a room it can be seen
// moving about in.
struct CycleAnim {
  PetAnimType anim;
  int sound;  // -1: silent
  bool openRoomOnly;
};
constexpr CycleAnim kCycleAnims[] = {
    {PetAnimType::HUNGRY, 34, true},    {PetAnimType::HUNGRYVERY, 47, true},    {PetAnimType::ITCHES, 48, true},
    {PetAnimType::WHISTLES, 50, true},  {PetAnimType::DOSTRETCHING, 49, false}, {PetAnimType::YAWNS, 26, false},
    {PetAnimType::SADHELLO, 28, false}, {PetAnimType::FUNHELLO, 27, false},
};

}  // namespace

PetAnimType SicknessShow(SicknessType sickness) {
  switch (sickness) {
    case SicknessType::Scratch:
      return PetAnimType::SHOWSCRATCH;
    case SicknessType::Splinter:
      return PetAnimType::SHOWSPLINTER;
    case SicknessType::Nausea:
      return PetAnimType::NAUSEA;
    case SicknessType::Cold:
      return PetAnimType::DIZZY;
  }
  return PetAnimType::None;
}

// The entry has already left the queue, so one that may not play in this room is dropped, not
// postponed. HUNGRY taken in the kitchen gives neither movement nor sound, and the next frame
// moves on to the following entry.
void PetAnimationsManager::PlayDequeued(PetAnimType anim) {
  PlayerDataManager* record = Record();
  int sound = -1;
  bool plays = true;
  if (anim == PetAnimType::SWALLOWINGFOOD || anim == PetAnimType::SWALLOWINGFOODHARD)
    plays = record && record->CurrentLocation() == RoomType::Kitchen;
  for (const CycleAnim& c : kCycleAnims)
    if (c.anim == anim) {
      sound = c.sound;
      plays = !c.openRoomOnly || InOpenRoom();
    }
  if (!plays) return;
  PlayAnimation(anim, false);
  if (sound >= 0) PlayPetSound(sound);
}

// Picks one need in a fixed order: sickness, toilet, hunger, sleep, then plain idling. Each need
// is compared with a share of its maximum: with a threshold of 0.35 and a maximum of 100, a toilet
// value of 34 queues WCWANT, while 35 lets hunger be looked at.
void PetAnimationsManager::MainCycle() {
  if (isPetRotate) {
    AddAnimationToQueue({PetAnimType::IDLE});
    return;
  }
  PlayerDataManager* record = Record();
  if (!record) return;
  if (record->IsPetSick()) {
    for (SicknessType shown : {SicknessType::Splinter, SicknessType::Scratch, SicknessType::Nausea})
      if (record->IsPetSick(shown)) AddAnimationToQueue({SicknessShow(shown), PetAnimType::IDLESAD});
    if (record->ToiletCurrent() <= toiletAnimThreshold * record->ToiletMax)
      AddAnimationToQueue({PetAnimType::WCWANT, PetAnimType::IDLESAD});
    SetSick(true);
    return;
  }
  const float roll = Random::Value();
  if (record->ToiletCurrent() < toiletAnimThreshold * record->ToiletMax) {
    AddAnimationToQueue({PetAnimType::WCWANT});
  } else if (record->HungryCurrent() < hungryAnimThreshold * record->HungryMax) {
    // Under the shower a hungry pet just idles instead of complaining.
    if (isShowerActive)
      AddAnimationToQueue({PetAnimType::IDLE});
    else
      AddAnimationToQueue({record->HungryCurrent() <= 0 ? PetAnimType::HUNGRYVERY : PetAnimType::HUNGRY});
  } else if (record->SleepCurrent() < sleepAnimThreshold * record->SleepMax) {
    // A tired pet yawns or stretches at most once per cooldown; until sleepTimer has run out again
    // it gets SLEEP1 followed by an itch or a whistle.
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
