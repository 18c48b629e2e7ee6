/*
 * Holds the pieces that the player touches or watches during the walk. The pet turns mood flags
 * into queued clips, one at a time, and reports each frame of a stroke. The food portion is
 * dragged or flown to the mouth and reports the meal. The box and the rainbow both open the box
 * through the same call, and the hand loops a gesture between two given points. They decide
 * nothing about the order of steps: they call Tutorial, which checks whether the report fits.
 */
#include "economy/tutorial_pieces.h"

#include <algorithm>
#include <cmath>

#include "core/audio/audio_manager.h"
#include "economy/tutorial.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "pet/care_zones.h"
#include "pet/house_pet.h"
#include "pet/pet_clips.h"
#include "pet/pet_effects_fasad.h"
#include "rooms/room_taps.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ pet

void TutorialPetAnimations::Start() {
  PlayAnimation(PetAnimType::IDLE, false);
  // The timer starts full, so the first sleepy refill yawns or stretches at once instead of
  // idling.
  sleepTimer = sleepAnimationCooldown;
}

// The animator may not show a trigger set in this frame yet, so the frame number stands in for it.
// After that a clip counts as playing through a transition, through its first pass, and for as
// long as the state is neither of the two idle ones.
bool TutorialPetAnimations::AnimatorIsPlaying() const {
  const engine::Animator* a = levelOneAnim.Get();
  if (!a) return false;
  if (triggerFrame_ == engine::Time::FrameCount()) return true;  // not taken yet
  if (a->IsInTransition() || a->NormalizedTime() < 1) return true;
  // The clips end in idle: that is the pet's default state.
  return !a->IsInState(pet::kIdleState) && !a->IsInState(pet::kIdleSadState);
}

// Without cutPrevAnim the request is dropped, not queued, while a clip plays. The trigger has the
// name of the enum value, so renaming a value needs the same change in the animator.
void TutorialPetAnimations::PlayAnimation(PetAnimType animType, bool cutPrevAnim) {
  if (AnimatorIsPlaying() && !cutPrevAnim) return;
  engine::Animator* a = levelOneAnim.Get();
  if (!a || animType == PetAnimType::None) return;
  a->SetTrigger(engine::EnumName(animType));
  triggerFrame_ = engine::Time::FrameCount();
}

void TutorialPetAnimations::StopCurrentAnimation() {
  if (engine::Animator* a = levelOneAnim.Get()) a->SetTrigger("None");
  triggerFrame_ = engine::Time::FrameCount();
}

void TutorialPetAnimations::SetMood(bool hungry, bool toilet, bool sad, bool sleepy) {
  playHungry = hungry;
  playToilet = toilet;
  playSad = sad;
  playSleepe = sleepy;
}

// Leaves the running clip alone, unlike its neighbours, so the hungry clip that Greeting has just
// started plays on.
void TutorialPetAnimations::PlayHungryAnim() { SetMood(true, false, false, false); }

void TutorialPetAnimations::PlayToiletAnim() {
  StopCurrentAnimation();
  ClearQueue();
  SetMood(false, true, false, false);
}

void TutorialPetAnimations::PlaySadAnim() {
  StopCurrentAnimation();
  ClearQueue();
  SetMood(false, false, true, false);
}

void TutorialPetAnimations::PlaySleepeAnim() {
  StopCurrentAnimation();
  ClearQueue();
  SetMood(false, false, false, true);
}

void TutorialPetAnimations::StopToiletAnim() {
  playToilet = false;
  ClearQueue();
}

void TutorialPetAnimations::StartToSleep() {
  EndCaress();
  StopCurrentAnimation();
  ClearQueue();
  SetMood(false, false, false, false);
  // The cut is needed: StopCurrentAnimation has just marked this frame as playing, and a request
  // without it would be dropped.
  PlayAnimation(PetAnimType::FALLSASLEEP, true);
  AudioManager::PlayById(35, AudioManager::SoundType::Pet);
}

void TutorialPetAnimations::EndCaress() {
  if (isTouching) {
    if (engine::Animator* a = levelOneAnim.Get()) a->SetBool("isTouching", false);
    AudioManager::StopPetSounds();
    if (PetEffectsFasad* fx = effects.Get()) fx->HeartEffectActive(false);
  }
  isTouching = false;
}

