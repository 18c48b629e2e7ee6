#pragma once
// Small tweens as sequences, for behaviour code: co_await them, or Run() them.
//   co_await tween::PopIn(icon);                       // scale 0 -> 1 with an overshoot
//   Run(tween::MoveTo(card, {0, 200, 0}, 0.4f, Easing::OutCubic));
// A tween ends early, quietly, when its object is destroyed.
#include <functional>
#include <string>

#include "engine/animation/curve.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"

namespace engine::tween {

// Calls set(value) every frame from `from` to `to` over `seconds` of scaled time; the last call is `to`.
Sequence Value(std::function<void(float)> set, float from, float to, float seconds, Easing easing = Easing::OutQuad);
// Local position, local scale.
Sequence MoveTo(Handle<GameObject> object, Vec3 to, float seconds, Easing easing = Easing::OutQuad);
Sequence ScaleTo(Handle<GameObject> object, Vec3 to, float seconds, Easing easing = Easing::OutQuad);
// Any animatable property by name ("SpriteRenderer.color.a" fades a sprite).
Sequence PropertyTo(Handle<GameObject> object, std::string property, float to, float seconds,
                    Easing easing = Easing::OutQuad);
inline Sequence FadeTo(Handle<GameObject> object, std::string alphaProperty, float to, float seconds) {
  return PropertyTo(std::move(object), std::move(alphaProperty), to, seconds, Easing::Linear);
}

// Scale 0 -> its current scale with an overshoot.
Sequence PopIn(Handle<GameObject> object, float seconds = 0.35f);
// Scale 0 -> its current scale on a damped spring.
Sequence SpringOpen(Handle<GameObject> object, float seconds = 0.6f);
// Squashes to `depth` of its scale and back: a press or a landing.
Sequence Dip(Handle<GameObject> object, float depth = 0.85f, float seconds = 0.2f);

}  // namespace engine::tween
