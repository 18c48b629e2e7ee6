#pragma once
// A 2D body that moves its object: gravity, forces, drag and contacts drive a dynamic one, code drives
// a kinematic one, and a static one stays put. The object's transform follows the body after each
// step (drawn in between when interpolating), and moving the object by code teleports the body.
#include "engine/scene/object.h"

namespace engine {

namespace detail {
struct BodyLink;
class World2D;
}  // namespace detail

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  // kg. With auto mass the body takes its mass from its colliders' densities and areas.
  float Mass() const;
  void SetMass(float mass);
  bool UseAutoMass() const { return autoMass_; }
  void SetUseAutoMass(bool autoMass);
  float LinearDrag() const { return linearDrag_; }  // 1/s
  void SetLinearDrag(float drag);
  float AngularDrag() const { return angularDrag_; }  // 1/s
  void SetAngularDrag(float drag);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Drawn between the last two steps each frame (on by default for dynamic bodies).
  bool Interpolate() const { return interpolateSet_ ? interpolate_ : type_ == BodyType::Dynamic; }
  void SetInterpolate(bool interpolate) {
    interpolate_ = interpolate;
    interpolateSet_ = true;
  }

  Vec2 Velocity() const;  // world units per second
  void SetVelocity(Vec2 velocity);
  float AngularVelocity() const;  // degrees per second, counter-clockwise
  void SetAngularVelocity(float degreesPerSecond);
  Vec2 Position() const;   // the body's pose at the last step (or the object's, out of the world)
  float Rotation() const;  // degrees
  // Teleports the body and its object.
  void SetPosition(Vec2 position);
  void SetRotation(float degrees);
  // A kinematic body reaches this pose at the next step, pushing what is in the way.
  void MovePosition(Vec2 position);
  // Shifts the body now, as if it had moved there during the coming step: it is drawn gliding from
  // its last step's pose (unlike SetPosition), and the step resolves what it shifted into. Call it
  // in FixedUpdate.
  void Shift(Vec2 delta);
  void MoveRotation(float degrees);

  // A force in newtons, applied over the next step (at the centre of mass unless given a point).
  void AddForce(Vec2 force);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint);
  // An impulse in newton seconds, changing the velocity at once.
  void AddImpulse(Vec2 impulse);
  void AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint);
  void AddTorque(float torque);  // newton metres, over the next step

  // Off freezes the body where it is, out of all contacts; on resumes it with the same speed.
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::World2D;
  void Apply();  // pushes the settings into the body, if it is in the world
  BodyType type_ = BodyType::Dynamic;
  float mass_ = 1;
  bool autoMass_ = false;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
  bool interpolate_ = false;
  bool interpolateSet_ = false;  // false: follows the type (on for dynamic)
  bool simulated_ = true;
  Vec2 pendingVelocity_{0, 0};  // set while out of the world; applied when it joins
  float pendingAngularVelocity_ = 0;
  detail::BodyLink* link_ = nullptr;  // owned by the scene's world while enabled
};

// Makes the colliders on its object one-way: bodies pass through from below (the object's down side)
// and land on top.
class PlatformEffector2D : public Behaviour {
 public:
  bool useOneWay = true;
  float surfaceArc = 180;  // degrees around the object's up within which contacts hold
};

}  // namespace engine
