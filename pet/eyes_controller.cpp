#include "pet/eyes_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

using engine::Quat;
using engine::Vec3;

void EyesController::Awake() {
  defaultEyesRotations.clear();
  for (auto& eye : eyes) defaultEyesRotations.push_back(eye ? eye->Rotation() : Quat(1, 0, 0, 0));
  previousRotations = defaultEyesRotations;
}

void EyesController::LateUpdate() {
  const float k = engine::mathf::Clamp01(engine::Time::Delta() * eyesSpeedRotation);
  const bool inUse = toothbrushInUse && toothbrushInUse();
  if (inUse && lookAtPoint) {
    for (std::size_t i = 0; i < eyes.size() && i < defaultEyesRotations.size(); ++i) {
      engine::GameObject* eye = eyes[i].Get();
      if (!eye) continue;
      // The rest rotation turned so that the eye's forward points at the brush, but only so far.
      const Quat rest = defaultEyesRotations[i];
      const Vec3 forward = rest * Vec3(0, 0, 1);
      Vec3 to = lookAtPoint->Position() - eye->Position();
      if (glm::length(to) < 1e-4f) continue;
      to = glm::normalize(to);
      const float angle = std::acos(std::clamp(glm::dot(forward, to), -1.0f, 1.0f));
      Vec3 axis = glm::cross(forward, to);
      Quat target = rest;
      if (glm::length(axis) > 1e-5f) {
        const float turn = std::min(angle, maxTurn * engine::kDeg2Rad);
        target = glm::angleAxis(turn, glm::normalize(axis)) * rest;
      }
      const Quat now = glm::slerp(previousRotations[i], target, k);
      eye->SetRotation(now);
      previousRotations[i] = now;
    }
    return;
  }
  if (!lookAtDefaultPosition) return;
  bool allHome = true;
  for (std::size_t i = 0; i < eyes.size() && i < defaultEyesRotations.size(); ++i) {
    engine::GameObject* eye = eyes[i].Get();
    if (!eye) continue;
    const Quat now = glm::slerp(eye->Rotation(), defaultEyesRotations[i], k);
    eye->SetRotation(now);
    previousRotations[i] = now;
    if (std::abs(glm::dot(now, defaultEyesRotations[i])) < 0.999999f) allHome = false;
  }
  if (allHome) {
    lookAtDefaultPosition = false;
    engine::Log::Info("lookAtDefaultPosition false");
  }
}
