// A character of the arena: its body and contacts, its area and trail, closings and cuts, footprints,
// and the user's steering.
#include <algorithm>
#include <cmath>

#include "engine/scene/log.h"
#include "minigames/territory/arena/arena_match.h"
#include "minigames/territory/arena/arena_rules_detail.h"

namespace MiniGames_Territory::Arena {

using detail::Dist2;
using detail::Drop;
using detail::Plane;

// ---- Contacts ----

void CharacterBody::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!character || !character->game) return;
  // A bot's hunt circle rides on its body: what only the circle meets is not the body's.
  if (collider && other.Object().Layer() == kTrailLayer && !collider->IsTouching(other)) return;
  character->game->BodyContact(*character, other);
}

// Enter fires once per overlap, so trails and coins are reported again on each physics step while
// the contact lasts. Areas and bodies are reported on entry only.
void CharacterBody::OnTriggerStay2D(engine::Collider2D& other) {
  const int layer = other.Object().Layer();
  if (!character || !character->game || (layer != kTrailLayer && layer != kCoinLayer)) return;
  if (collider && layer == kTrailLayer && !collider->IsTouching(other)) return;
  character->game->BodyContact(*character, other);
}

// The circle starts a hunt only for a trail that the user owns, and only while the bot is alive
// and not already hunting. Hunt may still decline, for instance when the bot's own trail is in the
// way.
void HuntCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!character || character->isDead || other.Object().Layer() != kTrailLayer) return;
  Character* owner = ArenaMatch::TrailOwner(other);
  if (owner && owner->player && !character->isHunting) character->Hunt();
}

// ---- Character ----

void Character::SetCurrentScore(int value) {
  // Only the user's score is announced, and only when above zero, so a reset to 0 is stored
  // without a notice.
  if (value > 0 && player && game) game->UpdateUserScore(value);
  score = value;
}

// Builds the physics object once and returns at once on later calls, so a reborn character keeps
// its body. The rules work on the x/z plane and physics on x/y, so z here becomes the body's y.
void Character::MakeBody() {
  if (body) return;
  engine::GameObject& o = engine::GameObject::Create(characterName);
  o.SetLayer(kBodyLayer);
  o.SetPosition(Vec3(position.x, position.z, 0));
  auto& r = o.Add<engine::Rigidbody2D>();
  r.SetGravityScale(0);
  r.SetLinearDrag(drag);
  r.SetMass(1);
  r.SetFreezeRotation(true);
  auto& circle = o.Add<engine::CircleCollider2D>();
  circle.SetRadius(bodyRadius);
  // A trigger reports overlaps without pushing, so characters pass through each other and the
  // rules decide what a contact means.
  circle.SetIsTrigger(true);
  auto& contacts = o.Add<CharacterBody>();
  contacts.character = this;
  body = o;
  rb = r;
  if (!player) {
    // The hunt circle only calls Hunt; it meets nothing but trails.
    engine::GameObject& h = o.AddChild("HuntCollider");
    h.SetLayer(kHuntLayer);
    auto& hunt = h.Add<HuntCollider>();
    hunt.character = static_cast<EnemyMovement*>(this);
    auto& ring = h.Add<engine::CircleCollider2D>();
    ring.SetRadius(hunt.colliderRadius);
    ring.SetIsTrigger(true);
    static_cast<EnemyMovement*>(this)->huntCollider = hunt;
    // Set for bots only. The user has no hunt circle, so its contacts skip the IsTouching test in
    // CharacterBody.
    contacts.collider = circle;
  }
  o.SetActive(!isDead);
}

// Teleports and stops the character. Object, rigid body and the rules' own copy are all set, since
// ReadBody would otherwise bring back the old place or speed.
void Character::MoveTo(Vec3 p) {
  MakeBody();
  position = p;
  velocity = {0, 0, 0};
  body->SetPosition(engine::Vec2(p.x, p.z));
  if (rb) rb->SetPosition({p.x, p.z}), rb->SetVelocity({0, 0});
}

