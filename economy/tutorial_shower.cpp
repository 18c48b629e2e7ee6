// The tutorial's shower: the washcloth that soaps the pet, the ready-made foam coat, and the watering can
// that rinses it.
#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "economy/tutorial.h"
#include "economy/tutorial_pieces.h"
#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/scene/time.h"
#include "pet/care_zones.h"
#include "pet/pet_looks.h"
#include "rooms/care_props.h"
#include "rooms/room_taps.h"
#include "rooms/shower_room_controller.h"

using engine::Input;
using engine::Vec3;

// The target is a share of kBubbleMax: 0.6 * 25 = 15 chunks with the default fields.
int TutorialShowerController::SoapingTarget() const {
  return static_cast<int>(std::nearbyint(bubbleToCoinPercent * kBubbleMax));
}

void TutorialShowerController::Start() {
  if (engine::GameObject* cloth = washcloth.Get()) washclothOriginalPos = washclothLastPos = cloth->Position();
  started_ = true;
}

void TutorialShowerController::OnEnable() {
  bubbleChankCount = 0;
  canWash = false;
}

// The washcloth is put home only after Start has stored that place; earlier the stored position is
// still zero and the cloth would jump to the origin. Setting time to 1 cancels a glide home that
// is under way.
void TutorialShowerController::OnDisable() {
  if (PetCastomizationItemsFasad* skin = unicornSkin.Get()) skin->ChangeDirt(false);
  ShowerClose();
  isUse = canUse = isSoaping = isFlushing = false;
  isBubbleSoundPlaying = false;
  time = 1;
  if (started_)
    if (engine::GameObject* cloth = washcloth.Get()) cloth->SetPosition(washclothOriginalPos);
}

void TutorialShowerController::ActiveWashcloth(bool active) {
  if (engine::Collider2D* c = washclothColl.Get()) c->SetEnabled(active);
}

void TutorialShowerController::ShowerClose() {
  for (auto& chunk : bubbleChankPool)
    if (chunk && chunk->Object().ActiveSelf()) chunk->ReturnToPool();
}

// An inactive chunk is a free one, so switching it on is what claims it. The parent is set before
// the position because the point is in world space and a later change of parent could move the
// chunk.
BubbleChank* TutorialShowerController::Place(Vec3 at) {
  for (auto& handle : bubbleChankPool) {
    BubbleChank* chunk = handle.Get();
    if (!chunk || chunk->Object().ActiveSelf()) continue;
    chunk->Object().SetActive(true);
    chunk->Init(this);
    if (engine::GameObject* parent = bubbleParent ? bubbleParent() : nullptr) chunk->Object().SetParent(parent, false);
    chunk->Object().SetPosition(at);
    ++bubbleChankCount;
    return chunk;
  }
  return nullptr;  // the pool is used up: nothing is placed
}

// A pet that already has the target amount keeps its foam. Otherwise the loose foam goes back to
// the pool and the count restarts at zero, so that it matches the chunks the preset places.
// Raising canWash here also keeps CheckBubble from moving the tutorial on for the same foam.
void TutorialShowerController::AddAllBubbleChanks() {
  if (bubbleChankCount >= SoapingTarget()) return;
  canWash = true;
  if (PetCastomizationItemsFasad* skin = unicornSkin.Get()) skin->ChangeDirt(false);
  ShowerClose();
  bubbleChankCount = 0;
  engine::GameObject* parent = bubbleParent ? bubbleParent() : nullptr;
  if (!parent) return;
  for (const Vec3& local : bubblePreset)
    if (BubbleChank* chunk = Place(parent->TransformPoint(local))) chunk->IncreaseSize(0.25f);
}

