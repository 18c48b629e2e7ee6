// Contacts and triggers: noted during the step, compared with the last step's pairs, and delivered to
// behaviours after it.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/listener.h"
#include "engine/physics/world_2d.h"

namespace engine::detail {
namespace {

Vec2 ToVec(b2Vec2 v) { return {v.x, v.y}; }

PlatformEffector2D* OneWay(const ColliderLink* c) {
  auto* e = c->collider->Object().Get<PlatformEffector2D>();
  return e && e->IsActiveAndEnabled() && e->useOneWay ? e : nullptr;
}

Rigidbody2D* BodyOf(const ColliderLink* c) { return c->owner ? c->owner->rigidbody : nullptr; }

// The pair's key and whether fixture A's collider is the one with the smaller id.
bool AFirst(const ColliderLink* a, const ColliderLink* b) { return a->id < b->id; }

}  // namespace

bool Listener::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers are matched by the world itself after the step, so Box2D makes no contacts for them.
  if (a->IsSensor() || b->IsSensor()) return false;
  return LayersMeet(World2D::LinkOf(a)->layer, World2D::LinkOf(b)->layer);
}

void Listener::BeginContact(b2Contact* contact) {
  // A one-way platform lets a contact through for as long as it lasts when it starts outside the arc
  // around the platform's up (a body coming from below or the side).
  ColliderLink* a = World2D::LinkOf(contact->GetFixtureA());
  ColliderLink* b = World2D::LinkOf(contact->GetFixtureB());
  for (int side = 0; side < 2; ++side) {
    ColliderLink* platform = side == 0 ? a : b;
    PlatformEffector2D* e = OneWay(platform);
    if (!e) continue;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    Vec2 towardsOther = side == 0 ? ToVec(wm.normal) : -ToVec(wm.normal);
    Vec3 up3 = platform->collider->Object().Up();
    Vec2 up = glm::length(Vec2(up3)) > 0 ? glm::normalize(Vec2(up3)) : Vec2(0, 1);
    // The arc's edge counts as outside, so that a side (at 90 degrees of a half arc of 90) is no floor.
    bool outside = glm::dot(towardsOther, up) < std::cos(e->surfaceArc * 0.5f * kDeg2Rad) + 1e-4f;
    // A body that is still on its way up is on its way through, even when the contact starts deep inside
    // (a body put back into the world, or moved there by code): it is not thrown out on top.
    b2Body* self = (side == 0 ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
    b2Body* other = (side == 0 ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
    b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : other->GetWorldCenter();
    Vec2 rising = ToVec(other->GetLinearVelocityFromWorldPoint(at) - self->GetLinearVelocityFromWorldPoint(at));
    if (outside || glm::dot(rising, up) > 1e-3f) passing.insert(contact);
  }
}

void Listener::EndContact(b2Contact* contact) { passing.erase(contact); }

void Listener::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (passing.count(contact)) {
    contact->SetEnabled(false);
    return;
  }
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  b2Body* a = contact->GetFixtureA()->GetBody();
  b2Body* b = contact->GetFixtureB()->GetBody();
  b2Vec2 at = contact->GetManifold()->pointCount > 0 ? wm.points[0] : a->GetWorldCenter();
  records[contact] = {ToVec(a->GetLinearVelocityFromWorldPoint(at) - b->GetLinearVelocityFromWorldPoint(at))};
}

void World2D::CollectSolidTouches(std::map<PairKey, Touch>& out) {
  for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    ColliderLink* la = LinkOf(c->GetFixtureA());
    ColliderLink* lb = LinkOf(c->GetFixtureB());
    if (la == lb) continue;
    const bool aFirst = AFirst(la, lb);
    PairKey key = std::minmax(la->id, lb->id);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    const int n = c->GetManifold()->pointCount;
    const Vec2 normal = aFirst ? ToVec(wm.normal) : -ToVec(wm.normal);  // from the first towards the second
    auto [it, fresh] = out.try_emplace(key);
    Touch& t = it->second;
    if (fresh) {
      t.a = (aFirst ? la : lb)->collider;
      t.b = (aFirst ? lb : la)->collider;
      t.rbA = BodyOf(aFirst ? la : lb);
      t.rbB = BodyOf(aFirst ? lb : la);
      t.idA = key.first;
      t.idB = key.second;
      t.normal = normal;
      Vec2 rel(0, 0);
      if (auto r = listener_->records.find(c); r != listener_->records.end()) {
        rel = r->second.relativeVelocity;
      } else {
        // Resting (asleep) or not solved this step: the velocities as they are.
        b2Vec2 at = n > 0 ? wm.points[0] : c->GetFixtureA()->GetBody()->GetWorldCenter();
        rel = ToVec(c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                    c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(at));
      }
      t.relativeVelocity = aFirst ? rel : -rel;
    }
    // Points are stored with the normal facing the second collider; each side flips as it needs.
    for (int i = 0; i < n; ++i) t.points.push_back({ToVec(wm.points[i]), normal, wm.separations[i]});
  }
}

