#pragma once
// A particle effect on its object: a fixed pool of particles emitted over time and in bursts from a
// shape, moved by their speed and gravity, coloured and sized over their lifetime, optionally bouncing
// off 2D colliders, and drawn as camera-facing or stretched quads. Everything is in world units and
// seconds. Random picks come from the system's own generator, seeded from the game's one when it
// starts playing (or from `randomSeed`), so a seeded game gives the same particles.
//   auto& sparkles = star.Add<ParticleSystem>();
//   sparkles.looping = false;
//   sparkles.rateOverTime = 0;
//   sparkles.bursts = {{0, 30}};
//   sparkles.SetColorOverLifetime(Gradient::FromTo(Color::Hex("#FFE27A"), Color(1, 1, 1, 0)));
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/live_list.h"
#include "engine/particles/gradient.h"
#include "engine/render/draw.h"
#include "engine/scene/object.h"

namespace engine {

// A value picked at random between two ends (both included); equal ends give a constant.
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor): a constant reads as a number
  MinMax(float lo, float hi) : min(lo), max(hi) {}
};

// A colour picked at random between two (mixed by one random number); equal ends give a constant.
struct ColorMinMax {
  Color a = Color::White(), b = Color::White();
  ColorMinMax() = default;
  ColorMinMax(Color c) : a(c), b(c) {}  // NOLINT(google-explicit-constructor)
  ColorMinMax(Color lo, Color hi) : a(lo), b(hi) {}
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` apart.
struct Burst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
};

enum class ParticleShape {
  Point,   // from the centre, in directions across `arc` degrees
  Circle,  // from inside a circle of `radius` (or its rim), outwards
  Cone,    // from a base of `radius` along local +y, spreading by `angle` degrees
  Box,     // from inside `box`, along local +y
  Edge,    // from a line of length 2 * radius along local x, along local +y
};

// Where particles are born and which way they set off, in the object's local space.
struct EmitShape {
  ParticleShape type = ParticleShape::Cone;
  float radius = 1;
  float angle = 25;  // degrees off the axis, cone
  float arc = 360;   // degrees, point and circle, starting at local +x
  Vec3 box{1, 1, 0};
  bool fromRim = false;          // circle: on the rim only
  bool randomDirection = false;  // any direction, whatever the shape
};

enum class SimulationSpace {
  Local,  // particles move with the object
  World,  // particles stay where they were emitted
};

enum class ParticleRenderMode {
  Billboard,  // square quads turned by the particle's rotation
  Stretch,    // drawn along the velocity, longer the faster they go
};

enum class ParticleStop { StopEmitting, StopEmittingAndClear };

// Bouncing off 2D colliders through ParticleSystem::collisionQuery.
struct ParticleCollision {
  bool enabled = false;
  float bounce = 0.5f;     // share of the speed into the surface kept, reversed
  float dampen = 0;        // share of all speed lost at each hit
  float lifetimeLoss = 0;  // share of the lifetime lost at each hit
  float radius = 0.05f;    // world units: a hit particle rests this far off the surface
  bool sendEvents = true;  // raise onParticleCollision
};

// Frames of a sprite cut into a grid, played over each particle's life (left to right, top to bottom).
struct SheetAnimation {
  int tilesX = 1, tilesY = 1;
  float cycles = 1;  // times through all frames in one lifetime
};

// One live particle of the pool.
struct Particle {
  Vec3 position{0};             // in the simulation space
  Vec3 velocity{0};             // units per second, in the simulation space
  float age = 0, lifetime = 1;  // seconds
  float startSize = 1, size = 1;
  float rotation = 0, angularVelocity = 0;  // degrees, degrees per second
  Color startColor, color;
};

// A particle's hit, raised after the step.
struct ParticleCollisionEvent {
  Vec2 point{0}, normal{0};
  Vec2 velocity{0};  // world units per second, before the bounce
  GameObject* other = nullptr;
};

// A particle effect on its object (see above).
class ParticleSystem : public Behaviour {
 public:
  ~ParticleSystem() override;
  // Main.
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;  // plays whenever it is shown
  float startDelay = 0;     // seconds
  MinMax startLifetime{5};
  MinMax startSpeed{5};
  MinMax startSize{1};
  MinMax startRotation{0};    // degrees
  MinMax angularVelocity{0};  // degrees per second
  ColorMinMax startColor;
  float gravityModifier = 0;  // times 9.81 units per second squared, down the world's y
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;       // the pool, made when it starts playing
  std::uint32_t randomSeed = 0;  // 0: from the game's generator
  bool unscaledTime = false;

  // Emission and shape.
  float rateOverTime = 10;  // particles per second
  std::vector<Burst> bursts;
  EmitShape shape;

  // Over lifetime.
  Vec3 velocityOverLifetime{0};  // added to each particle's own, in the simulation space
  Curve sizeOverLifetime;        // times the start size, over 0..1 of the life; empty: 1
  const Gradient& ColorOverLifetime() const { return colorOverLifetime_; }
  // May be rewritten while playing: live particles take the new colours at the next step.
  void SetColorOverLifetime(Gradient g) { colorOverLifetime_ = std::move(g); }

  // Drawing.
  ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
  float lengthScale = 1;           // stretch: length in sizes
  float speedScale = 0.1f;         // stretch: extra length per unit of speed
  const Sprite* sprite = nullptr;  // null: a soft round dot
  SheetAnimation sheet;
  SortKey sortKey;
  Blend blend = Blend::Alpha;
  int cameraMask = 1;

  ParticleCollision collision;
  Signal<const ParticleCollisionEvent&> onParticleCollision;
  // Filled in by the physics module: the first 2D collider hit on the way from `from` to `to`.
  static std::function<bool(Vec2 from, Vec2 to, Vec2& hit, Vec2& normal, GameObject*& other)> collisionQuery;

  // Starts a cycle (after the start delay); does nothing while playing.
  void Play();
  // Stops emitting; the live particles play out unless asked to clear.
  void Stop(ParticleStop how = ParticleStop::StopEmitting);
  void Clear();
  // Emits n particles at once, playing or not (up to the pool's size).
  void Emit(int n);
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  // Emitting or holding live particles.
  bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  double PlaybackTime() const { return time_; }

  // One step of `seconds`; the frame calls it in Phase::Animate.
  void Simulate(float seconds);
  // The quads to draw (four vertices each, world space); returns the quad count.
  std::size_t BuildQuads(std::vector<Vertex2D>& out) const;

  static void StepAll();
  static void DrawAll();

 private:
  static LiveList<ParticleSystem>& Live();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void EnsurePool();
  void EmitOne(float preAge = 0);
  void EmitFromSchedule(double from, double to);
  void PickShape(Vec3& position, Vec3& direction);
  float Rand();  // 0..1
  float Pick(const MinMax& m) { return m.min == m.max ? m.min : m.min + (m.max - m.min) * Rand(); }
  void Refresh(Particle& p) const;
  void Collide(Particle& p, Vec3 from);

  Gradient colorOverLifetime_;
  std::vector<Particle> particles_;
  std::vector<ParticleCollisionEvent> collisions_;
  mutable std::vector<Vertex2D> quads_;
  std::uint32_t rng_ = 1;
  bool playing_ = false, emitting_ = false, seeded_ = false;
  double time_ = 0;  // seconds since Play, negative during the start delay
  bool firstStep_ = false;
  double rateCarry_ = 0;
};

}  // namespace engine