// Physics owns the place and speed between teleports, and this copies them back. With no body or
// an inactive one the last known values stay.
void Character::ReadBody() {
  if (!rb || !body->ActiveInHierarchy()) return;
  const engine::Vec2 p = rb->Position(), v = rb->Velocity();
  position = {p.x, 0, p.y};
  velocity = {v.x, 0, v.y};
}

// Without a holder the entry still goes into trailColls, only with no physics object.
// GetClosestPointInTrail and the spacing in RecordTrail need just its centre.
void Character::AddTrailCollider(Vec3 at, bool enabled) {
  TrailCollider t{at, trailRadius, enabled, {}, {}};
  if (trailCollidersHolder) {
    engine::GameObject& o = trailCollidersHolder->AddChild("TrailCollider");
    auto& c = detail::TriggerCircle(o, kTrailLayer, at, trailRadius);
    c.SetEnabled(enabled);
    t.object = o;
    t.collider = c;
  }
  trailColls.push_back(t);
}

void Character::ClearTrailColliders() {
  for (TrailCollider& t : trailColls) Drop(t.object);
  trailColls.clear();
}

// Starts a life at the current position. It makes a new area object each time, the counterpart of
// DestroyObjects, which drops the old one. The holder must exist before any trail is laid, and
// areaOwner before UpdateArea, which sends the ring to its trigger.
void Character::InitializeCharacter() {
  isDead = false;
  active = true;
  trailEmitting = false;
  MakeBody();
  body->SetActive(true);
  // The area object at the origin: its loop trigger follows the ring; the trail colliders go under it.
  engine::GameObject& a = engine::GameObject::Create(characterName + "Area");
  a.SetLayer(kAreaLayer);
  auto& owner = a.Add<CharacterArea>();
  owner.character = this;
  auto& loop = a.Add<engine::LoopCollider2D>();
  loop.SetIsTrigger(true);
  owner.coll = loop;
  area = a;
  areaOwner = owner;
  engine::GameObject& holder = a.AddChild(characterName + "TrailCollidersHolder");
  holder.SetLayer(kTrailLayer);
  trailCollidersHolder = holder;
  areaVertices = GetStartArea(position, startAreaPoints, startAreaRadius);
  UpdateArea();
  heading = 0;
  MoveTo(position);
  curDir = {0, 0, 0};
  lastAttackedCharacter = nullptr;
}

// The isDead guard makes a second call harmless. The score is handed to playerParam before the
// area is zeroed, and the body is only switched off, so that InitializeCharacter can use it again.
void Character::DestroyObjects() {
  if (isDead) return;
  ClearTrailColliders();
  Drop(area);
  trailCollidersHolder = {};
  areaOwner = {};
  if (body) body->SetActive(false);
  areaVertices.clear();
  newAreaVertices.clear();
  attackedCharacters.clear();
  if (playerParam) playerParam->SetCurrentScore(score);
  isDead = true;
  trailEmitting = false;
  FinishMySteps();
  // Loops over a copy, because removing a step may change the list being walked.
  for (StepController* s : std::vector<StepController*>(enemyStepList)) s->TargetDestroyed();
  mesh = {};
  meshArea = 0;
  ++areaVersion;
  active = false;
  game->UpdateMeshArea(PlayerID, 0, false);
}

// Must follow every change of areaVertices: trigger, mesh, size and score all derive from the
// ring. The score is the area cut to a whole number, so 12.9 gives 12. The raised version marks
// pictures built from the old ring as out of date.
void Character::UpdateArea() {
  if (areaOwner && areaOwner->coll) areaOwner->coll->SetPoints(OutlineWithin(areaVertices, 0.05f));
  mesh = GenerateMesh(areaVertices, characterName);
  meshArea = AreaOfMesh(mesh);
  ++areaVersion;
  areaStamp = game->NextId();
  SetCurrentScore(static_cast<int>(meshArea));
  game->UpdateMeshArea(PlayerID, meshArea, player);
}

// Measures to the collider centres, the two disabled newest included, not to each recorded trail
// point. With no trail it returns false and a zero point; on a tie the older centre wins.
bool Character::GetClosestPointInTrail(Vec3 fromPos, Vec3& closestPointInTrail) const {
  closestPointInTrail = {0, 0, 0};
  float best = 0;
  bool found = false;
  for (const TrailCollider& c : trailColls) {
    const float d = Dist2(c.centre, fromPos);
    if (!found || d < best) found = true, best = d, closestPointInTrail = c.centre;
  }
  return found;
}

