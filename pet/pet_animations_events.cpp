// The pet's answers to the house: pauses under overlays, the bedroom light, room switches, level-ups,
// sickness, the birthday, and talk-back's recording.
#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/log.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "pet/talk_back_link.h"

using namespace engine;

// --- Pauses, sleep, rooms ---------------------------------------------------------------------------

void PetAnimationsManager::ActiveAnimations(bool active) {
  Log::Info("{}", std::string("ActiveAnimations ") + (active ? "True" : "False"));
  if (!active) {
    // The stroke is closed first, while the animator still holds its state, because the reset
    // below would otherwise cut it off halfway.
    if (isTouching) EndStroke();
    if (Animator* a = currentAnimator.Get()) {
      PlayerDataManager* record = Record();
      a->Reset();
      a->SetBool("IsSick", record && record->IsPetSick());
    }
    AudioManager::StopPetSounds();
    ClearQueue();
  } else if (isPetSleep) {
    // The pause reset the state machine, so a pet that was asleep has to be put back into its
    // sleep state on resuming.
    StartInSleep();
  }
  // This flag only holds back Update. Direct PlayAnimation calls still reach the animator during a
  // pause, which PetLevelup relies on to show IDLE.
  isAnimationsActive = active;
  if (talkBackManager) talkBackManager->ActiveRecord(active);
}

void PetAnimationsManager::ActiveHappyBirthday(bool active) {
  happyBirthdayActive = active;
  ClearQueue();
  if (active) AddAnimationToQueue({PetAnimType::IDLE});
}

// The sleep flag falls even if the play gate turns WAKESUP away, for example while the pet is
// listening.
void PetAnimationsManager::WakeUp() {
  AudioManager::StopAreaSounds();
  PlayPetSound(37);
  PlayAnimation(PetAnimType::WAKESUP, true);
  isPetSleep = false;
  if (auto* looks = petCastomizationManager.Get()) looks->WakeUp();
}

void PetAnimationsManager::LightIsChange(bool active) {
  PlayerDataManager* record = Record();
  // The light matters only while the pet is in the bedroom; elsewhere a switch changes nothing,
  // isPetSleep included.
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
    // Stopping also silences the pet, so it has to come before sound 35 at the end of this branch,
    // which would otherwise be cut.
    StopCurrentAnimation();
    isPetSleep = true;
    if (Animator* a = currentAnimator.Get()) {
      a->Reset();
      a->SetBool("IsSick", record->IsPetSick());
    }
    // With the threshold at 35, an energy of 20 takes the fast way to sleep and 35 the ordinary
    // one.
    PlayAnimation(record->SleepCurrent() < sleepFastThreshold ? PetAnimType::FALLSASLEEPFAST : PetAnimType::FALLSASLEEP,
                  true);
    if (audio) audio->StopAllAreaSoundEffects();
    PlayPetSound(35);
  }
}

void PetAnimationsManager::RoomSwitched(RoomType, RoomType switchedTo) {
  AudioManager::StopPetSounds();
  // A voiced answer is dropped with the old room. The timer must be zero before IDLESAD is played
  // below, since the gate refuses while it runs.
  playVoiceAudioTimer = 0;
  if (isTouching) EndStroke();
  // On the way to the toilet the running animation is left to go on.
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
  // The model is swapped before the pause and the idle trigger, so that both act on the new size's
  // animator. Update then stays held until ActiveAnimations(true) or StartPopupsClose raises the
  // flag again.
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
    // This goes through the sick filter of AddAnimationToQueue, then leaves the pet in its sad
    // idle.
    AddAnimationToQueue({SicknessShow(sickness), PetAnimType::IDLESAD});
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
  AudioManager::StopPetSounds();
  PlayAnimation(PetAnimType::LISTEN, true);
  playVoiceAudioTimer = 0;
  // Raised only after LISTEN has been played, because the gate refuses its callers while this flag
  // is set.
  isListen = true;
}

void PetAnimationsManager::StopListening(float audioLeight) {
  Log::Info("{}", "StopListening");
  // Lowered first for the same reason: the nod or the answer below could not pass the gate
  // otherwise.
  isListen = false;
  if (talkBackManager) talkBackManager->ActiveRecord(false);
  PlayerDataManager* record = Record();
  // A clip shorter than half a second, a missing record or muted sound gets a sleepy nod instead
  // of a spoken answer.
  if (audioLeight < 0.5f || !record || !record->Sound()) {
    Log::Info("{}", "Stop111");
    PlayAnimation(PetAnimType::NODSSLEEPY, true);
    return;
  }
  Log::Info("{}", "Stop222");
  PetAnimType answer = PetAnimType::SAYSAD;
  // Both values must reach their thresholds for the cheerful answer: with 35 for each, sleep 60
  // and entertainment 20 still give SAYSAD.
  if (record->SleepCurrent() >= sleepListenThreshold &&
      record->MinigameEntertainmentCurrent() >= intertainmentListenThreshold) {
    Log::Info("{}", "Stop333");
    answer = PetAnimType::SAYFUN;
  } else {
    Log::Info("{}", "Stop444");
  }
  PlayAnimation(answer, audioLeight, true);
  // Set after PlayAnimation, which the gate would refuse with the timer running. Update now waits
  // for the clip's length, and the timed call stops the animation after about the same time.
  playVoiceAudioTimer = audioLeight;
}

// Drops the listening without an answer. The string overload is needed here, since SetTrigger
// ignores PetAnimType::None.
void PetAnimationsManager::StopListen() {
  if (!isListen) return;
  Log::Info("{}", "StopListen");
  isListen = false;
  AudioManager::StopAreaSounds();
  PlayAnimation(std::string("None"));
}