void World2D::CollectTriggerTouches(std::map<PairKey, Touch>& out) {
  // Each trigger that moves asks the broad phase what lies over it, then tests the shapes exactly; a
  // trigger that stands still is found by what moves, so that a field of static triggers (pickups, a
  // trail of markers) costs nothing while nothing comes near. Any two bodies may meet here as long as
  // one is not static, which Box2D's own contacts do not allow.
  struct Query : b2QueryCallback {
    ColliderLink* self;
    b2Fixture* fixture;
    int child;
    b2AABB box;
    bool staticTriggersOnly = false;  // a solid collider looks only for the static triggers over it
    std::map<PairKey, Touch>* out;
    bool ReportFixture(b2Fixture* f) override {
      ColliderLink* other = LinkOf(f);
      if (other == self || other->owner == self->owner) return true;
      b2Body* a = fixture->GetBody();
      b2Body* b = f->GetBody();
      if (a->GetType() == b2_staticBody && b->GetType() == b2_staticBody) return true;
      if (staticTriggersOnly && (!f->IsSensor() || b->GetType() != b2_staticBody)) return true;
      if (!LayersMeet(self->layer, other->layer)) return true;
      PairKey key = std::minmax(self->id, other->id);
      if (out->count(key)) return true;
      const int children = f->GetShape()->GetChildCount();
      for (int ci = 0; ci < children; ++ci) {
        // A chain has a child per edge: only those near the query are tested exactly.
        if (children > 1 && !b2TestOverlap(f->GetAABB(ci), box)) continue;
        if (!b2TestOverlap(fixture->GetShape(), child, f->GetShape(), ci, a->GetTransform(), b->GetTransform()))
          continue;
        Touch t;
        const bool selfFirst = self->id < other->id;
        t.a = (selfFirst ? self : other)->collider;
        t.b = (selfFirst ? other : self)->collider;
        t.rbA = BodyOf(selfFirst ? self : other);
        t.rbB = BodyOf(selfFirst ? other : self);
        t.idA = key.first;
        t.idB = key.second;
        t.relativeVelocity = ToVec(a->GetLinearVelocity() - b->GetLinearVelocity()) * (selfFirst ? 1.0f : -1.0f);
        out->emplace(key, std::move(t));
        break;
      }
      return true;
    }
  };
  for (auto& up : colliders_) {
    ColliderLink& c = *up;
    if (!c.owner || !c.owner->body->IsEnabled()) continue;
    const bool still = c.owner->body->GetType() == b2_staticBody;
    if (still) continue;  // found by whatever moves over it
    for (b2Fixture* f : c.fixtures)
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        Query q;
        q.self = &c;
        q.fixture = f;
        q.child = child;
        q.box = f->GetAABB(child);
        q.staticTriggersOnly = !c.collider->IsTrigger();
        q.out = &out;
        world_->QueryAABB(&q, q.box);
      }
  }
}

void World2D::Diff(std::map<PairKey, Touch>& now, std::map<PairKey, Touch>& before, bool trigger) {
  // Pairs in the order of their colliders' ids: enter or stay for those touching now, then exits.
  for (auto& [key, touch] : now)
    events_.push_back({before.count(key) ? EventKind::Stay : EventKind::Enter, trigger, touch});
  for (auto& [key, touch] : before)
    if (!now.count(key)) events_.push_back({EventKind::Exit, trigger, touch});
  before = std::move(now);
}

