// The arena's geometry: point-in-ring, the start ring, triangulation and area, and the splice of trails
// into rings, judged by brute-force checks that share no code with the geometry itself.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "minigames/territory/arena/arena_geometry.h"

namespace MiniGames_Territory {
namespace {

Ring Poly(std::initializer_list<Vec2> pts) {
  Ring r;
  for (Vec2 p : pts) r.emplace_back(p.x, 0, p.y);
  return r;
}

double Cross(Vec3 a, Vec3 b, Vec3 c) {
  return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.z) - a.z) -
         (static_cast<double>(b.z) - a.z) * (static_cast<double>(c.x) - a.x);
}
bool OnSeg(Vec3 a, Vec3 b, Vec3 p) {
  return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.z, b.z) <= p.z &&
         p.z <= std::max(a.z, b.z);
}
bool SegmentsMeet(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  const double o1 = Cross(a, b, c), o2 = Cross(a, b, d), o3 = Cross(c, d, a), o4 = Cross(c, d, b);
  if (o1 * o2 < 0 && o3 * o4 < 0) return true;
  return OnSeg(a, b, c) || OnSeg(a, b, d) || OnSeg(c, d, a) || OnSeg(c, d, b);
}

// Every pair of edges by brute force: non-adjacent edges never meet, adjacent ones share one point only.
::testing::AssertionResult Simple(const Ring& r) {
  const std::size_t n = r.size();
  if (n < 3) return ::testing::AssertionFailure() << "only " << n << " points";
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      if (r[i].x == r[j].x && r[i].z == r[j].z)
        return ::testing::AssertionFailure() << "point twice: " << i << "," << j;
      const bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
      if (adjacent) continue;
      if (SegmentsMeet(r[i], r[(i + 1) % n], r[j], r[(j + 1) % n]))
        return ::testing::AssertionFailure() << "edges " << i << " and " << j << " meet";
    }
  for (std::size_t i = 0; i < n; ++i) {  // no edge folds back over the one before
    const Vec3 a = r[i], b = r[(i + 1) % n], c = r[(i + 2) % n];
    if (Cross(a, b, c) == 0 && (b.x - a.x) * (c.x - b.x) + (b.z - a.z) * (c.z - b.z) < 0)
      return ::testing::AssertionFailure() << "spike at " << (i + 1) % n;
  }
  return ::testing::AssertionSuccess();
}

double Shoelace(const Ring& r) {
  double s = 0;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const Vec3 a = r[i], b = r[(i + 1) % r.size()];
    s += static_cast<double>(a.x) * b.z - static_cast<double>(b.x) * a.z;
  }
  return std::abs(s) / 2;
}

// The mesh covers the ring exactly: its triangles add up to the ring's area, all face up, none is
// degenerate, and there are n - 2 of them.
void ExpectMeshCovers(const Ring& r, const char* what) {
  const AreaMesh mesh = GenerateMesh(r, "Test");
  EXPECT_EQ(mesh.name, "TestMesh");
  ASSERT_EQ(mesh.triangles.size(), 3 * (r.size() - 2)) << what;
  EXPECT_NEAR(AreaOfMesh(mesh), Shoelace(r), 1e-3 * std::max(1.0, Shoelace(r))) << what;
  for (std::size_t t = 0; t < mesh.triangles.size(); t += 3) {
    const Vec3 a = r[mesh.triangles[t]], b = r[mesh.triangles[t + 1]], c = r[mesh.triangles[t + 2]];
    EXPECT_GE(glm::cross(b - a, c - a).y, 0) << what << " triangle " << t / 3 << " faces down";
  }
}

TEST(ArenaGeometry, GroundMeasures) {
  Ground g;
  EXPECT_FLOAT_EQ(g.GetMaxRaius(), 24.5f);
  EXPECT_NEAR(g.GetArea(), 1963.5f, 0.1f);
  // Nothing lies beyond 24.5, so a share can reach about 0.9604 but never 1.
  EXPECT_NEAR(24.5f * 24.5f * 3.1415927f / g.GetArea(), 0.9604f, 1e-4f);
}

