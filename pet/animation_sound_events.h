#pragma once
// Sound cues placed in the pet's clips: each event of a clip calls the operation of its name.
#include "engine/scene/object.h"

class AnimationSoundEvents : public engine::Behaviour {
 public:
  void StopSoundEffect();
  void ChewingActive();
  void DezzinesSound();
  void YawnSound();
  void HelloHappySound();
  void HelloSadSound();
  void APPLOSESound();
  void ShowerShortSound();
  void NewClothesSound();
  void SleepSound();

  // The events that the clips may carry, by name.
  static const char* const kEvents[10];

 private:
  void Awake() override;
  void Play(int id);
};
