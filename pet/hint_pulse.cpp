/*
 * Swells the object along a cosine from the scale taken in Awake and, when asked to end gently,
 * waits until the swell under way is back at rest.
 */
#include "pet/hint_pulse.h"

#include <cmath>

#include "engine/scene/time.h"

void HintPulse::Awake() {
  restScale_ = Object().LocalScale();
  // A hint switched on or off before its object was first shown keeps that state.
  if (!told_) pulsing_ = pulseAtStart;
  if (marker) marker->SetActive(pulsing_);
}

void HintPulse::ResetToDefault() {
  told_ = true;
  if (marker) marker->SetActive(true);
  pulsing_ = true;
  ending_ = false;
  t_ = 0;
}

void HintPulse::SetTrigger(std::string_view trigger) {
  told_ = true;
  if (trigger == "NoAnimationNoDelay") {
    pulsing_ = false;
    ending_ = false;
    Rest();
  } else if (trigger == "NoAnimation") {
    if (pulsing_) ending_ = true;
  }
}

void HintPulse::Rest() {
  if (marker) marker->SetActive(false);
  t_ = 0;
  Object().SetLocalScale(restScale_);
}

void HintPulse::Update() {
  if (!pulsing_) return;
  const float before = std::fmod(t_, period);
  t_ += engine::Time::Delta();
  const float phase = std::fmod(t_, period);
  // The phase falls only when it wraps: with a period of 0.9, a step from 0.89 s to 0.905 s gives
  // 0.89 and then 0.005.
  if (ending_ && phase < before) {  // a swell has ended
    pulsing_ = ending_ = false;
    Rest();
    return;
  }
  const float swell = 0.5f - 0.5f * std::cos(phase / period * 6.2831853f);
  Object().SetLocalScale(restScale_ * (1 + amplitude * swell));
}

void HintPulse::OnDisable() {
  // No later frame may come to finish the last swell, so it is ended here.
  if (ending_) pulsing_ = ending_ = false;
  Object().SetLocalScale(restScale_);
}
