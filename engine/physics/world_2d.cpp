#include "engine/physics/world_2d.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/listener.h"
#include "engine/scene/log.h"

namespace engine::detail {
namespace {

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType B2Type(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      break;
  }
  return b2_staticBody;
}

bool Differs(Pose2 a, Pose2 b) {
  const float eps = 1e-5f;
  return std::fabs(a.position.x - b.position.x) > eps * std::max(1.0f, std::fabs(a.position.x)) ||
         std::fabs(a.position.y - b.position.y) > eps * std::max(1.0f, std::fabs(a.position.y)) ||
         std::fabs(std::remainder(a.angle - b.angle, 2 * kPi)) > 1e-5f;
}

// The nearest enabled Rigidbody2D in the world on the object or above it.
Rigidbody2D* OwnerBody(const GameObject& o) {
  for (const GameObject* g = &o; g; g = g->Parent())
    for (const auto& b : g->Behaviours())
      if (auto* rb = dynamic_cast<Rigidbody2D*>(b.get()); rb && rb->IsActiveAndEnabled()) return rb;
  return nullptr;
}

// The object's transform as the world last left it; any change since was made by code.
void MarkSeen(BodyLink& b) {
  b.seenPosition = b.object->Position();
  b.seenRotation = b.object->Rotation();
}
bool MovedByCode(const BodyLink& b) {
  return b.object->Position() != b.seenPosition || b.object->Rotation() != b.seenRotation;
}

}  // namespace

Placement PlacementOf(const GameObject& collider, const GameObject& body) {
  // The collider object's world matrix seen from the body's unscaled frame: R(-angle) (M - position).
  Mat4 m = collider.LocalToWorld();
  Pose2 bp = PoseOf(body);
  float cs = std::cos(-bp.angle), sn = std::sin(-bp.angle);
  auto rot = [&](Vec2 v) { return Vec2(cs * v.x - sn * v.y, sn * v.x + cs * v.y); };
  Vec2 ax = rot({m[0][0], m[0][1]}), ay = rot({m[1][0], m[1][1]}), t = rot(Vec2(m[3][0], m[3][1]) - bp.position);
  return {{ax.x, ax.y, ay.x, ay.y, t.x, t.y}};
}

Pose2 PoseOf(const GameObject& o) {
  Vec3 x = o.Rotation() * Vec3(1, 0, 0);
  Vec3 p = o.Position();
  return {{p.x, p.y}, std::atan2(x.y, x.x)};
}

World2D::World2D() : world_(std::make_unique<b2World>(ToB2(GravityNow()))), listener_(std::make_unique<Listener>()) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
}

namespace {
// Bodies and colliders of kept objects whose world went with its scene; the next world takes them.
std::vector<Handle<Rigidbody2D>> orphanBodies;
std::vector<Handle<Collider2D>> orphanColliders;
}  // namespace

World2D::~World2D() {
  // The scene is going and its own behaviours were disabled first: what is left belongs to kept
  // objects, which keep their speed and join the next scene's world.
  for (auto& c : colliders_) {
    c->collider->link_ = nullptr;
    orphanColliders.emplace_back(c->collider);
  }
  for (auto& b : bodies_)
    if (Rigidbody2D* rb = b->rigidbody) {
      rb->pendingVelocity_ = ToVec(b->body->GetLinearVelocity());
      rb->pendingAngularVelocity_ = b->body->GetAngularVelocity() * kRad2Deg;
      rb->link_ = nullptr;
      orphanBodies.emplace_back(rb);
    }
  world_.reset();
}

World2D& World2D::Of(const GameObject& object) {
  // Kept objects share the current scene's world, so that they meet what is in it.
  Scene* current = Scene::CurrentOrNull();
  Scene& scene = current ? *current : object.OwnerScene();
  return scene.Service<World2D>();
}

void World2D::AdoptOrphans() {
  if (orphanBodies.empty() && orphanColliders.empty()) return;
  if (!Scene::CurrentOrNull()) return;  // they wait for a scene
  auto bodies = std::move(orphanBodies);
  auto colliders = std::move(orphanColliders);
  orphanBodies.clear();
  orphanColliders.clear();
  for (auto& rb : bodies)
    if (rb && rb->IsActiveAndEnabled() && !rb->link_) Of(rb->Object()).AddBody(*rb);
  for (auto& c : colliders)
    if (c && c->IsActiveAndEnabled() && !c->link_) Of(c->Object()).AddCollider(*c);
}

std::vector<World2D*> World2D::All() {
  AdoptOrphans();
  std::vector<World2D*> out;
  if (World2D* w = Scene::Persistent().ServiceIfAny<World2D>()) out.push_back(w);
  if (Scene* s = Scene::CurrentOrNull())
    if (World2D* w = s->ServiceIfAny<World2D>()) out.push_back(w);
  return out;
}