void World2D::DispatchContacts() {
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    // Skip a pair whose collider left the world (its exit was sent then) or came back anew.
    const Collider2D* a = e.touch.a;
    const Collider2D* b = e.touch.b;
    if (e.kind != EventKind::Exit) {
      if (!a->link_ || !b->link_ || a->link_->id != e.touch.idA || b->link_->id != e.touch.idB) continue;
      const auto& pairs = e.trigger ? triggers_ : solid_;
      if (!pairs.count({e.touch.idA, e.touch.idB})) continue;
    }
    Deliver(e);
  }
}

void World2D::TakeExits(ColliderLink& c, std::vector<Event>& exits) {
  // A collider leaving the world ends its pairs at once.
  for (auto* pairs : {&solid_, &triggers_}) {
    for (auto it = pairs->begin(); it != pairs->end();) {
      if (it->first.first == c.id || it->first.second == c.id) {
        exits.push_back({EventKind::Exit, pairs == &triggers_, it->second});
        it = pairs->erase(it);
      } else {
        ++it;
      }
    }
  }
}

void World2D::DeliverExits(const std::vector<Event>& exits) {
  // Sent once the world is in order again, since handlers may change it. A scene being torn down
  // (loaded over, or ended with no scene after it) hears nothing of it.
  if (closing_ || !Scene::CurrentOrNull()) return;
  for (const Event& e : exits) Deliver(e);
}

void World2D::Deliver(const Event& e) {
  DeliverSide(e, true);
  DeliverSide(e, false);
}

void World2D::DeliverSide(const Event& e, bool sideA) {
  Collider2D* self = sideA ? e.touch.a : e.touch.b;
  Collider2D* other = sideA ? e.touch.b : e.touch.a;
  GameObject& o = self->Object();
  // Every behaviour of the collider's object, then of its body's object when that is another one.
  std::vector<GameObject*> targets{&o};
  Rigidbody2D* rb = (sideA ? e.touch.rbA : e.touch.rbB).Get();
  if (rb && &rb->Object() != &o) targets.push_back(&rb->Object());

  Collision2D col;
  if (!e.trigger) {
    col.collider = other;
    col.otherCollider = self;
    col.rigidbody = (sideA ? e.touch.rbB : e.touch.rbA).Get();
    col.otherRigidbody = rb;
    col.relativeVelocity = sideA ? e.touch.relativeVelocity : -e.touch.relativeVelocity;
    if (e.kind != EventKind::Exit)
      for (ContactPoint2D p : e.touch.points) {
        if (sideA) p.normal = -p.normal;  // stored facing b; a's side wants it facing a
        col.contacts.push_back(p);
      }
  }
  for (GameObject* target : targets) {
    if (!target->ActiveInHierarchy() || target->IsDestroying()) continue;
    const auto& list = target->Behaviours();
    // By index: a handler may add a behaviour to its object, which moves the vector.
    for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
      Behaviour* b = list[i].get();
      if (!b->IsActiveAndEnabled()) continue;
      // Hidden meanwhile by an earlier handler: its exit has been sent already.
      if (e.kind != EventKind::Exit && (!other->link_ || !self->link_)) return;
      switch (e.kind) {
        case EventKind::Enter:
          if (e.trigger)
            Dispatch("OnTriggerEnter2D", [&] { b->OnTriggerEnter2D(*other); });
          else
            Dispatch("OnCollisionEnter2D", [&] { b->OnCollisionEnter2D(col); });
          break;
        case EventKind::Stay:
          if (e.trigger)
            Dispatch("OnTriggerStay2D", [&] { b->OnTriggerStay2D(*other); });
          else
            Dispatch("OnCollisionStay2D", [&] { b->OnCollisionStay2D(col); });
          break;
        case EventKind::Exit:
          if (e.trigger)
            Dispatch("OnTriggerExit2D", [&] { b->OnTriggerExit2D(*other); });
          else
            Dispatch("OnCollisionExit2D", [&] { b->OnCollisionExit2D(col); });
          break;
      }
    }
  }
}

}  // namespace engine::detail
