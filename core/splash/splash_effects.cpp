/*
 * Animates early-screen objects by writing their scale, tilt or active state. PopInOnShow and
 * Breathe both work from a remembered scale and overwrite the current one, so they shouldn't share
 * an object.
 */
#include "core/splash/splash_effects.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace splash {

void PopInOnShow::OnEnable() {
  // Measured once, since a later enable may find the zero or half-grown scale of an interrupted
  // appearance.
  if (!measured_) scale_ = Object().LocalScale(), measured_ = true;
  Object().SetLocalScale(delay > 0 ? engine::Vec3(0) : scale_);
  Run(Appear(delay));
}

engine::Sequence PopInOnShow::Appear(float wait) {
  if (wait > 0) co_await engine::Seconds(wait);
  Object().SetLocalScale(scale_);
  if (spring)
    co_await engine::tween::SpringOpen(Object(), seconds);
  else
    co_await engine::tween::PopIn(Object(), seconds);
}

void Breathe::Start() {
  scale_ = Object().LocalScale();
  phase_ = engine::Random::Range(0.0f, 6.28f);
}

void Breathe::Update() {
  const float t = static_cast<float>(engine::Time::Now()) * 6.2831853f / period + phase_;
  const float breath = std::sin(t);
  // Width gives back 0.4 of what height gains: at depth 0.022 and a full breath, y is 1.022 and x
  // 0.9912 of the stored scale.
  Object().SetLocalScale(
      engine::Vec3(scale_.x * (1 - depth * 0.4f * breath), scale_.y * (1 + depth * breath), scale_.z));
  Object().SetLocalEuler({0, 0, swayDegrees * std::sin(t * 0.5f)});
}

void Blink::OnEnable() {
  // A blink cut short by disabling may have left the lids showing.
  Show(false);
  Run(Blinking());
}

void Blink::Show(bool shut) {
  for (auto& lid : lids)
    if (lid) lid->SetActive(shut);
}

engine::Sequence Blink::Blinking() {
  while (true) {
    co_await engine::Seconds(engine::Random::Range(minGap, maxGap));
    const int times = engine::Random::Chance(0.25f) ? 2 : 1;
    for (int i = 0; i < times; ++i) {
      Show(true);
      co_await engine::Seconds(closed);
      Show(false);
      if (i + 1 < times) co_await engine::Seconds(0.14f);
    }
  }
}

}  // namespace splash