ColliderLink* World2D::LinkOf(b2Fixture* f) { return reinterpret_cast<ColliderLink*>(f->GetUserData().pointer); }

BodyLink* World2D::NewBody(Rigidbody2D* rb, GameObject& object) {
  auto link = std::make_unique<BodyLink>();
  link->id = nextId_++;
  link->rigidbody = rb;
  link->world = this;
  link->object = &object;
  Pose2 pose = PoseOf(object);
  link->previous = link->current = link->written = pose;
  MarkSeen(*link);
  b2BodyDef def;
  def.type = rb ? B2Type(rb->Type()) : b2_staticBody;
  def.position = ToB2(pose.position);
  def.angle = pose.angle;
  link->body = world_->CreateBody(&def);
  BodyLink* raw = link.get();
  bodies_.push_back(std::move(link));
  return raw;
}

void World2D::DestroyBody(BodyLink* link) {
  if (link->body) world_->DestroyBody(link->body);
  std::erase_if(bodies_, [link](const auto& b) { return b.get() == link; });
}

void World2D::AddBody(Rigidbody2D& rb) {
  if (rb.link_) return;
  BodyLink* link = NewBody(&rb, rb.Object());
  rb.link_ = link;
  ++bodyEpoch_;
  ApplySettings(rb);
  link->body->SetLinearVelocity(ToB2(rb.pendingVelocity_));
  link->body->SetAngularVelocity(rb.pendingAngularVelocity_ * kDeg2Rad);
  rb.pendingVelocity_ = {0, 0};
  rb.pendingAngularVelocity_ = 0;
  // Colliders below it (static until now) join it at the next sync: the epoch tells them.
}

void World2D::RemoveBody(Rigidbody2D& rb) {
  BodyLink* link = rb.link_;
  if (!link) return;
  std::vector<Event> exits;
  for (auto& c : colliders_)
    if (c->owner == link) Detach(*c, exits);
  rb.link_ = nullptr;
  ++bodyEpoch_;
  DestroyBody(link);
  DeliverExits(exits);
}

void World2D::ApplySettings(Rigidbody2D& rb) {
  b2Body* body = rb.link_->body;
  if (body->GetType() != B2Type(rb.Type())) body->SetType(B2Type(rb.Type()));
  body->SetLinearDamping(rb.LinearDrag());
  body->SetAngularDamping(rb.AngularDrag());
  body->SetGravityScale(rb.GravityScale());
  body->SetFixedRotation(rb.FreezeRotation());
  body->SetEnabled(rb.Simulated());
  UpdateMass(*rb.link_);
}

void World2D::AddCollider(Collider2D& c) {
  if (c.link_) return;
  auto link = std::make_unique<ColliderLink>();
  link->id = nextId_++;
  link->collider = &c;
  link->world = this;
  link->layer = c.Object().Layer();
  c.link_ = link.get();
  colliders_.push_back(std::move(link));
}

void World2D::RemoveCollider(Collider2D& c) {
  ColliderLink* link = c.link_;
  if (!link) return;
  std::vector<Event> exits;
  Detach(*link, exits);
  c.link_ = nullptr;
  std::erase_if(colliders_, [link](const auto& l) { return l.get() == link; });
  DeliverExits(exits);
}

void World2D::Teleport(BodyLink& link, Pose2 pose) {
  link.body->SetTransform(ToB2(pose.position), pose.angle);
  link.previous = link.current = link.written = pose;
  MarkSeen(link);
  link.body->SetAwake(true);
}

void World2D::Sync() {
  for (auto& up : bodies_) {
    BodyLink& b = *up;
    if (MovedByCode(b)) Teleport(b, PoseOf(*b.object));
  }
  for (auto& link : colliders_) {
    ColliderLink& c = *link;
    // The owner is looked up again only when bodies came or went or the object changed parent.
    if (c.ownerEpoch != bodyEpoch_ || c.ownerParent != c.collider->Object().Parent()) {
      c.ownerEpoch = bodyEpoch_;
      c.ownerParent = c.collider->Object().Parent();
      c.ownerBody = OwnerBody(c.collider->Object());
    }
    BodyLink* want = c.ownerBody ? c.ownerBody->link_ : nullptr;
    if (c.owner && want != c.owner && !(want == nullptr && c.owner == c.ownBody)) c.dirty = true;
    if (c.layer != c.collider->Object().Layer()) {
      c.layer = c.collider->Object().Layer();
      for (b2Fixture* f : c.fixtures) f->Refilter();
    }
    if (!c.dirty && c.owner) {
      // Reshape when the collider moved against its body or its scale changed.
      // On the body's own object only the scale can change that (and it is much cheaper to read).
      if (&c.collider->Object() == c.owner->object) {
        if (c.collider->Object().LossyScale() != c.scale) c.dirty = true;
      } else {
        Placement p = PlacementOf(c.collider->Object(), *c.owner->object);
        for (int k = 0; k < 6; ++k)
          if (std::fabs(p.m[k] - c.placement.m[k]) > 1e-5f * std::max(1.0f, std::fabs(p.m[k]))) c.dirty = true;
      }
    }
    if (!c.dirty) continue;
    BodyLink* same = want ? want : c.ownBody;
    if (c.owner && c.owner == same) {
      // Reshaped on the same body: new fixtures, the same pairs (no exit and enter for a reshape).
      DropFixtures(c);
      Attach(c, *same);
      continue;
    }
    // Joined another body (or became static): the pairs carry on, keyed by the collider.
    DropFixtures(c);
    c.owner = nullptr;
    if (want && c.ownBody) {
      BodyLink* own = c.ownBody;
      c.ownBody = nullptr;
      DestroyBody(own);
    }
    if (want) {
      Attach(c, *want);
    } else {
      if (!c.ownBody) c.ownBody = NewBody(nullptr, c.collider->Object());
      Attach(c, *c.ownBody);
    }
  }
}