TEST(ArenaGeometry, PointInPolygon) {
  const std::vector<Vec2> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const std::vector<Vec2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  struct Case {
    const std::vector<Vec2>* poly;
    Vec2 p;
    bool inside;
  } cases[] = {{&square, {2, 2}, true}, {&square, {5, 2}, false}, {&square, {-1, 2}, false}, {&square, {2, 5}, false},
               {&ell, {0.5f, 3}, true}, {&ell, {3, 3}, false},    {&ell, {3, 0.5f}, true}};
  for (const Case& c : cases) EXPECT_EQ(IsPointInPolygon(c.p, *c.poly), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_FALSE(IsPointInPolygon({0, 0}, {}));  // logged, outside
}

// The row index answers as the plain crossing test does, on wavy and jagged rings, rings with runs of
// equal z, and points on the ring's own points and rows.
TEST(ArenaGeometry, RingIndexAnswersAsTheCrossingTest) {
  std::mt19937 rng(3);
  auto U = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
  for (int round = 0; round < 24; ++round) {
    Ring ring;
    const int n = 3 + static_cast<int>(rng() % 2500);
    for (int k = 0; k < n; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(n) * 6.2831853f;
      const float r = 7 + (round % 2 ? 0.3f * std::sin(t * 40) : U(-3, 3));
      ring.emplace_back(r * std::sin(t), 0, r * std::cos(t));
    }
    if (round % 3 == 0)
      for (Vec3& p : ring) p.z = std::round(p.z * 4) / 4;
    const RingIndex index(ring);
    for (int q = 0; q < 2000; ++q) {
      Vec3 p{U(-12, 12), 0, U(-12, 12)};
      if (q % 3 == 0) p = ring[rng() % ring.size()];
      if (q % 7 == 0) p.z = ring[rng() % ring.size()].z;
      ASSERT_EQ(index.Inside(p), IsPointInRing(p, ring)) << round << ": " << p.x << "," << p.z;
    }
  }
  const Ring empty;
  EXPECT_FALSE(RingIndex(empty).Inside({0, 0, 0}));  // logged, outside
}

TEST(ArenaGeometry, StartRingScoresTwentyEight) {
  const Ring r = GetStartArea({2, 0, -1}, 45, 3);
  ASSERT_EQ(r.size(), 45u);
  EXPECT_NEAR(r[0].x, 2, 1e-5);  // straight ahead of the centre
  EXPECT_NEAR(r[0].z, 2, 1e-5);
  EXPECT_GT(r[1].x, 2);  // then clockwise seen from above (+x to the right of +z)
  const float a = AreaOfMesh(GenerateMesh(r, "Start"));
  EXPECT_NEAR(a, 28.2f, 0.05f);
  EXPECT_EQ(static_cast<int>(a), 28);
  EXPECT_TRUE(GetStartArea({}, 0, 3).empty());
  EXPECT_EQ(GetClosestAreaVertice({}, {}), -1);
  EXPECT_EQ(GetClosestAreaVertice(Poly({{0, 0}, {2, 0}, {0, 2}}), {1.5f, 0, 1.5f}), 1);  // equals: the lowest
}

TEST(ArenaGeometry, TriangulationCoversEveryShape) {
  Ring comb;  // teeth up, many reflex corners
  for (int i = 0; i < 20; ++i) {
    comb.emplace_back(i * 2.0f, 0, 0);
    comb.emplace_back(i * 2.0f + 0.5f, 0, 5);
    comb.emplace_back(i * 2.0f + 1.0f, 0, 1);
  }
  comb.emplace_back(40, 0, 0);
  comb.emplace_back(40, 0, -2);
  comb.emplace_back(0, 0, -2);
  std::reverse(comb.begin(), comb.end());  // make it counter-clockwise seen from above, like the rest
  Ring spiral;                             // a thin spiral band: hard for ear clipping
  for (int i = 0; i <= 200; ++i) {
    const float t = i * 0.06f, rr = 1 + t;
    spiral.emplace_back(rr * std::cos(t), 0, rr * std::sin(t));
  }
  for (int i = 200; i >= 0; --i) {
    const float t = i * 0.06f, rr = 1.5f + t;
    spiral.emplace_back(rr * std::cos(t), 0, rr * std::sin(t));
  }
  Ring straight = Poly({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}});  // collinear runs
  Ring star;
  for (int i = 0; i < 18; ++i) {
    const float t = i * engine::kPi / 9, rr = i % 2 ? 2.0f : 6.0f;
    star.emplace_back(rr * std::cos(t), 0, rr * std::sin(t));
  }
  Ring clockwiseStar(star.rbegin(), star.rend());
  const Ring ell = Poly({{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}});
  for (auto [ring, name] : {std::pair<const Ring*, const char*>{&comb, "comb"},
                            {&spiral, "spiral"},
                            {&straight, "straight"},
                            {&star, "star"},
                            {&clockwiseStar, "clockwise star"},
                            {&ell, "ell"}}) {
    ASSERT_TRUE(Simple(*ring)) << name;
    ExpectMeshCovers(*ring, name);
  }
  EXPECT_TRUE(GenerateMesh(Poly({{0, 0}, {1, 0}}), "x").triangles.empty());
}

