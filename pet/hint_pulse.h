#pragma once
// A hint that pulses: its object swells and shrinks gently while the hint is on. Resetting it to its
// default state starts the pulse; the trigger "NoAnimation" ends it at the end of the swell under way,
// "NoAnimationNoDelay" ends it at once.
#include <string_view>

#include "engine/scene/object.h"

class HintPulse : public engine::Behaviour {
 public:
  float period = 0.9f;     // seconds per swell
  float amplitude = 0.1f;  // share of the size added at the peak
  bool pulseAtStart = false;
  // Shown only while the hint is on (a pointer over a thing that must not itself swell); none: always.
  engine::Handle<engine::GameObject> marker;

  // The pulse starts again from its beginning.
  void ResetToDefault();
  void SetTrigger(std::string_view trigger);
  // On: pulsing and not just finishing its last swell.
  bool Pulsing() const { return pulsing_ && !ending_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Rest();
  engine::Vec3 restScale_{1, 1, 1};
  bool pulsing_ = false;
  bool ending_ = false;
  bool told_ = false;
  float t_ = 0;
};
