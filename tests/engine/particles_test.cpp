// Particle systems: bursts and rate, lifetimes, the fixed pool, colour over lifetime rewritten while
// playing, seeded determinism, collisions through the hook, and the quads they draw.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "engine/modules.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"

using namespace engine;

namespace {

// Steps particle systems through FrameLoop in a scene with one empty object, then reads back their
// counts, particles and quads. A system added in a test starts with the next frame, so its fields
// can still be set after Add. Burst particles are born at age 0 in that first frame and age from
// the second on, so after n frames of 0.1 s they are (n - 1) * 0.1 s old. The collision hook, the
// physics settings and the list of frame systems are static, so they are reset around each test.
class ParticlesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::Reset();
    // Cleared before registering, so systems left by an earlier test don't run beside the
    // particles.
    FrameLoop::ClearSystems();
    modules::RegisterParticles();
    SceneManager::Register("ParticlesTest", [this](Scene&) { fx = &GameObject::Create("Fx"); });
    SceneManager::Load("ParticlesTest");
    // A zero-length frame brings the scene up, so fx is set before the test body uses it and no
    // time has passed.
    FrameLoop::RunFrame(0, false);
  }
  void TearDown() override {
    // A test's hook may capture its own locals by reference, so it must not outlive the test.
    ParticleSystem::collisionQuery = nullptr;
    Physics2D::ResetSettings();
    FrameLoop::Reset();
    FrameLoop::ClearSystems();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(dt, false);
  }
  // A one-shot burst system that holds its particles for a long while.
  ParticleSystem& Burster(int count) {
    auto& ps = fx->Add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 1;
    ps.rateOverTime = 0;
    ps.startLifetime = 10;
    ps.bursts = {{0, count}};
    return ps;
  }
  // Set by the scene's build and owned by the scene; the tests just borrow it.
  GameObject* fx = nullptr;
};

}  // namespace

TEST(Gradient, MixesColourAndAlphaKeysApartAndHoldsOutside) {
  // The colour keys are given out of order on purpose: evaluation must not depend on the order
  // they are passed in.
  Gradient g({{1, Color(0, 0, 1)}, {0, Color(1, 0, 0)}}, {{0, 1}, {0.5f, 0}, {1, 0}});
  struct Case {
    float t;
    Color expected;
  } cases[] = {{-1, {1, 0, 0, 1}},
               {0, {1, 0, 0, 1}},
               {0.25f, {0.75f, 0, 0.25f, 0.5f}},
               {0.5f, {0.5f, 0, 0.5f, 0}},
               {2, {0, 0, 1, 0}}};
  for (const Case& c : cases) {
    Color got = g.Evaluate(c.t);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.t;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.t;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.t;
  }
  EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}

TEST_F(ParticlesTest, BurstsEmitTheirCountOncePerCycleEvenAcrossBigSteps) {
  auto& ps = Burster(30);
  ps.bursts.push_back({0.5f, 5});
  Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 30);
  // Six frames reach 0.6 s, which takes in the second burst at 0.5 s.
  Frames(5);
  EXPECT_EQ(ps.ParticleCount(), 35);
  Frames(10);  // past its one cycle: no more
  EXPECT_EQ(ps.ParticleCount(), 35);
  // Emission is over, yet the system stays alive for as long as its ten-second particles do.
  EXPECT_FALSE(ps.IsEmitting());
  EXPECT_TRUE(ps.IsAlive());

  // Clearing brings the count back to zero, so the 40 below come from the new run alone.
  ps.Stop(ParticleStop::StopEmittingAndClear);
  ps.looping = true;
  ps.startLifetime = 100;
  ps.bursts = {{0, 10}};
  ps.Play();
  // One step spans several cycles, and each start inside it must fire its burst: 4 * 10 = 40. The
  // lifetime of 100 keeps them all countable.
  ps.Simulate(3.5f);  // cycles starting at 0, 1, 2 and 3
  EXPECT_EQ(ps.ParticleCount(), 40);
}

TEST_F(ParticlesTest, RateOverTimeCarriesFractionsAndStartDelayWaits) {
  auto& ps = fx->Add<ParticleSystem>();
  // At 0.1 s a frame this is 1.5 particles; dropping the half each time would end at 10 instead of
  // 15.
  ps.rateOverTime = 15;
  ps.startLifetime = 100;
  ps.startDelay = 0.5f;
  Frames(5);
  EXPECT_EQ(ps.ParticleCount(), 0);
  Frames(10);  // one second of emission at 15 a second
  EXPECT_EQ(ps.ParticleCount(), 15);
}