void World2D::Detach(ColliderLink& c, std::vector<Event>& exits) {
  TakeExits(c, exits);
  DropFixtures(c);
  c.owner = nullptr;
  c.dirty = true;
  if (c.ownBody) {
    BodyLink* own = c.ownBody;
    c.ownBody = nullptr;
    DestroyBody(own);
  }
}

void World2D::WriteBack(BodyLink& link, Pose2 pose) {
  GameObject& o = *link.object;
  Vec3 p = o.Position();
  o.SetPosition(Vec3(pose.position, p.z));
  if (!link.rigidbody || !link.rigidbody->FreezeRotation()) o.SetRotation(RotationZ(pose.angle * kRad2Deg));
  link.written = pose;
  MarkSeen(link);
}

void World2D::Step(float dt) {
  Sync();
  // Kinematic moves: the velocity that reaches the target in one step, so that pushes are right.
  struct Restore {
    BodyLink* link;
    b2Vec2 v;
    float w;
  };
  std::vector<Restore> restore;
  for (auto& up : bodies_) {
    BodyLink& b = *up;
    b.previous = b.current;
    if (!b.moveTarget && !b.rotateTarget) continue;
    restore.push_back({&b, b.body->GetLinearVelocity(), b.body->GetAngularVelocity()});
    if (b.moveTarget) b.body->SetLinearVelocity(ToB2((b.targetPosition - ToVec(b.body->GetPosition())) / dt));
    if (b.rotateTarget) b.body->SetAngularVelocity(std::remainder(b.targetAngle - b.body->GetAngle(), 2 * kPi) / dt);
    b.body->SetAwake(true);
  }
  listener_->records.clear();
  world_->Step(dt, 8, 3);
  for (Restore& r : restore) {
    BodyLink& b = *r.link;
    b2Vec2 pos = b.moveTarget ? ToB2(b.targetPosition) : b.body->GetPosition();
    float angle = b.rotateTarget ? b.targetAngle : b.body->GetAngle();
    b.body->SetTransform(pos, angle);
    b.body->SetLinearVelocity(r.v);
    b.body->SetAngularVelocity(r.w);
    b.moveTarget = b.rotateTarget = false;
  }
  for (auto& up : bodies_) {
    BodyLink& b = *up;
    if (!b.rigidbody || b.body->GetType() == b2_staticBody) continue;
    b.current = {ToVec(b.body->GetPosition()), b.body->GetAngle()};
    if (Differs(b.current, b.written)) WriteBack(b, b.current);
  }

  std::map<PairKey, Touch> solid, triggers;
  CollectSolidTouches(solid);
  CollectTriggerTouches(triggers);
  events_.clear();
  Diff(solid, solid_, false);
  Diff(triggers, triggers_, true);
}

void World2D::Interpolate(float alpha) {
  for (auto& up : bodies_) {
    BodyLink& b = *up;
    if (!b.rigidbody || !b.rigidbody->Interpolate() || b.body->GetType() == b2_staticBody || !b.body->IsEnabled())
      continue;
    if (MovedByCode(b)) {
      Teleport(b, PoseOf(*b.object));  // moved by code since the step
      continue;
    }
    Pose2 drawn{mathf::Lerp(b.previous.position, b.current.position, alpha),
                b.previous.angle + std::remainder(b.current.angle - b.previous.angle, 2 * kPi) * alpha};
    if (Differs(drawn, b.written)) WriteBack(b, drawn);
  }
}

void World2D::Refilter() {
  for (auto& c : colliders_)
    for (b2Fixture* f : c->fixtures) f->Refilter();
}

void World2D::SetGravity(Vec2 g) { world_->SetGravity(ToB2(g)); }

bool World2D::Touching(const Collider2D& a, const Collider2D& b) const {
  if (!a.link_ || !b.link_) return false;
  PairKey key = std::minmax(a.link_->id, b.link_->id);
  return solid_.count(key) || triggers_.count(key);
}

}  // namespace engine::detail
