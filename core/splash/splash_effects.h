#pragma once
// Small touches of life for the early screens: a picture that pops or springs in when it appears, a
// figure that breathes and sways, and eyes that blink now and then.
#include <vector>

#include "engine/scene/object.h"

namespace splash {

// Pops its object in (scale 0 to its own, with an overshoot) each time it is shown, after `delay`.
class PopInOnShow : public engine::Behaviour {
 public:
  float delay = 0;  // seconds
  float seconds = 0.45f;
  bool spring = false;  // a damped spring rather than one overshoot

  void OnEnable() override;

 private:
  engine::Sequence Appear(float wait);
  engine::Vec3 scale_{1};
  bool measured_ = false;
};

// Breathes (a slow squash and stretch about the feet, where the pivot is) and sways a little.
class Breathe : public engine::Behaviour {
 public:
  float period = 2.8f;   // seconds per breath
  float depth = 0.022f;  // share of the height
  float swayDegrees = 1.5f;

  void Start() override;
  void Update() override;

 private:
  engine::Vec3 scale_{1};
  float phase_ = 0;
};

// Closes the eyes (shows the lids) for a moment every few seconds, now and then twice.
class Blink : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> lids;
  float minGap = 2.2f, maxGap = 4.8f;  // seconds between blinks
  float closed = 0.12f;                // seconds the eyes stay shut

  void OnEnable() override;

 private:
  void Show(bool shut);
  engine::Sequence Blinking();
};

}  // namespace splash
