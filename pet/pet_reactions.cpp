/*
 * Makes the pet react to the player's handling: a shake of the phone leaves it dizzy, and a drag
 * in the wardrobe turns it round. The shake compares each accelerometer reading with a running
 * average and is ignored while a voice recording is under way. The turning is switched on and off
 * by room changes, follows the touch in Update, and slows down by itself once the finger lifts.
 */
#include "pet/pet_reactions.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "engine/input/input.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "pet/house_signals.h"
#include "pet/pet_animations_manager.h"
#include "pet/talk_back_manager.h"

using engine::Input;
using engine::Log;
using engine::Vec3;

// ------------------------------------------------------------------ shake

void ShakePhoneAction::Awake() {
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
  // Squared once here, so that Update can compare it with a squared length and needs no square
  // root: a threshold of 2 becomes 4. Squaring it again would raise the bar.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  // Starting from the present reading keeps gravity from counting as a jolt in the first frame.
  lowPassValue = Input::Acceleration();
}

void ShakePhoneAction::Start() {
  if (!petAnimationsManager) petAnimationsManager = PetAnimationsManager::Instance;
}

void ShakePhoneAction::OnEnable() {
  if (TalkBackManager* talk = talkBackManager.Get()) {
    Listen(talk->OnRecordingStarted, [this] { StartListening(); });
    Listen(talk->OnRecordingComplete, [this](float seconds) { StopListening(seconds); });
  }
}

void ShakePhoneAction::Update() {
  // A recording stopped without completing (a room switch, the focus lost) lets shakes through again.
  if (isListen && (!talkBackManager || !talkBackManager->IsRecording())) isListen = false;
  if (isListen) return;
  const Vec3 acceleration = Input::Acceleration();
  // The average follows slow changes such as tilting the phone, so only a sudden movement leaves a
  // large difference.
  lowPassValue = glm::mix(lowPassValue, acceleration, std::clamp(lowPassFilterFactor, 0.0f, 1.0f));
  const Vec3 jolt = acceleration - lowPassValue;
  if (glm::dot(jolt, jolt) >= shakeDetectionThreshold) React();
}

void ShakePhoneAction::React() {
  Log::Info("{}", "ShakeActive");
  AudioManager* audio = AudioManager::Instance.Get();
  if (audio) {
    audio->StopAllAreaSoundEffects();
    audio->StopAllPetSoundEffects();
    audio->PlaySoundById(38, AudioManager::SoundType::Pet);
  }
  if (TalkBackManager* talk = talkBackManager.Get()) talk->StopAllActions();
  PetAnimationsManager* pet = petAnimationsManager.Get();
  if (pet) {
    pet->StopTalking();
    pet->PlayAnimation(PetAnimType::DEZZINESS, true);
  }
  if (audio) audio->PlaySoundById(25, AudioManager::SoundType::Pet);
  // Afterwards a sleeping pet lies down again, and a seated one sits again.
  if (pet && pet->IsPetSleep())
    Invoke("BackToPose", dizzinessLength, [this] {
      // Asked again because the pet may have woken during the delay.
      if (PetAnimationsManager* p = petAnimationsManager.Get(); p && p->IsPetSleep())
        p->PlayAnimation(std::string("StartInSleep"));
    });
  else if (returnToPose)
    Invoke("BackToPose", dizzinessLength, [this] {
      if (returnToPose) returnToPose();
    });
}

// ------------------------------------------------------------------ turning in the wardrobe

engine::GameObject* PetRotationBehaviour::Turned() const { return Object().Parent(); }

void PetRotationBehaviour::Awake() {
  if (engine::GameObject* turned = Turned()) defaultRotation = turned->LocalRotation();
  if (auto* box = rotationColl.Get()) box->SetEnabled(false);
}

void PetRotationBehaviour::Start() {
  if (!petAnimationsManager) petAnimationsManager = PetAnimationsManager::Instance;
}

void PetRotationBehaviour::OnEnable() {
  Listen(RoomSwitcherSignals::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
}

void PetRotationBehaviour::RotationActive(bool active) {
  if (auto* pet = petAnimationsManager.Get()) pet->PetRotarionActive(active);
}

void PetRotationBehaviour::OnPointerEnter(const engine::PointerEvent&) {
  if (!isWardrobeActive) return;
  canRotate = true;
  isColliderEnter = true;
}

void PetRotationBehaviour::OnPointerExit(const engine::PointerEvent&) {
  // A finger that slides off in mid-drag keeps turning the pet; canRotate is then cleared when the
  // touch ends.
  if (!isRotationStart) {
    if (currentRotationMoment == 0) RotationActive(false);
    canRotate = false;
    isRotationStart = false;
  }
  isColliderEnter = false;
}

void PetRotationBehaviour::Update() {
  if (!isWardrobeActive) return;
  if (canRotate && !Input::Touches().empty()) {
    const engine::Touch& touch = Input::Touches().front();
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        isRotationStart = true;
        RotationActive(true);
        break;
      case engine::TouchPhase::Moved:
        // Only the direction of the drag counts, not its length: 5 or 50 to the right both give
        // -rotationSpeed.
        currentRotationMoment = touch.delta.x > 0 ? -rotationSpeed : touch.delta.x < 0 ? rotationSpeed : 0;
        Log::Info("{}", currentRotationMoment);
        break;
      case engine::TouchPhase::Stationary:
        currentRotationMoment = 0;
        break;
      case engine::TouchPhase::Ended:
        isRotationStart = false;
        // With no movement left the turning ends at once; otherwise the slowing down in Update
        // ends it.
        if (currentRotationMoment == 0) RotationActive(false);
        if (!isColliderEnter) canRotate = false;
        break;
      case engine::TouchPhase::Canceled:
        break;
    }
  }
  if (currentRotationMoment == 0) return;
  if (engine::GameObject* turned = Turned())
    turned->SetLocalRotation(turned->LocalRotation() *
                             glm::angleAxis(currentRotationMoment * engine::kDeg2Rad, Vec3(0, 1, 0)));
  // The speed is held while the finger is down and fades only after it lifts.
  if (isRotationStart) return;
  const float before = currentRotationMoment;
  const float step = rotationMomentDecreaseSpeed * engine::Time::Delta();
  currentRotationMoment = before > 0 ? before - step : before + step;
  // A changed sign means the step went past zero: 0.1 less 0.3 gives -0.2, which would turn the
  // pet backwards, so it stops.
  if ((before > 0) != (currentRotationMoment > 0) || currentRotationMoment == 0) {
    currentRotationMoment = 0;
    RotationActive(false);
  }
}

void PetRotationBehaviour::RoomSwitched(RoomType, RoomType switchedTo) {
  isWardrobeActive = switchedTo == RoomType::Wardrobe;
  if (auto* box = rotationColl.Get()) box->SetEnabled(isWardrobeActive);
  if (isWardrobeActive) return;
  // Leaving the wardrobe undoes the turn and drops any leftover movement, so the pet faces its
  // original way in the next room.
  if (engine::GameObject* turned = Turned()) turned->SetLocalRotation(defaultRotation);
  currentRotationMoment = 0;
  canRotate = false;
  isRotationStart = false;
  RotationActive(false);
}
