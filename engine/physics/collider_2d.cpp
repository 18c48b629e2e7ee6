/*
 * Holds the settings and shapes of the 2D colliders and passes changes on to the physics world
 * through link_. Enabling a collider adds it to its scene's world, and disabling removes it. Most
 * setters store the value and mark the link dirty, so that the fixtures are rebuilt later from
 * Pieces(); the material is instead written straight into the live fixtures. Without a link the
 * setters only store, and the queries answer null or false.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "engine/physics/polygon_split.h"
#include "engine/physics/world_2d.h"

namespace engine {

Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { detail::World2D::Of(Object()).AddCollider(*this); }

void Collider2D::OnDisable() {
  if (link_) link_->world->RemoveCollider(*this);
}

void Collider2D::Reshape() {
  if (link_) link_->dirty = true;
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Reshape();
}
void Collider2D::SetIsTrigger(bool trigger) {
  isTrigger_ = trigger;
  Reshape();
}
void Collider2D::SetMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  if (!link_) return;
  // Friction and bounciness change in place, in the contacts that exist already too.
  for (b2Fixture* f : link_->fixtures) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
    // The list holds contacts of the whole body, so those of its other fixtures are filtered out.
    // Box2D keeps the mixed friction and restitution in each contact, hence the resets.
    for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next)
      if (e->contact->GetFixtureA() == f || e->contact->GetFixtureB() == f) {
        e->contact->ResetFriction();
        e->contact->ResetRestitution();
      }
  }
}
void Collider2D::SetDensity(float density) {
  density_ = density;
  Reshape();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const { return link_ && link_->owner ? link_->owner->rigidbody : nullptr; }

bool Collider2D::OverlapPoint(Vec2 point) const {
  if (!link_) return false;
  // Brings pending changes in before the fixtures are walked.
  link_->world->Sync();
  for (b2Fixture* f : link_->fixtures)
    if (f->TestPoint({point.x, point.y})) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const { return link_ && link_->world->Touching(*this, other); }

GameObject& Collision2D::Object() const { return collider->Object(); }

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}
std::vector<ShapePiece> CircleCollider2D::Pieces() const { return {{ShapePiece::Kind::Circle, {{0, 0}}, radius_}}; }

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  Reshape();
}
std::vector<ShapePiece> BoxCollider2D::Pieces() const {
  // The absolute value keeps the corners counter-clockwise for a negative size: (-2, 1) gives half
  // extents (1, 0.5).
  Vec2 h = glm::abs(size_) * 0.5f;
  return {{ShapePiece::Kind::Polygon, {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}, 0}};
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Reshape();
}
std::vector<ShapePiece> EdgeCollider2D::Pieces() const {
  std::vector<ShapePiece> out;
  // Writing i + 1 < size avoids unsigned wrap-around on an empty list; fewer than two points give
  // no pieces, and three give two segments.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i)
    out.push_back({ShapePiece::Kind::Segment, {points_[i], points_[i + 1]}, 0});
  return out;
}

void LoopCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Reshape();
}
std::vector<ShapePiece> LoopCollider2D::Pieces() const { return {{ShapePiece::Kind::Loop, points_, 0}}; }

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  Reshape();
}
std::vector<ShapePiece> PolygonCollider2D::Pieces() const {
  std::vector<ShapePiece> out;
  // Box2D limits the corners of one polygon, so the split takes that limit as well as convexity
  // into account.
  for (auto& piece : SplitConvex(points_, b2_maxPolygonVertices))
    out.push_back({ShapePiece::Kind::Polygon, std::move(piece), 0});
  return out;
}

}  // namespace engine
