#pragma once
// Internal to the physics module: a scene's 2D world, which keeps the Box2D world, the links between
// bodies, colliders and fixtures, and the pairs that touch. Only physics .cpp files include this.
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"

class b2World;
class b2Body;
class b2Fixture;
class b2Contact;

namespace engine::detail {

struct Pose2 {
  Vec2 position{0, 0};
  float angle = 0;  // radians
};

// Collider space to body space: x axis, y axis, translation (scale and child offsets included).
struct Placement {
  float m[6] = {};
};

// A Box2D body and the object it follows: a Rigidbody2D's, or a static collider's own.
struct BodyLink {
  std::uint64_t id = 0;              // registration order, for deterministic iteration
  Rigidbody2D* rigidbody = nullptr;  // null for a static collider's own body
  World2D* world = nullptr;
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  Pose2 previous, current;     // at the last two steps, for drawing in between
  Pose2 written;               // the pose last given to the object (or taken from it)
  Vec3 seenPosition{0, 0, 0};  // the object's transform then, exactly as it read
  Quat seenRotation{1, 0, 0, 0};
  bool moveTarget = false, rotateTarget = false;
  Vec2 targetPosition{0, 0};
  float targetAngle = 0;
};

// A collider in the world and its fixtures on the body it joined.
struct ColliderLink {
  std::uint64_t id = 0;
  Collider2D* collider = nullptr;
  World2D* world = nullptr;
  BodyLink* owner = nullptr;    // null while waiting to join at the next sync
  BodyLink* ownBody = nullptr;  // the static body made for it when it has no Rigidbody2D
  std::vector<b2Fixture*> fixtures;
  Placement placement;  // when the fixtures were made
  Vec3 scale{1, 1, 1};  // the object's lossy scale then
  // The body it should join, cached until bodies come or go or the object changes parent.
  std::uint64_t ownerEpoch = 0;
  const GameObject* ownerParent = nullptr;
  Rigidbody2D* ownerBody = nullptr;
  int layer = 0;
  bool dirty = true;
};

struct ContactRecord;
class Listener;

class World2D : public SceneService {
 public:
  World2D();
  ~World2D() override;
  // The world an object joins: the current scene's (kept objects too), else its own scene's.
  static World2D& Of(const GameObject& object);
  // Kept objects whose scene's world is gone join the current one.
  static void AdoptOrphans();
  // The worlds that exist, the kept objects' first.
  static std::vector<World2D*> All();

  void AddBody(Rigidbody2D& rb);
  void RemoveBody(Rigidbody2D& rb);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c);
  void ApplySettings(Rigidbody2D& rb);  // type, drag, gravity scale... pushed into the body
  void UpdateMass(BodyLink& link);
  void Teleport(BodyLink& link, Pose2 pose);

  // Moved objects teleport their bodies; colliders join, leave or reshape.
  void Sync();
  void Step(float dt);
  void DispatchContacts();
  // Draws interpolating bodies between the last two steps.
  void Interpolate(float alpha);
  void Refilter();
  void SetGravity(Vec2 g);
  void SetClosing() { closing_ = true; }

  b2World& B2() { return *world_; }
  bool Touching(const Collider2D& a, const Collider2D& b) const;
  static ColliderLink* LinkOf(b2Fixture* f);

 private:
  friend class Listener;
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // collider ids, smaller first
  struct Touch {
    Collider2D* a = nullptr;  // the collider with the smaller id
    Collider2D* b = nullptr;
    std::uint64_t idA = 0, idB = 0;
    Handle<Rigidbody2D> rbA, rbB;  // their bodies when the pair was seen (kept for the exit)
    Vec2 relativeVelocity{0, 0};   // a's minus b's
    Vec2 normal{0, 0};             // from a towards b
    std::vector<ContactPoint2D> points;
  };
  enum class EventKind { Enter, Stay, Exit };
  struct Event {
    EventKind kind;
    bool trigger;
    Touch touch;
  };

  void Attach(ColliderLink& c, BodyLink& owner);
  void Detach(ColliderLink& c, std::vector<Event>& exits);  // out of its body, its pairs ended
  void DropFixtures(ColliderLink& c);
  BodyLink* NewBody(Rigidbody2D* rb, GameObject& object);
  void DestroyBody(BodyLink* link);
  void WriteBack(BodyLink& link, Pose2 pose);
  void CollectSolidTouches(std::map<PairKey, Touch>& out);
  void CollectTriggerTouches(std::map<PairKey, Touch>& out);
  void Diff(std::map<PairKey, Touch>& now, std::map<PairKey, Touch>& before, bool trigger);
  void Deliver(const Event& e);
  void DeliverSide(const Event& e, bool sideA);
  void TakeExits(ColliderLink& c, std::vector<Event>& exits);
  void DeliverExits(const std::vector<Event>& exits);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<BodyLink>> bodies_;  // registration order
  std::vector<std::unique_ptr<ColliderLink>> colliders_;
  std::uint64_t nextId_ = 1;
  std::uint64_t bodyEpoch_ = 1;  // counts bodies joining and leaving
  std::map<PairKey, Touch> solid_, triggers_;
  std::vector<Event> events_;
  bool closing_ = false;
};

// One world pose of an object, in 2D.
Pose2 PoseOf(const GameObject& o);
Placement PlacementOf(const GameObject& collider, const GameObject& body);
// Settings kept by Physics2D.
bool LayersMeet(int a, int b);
Vec2 GravityNow();

}  // namespace engine::detail
