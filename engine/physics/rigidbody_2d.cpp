/*
 * Passes settings, velocities, forces and poses on to a Box2D body through link_, which is null
 * while out of the world. Without a link, settings stay in their fields and velocities in the
 * pending pair, which AddBody applies on joining, while forces, sleep calls and move targets are
 * dropped. Angles are degrees in the public methods and radians in Box2D.
 */
#include "engine/physics/rigidbody_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/world_2d.h"

namespace engine {
namespace {
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::OnEnable() { detail::World2D::Of(Object()).AddBody(*this); }

void Rigidbody2D::OnDisable() {
  // Out of the world: its velocity and contacts are gone (exits are sent now).
  if (link_) link_->world->RemoveBody(*this);
  // Matters when there was no link: a body waiting between worlds holds the speed that ~World2D
  // saved here.
  pendingVelocity_ = {0, 0};
  pendingAngularVelocity_ = 0;
}

void Rigidbody2D::Apply() {
  if (link_) link_->world->ApplySettings(*this);
}

void Rigidbody2D::SetType(BodyType type) {
  type_ = type;
  Apply();
}
float Rigidbody2D::Mass() const {
  // Box2D reports zero mass for static and kinematic bodies, so those get the stored value, as
  // does a body with no fixtures yet.
  if (link_ && type_ == BodyType::Dynamic && link_->body->GetFixtureList()) return link_->body->GetMass();
  return mass_;
}
void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  Apply();
}
void Rigidbody2D::SetUseAutoMass(bool autoMass) {
  autoMass_ = autoMass;
  Apply();
}
void Rigidbody2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  Apply();
}
void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  Apply();
}
void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  Apply();
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  Apply();
}
void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  Apply();
}

Vec2 Rigidbody2D::Velocity() const { return link_ ? ToVec(link_->body->GetLinearVelocity()) : pendingVelocity_; }
void Rigidbody2D::SetVelocity(Vec2 v) {
  if (!link_) {
    pendingVelocity_ = v;
    return;
  }
  link_->body->SetLinearVelocity(ToB2(v));
  if (glm::dot(v, v) > 0) link_->body->SetAwake(true);
}
float Rigidbody2D::AngularVelocity() const {
  return link_ ? link_->body->GetAngularVelocity() * kRad2Deg : pendingAngularVelocity_;
}
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (!link_) {
    pendingAngularVelocity_ = degreesPerSecond;
    return;
  }
  link_->body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  if (degreesPerSecond != 0) link_->body->SetAwake(true);
}

Vec2 Rigidbody2D::Position() const {
  return link_ ? ToVec(link_->body->GetPosition()) : detail::PoseOf(Object()).position;
}
float Rigidbody2D::Rotation() const {
  return (link_ ? link_->body->GetAngle() : detail::PoseOf(Object()).angle) * kRad2Deg;
}

void Rigidbody2D::SetPosition(Vec2 position) {
  Object().SetPosition(position);
  // Teleport resets both interpolation poses, so nothing glides, and marks the transform as seen,
  // so the next Sync doesn't take it for another move.
  if (link_) link_->world->Teleport(*link_, detail::PoseOf(Object()));
}
void Rigidbody2D::SetRotation(float degrees) {
  Object().SetRotation(RotationZ(degrees));
  if (link_) link_->world->Teleport(*link_, detail::PoseOf(Object()));
}
void Rigidbody2D::Shift(Vec2 delta) {
  if (!link_) {
    Object().SetPosition(Object().Position() + Vec3(delta, 0));
    return;
  }
  // Only the Box2D body moves; the link keeps its last pose, which Step takes as the start for
  // drawing. From x = 2, a shift of 0.5 is drawn at 2.25 halfway, if the step adds no motion.
  link_->body->SetTransform(link_->body->GetPosition() + ToB2(delta), link_->body->GetAngle());
  link_->body->SetAwake(true);
}
void Rigidbody2D::MovePosition(Vec2 position) {
  if (!link_) return;
  // Step turns the target into a velocity (0.1 units in 0.02 s gives 5 units/s), then restores the
  // old one. A second call before the step replaces the target.
  link_->moveTarget = true;
  link_->targetPosition = position;
}
void Rigidbody2D::MoveRotation(float degrees) {
  if (!link_) return;
  link_->rotateTarget = true;
  link_->targetAngle = degrees * kDeg2Rad;
}

void Rigidbody2D::AddForce(Vec2 force) {
  // The true wakes a sleeping body, which would otherwise ignore the force.
  if (link_) link_->body->ApplyForceToCenter(ToB2(force), true);
}
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint) {
  if (link_) link_->body->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}
void Rigidbody2D::AddImpulse(Vec2 impulse) {
  if (link_) link_->body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}
void Rigidbody2D::AddImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) {
  if (link_) link_->body->ApplyLinearImpulse(ToB2(impulse), ToB2(worldPoint), true);
}
void Rigidbody2D::AddTorque(float torque) {
  if (link_) link_->body->ApplyTorque(torque, true);
}

bool Rigidbody2D::IsSleeping() const { return link_ && !link_->body->IsAwake(); }
void Rigidbody2D::Sleep() {
  if (link_) link_->body->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (link_) link_->body->SetAwake(true);
}

}  // namespace engine