TEST_F(ParticlesTest, AStreamIsSpreadOverTheStepRatherThanClumped) {
  auto& ps = fx->Add<ParticleSystem>();
  ps.rateOverTime = 100;
  ps.startSpeed = 10;
  // With no radius or angle, height depends just on how long a particle has been flying.
  ps.shape.radius = 0;
  ps.shape.angle = 0;  // straight up
  Frames(1);
  ASSERT_EQ(ps.ParticleCount(), 10);
  std::vector<float> heights;
  for (const Particle& p : ps.Particles()) heights.push_back(p.position.y);
  // Sorted because the order of particles in the pool is not part of what is tested.
  std::sort(heights.begin(), heights.end());
  // Ten particles are born 0.01 s apart within the step and move at 10 units a second, so they
  // stand 0.1 apart, from 0 to 0.9.
  for (std::size_t i = 0; i < heights.size(); ++i) EXPECT_NEAR(heights[i], 0.1f * i, 1e-4f);
}

TEST_F(ParticlesTest, ParticlesExpireAtTheEndOfTheirLifetimeAndTheSystemDies) {
  auto& ps = Burster(10);
  // Emission ends well before the particles do, so the system's end hangs on the last particle.
  ps.duration = 0.2f;
  ps.startLifetime = 0.5f;
  Frames(5);  // ages 0.4
  EXPECT_EQ(ps.ParticleCount(), 10);
  // This frame brings the age to 0.5: a particle goes when its age reaches its lifetime, not a
  // frame later.
  Frames(1);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticlesTest, ThePoolNeverGrowsPastMaxParticles) {
  auto& ps = fx->Add<ParticleSystem>();
  ps.maxParticles = 50;
  ps.rateOverTime = 1000;
  ps.startLifetime = 100;
  ps.bursts = {{0, 200}};
  Frames(1);
  // The burst of 200 has already filled the pool here, so any later growth would change the
  // capacity or move the storage.
  const std::size_t capacity = ps.Particles().capacity();
  const Particle* storage = ps.Particles().data();
  Frames(20);
  // Emitting by hand is held to the same limit.
  ps.Emit(100);
  EXPECT_EQ(ps.ParticleCount(), 50);
  EXPECT_EQ(ps.Particles().capacity(), capacity);
  EXPECT_EQ(ps.Particles().data(), storage);  // no allocation while playing
}

