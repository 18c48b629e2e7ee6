// Playing, stopping and emitting: the schedule of rate and bursts, and the emission shapes.
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/animation/live_list.h"
#include "engine/math/random.h"
#include "engine/scene/time.h"

namespace engine {

std::function<bool(Vec2, Vec2, Vec2&, Vec2&, GameObject*&)> ParticleSystem::collisionQuery;

LiveList<ParticleSystem>& ParticleSystem::Live() {
  static LiveList<ParticleSystem> live;
  return live;
}

float ParticleSystem::Rand() {
  // xorshift32: cheap, and private to this system so that effects do not shift the game's own rolls.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) * (1.0f / 16777215.0f);
}

void ParticleSystem::EnsurePool() {
  const std::size_t size = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles_.capacity() < size) particles_.reserve(size);
  if (collisions_.capacity() < size) collisions_.reserve(size);
  if (quads_.capacity() < size * 4) quads_.reserve(size * 4);
  if (!seeded_) {
    rng_ = randomSeed ? randomSeed : Random::Next();
    if (rng_ == 0) rng_ = 0x9E3779B9u;  // xorshift's one dead state
    seeded_ = true;
  }
}

void ParticleSystem::Play() {
  if (playing_ && emitting_) return;
  seeded_ = false;
  EnsurePool();
  playing_ = emitting_ = true;
  time_ = -static_cast<double>(std::max(0.0f, startDelay));
  firstStep_ = true;
  rateCarry_ = 0;
}

void ParticleSystem::Stop(ParticleStop how) {
  emitting_ = false;
  if (how == ParticleStop::StopEmittingAndClear) Clear();
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int n) {
  EnsurePool();
  for (int i = 0; i < n; ++i) EmitOne();
}

void ParticleSystem::PickShape(Vec3& position, Vec3& direction) {
  auto unit = [](float degrees) { return Vec3(std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad), 0); };
  position = Vec3(0);
  direction = Vec3(0, 1, 0);
  switch (shape.type) {
    case ParticleShape::Point:
      direction = unit(Rand() * shape.arc);
      break;
    case ParticleShape::Circle:
      direction = unit(Rand() * shape.arc);
      // sqrt spreads the points evenly over the disc's area.
      position = direction * (shape.fromRim ? shape.radius : shape.radius * std::sqrt(Rand()));
      break;
    case ParticleShape::Cone: {
      position.x = (Rand() * 2 - 1) * shape.radius;
      const float off = (Rand() * 2 - 1) * shape.angle * kDeg2Rad;
      direction = Vec3(std::sin(off), std::cos(off), 0);
      break;
    }
    case ParticleShape::Box:
      position = Vec3((Rand() - 0.5f) * shape.box.x, (Rand() - 0.5f) * shape.box.y, (Rand() - 0.5f) * shape.box.z);
      break;
    case ParticleShape::Edge:
      position.x = (Rand() * 2 - 1) * shape.radius;
      break;
  }
  if (shape.randomDirection) direction = unit(Rand() * 360);
}

void ParticleSystem::EmitOne(float preAge) {
  const std::size_t limit = std::min(particles_.capacity(), static_cast<std::size_t>(std::max(0, maxParticles)));
  if (particles_.size() >= limit) return;
  Vec3 position, direction;
  PickShape(position, direction);
  Particle p;
  const float speed = Pick(startSpeed);
  if (simulationSpace == SimulationSpace::World) {
    position = Object().TransformPoint(position);
    direction = Object().TransformDirection(direction);
  }
  p.position = position;
  p.velocity = direction * speed;
  p.lifetime = std::max(1e-4f, Pick(startLifetime));
  p.startSize = Pick(startSize);
  p.rotation = Pick(startRotation);
  p.angularVelocity = Pick(angularVelocity);
  p.startColor = startColor.a == startColor.b ? startColor.a : mathf::Lerp(startColor.a, startColor.b, Rand());
  if (preAge > 0) {
    // Born earlier within this step: already on its way, so that a stream does not come out in clumps.
    p.age = preAge;
    p.position += (p.velocity + velocityOverLifetime) * preAge;
  }
  Refresh(p);
  particles_.push_back(p);  // within the reserved pool: no allocation
}

void ParticleSystem::EmitFromSchedule(double from, double to) {
  // Rate over time: whole particles, the fraction carried to the next step.
  const double span = std::max(0.0, to - std::max(from, 0.0));
  rateCarry_ += rateOverTime * span;
  const int n = static_cast<int>(std::floor(rateCarry_));
  rateCarry_ -= n;
  for (int i = 0; i < n; ++i) EmitOne(static_cast<float>(span * (n - 1 - i) / n));
  // Bursts, in each cycle the step spans (once per cycle however big the step).
  if (bursts.empty() || duration <= 0) return;
  const long long firstCycle = looping ? static_cast<long long>(std::floor(std::max(from, 0.0) / duration)) : 0;
  const long long lastCycle = looping ? static_cast<long long>(std::floor(to / duration)) : 0;
  for (long long k = std::max(firstCycle, lastCycle - 100); k <= lastCycle; ++k)
    for (const Burst& b : bursts)
      for (int c = 0; c < std::max(1, b.cycles); ++c) {
        const double at = static_cast<double>(b.time) + c * static_cast<double>(b.interval);
        if (at >= duration && (looping || at > duration)) continue;
        const double when = static_cast<double>(k) * duration + at;
        if (when > from && when <= to)
          for (int i = 0; i < b.count; ++i) EmitOne();
      }
}

ParticleSystem::~ParticleSystem() { Live().Remove(this); }

void ParticleSystem::Awake() {
  // The pool is made up front, so that emitting never allocates.
  particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles)));
}

void ParticleSystem::OnEnable() {
  Live().Add(this);
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Live().Remove(this);
  // Hidden: its particles go with it, and it starts afresh when shown. Disabled: it only freezes.
  if (Enabled()) Stop(ParticleStop::StopEmittingAndClear);
}

void ParticleSystem::StepAll() {
  Live().ForEachGuarded("ParticleSystem",
                        [](ParticleSystem& s) { s.Simulate(s.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

}  // namespace engine
