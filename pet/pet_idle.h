#pragma once
// The pet's life while nothing else moves it: it breathes, blinks, and its mane, ears and tail sway.
#include "engine/scene/object.h"

namespace pet {

// Breathing and swaying are small turns and scales of the bones around their rest pose; a blink comes
// every few seconds at random. Clips that move the same bones take over while they play.
class PetIdle : public engine::Behaviour {
 public:
  float breathSeconds = 3.2f;                    // one breath
  float minBlinkGap = 2.5f, maxBlinkGap = 5.5f;  // seconds between blinks
  bool sway = true;                              // off while the pet's clips move its bones: it only blinks

 private:
  void Start() override;
  void Update() override;
  void Sway();

  engine::Handle<engine::GameObject> body_, head_, tail_, ears_[2], arms_[2];
  engine::Vec3 bodyScale_{1}, headPos_{0};
  float phase_ = 0, nextBlink_ = 0;
};

}  // namespace pet