// A 4 x 4 square of unit-spaced points, counter-clockwise seen from above.
Ring Square() {
  Ring r;
  for (int i = 0; i < 4; ++i) r.emplace_back(i, 0, 0);
  for (int i = 0; i < 4; ++i) r.emplace_back(4, 0, i);
  for (int i = 4; i > 0; --i) r.emplace_back(i, 0, 4);
  for (int i = 4; i > 0; --i) r.emplace_back(0, 0, i);
  return r;
}

TEST(ArenaSplice, ClosingAddsTheEnclosedRegion) {
  // Out of the right side at z = 1, two units out, back in at z = 3: a 2 x 2 bump.
  const Ring trail = Poly({{4.1f, 1}, {6, 1}, {6, 3}, {4.1f, 3}});
  const Ring r = SpliceRing(Square(), trail, 24.5f, SpliceGoal::Grow);
  EXPECT_TRUE(Simple(r));
  EXPECT_NEAR(Shoelace(r), 16 + 2 * 2 + 0.1 * 2 * 0, 0.25);  // the bump, give or take the 0.1 stubs
  EXPECT_GT(Shoelace(r), 16 + 3.8);
  ExpectMeshCovers(r, "bump");
  // Walked the other way round the answer is the same region.
  const Ring back = SpliceRing(Square(), Ring(trail.rbegin(), trail.rend()), 24.5f, SpliceGoal::Grow);
  EXPECT_NEAR(Shoelace(back), Shoelace(r), 1e-4);
}

TEST(ArenaSplice, BothEndsAtOnePoint) {
  // A loop out and back to the corner (4, 0): only that corner goes, the loop is added.
  const Ring trail = Poly({{4.2f, -0.1f}, {6, -1}, {6, 1}, {4.3f, 0.1f}});
  const Ring r = SpliceRing(Square(), trail, 24.5f, SpliceGoal::Grow);
  EXPECT_TRUE(Simple(r));
  EXPECT_EQ(r.size(), Square().size() - 1 + trail.size());
  EXPECT_GT(Shoelace(r), 16);
  for (const Vec3& p : r) EXPECT_FALSE(p.x == 4 && p.z == 0);
  ExpectMeshCovers(r, "one point");
}

TEST(ArenaSplice, TrailBeyondTheRimIsPulledOntoIt) {
  Ring ring = GetStartArea({0, 0, 20}, 45, 3);
  const Ring trail = Poly({{0, 23.1f}, {0, 30}, {3, 30}, {3, 22.6f}});
  const Ring r = SpliceRing(ring, trail, 24.5f, SpliceGoal::Grow);
  EXPECT_TRUE(Simple(r));
  for (const Vec3& p : r) EXPECT_LE(glm::length(p), 24.5f + 1e-4f);
  EXPECT_GT(Shoelace(r), Shoelace(ring));
}

TEST(ArenaSplice, CrossedSpliceIsUntangled) {
  // The trail leaves at the top, sweeps round and comes back in beside where it left, but from the
  // far side: joined to its nearest points the raw ring crosses its own first edge.
  const Ring ring = GetStartArea({}, 45, 3);
  const Ring trail = Poly({{0.05f, 3.1f}, {0.3f, 5}, {-4, 5}, {-4, -4}, {4, -4}, {4, 5}, {1.5f, 5}, {-0.4f, 3.2f}});
  const Ring r = SpliceRing(ring, trail, 24.5f, SpliceGoal::Grow);
  EXPECT_TRUE(Simple(r));
  ExpectMeshCovers(r, "crossed");
  EXPECT_GT(Shoelace(r), 60);  // most of the 8 x 9 box
}