void TutorialShowerController::Update() {
  const float dt = engine::Time::Delta();
  if (rooms::PressedOnRoom()) {
    if (rooms::PressHits(duckColl.Get())) {
      if (SquashAnim* duck = duckAnim.Get()) duck->Play();
      AudioManager::PlayById(17, AudioManager::SoundType::Click);
    }
    if (rooms::PressHits(washclothColl.Get())) {
      isUse = canUse = true;
      // OnEnable and OnDisable leave washUsed alone, so only the first grab moves the tutorial on,
      // not one on each visit.
      if (!washUsed) {
        washUsed = true;
        if (Tutorial* t = tutorial.Get()) t->SkipStep();
      }
    }
  }
  if (canUse && Input::PointerHeld()) {
    CheckBubble();
    if (engine::GameObject* cloth = washcloth.Get()) {
      const Vec3 p = care::TouchAtDepthOf(*cloth);
      cloth->SetPosition(Vec3(p.x, p.y, cloth->Position().z));
    }
  } else if (!Input::PointerHeld() && (isUse || Input::PointerUp())) {
    ReleaseWashcloth();  // any release sends the washcloth home
  }
  // The fraction grows by 20 a second, so the way home takes about 0.05 s from any distance. The
  // clamp catches the last step: at 30 frames a second time goes to 0.67, then 1.33.
  if (!isUse && time < 1) {
    time += dt * washclothBackSpeed;
    if (engine::GameObject* cloth = washcloth.Get())
      cloth->SetPosition(engine::mathf::Lerp(washclothLastPos, washclothOriginalPos, std::clamp(time, 0.0f, 1.0f)));
    AudioManager::StopAreaSounds();
  }
}

void TutorialShowerController::ReleaseWashcloth() {
  isUse = canUse = isSoaping = false;
  if (engine::GameObject* cloth = washcloth.Get()) washclothLastPos = cloth->Position();
  time = 0;
}

void TutorialShowerController::CheckBubble() {
  // Two limits apply. At 15 chunks the tutorial moves on once, with canWash as the latch; more
  // foam may still be added until the count reaches 25.
  if (bubbleChankCount >= kBubbleMax) {
    isSoaping = false;
    return;
  }
  if (bubbleChankCount >= SoapingTarget() && !canWash) {
    if (PetCastomizationItemsFasad* skin = unicornSkin.Get()) skin->ChangeDirt(false);
    canWash = true;
    if (Tutorial* t = tutorial.Get()) t->SkipStep();
  }
  const auto hit = care::CameraRayHit(Input::PointerPosition(), 30, care::Mask(care::kBubbleParentLayer));
  if (!hit) {
    isSoaping = false;
    if (isBubbleSoundPlaying) {
      isBubbleSoundPlaying = false;
      AudioManager::StopAreaSounds();
    }
    return;
  }
  // The brush: the hit point, then rings every 10 degrees at 0.2 steps out to the washcloth's thickness.
  auto soap = [this](Vec3 at) {
    // A point farther than 0.8 from the nearest shown chunk gets a chunk of its own; a closer one
    // asks that chunk to grow. This spaces the foam out.
    float distance = 0;
    BubbleChank* near = NearestShownChunk(bubbleChankPool, at, distance);
    if (!isBubbleSoundPlaying) {
      isBubbleSoundPlaying = true;
      AudioManager::PlayById(1, AudioManager::SoundType::Area);
    }
    if (!near || distance > bubbleMinDist) {
      if (Place(at)) isSoaping = true;
    } else {
      isSoaping = near->IncreaseSize(engine::Time::Delta() * 0.5f);
    }
  };
  soap(hit->point);
  for (int angle = 0; angle < 360; angle += 10) {
    const float a = glm::radians(static_cast<float>(angle));
    // With a thickness of 1, k runs from 0 to 4, giving radii 0 to 0.8; the small margin keeps
    // rounding from adding a ring at 1.0. That makes 36 * 5 + 1 = 181 points a frame, so a change
    // of thickness also changes how fast chunks grow.
    for (int k = 0; k * 0.2f < washclothThicknes - 1e-4f; ++k) {
      const float r = k * 0.2f;
      soap(hit->point + Vec3(std::cos(a) * r, std::sin(a) * r, 0));
    }
  }
}