TEST_F(ParticlesTest, ColourOverLifetimeRewrittenWhilePlayingRecoloursLiveParticles) {
  auto& ps = Burster(5);
  ps.startColor = Color(1, 1, 1, 1);
  // Both ends are red, so the colour is the same at whatever age the particles are.
  ps.SetColorOverLifetime(Gradient::FromTo(Color(1, 0, 0, 1), Color(1, 0, 0, 1)));
  Frames(2);
  for (const Particle& p : ps.Particles()) EXPECT_EQ(p.color, Color(1, 0, 0, 1));
  ps.SetColorOverLifetime(Gradient({{0, Color(0, 1, 0)}}, {{0, 1}, {1, 0}}));
  Frames(1);  // ages 0.2 of 10
  for (const Particle& p : ps.Particles()) {
    EXPECT_FLOAT_EQ(p.color.g, 1);
    EXPECT_FLOAT_EQ(p.color.r, 0);
    // 0.2 of 10 s is 0.02 of the life, and alpha falls from 1 to 0 over it: 1 - 0.02 = 0.98.
    EXPECT_NEAR(p.color.a, 0.98f, 1e-5f);
  }
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this](std::uint64_t seed) {
    // The system is given no seed of its own, so the global generator is seeded before it is
    // added.
    Random::Seed(seed);
    auto& ps = fx->Add<ParticleSystem>();
    ps.startSpeed = {1, 5};
    ps.startSize = {0.5f, 2};
    ps.startColor = {Color(1, 0, 0), Color(0, 0, 1)};
    ps.shape.type = ParticleShape::Circle;
    ps.rateOverTime = 40;
    ps.gravityModifier = 0.5f;
    Frames(10);
    std::vector<float> state;
    for (const Particle& p : ps.Particles())
      state.insert(state.end(), {p.position.x, p.position.y, p.velocity.x, p.size, p.color.r});
    Destroy(ps);
    // A frame after Destroy separates the runs, so the next one doesn't share the object with the
    // old system.
    Frames(1);
    return state;
  };
  std::vector<float> a = run(7), b = run(7), c = run(8);
  EXPECT_FALSE(a.empty());
  // Compared exactly: the same seed must repeat every float bit for bit, not just closely.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticlesTest, CollisionHookBouncesDampensShortensLifeAndReports) {
  GameObject& floor = GameObject::Create("Floor");
  // A floor along y = 0.
  ParticleSystem::collisionQuery = [&floor](Vec2 from, Vec2 to, Vec2& hit, Vec2& normal, GameObject*& other) {
    // Just a downward crossing of y = 0 counts. That also keeps the divisor below above zero, as
    // from.y is at least 0 and to.y is under it.
    if (from.y < 0 || to.y >= 0) return false;
    // The share of the path before the floor: from 0.1 to -0.1 gives 0.5, the midpoint.
    float t = from.y / (from.y - to.y);
    hit = from + (to - from) * t;
    normal = {0, 1};
    other = &floor;
    return true;
  };
  fx->SetLocalPosition(Vec3(0, 1, 0));
  auto& ps = Burster(3);
  ps.simulationSpace = SimulationSpace::World;
  ps.shape.type = ParticleShape::Point;
  // With no starting speed all three fall along the same path and hit in the same frame, so the
  // loop can stop at the first hit and still expect 3.
  ps.startSpeed = 0;
  ps.gravityModifier = 1;
  ps.collision.enabled = true;
  ps.collision.bounce = 0.5f;
  ps.collision.dampen = 0.2f;
  ps.collision.lifetimeLoss = 0.25f;
  int hits = 0;
  ps.onParticleCollision.Connect([&](const ParticleCollisionEvent& e) {
    ++hits;
    EXPECT_EQ(e.other, &floor);
    EXPECT_NEAR(e.point.y, 0, 1e-5f);
    // The event carries the velocity from before the bounce, still pointing down.
    EXPECT_LT(e.velocity.y, 0);
  });
  float fallSpeed = 0;
  for (int i = 0; i < 60 && hits == 0; ++i) {
    // Foretells the speed at impact: the velocity before this frame plus one step of gravity. The
    // loop ends with the hit, so the value kept belongs to that frame.
    if (ps.ParticleCount()) fallSpeed = ps.Particles()[0].velocity.y + -9.81f * 0.02f;
    Frames(1, 0.02f);
  }
  ASSERT_EQ(hits, 3);
  for (const Particle& p : ps.Particles()) {
    EXPECT_GE(p.position.y, 0);
    // A fall at about 4.4 leaves a rise of about 4.4 * 0.5 * 0.8 = 1.76.
    EXPECT_NEAR(p.velocity.y, -fallSpeed * 0.5f * 0.8f, 1e-4f);  // half kept, then a fifth lost
    EXPECT_GT(p.age, 2.5f);                                      // a quarter of 10 s gone
  }
}

TEST_F(ParticlesTest, BySolidCollidersOfThePhysicsModuleAndThroughTriggers) {
  // This test sets no hook itself; the colliders are reached through the physics module.
  modules::RegisterPhysics();
  GameObject& floor = GameObject::Create("Floor");
  floor.Add<BoxCollider2D>().SetSize({20, 1});  // top at y = 0.5
  GameObject& mist = GameObject::Create("Mist");
  // The trigger spans y = 1.5 to 2.5, right in the way of particles falling from 4 to the floor.
  mist.SetLocalPosition(Vec3(0, 2, 0));
  auto& trigger = mist.Add<BoxCollider2D>();
  trigger.SetSize({20, 1});
  trigger.SetIsTrigger(true);
  fx->SetLocalPosition(Vec3(0, 4, 0));
  auto& ps = Burster(5);
  ps.shape.type = ParticleShape::Point;
  ps.startSpeed = 0;
  ps.gravityModifier = 1;
  ps.collision.enabled = true;
  std::vector<GameObject*> others;
  ps.onParticleCollision.Connect([&](const ParticleCollisionEvent& e) { others.push_back(e.other); });
  bool rose = false;
  // 80 frames are about 1.33 s; the fall of 3.5 units takes about 0.85 s, which leaves time to see
  // the rebound.
  for (int i = 0; i < 80; ++i) {
    Frames(1, 1.0f / 60);
    for (const Particle& p : ps.Particles()) {
      ASSERT_GE(p.position.y + 4, 0.5f - 1e-3f);  // local to the emitter at y = 4
      rose = rose || p.velocity.y > 0;
    }
  }
  EXPECT_TRUE(rose);
  // Without this, the loop below would pass on an empty list.
  ASSERT_FALSE(others.empty());
  for (GameObject* o : others) EXPECT_EQ(o, &floor);
}