TEST(ArenaSplice, NeverShrinksOnClosingNorGrowsOnCut) {
  const Ring square = Square();
  // A big square with corners only: leaving mid-bottom and coming back mid-right joins the trail to
  // the corners (0, 0) and (10, 0), and the better candidate loses the lower-left triangle. The closing
  // leaves the ring as it was.
  const Ring sparse = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  const Ring corner = Poly({{5, -0.1f}, {5, -0.5f}, {10.5f, -0.5f}, {10.5f, 5}, {10.1f, 5}});
  EXPECT_EQ(SpliceRing(sparse, corner, 24.5f, SpliceGoal::Grow), sparse);
  // A cut along a path that lies outside the ring would enlarge it: it stays as it was.
  const Ring outside = Poly({{4.5f, 1}, {6, 1}, {6, 3}, {4.5f, 3}});
  EXPECT_EQ(SpliceRing(square, outside, 24.5f, SpliceGoal::Shrink), square);
}

TEST(ArenaSplice, CutLeavesTheVictimItsLargerSide) {
  // A cut across the square at x = 1: the 3 x 4 side stays, whichever way the trail ran.
  Ring cut;
  for (int i = 0; i <= 8; ++i) cut.emplace_back(1, 0, 0.05f + i * 0.4875f);
  for (const Ring& t : {cut, Ring(cut.rbegin(), cut.rend())}) {
    const Ring r = SpliceRing(Square(), t, 24.5f, SpliceGoal::Shrink);
    EXPECT_TRUE(Simple(r));
    EXPECT_NEAR(Shoelace(r), 12, 0.3);
    for (const Vec3& p : r) EXPECT_GE(p.x, 1 - 1e-5);
  }
}

// A trail that crosses one area twice, up at x = 1 and back down at x = 3: the points inside it are
// the two crossings in trail order, and the cut takes the strip between them.
TEST(ArenaSplice, TrailCrossingOneAreaTwiceTakesTheStripBetween) {
  Ring inside;
  for (int i = 0; i <= 8; ++i) inside.emplace_back(1, 0, 0.05f + i * 0.4875f);
  for (int i = 8; i >= 0; --i) inside.emplace_back(3, 0, 0.05f + i * 0.4875f);
  const Ring r = SpliceRing(Square(), inside, 24.5f, SpliceGoal::Shrink);
  EXPECT_TRUE(Simple(r));
  EXPECT_NEAR(Shoelace(r), 8, 0.4);
  ExpectMeshCovers(r, "twice");
}

// A long straight run out and back, 0.1 apart as trails are laid: every point is kept and the ring
// gains the 2 x 17 strip.
TEST(ArenaSplice, LongStraightRunsKeepEveryPoint) {
  const Ring ring = GetStartArea({}, 45, 3);
  Ring trail;
  for (int i = 0; i <= 170; ++i) trail.emplace_back(0, 0, 3.05f + 0.1f * i);
  for (int i = 1; i <= 20; ++i) trail.emplace_back(0.1f * i, 0, 20.05f);
  for (int i = 170; i >= 0; --i) trail.emplace_back(2, 0, 3.05f + 0.1f * i);
  const Ring r = SpliceRing(ring, trail, 24.5f, SpliceGoal::Grow);
  EXPECT_TRUE(Simple(r));
  EXPECT_NEAR(Shoelace(r), Shoelace(ring) + 2 * 17, 1.0);
  EXPECT_GE(r.size(), trail.size());
  ExpectMeshCovers(r, "straight");
}

