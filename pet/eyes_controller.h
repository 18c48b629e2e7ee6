#pragma once
// While the player brushes the pet's teeth, its eyes follow the brush; once the brush is let go they
// come back smoothly to where they rest. Runs late, after the frame's animation.
#include <functional>
#include <vector>

#include "engine/scene/object.h"

class EyesController : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> eyes;
  engine::Handle<engine::GameObject> lookAtPoint;
  float eyesSpeedRotation = 20;
  float maxTurn = 28;  // degrees: the eyes glance, they do not roll away
  // Whether the brush is in use now.
  std::function<bool()> toothbrushInUse;
  bool lookAtDefaultPosition = false;

  // The brush was let go.
  void StopUsingToothbrush() { lookAtDefaultPosition = true; }
  void Awake() override;
  void LateUpdate() override;

 private:
  std::vector<engine::Quat> defaultEyesRotations, previousRotations;
};