TEST_F(ParticlesTest, StopLetsParticlesPlayOutWhileClearEndsThem) {
  auto& ps = fx->Add<ParticleSystem>();
  ps.startLifetime = 0.3f;
  ps.rateOverTime = 50;
  Frames(2);
  ASSERT_GT(ps.ParticleCount(), 0);
  ps.Stop();
  EXPECT_TRUE(ps.IsAlive());
  // Four frames outlast the 0.3 s lifetime, so even the youngest particle is gone.
  Frames(4);
  EXPECT_FALSE(ps.IsAlive());
  ps.Play();
  Frames(2);
  ASSERT_GT(ps.ParticleCount(), 0);
  ps.Stop(ParticleStop::StopEmittingAndClear);
  EXPECT_EQ(ps.ParticleCount(), 0);
  EXPECT_FALSE(ps.IsAlive());
  ps.Emit(4);  // by hand, while stopped
  EXPECT_EQ(ps.ParticleCount(), 4);
  fx->SetActive(false);  // hiding clears
  EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticlesTest, QuadsStretchWithSpeedAndPickSheetFramesByAge) {
  Sprite sheet;
  sheet.uv = {0, 0, 1, 1};
  auto& ps = Burster(1);
  ps.simulationSpace = SimulationSpace::World;
  ps.shape.type = ParticleShape::Point;
  ps.shape.arc = 0;  // along +x
  ps.startSpeed = 10;
  ps.startSize = 1;
  ps.renderMode = ParticleRenderMode::Stretch;
  ps.speedScale = 0.1f;
  ps.sprite = &sheet;
  ps.sheet = {2, 2, 1};
  Frames(1);
  // The particle was born at age 0 in the frame before, so its age is now 2.5 of 10 s. A quarter
  // of the life over the four cells of a 2 by 2 sheet picks index 1.
  ps.Simulate(2.5f);  // a quarter of its life: the second frame, top right
  std::vector<Vertex2D> v;
  ASSERT_EQ(ps.BuildQuads(v), 1u);
  const float x = ps.Particles()[0].position.x;
  // The length is 1 + 0.1 * 10 = 2, and the head stays on the particle, so the tail is 2 behind
  // it.
  EXPECT_NEAR(v[0].position.x, x - 2, 1e-4f);  // tail: one size plus 0.1 per unit of speed behind
  EXPECT_NEAR(v[2].position.x, x, 1e-4f);
  // The absolute value leaves open which side of the streak comes first.
  EXPECT_NEAR(std::fabs(v[3].position.y - v[2].position.y), 1, 1e-4f);  // one size wide
  EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(v[0].uv.y, 0.5f);
  EXPECT_FLOAT_EQ(v[2].uv.x, 1);
  EXPECT_FLOAT_EQ(v[2].uv.y, 1);
}

TEST_F(ParticlesTest, LocalParticlesFollowTheObjectAndWorldOnesStay) {
  auto& local = Burster(1);
  GameObject& other = GameObject::Create("Other");
  auto& world = other.Add<ParticleSystem>();
  world.looping = false;
  world.rateOverTime = 0;
  world.startLifetime = 10;
  world.bursts = {{0, 1}};
  world.simulationSpace = SimulationSpace::World;
  for (ParticleSystem* ps : {&local, &world}) {
    ps->startSpeed = 0;
    ps->shape.type = ParticleShape::Point;
  }
  Frames(1);
  // Both objects move after the birth and no frame follows, so the difference comes from how
  // BuildQuads places the particles.
  fx->SetLocalPosition(Vec3(5, 0, 0));
  other.SetLocalPosition(Vec3(5, 0, 0));
  std::vector<Vertex2D> v;
  local.BuildQuads(v);
  // The left edge is half a size from the centre: 5 - 0.5 for the local one, 0 - 0.5 for the one
  // that stayed.
  EXPECT_NEAR(v[0].position.x, 4.5f, 1e-4f);
  // The same vector is passed again and v[0] is now the world quad: BuildQuads replaces what was
  // there and does not append.
  world.BuildQuads(v);
  EXPECT_NEAR(v[0].position.x, -0.5f, 1e-4f);
}
