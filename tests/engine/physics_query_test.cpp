// Queries of the 2D world, 3D rays, the world picker and the splitting of outlines.
#include "engine/physics/physics_3d.h"
#include "engine/physics/picking.h"
#include "engine/physics/polygon_split.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

// Three boxes in a row along x (at 0, 3 and 6) on layers 0, 1 and 2; the middle one is a trigger.
class QueryTest : public PhysicsTest {
 protected:
  // The base SetUp must run first: it resets the frame loop and registers the physics module that
  // Load and Steps then drive. Boxes are made in index order, which the OverlapBox test relies on.
  void SetUp() override {
    PhysicsTest::SetUp();
    Load();
    for (int i = 0; i < 3; ++i) {
      auto& b = Box("box" + std::to_string(i), {3.0f * i, 0}, {1, 1});
      b.SetLayer(i);
      boxes[i] = &b;
    }
    boxes[1]->Get<BoxCollider2D>()->SetIsTrigger(true);
    // Steps flushes before it runs the frame, so the boxes are awake and have been through one
    // fixed step before a test queries them.
    Steps(1);
  }
  // Keeps the order of the hits, so comparing names also checks that they come nearest first.
  static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.Object().Name());
    return out;
  }
  // Not owned: the scene holds the objects, and the pointers are good while the scene loaded in
  // SetUp lives.
  GameObject* boxes[3] = {};
};

TEST_F(QueryTest, RaysGiveTheNearestOrAllHitsWithinTheMaskAndDistance) {
  auto hit = Physics2D::Raycast({-5, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, boxes[0]->Get<BoxCollider2D>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  // The direction has length 2, yet the hits are the same: it need not be a unit vector.
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {2, 0})), (std::vector<std::string>{"box0", "box1", "box2"}));
  // A reach of 8 from x = -5 ends at x = 3, past the middle box's face at 2.5 but short of the
  // last one's at 5.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 8)), (std::vector<std::string>{"box0", "box1"}));
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, Physics2D::kInfinity, LayerBit(0) | LayerBit(2))),
            (std::vector<std::string>{"box0", "box2"}));
  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0})), (std::vector<std::string>{"box0", "box2"}));
  Physics2D::SetQueriesHitTriggers(true);
  // From the inside: a hit at distance 0.
  auto inside = Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(inside.collider, boxes[0]->Get<BoxCollider2D>());
  EXPECT_EQ(inside.distance, 0);
  // A zero direction gives no hit instead of an error; the next ray points away from all three
  // boxes.
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {0, 0}));
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {-1, 0}));
}

TEST_F(QueryTest, HiddenAndDisabledCollidersAreSkippedAndMovesAreSeenAtOnce) {
  boxes[0]->SetActive(false);
  boxes[1]->Get<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0})), std::vector<std::string>{"box2"});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  boxes[2]->SetPosition(Vec2(0, 10));  // moved by code this frame, no step yet
  EXPECT_EQ(Physics2D::OverlapPoint({0, 10}), boxes[2]->Get<BoxCollider2D>());
  // The row along y = 0 is now empty: one box is hidden, one collider is disabled and the last has
  // moved up to y = 10.
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

TEST_F(QueryTest, OverlapsOfPointsCirclesAndBoxes) {
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0.4f}), boxes[1]->Get<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({3.4f, 0.4f}, LayerBit(0)), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0}), nullptr);
  // The nearest faces, at x = 0.5 and 2.5, are both 1 away from the centre, so a radius of 1.1
  // reaches two boxes and 0.9 reaches none.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 0.9f).size(), 0u);
  EXPECT_EQ(Physics2D::OverlapCircle({1.5f, 0}, 1.1f, LayerBit(1)), boxes[1]->Get<BoxCollider2D>());
  // Centred on 3 with width 7.2, the box spans x from -0.6 to 6.6 and meets all three; turned by
  // 90 degrees it spans only 2.9 to 3.1.
  EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {7.2f, 0.2f}, 0).size(), 3u);
  EXPECT_EQ(Physics2D::OverlapBoxAll({3, 0}, {7.2f, 0.2f}, 90).size(), 1u);                   // turned upright
  EXPECT_EQ(Physics2D::OverlapBox({3, 0}, {7.2f, 0.2f}, 0), boxes[0]->Get<BoxCollider2D>());  // creation order
}

