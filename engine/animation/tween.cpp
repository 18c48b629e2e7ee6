/*
 * Runs eased changes over frames as coroutines: each step writes a value, suspends until the next
 * frame and adds Time::Delta(). MoveTo, ScaleTo, PopIn, SpringOpen and Dip all go through
 * Vec3Tween, while PropertyTo drives a registered float accessor. These resolve their handle again
 * after each suspension, because the object may be destroyed in between.
 */
#include "engine/animation/tween.h"

#include "engine/animation/property_binding.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine::tween {

Sequence Value(std::function<void(float)> set, float from, float to, float seconds, Easing easing) {
  float elapsed = 0;
  // Over 1 second at 0.25 a frame, set runs for 0, 0.25, 0.5 and 0.75, then once more with the
  // exact end value; zero seconds goes straight to that last call.
  while (elapsed < seconds) {
    set(from + (to - from) * ApplyEasing(easing, elapsed / seconds));
    co_await NextFrame();
    elapsed += Time::Delta();
  }
  set(to);
}

namespace {
// Steps a Vec3 property of an object; stops when the object is gone.
Sequence Vec3Tween(Handle<GameObject> object, bool scale, Vec3 to, float seconds, Easing easing) {
  if (!object) co_return;
  const Vec3 from = scale ? object->LocalScale() : object->LocalPosition();
  float elapsed = 0;
  for (;;) {
    GameObject* o = object.Get();
    if (!o) co_return;
    const float t = seconds > 0 ? ApplyEasing(easing, elapsed / seconds) : 1;
    const Vec3 v = elapsed >= seconds ? to : from + (to - from) * t;
    scale ? o->SetLocalScale(v) : o->SetLocalPosition(v);
    if (elapsed >= seconds) co_return;
    co_await NextFrame();
    elapsed += Time::Delta();
    if (elapsed > seconds) elapsed = seconds;
  }
}
}  // namespace

Sequence MoveTo(Handle<GameObject> object, Vec3 to, float seconds, Easing easing) {
  return Vec3Tween(std::move(object), false, to, seconds, easing);
}

Sequence ScaleTo(Handle<GameObject> object, Vec3 to, float seconds, Easing easing) {
  return Vec3Tween(std::move(object), true, to, seconds, easing);
}

Sequence PropertyTo(Handle<GameObject> object, std::string property, float to, float seconds, Easing easing) {
  const PropertyAccess* access = PropertyBindings::Find(property);
  if (!access) {
    Log::Error("tween: no animatable property \"{}\"", property);
    co_return;
  }
  if (!object) co_return;
  const float from = access->get(*object);
  float elapsed = 0;
  for (;;) {
    GameObject* o = object.Get();
    if (!o) co_return;
    // Testing for the end first also keeps a zero duration from dividing by zero.
    access->set(*o, elapsed >= seconds ? to : from + (to - from) * ApplyEasing(easing, elapsed / seconds));
    if (elapsed >= seconds) co_return;
    co_await NextFrame();
    elapsed = std::min(seconds, elapsed + Time::Delta());
  }
}

Sequence PopIn(Handle<GameObject> object, float seconds) {
  if (!object) co_return;
  const Vec3 full = object->LocalScale();
  // Must follow the read of full and precede the tween, which takes its start from the object's
  // current scale.
  object->SetLocalScale(Vec3(0));
  co_await Vec3Tween(object, true, full, seconds, Easing::OutBack);
}

Sequence SpringOpen(Handle<GameObject> object, float seconds) {
  if (!object) co_return;
  const Vec3 full = object->LocalScale();
  object->SetLocalScale(Vec3(0));
  co_await Vec3Tween(object, true, full, seconds, Easing::OutElastic);
}

Sequence Dip(Handle<GameObject> object, float depth, float seconds) {
  if (!object) co_return;
  const Vec3 full = object->LocalScale();
  // With the defaults, a scale of 1 falls to 0.85 in 0.08 s and returns in 0.12 s; full is read
  // before either, so the dip ends at the scale it began with.
  co_await Vec3Tween(object, true, full * depth, seconds * 0.4f, Easing::OutQuad);
  co_await Vec3Tween(object, true, full, seconds * 0.6f, Easing::OutBack);
}

}  // namespace engine::tween