// The first flag set wins, from hungry down to sleepy. The sleepy timer grows only on calls that
// reach its branch, by one frame's time; until it reaches the cooldown the queue gets IDLE.
void TutorialPetAnimations::Refill() {
  if (playHungry) {
    animationQueue.push_back(PetAnimType::HUNGRY);
  } else if (playToilet) {
    animationQueue.push_back(PetAnimType::WCWANT);
  } else if (playSad) {
    animationQueue.push_back(PetAnimType::SADHELLO);
  } else if (playSleepe) {
    sleepTimer += engine::Time::Delta();
    if (sleepTimer >= sleepAnimationCooldown) {
      sleepTimer = 0;
      animationQueue.push_back(engine::Random::Value() > 0.5f ? PetAnimType::YAWNS : PetAnimType::DOSTRETCHING);
    } else {
      animationQueue.push_back(PetAnimType::IDLE);
    }
  } else {
    animationQueue.push_back(PetAnimType::IDLE);
  }
}

void TutorialPetAnimations::TouchCheck() {
  // A stroke also starts when a held finger slides onto the body, but not through the UI. Once
  // begun it lasts until the finger lifts, even if that leaves the body.
  if (!isTouching && Input::PointerHeld() && !engine::ui::EventSystem::IsPointerOverUI(0)) {
    const auto hit = care::CameraRayHit(Input::PointerPosition(), 30, care::Mask(pet::kPlayerLayer));
    if (hit && bodyColl && hit->collider == bodyColl.Get()) {
      AudioManager::PlayById(33, AudioManager::SoundType::Pet);
      PlayAnimation(PetAnimType::CARESS, true);
      isTouching = true;
      if (engine::Animator* a = levelOneAnim.Get()) a->SetBool("isTouching", true);
      if (PetEffectsFasad* fx = effects.Get()) fx->HeartEffectActive(true);
    }
  } else if (isTouching && !Input::PointerHeld()) {
    EndCaress();
    return;
  }
  if (isTouching)
    if (Tutorial* t = tutorial.Get()) t->PlayWithPet();
}

void TutorialPetAnimations::Update() {
  if (canTouch || isTouching) TouchCheck();
  if (AnimatorIsPlaying()) return;
  if (!animationQueue.empty()) {
    const PetAnimType next = animationQueue.front();
    animationQueue.pop_front();
    if (next == PetAnimType::HUNGRY) AudioManager::PlayById(34, AudioManager::SoundType::Pet);
    PlayAnimation(next, false);
  }
  // Refilled as soon as it runs empty, while the clip just taken still plays. With playHungry set,
  // one HUNGRY plays and the next already waits, which is why a change of mood has to clear the
  // queue.
  if (animationQueue.empty()) Refill();
}

void TutorialPetAnimations::OnApplicationFocus(bool focused) {
  if (!focused) EndCaress();  // a lost focus ends a stroke as a release does
}

// ------------------------------------------------------------------ plate

void TutorialFoodOnPlate::Start() {
  defPos = Object().Position();
  if (countTxt) countTxt->SetText(std::to_string(count));
  if (iconSR && !foodIcon.empty()) iconSR->SetSprite(foodIcon);
}

bool TutorialFoodOnPlate::NearMouth() const {
  if (!unicornMauth) return false;
  const Vec3 mouth = unicornMauth();
  const Vec3 at = Object().Position();
  return glm::length(Vec2(at.x - mouth.x, at.y - (mouth.y + mouthOffset))) <= minFeedRadius;
}

