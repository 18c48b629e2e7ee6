#pragma once
// Until the pet's animation controller takes over its sleep, the pet shuts its eyes in the dark and
// opens them when the light comes on.
#include "engine/scene/object.h"

class SleepyFace : public engine::Behaviour {
 public:
  void OnEnable() override;
  void Start() override;
  void Show(bool lightOn);
};