void Character::PhysicsStep() {
  if (isDead || !rb) return;
  ReadBody();
  // Held inside the arena's radius (the frame step has already read where it stood).
  const Vec3 held = ClampToRadius(position, maxRadius);
  if (held != position) rb->Shift(Plane(held - position)), position = held;
  // A paused character is still held inside the radius, but gets no push and no turn.
  if (pause) return;
  // A velocity change of `speed` each step against the body's drag: it settles at
  // speed / (step x drag), about 6 units a second; unpushed it coasts to a stop.
  rb->AddImpulse(Plane(Forward()) * speed * rb->Mass());
  // A zero curDir means no wish to turn: the character runs on along its heading. Heading 0 faces
  // +z. The remainder picks the shorter way round: from 170 to -170 degrees the difference of -340
  // becomes +20. turnSpeed is the most degrees turned in one step.
  if (curDir != Vec3(0, 0, 0)) {
    const float target = std::atan2(curDir.x, curDir.z);
    float diff = std::remainder(target - heading, 2 * engine::kPi);
    const float maxTurn = turnSpeed * engine::kDeg2Rad;
    heading = std::remainder(heading + std::clamp(diff, -maxTurn, maxTurn), 2 * engine::kPi);
  }
}

// Inside its own area a character either has no trail, or has just come home and closes it.
// Outside, it records trail and, while on another's land, leaves footprints.
void Character::FrameStep(float dt) {
  if (pause || isDead) return;
  ReadBody();
  const Vec3 at = position;
  if (Inside(at)) {
    if (newAreaVertices.empty()) {
      // Looks half a unit ahead, so the ribbon is already on when the border is crossed.
      trailEmitting = !Inside(at + Forward() * 0.5f);
    } else {
      CloseTrail();
    }
    return;
  }
  RecordTrail(at);
  if (lastAttackedCharacter) {
    stepTimer += dt;
    if (stepTimer > stepTimeLength) {
      stepTimer = 0;
      // The second assignment relies on MakeStep having put the new step at the end of myStepList.
      // Once the other is dead or its land is left, footprints stop until a new target is set.
      if (!lastAttackedCharacter->isDead && lastAttackedCharacter->Inside(at))
        game->MakeStep(*this, *lastAttackedCharacter)->position = at, myStepList.back()->heading = heading;
      else
        lastAttackedCharacter = nullptr;
    }
  }
}

// Skips points too close to the last one, and exact repeats of any earlier point, which would make
// the ring touch itself. Colliders are spaced wider, by more than trailWidth.
void Character::RecordTrail(Vec3 at) {
  trailEmitting = true;
  if (!newAreaVertices.empty()) {
    if (glm::length(at - newAreaVertices.back()) < minPointDistance) return;
    if (std::find(newAreaVertices.begin(), newAreaVertices.end(), at) != newAreaVertices.end()) return;
  }
  newAreaVertices.push_back(at);
  if (trailColls.empty() || glm::length(trailColls.back().centre - at) > trailWidth) {
    AddTrailCollider(at, false);
    // The two newest stay off, so that a character does not hit what it has just laid.
    if (trailColls.size() >= 3) {
      // With three colliders this enables index 0, with four index 1, so each new one switches on
      // exactly one older one.
      TrailCollider& t = trailColls[trailColls.size() - 3];
      t.enabled = true;
      if (t.collider) t.collider->SetEnabled(true);
    }
  }
}

