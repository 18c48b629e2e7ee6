#pragma once
// The pet's reactions outside its animation queue: shaking the phone makes it dizzy, and in the
// wardrobe a horizontal swipe turns it about its vertical axis, coasting after the finger lifts.
#include <functional>

#include "core/data/types.h"
#include "engine/math/math.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/object.h"

class PetAnimationsManager;
class TalkBackManager;

class ShakePhoneAction : public engine::Behaviour {
 public:
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  engine::Handle<TalkBackManager> talkBackManager;
  float shakeDetectionThreshold = 2;  // squared when created
  float shakeToActiveTime = 2;        // not read
  float accelerometerUpdateInterval = 1.0f / 60;
  float lowPassKernelWidthInSeconds = 1;
  bool isListen = false;
  float lowPassFilterFactor = 0;
  engine::Vec3 lowPassValue{0, 0, 0};
  // Puts a pet that was seated back on its seat once the dizziness has passed (the toilet's); a pet in
  // bed goes back to sleep by itself.
  std::function<void()> returnToPose;
  float dizzinessLength = 2.4f;  // seconds of the dizzy clip

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void StartListening() { isListen = true; }
  void StopListening(float) { isListen = false; }

 private:
  void React();
};

class PetRotationBehaviour : public engine::Behaviour {
 public:
  engine::Handle<engine::BoxCollider> rotationColl;
  engine::Handle<PetAnimationsManager> petAnimationsManager;
  float rotationSpeed = 10;               // degrees a frame while the finger moves
  float rotationMomentDecreaseSpeed = 1;  // degrees a frame lost per second of coasting
  engine::Quat defaultRotation;
  bool isWardrobeActive = false;
  bool canRotate = false;
  bool isRotationStart = false;
  bool isColliderEnter = false;
  float currentRotationMoment = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnPointerEnter(const engine::PointerEvent&) override;
  void OnPointerExit(const engine::PointerEvent&) override;
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);

 private:
  void RotationActive(bool active);
  engine::GameObject* Turned() const;
};
