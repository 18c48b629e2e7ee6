// Bodies: gravity, bounce, drag-free motion, freezing, hiding, teleports, kinematic moves, drawing
// between steps and determinism.
#include "engine/math/random.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BallFallsUnderGravityTheRightDistanceInOneSecond) {
  Load();
  auto& ball = Ball("ball", {0, 10});
  Steps(50);
  auto* rb = ball.Get<Rigidbody2D>();
  // Semi-implicit Euler: v = n g dt exactly; y drops g dt^2 n(n+1)/2 (within 2% of g t^2 / 2).
  EXPECT_NEAR(rb->Velocity().y, -9.81f, 1e-3f);
  EXPECT_NEAR(10 - rb->Position().y, 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 1e-3f);
  EXPECT_NEAR(10 - rb->Position().y, 0.5f * 9.81f, 0.1f);
  // Drawn between the last two steps: right after a step that is the one before.
  EXPECT_NEAR(10 - ball.Position().y, 9.81f * 0.02f * 0.02f * 49 * 50 / 2, 1e-3f);
}

TEST_F(PhysicsTest, GravityScaleAndABodyWithNoFixture) {
  Load();
  auto& light = Ball("light", {0, 0});
  light.Get<Rigidbody2D>()->SetGravityScale(0.5f);
  auto& bare = GameObject::Create("bare");
  bare.Add<Rigidbody2D>();
  Steps(50);
  EXPECT_NEAR(light.Get<Rigidbody2D>()->Velocity().y, -9.81f / 2, 1e-3f);
  EXPECT_EQ(bare.Position().y, 0);  // as Box2D: no fixture, no fall
}

TEST_F(PhysicsTest, BouncinessDecidesHowHighABallComesBack) {
  Load();
  float peaks[2];
  for (int i = 0; i < 2; ++i) {
    auto& floor = Box("floor" + std::to_string(i), {i * 10.0f, 0}, {4, 1});
    auto& ball = Ball("ball" + std::to_string(i), {i * 10.0f, 3});
    floor.Get<BoxCollider2D>()->SetBounciness(0);
    ball.Get<CircleCollider2D>()->SetBounciness(i == 0 ? 0.0f : 0.8f);
    (void)floor;
  }
  Steps(40);  // both have landed by now
  peaks[0] = peaks[1] = -1e9f;
  for (int s = 0; s < 100; ++s) {
    Steps(1);
    for (int i = 0; i < 2; ++i) peaks[i] = std::max(peaks[i], Scene::Find("ball" + std::to_string(i))->Position().y);
  }
  EXPECT_LT(peaks[0], 1.1f);  // rests on the floor (top at 0.5, radius 0.5)
  EXPECT_GT(peaks[1], 1.5f);  // comes well back up
}

TEST_F(PhysicsTest, FreezingKeepsTheSpeedAndHidingClearsIt) {
  Load();
  auto& a = Ball("a", {0, 0});
  auto* rb = a.Get<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({3, 0});
  Steps(5);
  rb->SetSimulated(false);
  Vec2 frozenAt = rb->Position();
  Steps(10);
  EXPECT_EQ(rb->Position(), frozenAt);
  EXPECT_EQ(Vec2(a.Position()), frozenAt);  // drawn where it stands
  rb->SetSimulated(true);
  Steps(1);
  EXPECT_NEAR(rb->Velocity().x, 3, 1e-5f);
  EXPECT_NEAR(rb->Position().x, frozenAt.x + 3 * 0.02f, 1e-5f);

  a.SetActive(false);
  a.SetActive(true);
  EXPECT_EQ(rb->Velocity(), Vec2(0, 0));
  Vec2 at = a.Position();
  Steps(5);
  EXPECT_EQ(Vec2(a.Position()), at);
}

TEST_F(PhysicsTest, MovingTheObjectByCodeTeleportsTheBody) {
  Load();
  auto& a = Ball("a", {0, 0});
  a.Get<Rigidbody2D>()->SetGravityScale(0);
  Steps(2);
  a.SetPosition(Vec2(5, 5));
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), a.Get<CircleCollider2D>());  // queries see it at once
  Steps(1);
  EXPECT_NEAR(a.Get<Rigidbody2D>()->Position().x, 5, 1e-5f);
  EXPECT_NEAR(a.Position().y, 5, 1e-5f);
}