// Grows the own area first, then cuts each attacked living character with the trail points lying
// in its ring. The trail, footprints and attack list are cleared only afterwards, since the cuts
// and the log still read them.
void Character::CloseTrail() {
  const Ring trail = newAreaVertices;
  game->DeformCharacterArea(*this, trail, SpliceGoal::Grow);
  if (game->events && player) game->events->CloseZone(*this);
  for (Character* c : std::vector<Character*>(attackedCharacters)) {
    if (c->isDead) continue;
    // Only trail points within the ring's bounds need the full test.
    float minX = c->areaVertices[0].x, maxX = minX, minZ = c->areaVertices[0].z, maxZ = minZ;
    for (const Vec3& q : c->areaVertices) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minZ = std::min(minZ, q.z), maxZ = std::max(maxZ, q.z);
    }
    const RingIndex ring(c->areaVertices);
    Ring inside;
    for (const Vec3& p : trail)
      if (p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ && ring.Inside(p)) inside.push_back(p);
    const float before = c->meshArea;
    game->DeformCharacterArea(*c, inside, SpliceGoal::Shrink);
    if (c->meshArea < before) {
      const auto prints = std::count_if(myStepList.begin(), myStepList.end(),
                                        [c](const StepController* s) { return s->steppedOnHim == c; });
      engine::Log::Info("{} cut {}'s land from {:.1f} to {:.1f} ({} footprints)", characterName, c->characterName,
                        before, c->meshArea, prints);
    }
  }
  attackedCharacters.clear();
  newAreaVertices.clear();
  trailEmitting = false;
  ClearTrailColliders();
  FinishMySteps();
  std::vector<std::function<void()>> listeners;
  // The swap empties the member first, so a hunt begun from within a callback registers for the
  // next closing and does not disturb this loop.
  listeners.swap(stopHunting);
  for (auto& f : listeners) f();
  game->CheckCoinsInNewArea(*this);
  // An area this character still stands in counts as entered again, so that its next trail cuts it.
  for (auto& o : game->players)
    if (o.get() != this && !o->isDead && o->Inside(position)) {
      lastAttackedCharacter = o.get();
      attackedCharacters.push_back(o.get());
    }
}

void Character::FinishMySteps() {
  for (StepController* s : std::vector<StepController*>(myStepList)) s->TrailFinished();
}

void Character::DestroyTrail() {
  ClearTrailColliders();
  newAreaVertices.clear();
  trailEmitting = false;
}

// Puts a living character back on its land after a break: if outside, at the nearest corner of its
// ring. The open trail is dropped without gaining land. The look ahead comes after MoveTo, as it
// needs the final position.
void Character::ContinueGame() {
  if (isDead) return;
  trailEmitting = false;
  ReadBody();
  if (!Inside(position)) {
    const int i = GetClosestAreaVertice(areaVertices, position);
    if (i >= 0) position = areaVertices[static_cast<std::size_t>(i)];
  }
  MoveTo(position);
  trailEmitting = !Inside(position + Forward() * 0.5f);
  FinishMySteps();
  ClearTrailColliders();
  newAreaVertices.clear();
}

void Character::Death(Vec3) {}

// A bot's kill pays nothing, because AddCoin ignores everyone but a living user.
void Character::Kill() {
  if (player && game->events) game->events->PlayerKillsBot();
  AddCoin(coinForKill, true);
}

void Character::AddCoin(int count, bool withoutSound) {
  if (player && !isDead) game->CollectCoin(count, withoutSound);
}

// The new area forms round whatever position holds now, so a different starting place must be set
// before this call.
void Character::Reborn() {
  active = true;
  InitializeCharacter();
}

void StepController::TrailFinished() { game->RemoveStep(this); }
void StepController::TargetDestroyed() { game->RemoveStep(this); }

// ---- The user ----

void MainPlayerMovement::Steer(bool held, engine::Vec2 fromCentre) {
  // Letting go, or pointing at the exact centre, keeps the last direction. The zero test also
  // avoids normalizing a zero vector. An offset of (3, 4) gives curDir (0.6, 0, 0.8).
  if (!held || (fromCentre.x == 0 && fromCentre.y == 0)) return;
  const engine::Vec2 d = glm::normalize(fromCentre);
  curDir = {d.x, 0, d.y};
}

void MainPlayerMovement::InitializeCharacter() { Character::InitializeCharacter(); }

void MainPlayerMovement::ContinueGame() { Character::ContinueGame(); }

// Unlike a bot, the user does not destroy its objects here; the match takes over with the crash
// point.
void MainPlayerMovement::Death(Vec3 collidePosition) { game->UserDead(collidePosition); }

}  // namespace MiniGames_Territory::Arena