TEST_F(QueryTest, ACircleSweepsIntoWhatARayWouldMiss) {
  // A ray along y = 0.8 passes above the boxes (top at 0.5); a circle of radius 0.5 does not.
  EXPECT_FALSE(Physics2D::Raycast({-5, 0.8f}, {1, 0}));
  auto hit = Physics2D::CircleCast({-5, 0.8f}, 0.5f, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, boxes[0]->Get<BoxCollider2D>());
  EXPECT_NEAR(hit.point.x, -0.5f, 0.02f);
  // The circle first meets the corner at (-0.5, 0.5). Its centre is 0.3 above that corner, so it
  // touches when 0.4 short of it in x: 5 - 0.5 - 0.4 = 4.1.
  EXPECT_NEAR(hit.distance, 5 - 0.5f - std::sqrt(0.5f * 0.5f - 0.3f * 0.3f), 0.02f);
  EXPECT_LT(hit.normal.x, 0);  // facing the caster
  EXPECT_EQ(Physics2D::CircleCastAll({-5, 0.8f}, 0.5f, {1, 0}, 12, ~LayerBit(1)).size(), 2u);
  // Starting inside: distance 0.
  EXPECT_EQ(Physics2D::CircleCast({0, 0}, 0.1f, {1, 0}).distance, 0);
}

TEST_F(QueryTest, TouchingIsWhatTheLastStepFound) {
  // The gap to the trigger's top is 0.7 - 0.5 = 0.2. Ten steps drop the ball 9.81 * 0.0004 * 55,
  // about 0.216, just enough to overlap.
  auto& ball = Ball("ball", {3, 1.2f}, 0.5f);  // falls into the trigger and onto nothing solid
  Steps(10);
  EXPECT_TRUE(Physics2D::IsTouching(*boxes[1]->Get<BoxCollider2D>(), *ball.Get<CircleCollider2D>()));
  EXPECT_FALSE(Physics2D::IsTouching(*boxes[0]->Get<BoxCollider2D>(), *ball.Get<CircleCollider2D>()));
  auto& rest = Ball("rest", {0, 1.0f}, 0.5f);
  Steps(3);
  EXPECT_TRUE(rest.Get<CircleCollider2D>()->IsTouching(*boxes[0]->Get<BoxCollider2D>()));
}

TEST_F(PhysicsTest, RaysMeetSpheresCapsulesAndBoxesIn3D) {
  Load();
  auto& sphere = GameObject::Create("sphere");
  sphere.SetPosition(Vec3(0, 0, 10));
  sphere.SetLocalScale(2);  // radius 1
  sphere.Add<SphereCollider>();
  auto& capsule = GameObject::Create("capsule");
  capsule.SetPosition(Vec3(5, 0, 10));
  capsule.SetLocalEuler({0, 0, 90});  // lying along x
  // Height counts the round ends, so the capsule spans x from 3 to 7. That is why the ray at 6.4
  // hits and the one at 7.2 misses.
  capsule.Add<CapsuleCollider>().SetHeight(4);
  auto& box = GameObject::Create("box");
  box.SetPosition(Vec3(-5, 0, 10));
  box.SetLocalEuler({0, 45, 0});
  box.SetLayer(3);
  box.Add<BoxCollider>().SetSize({2, 2, 2});
  Steps(1);

  auto s = Physics::Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(s);
  EXPECT_EQ(&s->collider->Object(), &sphere);
  EXPECT_NEAR(s->distance, 9, 1e-4f);
  EXPECT_NEAR(s->normal.z, -1, 1e-4f);

  // The capsule's round end along x: reached at x = 5 +- 2; its side at z = 9.5.
  auto side = Physics::Raycast({6.4f, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->distance, 9.5f, 1e-4f);
  auto end = Physics::Raycast({10, 0, 10}, {-1, 0, 0});
  ASSERT_TRUE(end);
  EXPECT_NEAR(end->point.x, 7, 1e-4f);
  EXPECT_NEAR(end->normal.x, 1, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({7.2f, 0, 0}, {0, 0, 1}));

  // The box is turned 45 degrees about y: its corner faces the ray, sqrt(2) from its centre.
  auto b = Physics::Raycast({-5, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->distance, 10 - std::sqrt(2.0f), 1e-3f);
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 1}, 100, ~LayerBit(3)));
  // The near corner is about 8.59 away, so a reach of 8 stops short of it.
  EXPECT_FALSE(Physics::Raycast({-5, 0, 0}, {0, 0, 1}, 8));
  // Unlike the 2D raycast, which reports a collider around its start at distance 0.
  EXPECT_FALSE(Physics::Raycast({0, 0, 10}, {0, 0, 1}));  // from inside: no hit

  sphere.SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  // With the sphere hidden, this ray along x at z = 10 still crosses the box and the capsule.
  EXPECT_EQ(Physics::RaycastAll({-10, 0, 10}, {1, 0, 0}).size(), 2u);
}