void TutorialFoodOnPlate::Update() {
  const float dt = engine::Time::Delta();
  // 1. A flight ignores the pointer: the portion is on its way and is eaten once.
  if (flyToMouth) {
    // The flight takes 1 / flyToMouthSpeed seconds, so half a second at speed 2. At t = 0.25 the
    // portion is a quarter of the way and at 0.75 of its size. The mouth is read anew each frame,
    // so a moving head is still met.
    flyTimer += dt * flyToMouthSpeed;
    const float t = std::clamp(flyTimer, 0.0f, 1.0f);
    const Vec3 mouth = unicornMauth ? unicornMauth() : defPos;
    Object().SetPosition(defPos + (Vec3(mouth.x, mouth.y + mouthOffset, defPos.z) - defPos) * t);
    Object().SetLocalScale(1 - t);
    if (flyTimer >= 1) Feed();
    return;
  }
  // 2. A press on the portion.
  if (!canUse && rooms::PressHits(coll.Get())) {
    TutorialPetAnimations* pet = tutorialPetAnimations.Get();
    if (notHungry) {
      if (pet) pet->PlayAnimation(PetAnimType::SHAKESHEADFUN, true);
    } else {
      isUse = canUse = true;
      if (pet) pet->ClearQueue(), pet->PlayAnimation(PetAnimType::FOODNEARMOUTH, true);
      if (Tutorial* t = tutorial.Get()) t->ShowHandInKitchen(false);
    }
  }
  if (clickTImer > 0) clickTImer -= dt;
  // 3. Carried by the finger.
  if (canUse) {
    if (Input::PointerHeld()) {
      const Vec2 p = rooms::TouchPoint(Object());
      const Vec3 finger{p.x, p.y, Object().Position().z};
      if (Input::PointerDown()) {
        // The offset keeps the portion from jumping its centre to the finger. A release within the
        // next 0.1 seconds counts as a quick tap.
        clickOffset = Object().Position() - finger;
        clickOffset.z = 0;
        clickTImer = 0.1f;
      }
      const Vec3 target = finger + clickOffset;
      // Each frame leaves 60% of the gap: 10 units become 6, then 3.6.
      Object().SetPosition(target + (Object().Position() - target) * 0.6f);
    } else {
      Release();
    }
    return;
  }
  // 4. Back to the plate.
  const Vec3 at = Object().Position();
  if (at != defPos) Object().SetPosition(glm::length(at - defPos) < 1e-4f ? defPos : defPos + (at - defPos) * 0.6f);
}

void TutorialFoodOnPlate::Release() {
  const bool quickTap = clickTImer > 0;
  isUse = canUse = false;
  // Nearness is tested first, so a quick tap beside the mouth feeds at once, without a flight.
  if (NearMouth()) {
    Feed();
  } else if (quickTap) {
    flyToMouth = true;
    flyTimer = 0;
  } else {
    if (Tutorial* t = tutorial.Get()) t->ShowHandInKitchen(true);
    if (TutorialPetAnimations* pet = tutorialPetAnimations.Get()) pet->StopCurrentAnimation();
  }
}

void TutorialFoodOnPlate::Feed() {
  isUse = canUse = flyToMouth = false;
  notHungry = true;
  count = std::max(0, count - 1);
  if (countTxt) countTxt->SetText(std::to_string(count));
  AudioManager::PlayById(32, AudioManager::SoundType::Pet);
  if (TutorialPetAnimations* pet = tutorialPetAnimations.Get()) pet->PlayAnimation(PetAnimType::DRINK, true);
  engine::Log::Info("{}", "Скушали в обучении");
  if (Tutorial* t = tutorial.Get()) {
    t->FeedPet();
    t->ShowHandInKitchen(false);
  }
  // A flight ends at scale 0, so both place and size must be restored for the portion to be seen
  // again.
  Object().SetPosition(defPos);
  Object().SetLocalScale(1);
}

void TutorialFoodOnPlate::OnDisable() {
  // A hidden kitchen drops the gesture: nothing carried over is eaten.
  isUse = canUse = flyToMouth = false;
  Object().SetLocalScale(1);
  // A zero defPos is taken to mean that Start has not stored the plate's place yet.
  if (defPos != Vec3(0)) Object().SetPosition(defPos);
}

void TutorialFoodOnPlate::OnApplicationFocus(bool focused) {
  if (!focused && canUse) Release();
}

// ------------------------------------------------------------------ box and rainbow

void BoxTrigger::Active() {
  if (boxShadow) boxShadow->SetActive(false);
  if (boxParticals) boxParticals->SetActive(false);
  if (Tutorial* t = tutorial.Get()) t->OpenBox();
  Object().SetActive(false);
}

