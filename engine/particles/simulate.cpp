// One step of a particle system: ageing, gravity, movement, collisions, then emission.
#include <cmath>

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace engine {

// Works from the start values each time rather than the last result, so nothing builds up over
// steps. At age 1 of lifetime 4, t is 0.25; the clamp covers an age that Collide has pushed past
// the lifetime.
void ParticleSystem::Refresh(Particle& p) const {
  const float t = mathf::Clamp01(p.age / p.lifetime);
  p.color = p.startColor * colorOverLifetime_.Evaluate(t);
  p.size = p.startSize * (sizeOverLifetime.Empty() ? 1.0f : sizeOverLifetime.Evaluate(t));
}

void ParticleSystem::Collide(Particle& p, Vec3 from) {
  const bool local = simulationSpace == SimulationSpace::Local;
  const GameObject& o = Object();
  const Vec3 worldFrom = local ? o.TransformPoint(from) : from;
  const Vec3 worldTo = local ? o.TransformPoint(p.position) : p.position;
  Vec2 hit, normal;
  GameObject* other = nullptr;
  if (!collisionQuery(Vec2(worldFrom), Vec2(worldTo), hit, normal, other)) return;
  const float len = glm::length(normal);
  if (len <= 0) return;
  normal /= len;
  const Quat rotation = o.Rotation();
  Vec3 v = local ? rotation * p.velocity : p.velocity;
  const Vec2 before(v);
  const float into = glm::dot(Vec2(v), normal);
  // Only a particle heading into the surface bounces. With velocity (3, -4), normal (0, 1), bounce
  // 0.5 and no dampen, into is -4 and the result is (3, 2).
  if (into < 0) {
    // Reflect the part of the speed that goes into the surface, keeping `bounce` of it.
    const Vec2 vn = normal * into;
    const Vec2 reflected = (Vec2(v) - vn - vn * collision.bounce) * (1 - collision.dampen);
    v = Vec3(reflected, v.z * (1 - collision.dampen));
  }
  const Vec3 rest(hit + normal * collision.radius, worldTo.z);
  p.position = local ? o.InverseTransformPoint(rest) : rest;
  p.velocity = local ? glm::inverse(rotation) * v : v;
  // This can pass the lifetime; the particle is then removed by the age test of the next step.
  p.age += collision.lifetimeLoss * p.lifetime;
  // Stopping at the reserved capacity avoids an allocation; further hits still bounce but raise no
  // event.
  if (collision.sendEvents && collisions_.size() < collisions_.capacity())
    collisions_.push_back({hit, normal, before, other});
}

void ParticleSystem::Simulate(float seconds) {
  if (!playing_ && particles_.empty()) return;
  const float dt = std::max(0.0f, seconds);
  const bool local = simulationSpace == SimulationSpace::Local;
  Vec3 gravity(0, -9.81f * gravityModifier, 0);
  // Local velocities turn with the object, so gravity is turned the other way to keep pulling down
  // the world's y.
  if (local && gravityModifier != 0) gravity = glm::inverse(Object().Rotation()) * gravity;
  // Collide calls the query unchecked, and calling an empty std::function throws.
  const bool collide = collision.enabled && collisionQuery;
  collisions_.clear();

  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Swap-remove keeps the pool packed without moving the rest.
      p = particles_.back();
      particles_.pop_back();
      // The index stays put, so the particle just moved into this slot gets its own step.
      continue;
    }
    const Vec3 from = p.position;
    p.velocity += gravity * dt;
    p.position += (p.velocity + velocityOverLifetime) * dt;
    p.rotation += p.angularVelocity * dt;
    if (collide) Collide(p, from);
    Refresh(p);
    ++i;
  }

  // Emission follows movement, so new particles are not also moved by this whole step.
  if (playing_ && emitting_) {
    const double before = time_;
    time_ += dt;
    if (time_ >= 0) {
      double to = time_;
      // A burst at time 0 must satisfy `when > from`, which a start of exactly 0 would fail.
      if (!looping) to = std::min(to, static_cast<double>(duration));
      // The step that starts the cycle also takes what is due at its very start.
      const double from = firstStep_ ? -1e-9 : std::max(before, 0.0);
      firstStep_ = false;
      if (to > from) EmitFromSchedule(from, to);
      if (!looping && time_ >= duration) emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;

  for (const ParticleCollisionEvent& e : collisions_) onParticleCollision(e);
  collisions_.clear();
}

}  // namespace engine
