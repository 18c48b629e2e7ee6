/*
 * Switches a pet model's effect and prop objects on and off, at once, after a delay, or with a
 * fade of the particles' alpha. The timed forms run as sequences and share one handle, pending_,
 * which the immediate heart and sleep switches and a room switch stop first. A fade overwrites the
 * particle system's gradient, so the original is kept in fadeStart_ until EndFade puts it back.
 */
#include "pet/pet_effects_fasad.h"

#include <algorithm>
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

using namespace engine;

void PetEffectsFasad::Show(Handle<GameObject>& effect, bool active) {
  if (GameObject* o = effect.Get()) o->SetActive(active);
}

void PetEffectsFasad::StopPending() {
  pending_.Stop();
  EndFade();
}

// Puts the original gradient back on a particle system that may outlive this component.
void PetEffectsFasad::OnDestroy() { EndFade(); }

void PetEffectsFasad::StinkyEffectActive(bool active) { Show(stinkyCloudEffect, active); }

void PetEffectsFasad::HeartEffectActive(bool active) {
  StopPending();
  Show(heartStreamEffect, active);
}

void PetEffectsFasad::HeartEffectActive(bool active, float delay) {
  // One fade at a time on the hearts: a new one takes over from the gradient as it was before any fade.
  if (fading_) {
    // Without EndFade here, the next fade would record the half-faded gradient as its starting
    // point and later restore that one.
    pending_.Stop();
    EndFade();
  }
  pending_ = Run(FadeEffect(heartStreamEffect, delay, active));
}

void PetEffectsFasad::SleepengEffectActive(bool active) {
  StopPending();
  Show(sleepingEffect, active);
}

void PetEffectsFasad::SleepengEffectActive(bool active, float delay) {
  pending_ = Run(ActiveEffectByDelay(sleepingEffect, delay, active));
}

void PetEffectsFasad::HealEffectActive(bool active) { Show(healStreamEffect, active); }

void PetEffectsFasad::HealEffectActive(bool active, float delay) {
  pending_ = Run(ActiveEffectByDelay(healStreamEffect, delay, active));
}

// The stinky cloud and the props are left as they are. The sleep effect also stays when there is
// no player record to ask about the light.
void PetEffectsFasad::SwitchRoom() {
  StopPending();
  Show(stunnedCirclingStarsEffect, false);
  Show(heartStreamEffect, false);
  Show(healStreamEffect, false);
  // A pet that slept itself full keeps its sleep effect through the light's coming on: a switch in the
  // light ends it.
  if (const PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && record->IsLightOn())
    Show(sleepingEffect, false);
}

void PetEffectsFasad::ActiveDrumsticks(bool active) {
  Show(drumstiks, active);
  Show(drumstiksLeft, active);
}
void PetEffectsFasad::ActiveGuitar(bool active) { Show(guitar, active); }
void PetEffectsFasad::ActiveSplinter(bool active) { Show(splinter, active); }
void PetEffectsFasad::ActiveThermometer(bool active) { Show(thermometer, active); }

Sequence PetEffectsFasad::ActiveEffectByDelay(Handle<GameObject> effect, float delay, bool active) {
  co_await Seconds(delay);
  // Looked up after the wait, because the object may have been destroyed in the meantime.
  GameObject* o = effect.Get();
  Log::Info("Active EffectByDelay {} {}", active ? "True" : "False", o ? o->Name() : std::string());
  if (o) o->SetActive(active);
}

void PetEffectsFasad::EndFade() {
  // With no fade in progress the handle is empty and nothing is written, so a second call after a
  // fade has ended does no harm.
  if (ParticleSystem* ps = fading_.Get()) ps->SetColorOverLifetime(fadeStart_);
  fading_ = nullptr;
}

Sequence PetEffectsFasad::FadeEffect(Handle<GameObject> effect, float delay, bool active) {
  GameObject* o = effect.Get();
  ParticleSystem* ps = o ? o->Get<ParticleSystem>() : nullptr;
  if (!ps) co_return;
  if (active) o->SetActive(true);
  fading_ = ps;
  fadeStart_ = ps->ColorOverLifetime();
  // Restores the gradient even when the fade is stopped half-way.
  struct Restore {
    Handle<PetEffectsFasad> owner;
    Handle<ParticleSystem> system;
    ~Restore() {
      // Acts only while its own system is still the one being faded, so a stopped fade does not
      // end another that has since begun on a different system.
      if (PetEffectsFasad* f = owner.Get(); f && f->fading_.Get() == system.Get()) f->EndFade();
    }
  } restore{Handle<PetEffectsFasad>(this), Handle<ParticleSystem>(ps)};
  const Gradient start = fadeStart_;
  float elapsed = 0;
  // With a delay of zero the loop is skipped, which also avoids the division by it: the effect is
  // then shown or hidden at once.
  while (elapsed < delay) {
    elapsed += Time::Delta();
    co_await NextFrame();
    const float t = std::clamp(elapsed / delay, 0.0f, 1.0f);
    // A quarter of the way through, alpha is 0.25 when fading in and 0.75 when fading out.
    const float alpha = active ? t : 1 - t;
    if (ParticleSystem* live = restore.system.Get())
      live->SetColorOverLifetime(Gradient(start.ColorKeys(), {{0, alpha}, {1, alpha}}));
  }
  // The object is hidden before restore goes out of scope, so the full-strength gradient does not
  // flash up at the end of a fade-out.
  if (!active)
    if (GameObject* live = effect.Get()) live->SetActive(false);
}
