// Settings of the 2D world and the questions asked of it.
#include "engine/physics/physics_2d.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/physics/world_2d.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// One set of settings shared by all worlds. Changes to gravity or layers must also be pushed to
// worlds that already exist, as the setters below do.
struct Settings {
  // Kept symmetric: IgnoreLayerCollision writes both rows, so LayersMeet can read just one.
  std::array<std::uint32_t, 32> meets;  // bit b of row a: layers a and b meet
  Vec2 gravity{0, -9.81f};
  bool hitTriggers = true;
  Settings() { meets.fill(0xffffffffu); }
};
Settings& Config() {
  static Settings s;
  return s;
}

// A finite cap is needed because infinity times a zero direction component is NaN: a ray along (1,
// 0) would get an end point with no valid y.
constexpr float kFarthest = 1e5f;  // world units: "infinity" for rays

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

// A mask of 5 has bits 0 and 2 set, so it accepts layers 0 and 2. Triggers must also be allowed by
// the global setting.
bool Wanted(const detail::ColliderLink* c, int mask) {
  if (!(static_cast<std::uint32_t>(mask) & (1u << (c->layer & 31)))) return false;
  return Config().hitTriggers || !c->collider->IsTrigger();
}

// Queries get their worlds through here so that transforms moved by code since the last sync are
// in place before Box2D is asked.
std::vector<detail::World2D*> SyncedWorlds() {
  auto worlds = detail::World2D::All();
  for (auto* w : worlds) w->Sync();
  return worlds;
}

// Every wanted collider whose fixture passes `test`, in creation order.
template <class Test>
std::vector<Collider2D*> Overlaps(const b2AABB& box, int mask, Test&& test) {
  std::vector<Collider2D*> out;
  for (detail::World2D* w : SyncedWorlds()) {
    struct Query : b2QueryCallback {
      std::vector<detail::ColliderLink*> found;
      int mask;
      Test* test;
      bool ReportFixture(b2Fixture* f) override {
        detail::ColliderLink* c = detail::World2D::LinkOf(f);
        // A collider can own several fixtures but is listed once. Returning true tells Box2D to go
        // on with the query.
        if (!Wanted(c, mask) || std::find(found.begin(), found.end(), c) != found.end()) return true;
        if (!f->GetBody()->IsEnabled()) return true;
        // A chain has one child per edge, so all children must be tried until one passes. The tree
        // query compares bounding boxes alone; the test does the exact check.
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child)
          if ((*test)(f, child)) {
            found.push_back(c);
            break;
          }
        return true;
      }
    } q;
    q.mask = mask;
    q.test = &test;
    w->B2().QueryAABB(&q, box);
    // Box2D reports fixtures in tree order, which depends on how the tree was built; sorting by id
    // makes the result repeatable within a world.
    std::sort(q.found.begin(), q.found.end(), [](auto* a, auto* b) { return a->id < b->id; });
    for (auto* c : q.found) out.push_back(c->collider);
  }
  return out;
}

// The shape must already be in world coordinates, which is why its own transform is the identity.
// Its bounding box picks the candidates and b2TestOverlap decides.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, int mask) {
  b2AABB box;
  b2Transform id;
  id.SetIdentity();
  shape.ComputeAABB(&box, id, 0);
  return Overlaps(box, mask, [&](b2Fixture* f, int child) {
    return b2TestOverlap(&shape, 0, f->GetShape(), child, id, f->GetBody()->GetTransform());
  });
}

// The link travels with the hit so that colliders can be told apart and ties settled by id.
struct Hit {
  detail::ColliderLink* link;
  RaycastHit2D hit;
};

// Keeps the nearest hit of each collider, then sorts nearest first (ties by creation order).
void AddHit(std::vector<Hit>& hits, detail::ColliderLink* link, RaycastHit2D hit) {
  for (Hit& h : hits)
    if (h.link == link) {
      // Strictly less, so of two equal fractions the first reported stays.
      if (hit.fraction < h.hit.fraction) h.hit = hit;
      return;
    }
  hits.push_back({link, hit});
}

std::vector<RaycastHit2D> Sorted(std::vector<Hit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return a.hit.fraction != b.hit.fraction ? a.hit.fraction < b.hit.fraction : a.link->id < b.link->id;
  });
  std::vector<RaycastHit2D> out;
  out.reserve(hits.size());
  for (Hit& h : hits) out.push_back(h.hit);
  return out;
}