// The outline that an area's trigger follows keeps ring points in order, and every ring point left
// out lies within the tolerance of the outline's edge across it.
void ExpectOutlineFollows(const Ring& ring, float tolerance) {
  const std::vector<Vec2> outline = OutlineWithin(ring, tolerance);
  ASSERT_GE(outline.size(), 3u);
  std::size_t j = 0;  // outline[j] is the last kept point at or before ring point i
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const Vec2 p{ring[i].x, ring[i].z};
    if (j + 1 < outline.size() && outline[j + 1] == p) ++j;
    if (outline[j] == p) continue;
    const Vec2 a = outline[j], b = outline[(j + 1) % outline.size()];
    const Vec2 d = b - a;
    const float t = std::clamp(glm::dot(p - a, d) / std::max(glm::dot(d, d), 1e-12f), 0.0f, 1.0f);
    EXPECT_LE(glm::length(p - (a + d * t)), tolerance + 1e-4f) << "ring point " << i;
  }
  EXPECT_EQ(j + 1, outline.size()) << "every kept point is a ring point, in order";
}

// Random closings and cuts of a few characters on the arena: after every splice the ring is simple,
// lies inside the arena, its mesh measures its shoelace area, and a closing never shrinks nor a cut
// grows it. The trails are random walks from the ring that never cross themselves, as in play.
TEST(ArenaSplice, RandomTrailsKeepRingsSound) {
  const float maxR = 24.5f;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> uni(-1, 1);
    Ring ring = GetStartArea({uni(rng) * 8, 0, uni(rng) * 8}, 45, 3);
    Ring other = GetStartArea({uni(rng) * 8, 0, uni(rng) * 8}, 45, 3);
    for (int round = 0; round < 40; ++round) {
      // Leave from a random ring point, wander with a turning heading, and come back when inside.
      const Vec3 start = ring[rng() % ring.size()];
      float heading = std::atan2(start.x, start.z) + uni(rng);
      Vec3 p = start;
      Ring trail;
      for (int step = 0; step < 600; ++step) {
        heading += uni(rng) * 0.35f + (step > 40 ? 0.06f : 0);
        p = ClampToRadius(p + 0.15f * Vec3(std::sin(heading), 0, std::cos(heading)), maxR);
        const bool inside = IsPointInRing(p, ring);
        if (inside && step > 2) break;
        if (!inside) trail.push_back(p);
      }
      // Drop walks that cross themselves (a character dies on its own trail).
      bool crosses = false;
      for (std::size_t i = 0; i + 1 < trail.size() && !crosses; ++i)
        for (std::size_t j = i + 2; j + 1 < trail.size() && !crosses; ++j)
          crosses = SegmentsMeet(trail[i], trail[i + 1], trail[j], trail[j + 1]);
      if (crosses || trail.empty()) continue;
      const double before = Shoelace(ring);
      ring = SpliceRing(ring, trail, maxR, SpliceGoal::Grow);
      ASSERT_TRUE(Simple(ring)) << "seed " << seed << " round " << round;
      EXPECT_GE(Shoelace(ring), before - 1e-3) << "seed " << seed << " round " << round;
      for (const Vec3& q : ring) EXPECT_LE(glm::length(q), maxR + 1e-3f);
      ExpectMeshCovers(ring, "random closing");
      ExpectOutlineFollows(ring, 0.05f);
      // The same trail cuts the other character where it crossed it.
      Ring inOther;
      for (const Vec3& q : trail)
        if (IsPointInRing(q, other)) inOther.push_back(q);
      if (!inOther.empty()) {
        const double otherBefore = Shoelace(other);
        other = SpliceRing(other, inOther, maxR, SpliceGoal::Shrink);
        ASSERT_TRUE(Simple(other)) << "seed " << seed << " cut " << round;
        EXPECT_LE(Shoelace(other), otherBefore + 1e-3);
        ExpectMeshCovers(other, "random cut");
      }
    }
  }
}

TEST(ArenaSplice, SameInputSameRing) {
  const Ring trail = Poly({{0.05f, 3.1f}, {0.3f, 5}, {-4, 5}, {-4, -4}, {4, -4}, {4, 5}, {1.5f, 5}, {-0.4f, 3.2f}});
  EXPECT_EQ(SpliceRing(GetStartArea({}, 45, 3), trail, 24.5f, SpliceGoal::Grow),
            SpliceRing(GetStartArea({}, 45, 3), trail, 24.5f, SpliceGoal::Grow));
}

}  // namespace
}  // namespace MiniGames_Territory
