#include "pet/animation_sound_events.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "engine/animation/animator.h"

const char* const AnimationSoundEvents::kEvents[10] = {
    "StopSoundEffect", "ChewingActive", "DezzinesSound",    "YawnSound",       "HelloHappySound",
    "HelloSadSound",   "APPLOSESound",  "ShowerShortSound", "NewClothesSound", "SleepSound"};

void AnimationSoundEvents::Awake() {
  auto* animator = Object().Get<engine::Animator>();
  if (!animator) return;
  using Op = void (AnimationSoundEvents::*)();
  const Op ops[10] = {&AnimationSoundEvents::StopSoundEffect, &AnimationSoundEvents::ChewingActive,
                      &AnimationSoundEvents::DezzinesSound,   &AnimationSoundEvents::YawnSound,
                      &AnimationSoundEvents::HelloHappySound, &AnimationSoundEvents::HelloSadSound,
                      &AnimationSoundEvents::APPLOSESound,    &AnimationSoundEvents::ShowerShortSound,
                      &AnimationSoundEvents::NewClothesSound, &AnimationSoundEvents::SleepSound};
  engine::Handle<AnimationSoundEvents> self(this);
  for (int i = 0; i < 10; ++i)  // NOLINT(modernize-loop-convert): i picks the handler from ops too
    animator->OnEvent(kEvents[i], [self, op = ops[i]](const engine::AnimationEvent&) {
      if (auto* s = self.Get()) (s->*op)();
    });
}

void AnimationSoundEvents::Play(int id) { AudioManager::PlayById(id, AudioManager::SoundType::Pet); }

void AnimationSoundEvents::StopSoundEffect() { AudioManager::StopAreaSounds(); }

void AnimationSoundEvents::ChewingActive() {
  StopSoundEffect();
  Play(22);
}

void AnimationSoundEvents::DezzinesSound() { Play(25); }
void AnimationSoundEvents::YawnSound() { Play(26); }
void AnimationSoundEvents::HelloHappySound() { Play(27); }
void AnimationSoundEvents::HelloSadSound() { Play(28); }
void AnimationSoundEvents::APPLOSESound() { Play(29); }
void AnimationSoundEvents::ShowerShortSound() { Play(30); }
void AnimationSoundEvents::NewClothesSound() { Play(31); }
void AnimationSoundEvents::SleepSound() { Play(36); }
