/*
 * Fills a scene with separate loads that can be left out one by one. Build makes the camera, then
 * calls a builder for each wanted part; no builder uses objects made by another. Sprites, texts
 * and the toon figure move through Drift, while the balls move by physics and Recycle brings back
 * those that escape. Sprites and bodies draw from the same random generator while building, so
 * skipping the sprites also changes where the balls start.
 */
#include "tests/scenes/engine_showcase_scene.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"

using namespace engine;

namespace showcase {
namespace {

// Bobs and turns its object, each on its own phase.
class Drift : public Behaviour {
 public:
  float phase = 0, speed = 1, spin = 0;
  Vec3 home{0, 0, 0};
  // The place the builder gave the object becomes the centre of its motion, so the position has to
  // be set before Start runs.
  void Start() override { home = Object().LocalPosition(); }
  void Update() override {
    float t = static_cast<float>(Time::Now()) * speed + phase;
    // Computed afresh from home each frame, so errors do not add up. The object stays within 0.3
    // across and 0.2 up or down, and the factor 1.3 keeps the two swings out of step.
    Object().SetLocalPosition(home + Vec3(std::sin(t) * 0.3f, std::cos(t * 1.3f) * 0.2f, 0));
    // A spin of zero leaves the rotation untouched. The toon figure relies on this: writing the
    // angles here would wipe out its half turn about y.
    if (spin != 0) Object().SetLocalEuler({0, 0, t * spin});
  }
};

// Puts a body that fell out of the bin back above it.
class Recycle : public Behaviour {
 public:
  void FixedUpdate() override {
    if (Object().Position().y > -12) return;
    if (auto* body = Object().Get<Rigidbody2D>()) {
      // The range keeps the ball's centre between the walls, whose inner faces are at -3.8 and
      // 3.8.
      body->SetPosition(Vec2(Random::Range(-3.5f, 3.5f), 9.0f));
      // Without this the ball would drop in again with all the speed it gained while falling.
      body->SetVelocity({0, 0});
    }
  }
};

void Camera2D() {
  auto& o = GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  o.SetPosition(Vec3(0, 0, -10));
  auto& camera = o.Add<Camera>();
  camera.clearColor = Color::Hex("#DCC6FA");
}

void Backdrop() {
  auto& o = GameObject::Create("Backdrop");
  auto& sprite = o.Add<SpriteRenderer>("splash/backdrop");
  sprite.blend = Blend::Opaque;  // the biggest layer is drawn opaque: blending it costs the most
  sprite.sortingLayer = -10;
  sprite.SetSize({10.8f, 19.2f});
}

void Sprites500() {
  const char* icons[] = {"ui/icon_star_small", "ui/icon_heart", "ui/icon_coin", "ui/icon_crystal", "ui/icon_key"};
  auto& root = GameObject::Create("Sprites");
  for (int i = 0; i < 500; ++i) {
    auto& o = root.AddChild("Sprite " + std::to_string(i));
    o.SetLocalPosition(Vec3(Random::Range(-5.2f, 5.2f), Random::Range(-9.4f, 9.4f), 0));
    float s = Random::Range(0.25f, 0.5f);
    o.SetLocalScale(s);
    auto& sprite = o.Add<SpriteRenderer>(icons[i % 5]);
    sprite.orderInLayer = i % 3;
    auto& drift = o.Add<Drift>();
    drift.phase = Random::Range(0.0f, 6.28f);
    drift.speed = Random::Range(0.5f, 1.5f);
    // Every fourth sprite turns, 125 in all. Drift multiplies the spin by its own scaled time, so
    // speeds of 0.5 to 1.5 give 20 to 60 degrees a second.
    drift.spin = i % 4 == 0 ? 40.0f : 0.0f;
  }
}

void Texts30() {
  const char* words[] = {"Velmora", "Единорог", "Play!", "Привет, друг", "Rainbow", "Радуга"};
  auto& root = GameObject::Create("Texts");
  for (int i = 0; i < 30; ++i) {
    TextStyle style;
    style.size = 40 + (i % 3) * 8;
    style.outline = 4;
    auto& o = root.AddChild("Text " + std::to_string(i));
    // Three columns and ten rows, using integer division for the row: text 7 is in column 1, row
    // 2, at x 0 and y 6.3.
    o.SetLocalPosition(Vec3(-3.6f + (i % 3) * 3.6f, 8.5f - (i / 3) * 1.1f, 0));
    auto& text = o.Add<TextMesh>(words[i % 6], style);
    text.box = {340, 90};
    text.sortingLayer = 5;
    o.Add<Drift>().phase = static_cast<float>(i);
  }
}

void Particles() {
  for (int i = 0; i < 3; ++i) {
    auto& o = GameObject::Create("Sparkles " + std::to_string(i));
    o.SetPosition(Vec3(-3.0f + i * 3.0f, -6.5f, 0));
    auto& p = o.Add<ParticleSystem>();
    p.rateOverTime = 40;
    // At 40 particles a second and lives of at most two seconds, a system holds about 80 at once.
    p.startLifetime = {1.0f, 2.0f};
    p.startSpeed = {1.5f, 3.5f};
    p.startSize = {0.15f, 0.4f};
    p.startColor = {Color::Hex("#FFE58A"), Color::Hex("#FF9CC8")};
    p.gravityModifier = -0.1f;
    // The colour stays white, so the start colour shows unchanged while alpha falls from 1 to 0
    // over each particle's life.
    p.SetColorOverLifetime(Gradient({{0, Color::White()}}, {{0, 1}, {1, 0}}));
    p.blend = Blend::Additive;
    p.sortKey.layer = 6;
  }
}

void Bodies100() {
  auto& bin = GameObject::Create("Bin");
  bin.SetPosition(Vec3(0, -8.5f, 0));
  bin.Add<BoxCollider2D>().SetSize({8, 0.4f});
  for (float x : {-4.0f, 4.0f}) {
    auto& wall = bin.AddChild("Wall");
    // Relative to the bin at -8.5, so the wall's centre is at y -6 and it spans -8.5 to -3.5.
    wall.SetLocalPosition(Vec3(x, 2.5f, 0));
    wall.Add<BoxCollider2D>().SetSize({0.4f, 5});
  }
  auto& root = GameObject::Create("Bodies");
  for (int i = 0; i < 100; ++i) {
    auto& o = root.AddChild("Ball " + std::to_string(i));
    // Ten balls to a row at random x, with rows 0.9 apart from y -2 up to 6.1, all above the
    // walls' tops.
    o.SetPosition(Vec3(Random::Range(-3.5f, 3.5f), -2.0f + (i / 10) * 0.9f, 0));
    o.SetLocalScale(0.35f);
    o.Add<SpriteRenderer>("ui/icon_coin").orderInLayer = 4;
    o.Add<Rigidbody2D>();
    auto& c = o.Add<CircleCollider2D>();
    c.SetRadius(0.6f);
    c.SetBounciness(0.3f);
    o.Add<Recycle>();
  }
}

void ToonFigure() {
  // All the shapes are appended to this one mesh with their own colours, so a single renderer and
  // material draw the whole figure.
  auto mesh = std::make_shared<Mesh>();
  const Color coat = Color::Hex("#FFF7FB"), muzzle = Color::Hex("#FFDCEA"), hoof = Color::Hex("#B794F6");
  shapes::Ellipsoid(*mesh, {0, 0.72f, 0}, {0.37f, 0.40f, 0.33f}, coat, 32, 48);
  shapes::Ellipsoid(*mesh, {0, 1.48f, 0}, {0.56f, 0.50f, 0.50f}, coat, 32, 48);
  shapes::Ellipsoid(*mesh, {0, 1.245f, 0.33f}, {0.335f, 0.225f, 0.27f}, muzzle, 24, 32);
  for (float x : {-0.18f, 0.18f}) {
    shapes::TaperedCapsule(*mesh, {x, 0.3f, 0}, {x, 0.05f, 0}, 0.15f, 0.15f, coat, 16, 24);
    shapes::Ellipsoid(*mesh, {x, 0.05f, 0.02f}, {0.16f, 0.08f, 0.17f}, hoof, 16, 24);
    // The factors scale x on both sides alike, so the limbs mirror each other: 0.18 gives a limb
    // from 0.396 out to 0.54.
    shapes::TaperedCapsule(*mesh, {x * 2.2f, 0.95f, 0}, {x * 3.0f, 0.6f, 0.05f}, 0.10f, 0.10f, coat, 12, 20);
  }
  shapes::TaperedCapsule(*mesh, {0, 1.9f, 0.2f}, {0, 2.36f, 0.24f}, 0.125f, 0.02f, Color::Hex("#FFD45E"), 12, 20);
  const Color mane[] = {Color::Hex("#FF7EB6"), Color::Hex("#A97BF5"), Color::Hex("#6FD3F7"), Color::Hex("#FFD45E")};
  for (int i = 0; i < 4; ++i) {
    float x = -0.3f + i * 0.2f;
    // Strands start at x -0.3, -0.1, 0.1 and 0.3 and spread as they fall, the outer ones ending at
    // 0.48 from the middle. Negative z puts them behind the head.
    shapes::Tube(*mesh, {{x, 1.95f, -0.1f}, {x * 1.4f, 1.6f, -0.35f}, {x * 1.6f, 1.1f, -0.3f}}, {0.09f, 0.19f, 0.02f},
                 mane[i], 24);
  }
  auto& o = GameObject::Create("Toon Figure");
  o.SetPosition(Vec3(0, -1.5f, -1));
  o.SetLocalScale(2.2f);
  o.SetLocalEuler({0, 180, 0});  // the figure faces +z; the camera looks along +z
  auto& renderer = o.Add<MeshRenderer>();
  renderer.mesh = mesh;
  renderer.material = Material::Create(ShaderKind::Toon, "Coat");
  renderer.sortingLayer = 3;
  auto& turn = o.Add<Drift>();
  turn.speed = 0.6f;
}

}  // namespace

void Build(Scene&) {
  const char* skip = std::getenv("SHOWCASE_SKIP");
  // A plain substring search, so any separator works: "sprites,mesh" leaves out both. With the
  // variable unset, every part is built.
  auto want = [skip](const char* part) { return !skip || !std::strstr(skip, part); };
  Camera2D();
  if (want("backdrop")) Backdrop();
  if (want("sprites")) Sprites500();
  if (want("texts")) Texts30();
  if (want("particles")) Particles();
  if (want("bodies")) Bodies100();
  if (want("mesh")) ToonFigure();
}

}  // namespace showcase
