/*
 * Makes the camera, the sparkle systems and the pool of death bursts for a territory scene. Camera
 * and sparkle are built at once and returned, while the bursts go to the pool as templates that
 * build an object when called. Sizes and sorting orders come from the caller, so scenes can differ
 * in them.
 */
#include "minigames/territory/territory_scene_parts.h"

#include "core/widgets/auto_disabler.h"
#include "core/widgets/pools.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/draw.h"
#include "minigames/territory/character_looks.h"

namespace MiniGames_Territory::scene_parts {
namespace {

using engine::GameObject;

engine::Template BurstTemplate(const CharacterLook& look, float gravity, int orderInLayer) {
  // The name and colours are copied out of look and captured by value, because the returned
  // template may run long after this call.
  const std::string sprite = "territory/burst_" + std::string(look.name);
  const engine::Color light = look.light, mid = look.mid;
  return [sprite, light, mid, gravity, orderInLayer](GameObject* parent) -> GameObject& {
    GameObject& o = GameObject::Create("Burst", parent);
    auto& p = o.Add<engine::ParticleSystem>();
    p.looping = false;
    p.duration = 0.6f;
    p.rateOverTime = 0;
    // With rateOverTime at 0 this is the sole emission: 22 particles at time 0, within the cap of
    // 30.
    p.bursts = {{0, 22}};
    p.maxParticles = 30;
    p.startLifetime = {0.6f, 1.0f};
    p.startSpeed = {2.5f, 5.5f};
    p.startSize = {0.35f, 0.7f};
    p.startRotation = {0, 360};
    p.angularVelocity = {-240, 240};
    p.gravityModifier = gravity;
    p.shape.type = engine::ParticleShape::Circle;
    p.shape.radius = 0.3f;
    p.startColor = engine::ColorMinMax{light, mid};
    p.SetColorOverLifetime(engine::Gradient::FromTo(engine::Color::White(), engine::Color(1, 1, 1, 0)));
    p.sprite = engine::Sprites::Find(sprite);
    p.sortKey = {0, orderInLayer, 0};
    // Longer than the longest particle life of 1.0 second, so no particle is cut off before it has
    // faded.
    o.Add<AutoDisabler>().time = 1.2f;
    return o;
  };
}

}  // namespace

engine::Camera& MakeCamera(float unitsAcross, engine::Color clear, engine::Vec3 at) {
  GameObject& o = GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  auto& camera = o.Add<engine::Camera>();
  // orthographicSize is half the visible height: 15 units across on a 1080 x 1920 screen give 7.5
  // * 1920 / 1080, about 13.3. It is worked out once, here.
  camera.orthographicSize = unitsAcross / 2 * engine::Screen::Height() / engine::Screen::Width();
  camera.clearColor = clear;
  o.SetPosition(at);
  return camera;
}

engine::ParticleSystem& MakeSparkle(GameObject& parent, const char* name, engine::Color light, engine::MinMax size,
                                    float radius, int orderInLayer) {
  auto& sparkle = parent.AddChild(name).Add<engine::ParticleSystem>();
  // World space leaves particles where they were emitted, so a moving parent draws a trail behind
  // it.
  sparkle.simulationSpace = engine::SimulationSpace::World;
  // Nothing is emitted until other code raises this rate or emits particles itself.
  sparkle.rateOverTime = 0;
  sparkle.startLifetime = {0.35f, 0.7f};
  sparkle.startSpeed = {0.2f, 0.6f};
  sparkle.startSize = size;
  sparkle.shape.type = engine::ParticleShape::Circle;
  sparkle.shape.radius = radius;
  sparkle.startColor = engine::ColorMinMax{engine::Color::White(), light};
  sparkle.SetColorOverLifetime(engine::Gradient::FromTo(engine::Color::White(), engine::Color(1, 1, 1, 0)));
  sparkle.sprite = engine::Sprites::Find("territory/sparkle");
  sparkle.sortKey = {0, orderInLayer, 0};
  sparkle.maxParticles = 60;
  return sparkle;
}

void MakeEffects(float gravity, int orderInLayer) {
  auto& effects = GameObject::Create("Effects").Add<VisualEffectsPool>();
  // The character's enum value goes in with its template, so each character has its own burst
  // entry.
  for (const CharacterLook& look : CharacterLooks())
    effects.prefabsList.emplace_back(BurstTemplate(look, gravity, orderInLayer), static_cast<int>(look.character), 3);
}

}  // namespace MiniGames_Territory::scene_parts
