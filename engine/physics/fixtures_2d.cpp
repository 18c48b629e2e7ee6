// Fixtures: a collider's pieces placed on the body it joined, and the mass they give the body.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/world_2d.h"

namespace engine::detail {
namespace {
b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

// Resets the mass from the fixtures' densities first, so calling this again never scales an
// earlier override twice. The override applies just to a dynamic body whose rigidbody has a fixed
// mass; other bodies keep what Box2D worked out.
void World2D::UpdateMass(BodyLink& link) {
  b2Body* body = link.body;
  body->ResetMassData();
  if (!link.rigidbody || link.rigidbody->UseAutoMass() || body->GetType() != b2_dynamicBody) return;
  if (!body->GetFixtureList()) return;  // a body with no fixture keeps Box2D's rule: it does not fall
  b2MassData md;
  body->GetMassData(&md);
  // The floor keeps the mass positive: SetMassData replaces a mass of zero or less with 1.
  const float mass = std::max(link.rigidbody->mass_, 1e-4f);
  // With zero density throughout there is no mass to scale from, and the division below would
  // fail.
  if (md.mass <= 0) return;
  // Scale the rotational inertia about the centre with the mass; the centre stays.
  const float centreI = md.I - md.mass * b2Dot(md.center, md.center);
  md.I = centreI * (mass / md.mass) + mass * b2Dot(md.center, md.center);
  md.mass = mass;
  body->SetMassData(&md);
}

// Appends to c.fixtures without clearing it, so fixtures from an earlier placement must go through
// DropFixtures first. A piece too small or malformed for Box2D is skipped by leaving the switch,
// and the others are still added.
void World2D::Attach(ColliderLink& c, BodyLink& owner) {
  c.owner = &owner;
  c.dirty = false;
  Collider2D& col = *c.collider;
  c.placement = PlacementOf(col.Object(), *owner.object);
  c.scale = col.Object().LossyScale();
  const Vec2 ax(c.placement.m[0], c.placement.m[1]), ay(c.placement.m[2], c.placement.m[3]);
  const Vec2 t(c.placement.m[4], c.placement.m[5]);
  auto place = [&](Vec2 v) { return ax * (v.x + col.Offset().x) + ay * (v.y + col.Offset().y) + t; };
  // A negative determinant means the placement flips the shape, as with ax = (-1, 0) and ay = (0,
  // 1). That turns the winding round, so polygons and loops are reversed below.
  const bool mirrored = ax.x * ay.y - ax.y * ay.x < 0;
  // A circle cannot become an ellipse, so the longer axis sets its size: axes of length 2 and 3
  // turn radius 0.5 into 1.5.
  const float radiusScale = std::max(glm::length(ax), glm::length(ay));

  b2FixtureDef def;
  def.friction = col.Friction();
  def.restitution = col.Bounciness();
  def.density = col.Density();
  def.isSensor = col.IsTrigger();
  // The fixture carries the address of c, so c must stay where it is in memory while its fixtures
  // exist.
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  for (const ShapePiece& piece : col.Pieces()) {
    switch (piece.kind) {
      case ShapePiece::Kind::Circle: {
        if (piece.points.empty()) break;
        b2CircleShape shape;
        shape.m_p = ToB2(place(piece.points[0]));
        shape.m_radius = piece.radius * radiusScale;
        if (shape.m_radius <= b2_linearSlop) break;
        def.shape = &shape;
        c.fixtures.push_back(owner.body->CreateFixture(&def));
        break;
      }
      case ShapePiece::Kind::Polygon: {
        if (piece.points.size() < 3 || piece.points.size() > b2_maxPolygonVertices) break;
        std::vector<b2Vec2> pts;
        pts.reserve(piece.points.size());
        for (Vec2 v : piece.points) pts.push_back(ToB2(place(v)));
        if (mirrored) std::reverse(pts.begin(), pts.end());
        // Box2D welds corners closer than the slop and gives up on slivers: leave those out.
        bool ok = true;
        float area = 0;
        // Sums twice the signed area: the unit square, counter-clockwise, gives 0 + 1 + 1 + 0 = 2.
        // A clockwise outline comes out negative and fails the test below.
        for (std::size_t k = 0; k < pts.size(); ++k) {
          b2Vec2 a = pts[k], b = pts[(k + 1) % pts.size()];
          if (b2Distance(a, b) < b2_linearSlop) ok = false;
          area += b2Cross(a, b);
        }
        if (!ok || area * 0.5f < b2_linearSlop * b2_linearSlop) break;
        b2PolygonShape shape;
        shape.Set(pts.data(), static_cast<int32>(pts.size()));
        def.shape = &shape;
        c.fixtures.push_back(owner.body->CreateFixture(&def));
        break;
      }
      case ShapePiece::Kind::Segment: {
        if (piece.points.size() < 2) break;
        b2EdgeShape shape;
        b2Vec2 a = ToB2(place(piece.points[0])), b = ToB2(place(piece.points[1]));
        if (b2Distance(a, b) < b2_linearSlop) break;
        shape.SetTwoSided(a, b);
        def.shape = &shape;
        c.fixtures.push_back(owner.body->CreateFixture(&def));
        break;
      }
      case ShapePiece::Kind::Loop: {
        // Box2D wants its links longer than the slop: corners closer than that are welded.
        std::vector<b2Vec2> pts;
        for (Vec2 v : piece.points) {
          const b2Vec2 p = ToB2(place(v));
          if (pts.empty() || b2Distance(pts.back(), p) > 2 * b2_linearSlop) pts.push_back(p);
        }
        while (pts.size() > 1 && b2Distance(pts.back(), pts.front()) <= 2 * b2_linearSlop) pts.pop_back();
        if (pts.size() < 3) break;
        // Chain edges collide on one side, chosen by the winding; without this a mirrored loop
        // would face the wrong way.
        if (mirrored) std::reverse(pts.begin(), pts.end());
        b2ChainShape shape;
        shape.CreateLoop(pts.data(), static_cast<int32>(pts.size()));
        def.shape = &shape;
        c.fixtures.push_back(owner.body->CreateFixture(&def));
        break;
      }
    }
  }
  // CreateFixture recomputes the mass when the density is above zero, which undoes a fixed mass,
  // so the override is applied again once all pieces are on.
  if (owner.rigidbody) UpdateMass(owner);
  owner.body->SetAwake(true);
}

// The owner must still be alive here, since its body destroys the fixtures. Destroying them resets
// the mass too, hence UpdateMass afterwards. The list is cleared because its pointers are then
// dangling; c.owner stays set.
void World2D::DropFixtures(ColliderLink& c) {
  if (c.owner) {
    for (b2Fixture* f : c.fixtures) c.owner->body->DestroyFixture(f);
    if (c.owner->rigidbody) {
      UpdateMass(*c.owner);
      c.owner->body->SetAwake(true);
    }
  }
  c.fixtures.clear();
}

}  // namespace engine::detail