TEST_F(PhysicsTest, KinematicMovePositionReachesItsTargetAndPushes) {
  Load();
  auto& pusher = GameObject::Create("pusher");
  auto& rb = pusher.Add<Rigidbody2D>();
  rb.SetType(BodyType::Kinematic);
  pusher.Add<BoxCollider2D>();
  auto& ball = Ball("ball", {1.2f, 0}, 0.5f);
  ball.Get<Rigidbody2D>()->SetGravityScale(0);
  Steps(1);
  for (int i = 1; i <= 10; ++i) {
    rb.MovePosition({0.1f * i, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher.Position().x, 1.0f, 1e-5f);
  EXPECT_EQ(rb.Velocity(), Vec2(0, 0));  // the move's velocity is only for its step
  EXPECT_GT(ball.Get<Rigidbody2D>()->Velocity().x, 1.0f);
}

TEST_F(PhysicsTest, ADynamicBodyIsDrawnBetweenItsLastTwoSteps) {
  Load();
  auto& a = Ball("a", {0, 0});
  auto* rb = a.Get<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetVelocity({1, 0});
  auto& k = Ball("k", {0, 5});  // not interpolated: stays at its step pose
  k.Get<Rigidbody2D>()->SetGravityScale(0);
  k.Get<Rigidbody2D>()->SetVelocity({1, 0});
  k.Get<Rigidbody2D>()->SetInterpolate(false);
  Flush();
  FrameLoop::RunFrame(0.03f, false);  // one step of 0.02 s, then 0.01 s into the next
  EXPECT_NEAR(rb->Position().x, 0.02f, 1e-5f);
  EXPECT_NEAR(a.Position().x, 0.01f, 1e-4f);  // half-way between the steps at 0 and 0.02
  EXPECT_NEAR(k.Position().x, 0.02f, 1e-5f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAboveThem) {
  Load();
  auto& root = GameObject::Create("root");
  auto& rb = root.Add<Rigidbody2D>();
  rb.SetGravityScale(0);
  rb.SetInterpolate(false);
  auto& arm = root.AddChild("arm");
  arm.SetLocalPosition(Vec2(2, 0));
  arm.SetLocalScale(2);
  arm.Add<CircleCollider2D>().SetRadius(0.25f);  // 0.5 after scale
  Steps(1);
  EXPECT_EQ(arm.Get<CircleCollider2D>()->AttachedRigidbody(), &rb);
  rb.SetVelocity({0, 1});
  Steps(50);
  EXPECT_NEAR(arm.Position().y, 1, 1e-3f);
  EXPECT_TRUE(Physics2D::OverlapPoint({2.45f, 1}));
  EXPECT_FALSE(Physics2D::OverlapPoint({2.55f, 1}));
  // Without the body the collider stays behind as a static part of the world.
  rb.SetEnabled(false);
  EXPECT_EQ(arm.Get<CircleCollider2D>()->AttachedRigidbody(), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPoint({2, 1}));
}

TEST_F(PhysicsTest, AKeptBodyFallsOnInTheNextSceneWithItsSpeed) {
  Load("First");
  auto& ball = Ball("kept", {0, 0});
  ball.KeepAcrossScenes();
  Steps(10);
  float v = ball.Get<Rigidbody2D>()->Velocity().y;
  SceneManager::Register("Second", [](Scene&) { Box("floor", {0, -3}, {10, 1}); });
  SceneManager::Load("Second");
  Steps(1);
  EXPECT_NEAR(ball.Get<Rigidbody2D>()->Velocity().y, v - 9.81f * 0.02f, 1e-3f);
  Steps(100);
  EXPECT_NEAR(ball.Get<Rigidbody2D>()->Position().y, -2, 0.05f);  // on the new scene's floor
}

// 100 bodies dropped in a pile: the same inputs give the same positions, to the bit.
std::vector<Vec2> RunPile(std::uint64_t seed) {
  FrameLoop::Reset();
  SceneManager::Register("Pile", [](Scene&) {});
  SceneManager::Load("Pile");
  FrameLoop::RunFrame(0, false);
  Random::Seed(seed);
  // A bin: floor and two walls.
  GameObject::Create("floor").Add<BoxCollider2D>().SetSize({20, 1});
  for (float x : {-10.0f, 10.0f}) {
    auto& wall = GameObject::Create("wall");
    wall.SetPosition(Vec2(x, 20));
    wall.Add<BoxCollider2D>().SetSize({1, 40});
  }
  std::vector<GameObject*> bodies;
  for (int i = 0; i < 100; ++i) {
    auto& o = GameObject::Create("b" + std::to_string(i));
    o.SetPosition(Vec2(Random::Range(-5.0f, 5.0f), Random::Range(2.0f, 30.0f)));
    o.Add<Rigidbody2D>();
    if (i % 2)
      o.Add<CircleCollider2D>().SetRadius(Random::Range(0.2f, 0.5f));
    else
      o.Add<BoxCollider2D>().SetSize({Random::Range(0.3f, 1.0f), Random::Range(0.3f, 1.0f)});
    bodies.push_back(&o);
  }
  for (int i = 0; i < 300; ++i) FrameLoop::RunFrame(1.0f / 60, false);
  std::vector<Vec2> out;
  for (auto* o : bodies) out.push_back(Vec2(o->Position()));
  return out;
}

TEST_F(PhysicsTest, ASeededRunAlwaysEndsInTheSameState) {
  auto first = RunPile(7);
  auto second = RunPile(7);
  ASSERT_EQ(first.size(), 100u);
  EXPECT_EQ(first, second);
  int settled = 0;
  for (Vec2 p : first) settled += p.y > 0 && p.y < 12 && std::fabs(p.x) < 10;
  EXPECT_EQ(settled, 100);  // all fell into the bin and none through it
}

}  // namespace
}  // namespace physics_test