void TutorialShowerController::DisableBubbleChank() {
  isFlushing = false;
  --bubbleChankCount;
  // canWash gates the exit: foam that never reached the target can be rinsed to zero without
  // ending the shower. It is cleared before ExitShower so that the exit is reported once.
  if (bubbleChankCount <= 0 && canWash) {
    canWash = false;
    if (Tutorial* t = tutorial.Get()) t->ExitShower();
  }
}

void TutorialShowerController::OnApplicationFocus(bool focused) {
  if (!focused && isUse) {
    ReleaseWashcloth();
    isBubbleSoundPlaying = false;
    AudioManager::StopAreaSounds();
  }
}

// ------------------------------------------------------------------ watering can

void TutorialWatercan::Awake() {
  // With moveRange 5 the can may travel 2.5 to each side of its start and 4 up or down.
  defPos = lastPos = Object().Position();
  limitMin = {defPos.x - moveRange / 2, defPos.y - (moveRange - 1)};
  limitMax = {defPos.x + moveRange / 2, defPos.y + (moveRange - 1)};
}

void TutorialWatercan::OnPointerEnter(const engine::PointerEvent&) {
  if (!coll || coll->Enabled()) canUse = true;
}

void TutorialWatercan::Update() {
  TutorialShowerController* shower = tutorialShowerController.Get();
  if (engine::ParticleSystem* water = waterPartical.Get(); water && shower) {
    if (pourAlways && !water->IsPlaying()) water->Play();
    care::WaterChunks(*water, shower->bubbleChankPool);
  }
  // A press on the can takes it, even when the pointer never entered it.
  if (!isUse && rooms::PressHits(coll.Get())) canUse = true;
  if (canUse && !isUse && Input::PointerDown()) {
    isUse = true;
    // The step number is checked so that picking the can up again in a later step only pours.
    if (Tutorial* t = tutorial.Get(); t && t->CurrentStep() == 8) t->SkipStep();
    if (engine::ParticleSystem* water = waterPartical.Get()) water->Play();
    AudioManager::PlayById(18, AudioManager::SoundType::Area);
    AudioManager::PlayById(2, AudioManager::SoundType::Area);
    AudioManager::PlayById(10, AudioManager::SoundType::Area);
  }
  if (canUse && isUse && Input::PointerHeld()) {
    const Vec3 finger = care::TouchAtDepthOf(Object());
    Object().SetPosition(Vec3(std::clamp(finger.x, limitMin.x, limitMax.x),
                              std::clamp(finger.y + heightAboveFinger, limitMin.y, limitMax.y), Object().Position().z));
    if (shower) shower->SetIsFlushing(true);
    // Leaving here keeps isFlushing true while the can is held; frames that run on to the end set
    // it back to false.
    return;
  }
  if (Input::PointerUp() || (isUse && !Input::PointerHeld())) Release(true);
  if (!isUse && time < 1) {
    time += engine::Time::Delta() * backSpeed;
    Object().SetPosition(engine::mathf::Lerp(lastPos, defPos, std::clamp(time, 0.0f, 1.0f)));
  }
  if (shower) shower->SetIsFlushing(false);
}

// With react false there is no glide and no reaction from the pet, so OnDisable and the focus
// handler put the can at defPos themselves.
void TutorialWatercan::Release(bool react) {
  if (isUse && react) {
    time = 0;
    if (TutorialPetAnimations* pet = tutorialPetAnimations.Get()) pet->PlayAnimation(PetAnimType::SHOWERSHORT, true);
    AudioManager::StopAreaSounds();
    AudioManager::PlayById(30, AudioManager::SoundType::Pet);
  }
  if (engine::ParticleSystem* water = waterPartical.Get()) water->Stop();
  isUse = canUse = false;
}

void TutorialWatercan::OnDisable() {
  Release(false);
  Object().SetPosition(defPos);
}

void TutorialWatercan::OnApplicationFocus(bool focused) {
  if (!focused && isUse) {
    AudioManager::StopAreaSounds();
    Release(false);
    Object().SetPosition(defPos);
  }
}