// Nearest first across worlds; equal distances keep their order.
void NearestFirst(std::vector<RaycastHit2D>& hits) {
  // Sorting indices with the index as tie-break gives a stable order: fractions 0.5, 0.2, 0.5 give
  // 1, 0, 2.
  std::vector<std::size_t> order(hits.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return hits[a].fraction != hits[b].fraction ? hits[a].fraction < hits[b].fraction : a < b;
  });
  std::vector<RaycastHit2D> sorted;
  sorted.reserve(order.size());
  for (std::size_t i : order) sorted.push_back(hits[i]);
  hits = std::move(sorted);
}

}  // namespace

namespace detail {
// Layers wrap to 0..31 to keep the shift defined, so 33 reads as 1.
bool LayersMeet(int a, int b) { return Config().meets[a & 31] & (1u << (b & 31)); }
Vec2 GravityNow() { return Config().gravity; }
}  // namespace detail

// Needs a real hit: an empty result has a null collider. Rigidbody() below accepts one and returns
// null.
GameObject& RaycastHit2D::Object() const { return collider->Object(); }
Rigidbody2D* RaycastHit2D::Rigidbody() const { return collider ? collider->AttachedRigidbody() : nullptr; }

Vec2 Physics2D::Gravity() { return Config().gravity; }
void Physics2D::SetGravity(Vec2 gravity) {
  Config().gravity = gravity;
  for (auto* w : detail::World2D::All()) w->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    Log::Error("Physics2D::IgnoreLayerCollision: layers are 0 to 31, not {} and {}", a, b);
    return;
  }
  // Clears or sets a single bit. Ignoring layers 1 and 3 clears bit 3 of row 1 and bit 1 of row 3;
  // when a equals b both calls touch the same bit.
  auto set = [ignore](std::uint32_t& row, int bit) { row = ignore ? row & ~(1u << bit) : row | (1u << bit); };
  set(Config().meets[a], b);
  set(Config().meets[b], a);
  for (auto* w : detail::World2D::All()) w->Refilter();
}
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !detail::LayersMeet(a, b); }
// Also turns trigger hits back on, since the whole Settings object is replaced.
void Physics2D::ResetSettings() {
  Config() = Settings();
  for (auto* w : detail::World2D::All()) {
    w->Refilter();
    w->SetGravity(Config().gravity);
  }
}
bool Physics2D::QueriesHitTriggers() { return Config().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Config().hitTriggers = hit; }