void BoxTrigger::Update() {
  if (coll && coll->Enabled() && rooms::PressHits(coll.Get())) Active();
}

void RainbowTrigger::Active() {
  // Reached by a tap or by SkipStep in step 0. The box's own Active calls OpenBox again, and
  // boxOpened_ turns that second call away.
  if (Tutorial* t = tutorial.Get()) t->OpenBox();
  if (coll) coll->SetEnabled(false);
  if (BoxTrigger* b = box.Get(); b && b->Object().ActiveSelf()) b->Active();
}

void RainbowTrigger::UnicornApear() { Object().SetActive(false); }

void RainbowTrigger::Update() {
  if (coll && coll->Enabled() && rooms::PressHits(coll.Get())) Active();
}

// ------------------------------------------------------------------ hands

void TutorialHand::Play(engine::GameObject* parent, Gesture gesture, Vec3 from, Vec3 to) {
  if (parent) Object().SetParent(parent, false);
  gesture_ = gesture;
  from_ = from;
  to_ = to;
  t_ = 0;
  Object().SetActive(true);
  Put(gesture == Gesture::Drag ? from : to, 0);
}

void TutorialHand::Hide() { Object().SetActive(false); }

void TutorialHand::Put(Vec3 at, float press) {
  if (screen) {
    engine::ui::RectOf(Object()).anchoredPosition = Vec2(at.x, at.y);
  } else {
    Object().SetPosition(Vec3(at.x, at.y, at.z));
  }
  // A full press shrinks the hand to 0.85 of its size.
  Object().SetLocalScale(1 - 0.15f * press);
}

void TutorialHand::Update() {
  t_ += engine::Time::Delta();
  auto ease = [](float x) { return x * x * (3 - 2 * x); };
  // The finger comes in from below and to the side of a point (the glove hangs below the fingertip).
  const Vec3 away = (screen ? Vec3(-0.35f, 1, 0) : Vec3(0.35f, -1, 0)) * reach;
  switch (gesture_) {
    case Gesture::Tap: {
      // One tap lasts 1.3 seconds: 0.45 coming in, 0.3 pressing and 0.55 going away. The press is
      // half a sine wave, deepest at 0.6.
      const float c = std::fmod(t_, 1.3f);
      if (c < 0.45f)
        Put(to_ + away * (1 - ease(c / 0.45f)), 0);
      else if (c < 0.75f)
        Put(to_, std::sin((c - 0.45f) / 0.3f * 3.14159f));
      else
        Put(to_ + away * ease((c - 0.75f) / 0.55f), 0);
      break;
    }
    case Gesture::Drag: {
      // A loop of 2.2 seconds: 0.3 to press, 1.2 to drag and 0.7 to let go and move off.
      const float c = std::fmod(t_, 2.2f);
      if (c < 0.3f)
        Put(from_, c / 0.3f);
      else if (c < 1.5f)
        Put(from_ + (to_ - from_) * ease((c - 0.3f) / 1.2f), 1);
      else
        Put(to_ + away * ease((c - 1.5f) / 0.7f), 1 - (c - 1.5f) / 0.7f);
      break;
    }
    case Gesture::Rub: {
      // Picks up at `from`, glides to `to` and circles round it.
      const float c = std::fmod(t_, 3.6f);
      const float radius = reach * 0.6f;
      // The glide ends at angle 0 of the ring, where the circling starts, so the hand does not
      // jump. The remaining 2.9 seconds at 5 radians a second give about 2.3 turns.
      const Vec3 ring = to_ + Vec3(radius, 0, 0);
      if (c < 0.7f)
        Put(from_ + (ring - from_) * ease(c / 0.7f), std::min(1.0f, c / 0.2f));
      else
        Put(to_ + Vec3(std::cos((c - 0.7f) * 5) * radius, std::sin((c - 0.7f) * 5) * radius * 0.7f, 0), 1);
      break;
    }
    case Gesture::Sweep: {
      // One swing there and back takes about 2.6 seconds and starts from the middle.
      const float s = std::sin(t_ * 2.4f);
      Put(from_ + (to_ - from_) * (0.5f + 0.5f * s), 1);
      break;
    }
  }
}