TEST_F(PhysicsTest, ThePickerFindsTheFrontMostColliderThen3D) {
  Load();
  auto& back = Box("back", {0, 0}, {4, 4});
  back.SetPosition(Vec3(0, 0, 5));
  auto& front = Box("front", {0, 0}, {1, 1});
  front.SetPosition(Vec3(0, 0, 1));
  auto& ball = GameObject::Create("ball3d");
  ball.SetPosition(Vec3(10, 0, 10));
  ball.Add<SphereCollider>();
  Steps(1);
  // A camera of 100 logical pixels per world unit centred on the origin, looking along +z.
  auto toWorld = [](Vec2 p) { return p / 100.0f; };
  auto toRay = [](Vec2 p) { return Ray{Vec3(p / 100.0f, 0), Vec3(0, 0, 1)}; };
  // The point maps to (0.1, 0.1), inside both boxes. The one with the smaller z wins, although the
  // other was made first.
  EXPECT_EQ(PickAtScreenPoint({10, 10}, toWorld, toRay), &front);
  EXPECT_EQ(PickAtScreenPoint({150, 0}, toWorld, toRay), &back);
  // This maps to x = 10, where there is no 2D collider, so the pick falls to the 3D ray.
  EXPECT_EQ(PickAtScreenPoint({1000, 0}, toWorld, toRay), &ball);
  EXPECT_EQ(PickAtScreenPoint({1000, 500}, toWorld, toRay), nullptr);
  WorldPicker::screenToWorld = toWorld;
  EXPECT_EQ(PickAtScreenPoint({10, 10}), &front);
  // The hook is static and would outlive this test, so it is cleared; without it the short form
  // picks nothing.
  WorldPicker::screenToWorld = nullptr;
  EXPECT_EQ(PickAtScreenPoint({10, 10}), nullptr);
}

TEST(PolygonSplitTest, OutlinesBecomeConvexPiecesThatCoverThem) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    // An upper bound, not an exact count: a split into fewer pieces passes too.
    std::size_t maxPieces;
  };
  const Case cases[] = {
      {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"C ring", {{-2, -2}, {2, -2}, {2, -1}, {-1, -1}, {-1, 1}, {2, 1}, {2, 2}, {-2, 2}}, 4},
      {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
      {"12-gon", {}, 3},
      {"square ring, cut open along a slit",
       {{2, 0}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}, {2, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, 0}},
       6},
      {"repeated points", {{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0.5f, 1}, {0, 1}}, 1},
  };
  for (const Case& c : cases) {
    std::vector<Vec2> outline = c.outline;
    // An empty outline stands for the 12-gon, built here from points 30 degrees apart on the unit
    // circle. It is convex but has more than 8 corners, so it must still be split.
    if (outline.empty())
      for (int i = 0; i < 12; ++i) outline.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
    auto pieces = SplitConvex(outline, 8);
    float area = 0;
    for (auto& p : pieces) {
      EXPECT_TRUE(IsConvex(p)) << c.name;
      EXPECT_LE(p.size(), 8u) << c.name;
      // The sum is signed while the expected value is absolute, so pieces must come out
      // counter-clockwise even for the clockwise square. A gap between pieces would make the sum
      // too small.
      area += SignedArea2(p);
    }
    EXPECT_GE(pieces.size(), 1u) << c.name;
    EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
    EXPECT_NEAR(area, std::fabs(SignedArea2(outline)), 1e-4f) << c.name;
  }
  EXPECT_TRUE(SplitConvex({{0, 0}, {1, 0}, {2, 0}}).empty());  // no area
}

}  // namespace
}  // namespace physics_test