// The tiny box just gathers candidates; TestPoint decides. Box2D's edges and chains have no inside
// and always fail TestPoint, so segment and loop pieces are not found by a point.
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
  b2AABB box;
  box.lowerBound = ToB2(point - Vec2(1e-4f));
  box.upperBound = ToB2(point + Vec2(1e-4f));
  return Overlaps(box, layerMask, [&](b2Fixture* f, int) { return f->TestPoint(ToB2(point)); });
}
Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all[0];
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 centre, float radius, int layerMask) {
  b2CircleShape circle;
  circle.m_p = ToB2(centre);
  // A negative radius is treated as 0, unlike in CircleCastAll, which returns nothing for it.
  circle.m_radius = std::max(radius, 0.0f);
  return OverlapShape(circle, layerMask);
}
Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, int layerMask) {
  auto all = OverlapCircleAll(centre, radius, layerMask);
  return all.empty() ? nullptr : all[0];
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angle, int layerMask) {
  b2PolygonShape box;
  // SetAsBox takes half extents. A negative size counts as positive, and a flat side is widened to
  // the slop so the polygon keeps an area: size (2, 0) gives half extents of 1 and the slop.
  Vec2 h = glm::max(glm::abs(size) * 0.5f, Vec2(b2_linearSlop));
  box.SetAsBox(h.x, h.y, ToB2(centre), angle * kDeg2Rad);
  return OverlapShape(box, layerMask);
}
Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angle, int layerMask) {
  auto all = OverlapBoxAll(centre, size, angle, layerMask);
  return all.empty() ? nullptr : all[0];
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  std::vector<RaycastHit2D> out;
  // Written as a negated comparison so that a NaN distance is refused too. A distance of 0 passes
  // and finds what the origin lies in.
  if (glm::dot(direction, direction) <= 0 || !(distance >= 0)) return out;
  const Vec2 dir = glm::normalize(direction);
  const float length = std::min(distance, kFarthest);
  for (detail::World2D* w : SyncedWorlds()) {
    std::vector<Hit> hits;
    struct Ray : b2RayCastCallback {
      std::vector<Hit>* hits;
      int mask;
      float length;
      float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        detail::ColliderLink* c = detail::World2D::LinkOf(f);
        if (Wanted(c, mask)) AddHit(*hits, c, {c->collider, ToVec(p), ToVec(n), fraction * length, fraction});
        // Returning 1 leaves the ray at full length. Returning the fraction would clip it and lose
        // the hits farther on.
        return 1;  // go on: every fixture along the whole ray
      }
    } ray;
    ray.hits = &hits;
    ray.mask = layerMask;
    ray.length = length;
    // Box2D's RayCast needs a ray of non-zero length, so a zero distance leaves the work to the
    // point test below.
    if (length > 0) w->B2().RayCast(&ray, ToB2(origin), ToB2(origin + dir * length));
    // A ray that starts inside a collider hits it where it starts.
    b2AABB box;
    box.lowerBound = ToB2(origin - Vec2(1e-4f));
    box.upperBound = ToB2(origin + Vec2(1e-4f));
    struct Inside : b2QueryCallback {
      std::vector<Hit>* hits;
      int mask;
      Vec2 origin, dir;
      bool ReportFixture(b2Fixture* f) override {
        detail::ColliderLink* c = detail::World2D::LinkOf(f);
        if (Wanted(c, mask) && f->GetBody()->IsEnabled() && f->TestPoint(ToB2(origin)))
          AddHit(*hits, c, {c->collider, origin, -dir, 0, 0});
        return true;
      }
    } inside;
    inside.hits = &hits;
    inside.mask = layerMask;
    inside.origin = origin;
    inside.dir = dir;
    w->B2().QueryAABB(&inside, box);
    for (auto& h : Sorted(hits)) out.push_back(h);
  }
  // Each world's hits are already sorted, but the worlds were appended one after another. Their
  // fractions can be compared because all used the same length.
  NearestFirst(out);
  return out;
}
RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
  auto all = RaycastAll(origin, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all[0];
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   int layerMask) {
  std::vector<RaycastHit2D> out;
  if (glm::dot(direction, direction) <= 0 || !(distance >= 0) || radius < 0) return out;
  const Vec2 dir = glm::normalize(direction);
  const float length = std::min(distance, kFarthest);
  const Vec2 end = origin + dir * length;
  b2AABB box;
  // Covers the whole sweep, not just its start: radius 1 from (0, 0) to (3, -4) gives a box from
  // (-1, -5) to (4, 1).
  box.lowerBound = ToB2(glm::min(origin, end) - Vec2(radius));
  box.upperBound = ToB2(glm::max(origin, end) + Vec2(radius));
  b2CircleShape circle;
  // The circle's centre stays at its local origin; the start transform puts it in the world.
  circle.m_radius = radius;
  b2Transform start;
  start.Set(ToB2(origin), 0);
  for (detail::World2D* w : SyncedWorlds()) {
    std::vector<Hit> hits;
    struct Sweep : b2QueryCallback {
      std::vector<Hit>* hits;
      int mask;
      const b2CircleShape* circle;
      b2Transform start;
      Vec2 origin, dir;
      float length;
      bool ReportFixture(b2Fixture* f) override {
        detail::ColliderLink* c = detail::World2D::LinkOf(f);
        if (!Wanted(c, mask) || !f->GetBody()->IsEnabled()) return true;
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
          // Overlap at the start is settled first, as a hit at distance 0 with the normal against
          // the motion. The shape cast is then left with children the circle has yet to reach.
          if (b2TestOverlap(circle, 0, f->GetShape(), child, start, f->GetBody()->GetTransform())) {
            AddHit(*hits, c, {c->collider, origin, -dir, 0, 0});
            continue;
          }
          // The fixture is proxy A and stands still; the circle is proxy B and moves by
          // translationB. So lambda is the part of the sweep done at impact: 0.25 of a length of 8
          // is a distance of 2.
          b2ShapeCastInput in;
          in.proxyA.Set(f->GetShape(), child);
          in.proxyB.Set(circle, 0);
          in.transformA = f->GetBody()->GetTransform();
          in.transformB = start;
          in.translationB = ToB2(dir * length);
          b2ShapeCastOutput res;
          if (b2ShapeCast(&res, &in) && res.lambda <= 1)
            AddHit(*hits, c, {c->collider, ToVec(res.point), ToVec(res.normal), res.lambda * length, res.lambda});
        }
        return true;
      }
    } sweep;
    sweep.hits = &hits;
    sweep.mask = layerMask;
    sweep.circle = &circle;
    sweep.start = start;
    sweep.origin = origin;
    sweep.dir = dir;
    sweep.length = length;
    w->B2().QueryAABB(&sweep, box);
    for (auto& h : Sorted(hits)) out.push_back(h);
  }
  NearestFirst(out);
  return out;
}
RaycastHit2D Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, int layerMask) {
  auto all = CircleCastAll(origin, radius, direction, distance, layerMask);
  return all.empty() ? RaycastHit2D{} : all[0];
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }

// Syncing is the whole point of this call; the returned list is dropped.
void Physics2D::SyncTransforms() { SyncedWorlds(); }

}  // namespace engine
