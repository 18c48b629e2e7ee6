#pragma once
// A model's effects, props and anchor points: the stinky cloud, sleep, stars, hearts and heal effects,
// the instruments and sickness props, the mouth and the shower bubbles' anchor.
#include "engine/particles/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

class PetEffectsFasad : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> stinkyCloudEffect, sleepingEffect, stunnedCirclingStarsEffect, heartStreamEffect,
      healStreamEffect, drumstiks, guitar, splinter, thermometer;
  engine::Handle<engine::GameObject> drumstiksLeft;  // the pair's other stick, in the left hoof
  engine::Handle<engine::GameObject> mouthTransform, bubbleParentTransform;

  void StinkyEffectActive(bool active);
  // Immediate switches stop the pending timed one first.
  void HeartEffectActive(bool active);
  void HeartEffectActive(bool active, float delay);
  void SleepengEffectActive(bool active);
  void SleepengEffectActive(bool active, float delay);
  void HealEffectActive(bool active);
  void HealEffectActive(bool active, float delay);
  void SwitchRoom();
  void ActiveDrumsticks(bool active);
  void ActiveGuitar(bool active);
  void ActiveSplinter(bool active);
  void ActiveThermometer(bool active);
  engine::GameObject* GetMouth() const { return mouthTransform.Get(); }
  engine::GameObject* GetBubbleParent() const { return bubbleParentTransform.Get(); }

 private:
  void OnDestroy() override;
  void Show(engine::Handle<engine::GameObject>& effect, bool active);
  void StopPending();
  // Shows or hides the effect after `delay`.
  engine::Sequence ActiveEffectByDelay(engine::Handle<engine::GameObject> effect, float delay, bool active);
  // Fades the particles' alpha in or out over `delay`; the gradient is restored however the fade ends.
  engine::Sequence FadeEffect(engine::Handle<engine::GameObject> effect, float delay, bool active);
  void EndFade();

  engine::SequenceHandle pending_;
  // The fade in progress, and the gradient it started from.
  engine::Handle<engine::ParticleSystem> fading_;
  engine::Gradient fadeStart_;
};
