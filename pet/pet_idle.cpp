/*
 * Keeps a resting pet alive with sine-driven breathing and swaying, and with blinks at random
 * intervals that it asks of the PetFace on the same object. Start finds the bones and records the
 * rest scale and position, and Update then works from these. Switching sway off stops the bone
 * movement but not the blinks.
 */
#include "pet/pet_idle.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/time.h"
#include "pet/pet_face.h"

using namespace engine;

namespace pet {

void PetIdle::Start() {
  body_ = Object().Find("Hips/Body");
  head_ = Object().Find("Hips/Body/Neck/Head");
  tail_ = Object().Find("Hips/Body/Tail");
  ears_[0] = Object().Find("Hips/Body/Neck/Head/EarL");
  ears_[1] = Object().Find("Hips/Body/Neck/Head/EarR");
  arms_[0] = Object().Find("Hips/Body/ArmL");
  arms_[1] = Object().Find("Hips/Body/ArmR");
  // Sway sets values relative to this rest pose instead of adding to the current ones, so the
  // movement cannot drift.
  if (body_) bodyScale_ = body_->LocalScale();
  if (head_) headPos_ = head_->LocalPosition();
  // A random start within one turn keeps several pets from breathing in step.
  phase_ = Random::Range(0.0f, 6.28f);
  nextBlink_ = Random::Range(minBlinkGap, maxBlinkGap);
}

void PetIdle::Update() {
  if (sway) Sway();
  nextBlink_ -= Time::Delta();
  if (nextBlink_ <= 0) {
    if (auto* face = Object().Get<PetFace>()) face->Blink();
    // Now and then a double blink.
    nextBlink_ = Random::Chance(0.2f) ? 0.3f : Random::Range(minBlinkGap, maxBlinkGap);
  }
}

void PetIdle::Sway() {
  // One full turn takes breathSeconds; the terms that use half of t take two breaths, 6.4 seconds
  // at the default of 3.2.
  const float t = static_cast<float>(Time::Now()) * 2 * kPi / breathSeconds + phase_;
  const float breath = std::sin(t);
  if (auto* body = body_.Get()) body->SetLocalScale(bodyScale_ * Vec3(1 - 0.008f * breath, 1 + 0.018f * breath, 1));
  // The head rides the breath a little later, and nods a touch.
  if (auto* head = head_.Get()) {
    head->SetLocalPosition(headPos_ + Vec3(0, 0.012f * std::sin(t - 0.6f), 0));
    head->SetLocalEuler({1.2f * std::sin(t - 0.9f), 0, 1.0f * std::sin(t * 0.5f)});
  }
  if (auto* tail = tail_.Get()) tail->SetLocalEuler({0, 3 * std::sin(t * 0.5f), 1.5f * std::sin(t * 0.5f - 1)});
  for (int s = 0; s < 2; ++s) {
    float side = s ? 1.0f : -1.0f;  // the figure's left is at -x
    if (auto* ear = ears_[s].Get()) ear->SetLocalEuler({0, 0, side * 3 * std::sin(t * 0.5f - 1.2f)});
    if (auto* arm = arms_[s].Get()) arm->SetLocalEuler({0, 0, side * 2.5f * std::sin(t - 0.4f)});
  }
}

}  // namespace pet
