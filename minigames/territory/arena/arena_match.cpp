#include "minigames/territory/arena/arena_match.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/physics/physics_2d.h"
#include "engine/scene/log.h"

namespace MiniGames_Territory::Arena {

namespace {
float Dist2(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}
engine::Vec2 Plane(Vec3 p) { return {p.x, p.z}; }

// Hides an object at once (out of contacts and queries) and lets it go at the frame's end.
void Drop(engine::Handle<engine::GameObject>& o) {
  if (o) {
    o->SetActive(false);
    o->Destroy();
  }
  o = {};
}
}  // namespace

// ---- Contacts ----

void CharacterBody::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!character || !character->game) return;
  // A bot's hunt circle rides on its body: what only the circle meets is not the body's.
  if (collider && other.Object().Layer() == kTrailLayer && !collider->IsTouching(other)) return;
  character->game->BodyContact(*character, other);
}

void CharacterBody::OnTriggerStay2D(engine::Collider2D& other) {
  const int layer = other.Object().Layer();
  if (!character || !character->game || (layer != kTrailLayer && layer != kCoinLayer)) return;
  if (collider && layer == kTrailLayer && !collider->IsTouching(other)) return;
  character->game->BodyContact(*character, other);
}

void HuntCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!character || character->isDead || other.Object().Layer() != kTrailLayer) return;
  Character* owner = ArenaMatch::TrailOwner(other);
  if (owner && owner->player && !character->isHunting) character->Hunt();
}

Character* ArenaMatch::TrailOwner(const engine::Collider2D& trail) {
  const engine::GameObject* holder = trail.Object().Parent();
  const engine::GameObject* area = holder ? holder->Parent() : nullptr;
  const CharacterArea* a = area ? area->Get<CharacterArea>() : nullptr;
  return a ? a->character : nullptr;
}

// ---- Character ----

void Character::SetCurrentScore(int value) {
  if (value > 0 && player && game) game->UpdateUserScore(value);
  score = value;
}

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
    contacts.collider = circle;
  }
  o.SetActive(!isDead);
}

void Character::MoveTo(Vec3 p) {
  MakeBody();
  position = p;
  velocity = {0, 0, 0};
  body->SetPosition(engine::Vec2(p.x, p.z));
  if (rb) rb->SetPosition({p.x, p.z}), rb->SetVelocity({0, 0});
}

void Character::ReadBody() {
  if (!rb || !body->ActiveInHierarchy()) return;
  const engine::Vec2 p = rb->Position(), v = rb->Velocity();
  position = {p.x, 0, p.y};
  velocity = {v.x, 0, v.y};
}

void Character::AddTrailCollider(Vec3 at, bool enabled) {
  TrailCollider t{at, trailRadius, enabled, {}, {}};
  if (trailCollidersHolder) {
    engine::GameObject& o = trailCollidersHolder->AddChild("TrailCollider");
    o.SetLayer(kTrailLayer);
    o.SetPosition(Vec3(at.x, at.z, 0));
    auto& c = o.Add<engine::CircleCollider2D>();
    c.SetRadius(trailRadius);
    c.SetIsTrigger(true);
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
  for (StepController* s : std::vector<StepController*>(enemyStepList)) s->TargetDestroyed();
  mesh = {};
  meshArea = 0;
  ++areaVersion;
  active = false;
  game->UpdateMeshArea(PlayerID, 0, false);
}

void Character::UpdateArea() {
  if (areaOwner && areaOwner->coll) areaOwner->coll->SetPoints(OutlineWithin(areaVertices, 0.05f));
  mesh = GenerateMesh(areaVertices, characterName);
  meshArea = AreaOfMesh(mesh);
  ++areaVersion;
  areaStamp = game->NextId();
  SetCurrentScore(static_cast<int>(meshArea));
  game->UpdateMeshArea(PlayerID, meshArea, player);
}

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
  if (pause) return;
  // A velocity change of `speed` each step against the body's drag: it settles at
  // speed / (step x drag), about 6 units a second; unpushed it coasts to a stop.
  rb->AddImpulse(Plane(Forward()) * speed * rb->Mass());
  if (curDir != Vec3(0, 0, 0)) {
    const float target = std::atan2(curDir.x, curDir.z);
    float diff = std::remainder(target - heading, 2 * engine::kPi);
    const float maxTurn = turnSpeed * engine::kDeg2Rad;
    heading = std::remainder(heading + std::clamp(diff, -maxTurn, maxTurn), 2 * engine::kPi);
  }
}

void Character::FrameStep(float dt) {
  if (pause || isDead) return;
  ReadBody();
  const Vec3 at = position;
  if (Inside(at)) {
    if (newAreaVertices.empty()) {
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
      if (!lastAttackedCharacter->isDead && lastAttackedCharacter->Inside(at))
        game->MakeStep(*this, *lastAttackedCharacter)->position = at, myStepList.back()->heading = heading;
      else
        lastAttackedCharacter = nullptr;
    }
  }
}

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
      TrailCollider& t = trailColls[trailColls.size() - 3];
      t.enabled = true;
      if (t.collider) t.collider->SetEnabled(true);
    }
  }
}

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

void Character::Kill() {
  if (player && game->events) game->events->PlayerKillsBot();
  AddCoin(coinForKill, true);
}

void Character::AddCoin(int count, bool withoutSound) {
  if (player && !isDead) game->CollectCoin(count, withoutSound);
}

void Character::Reborn() {
  active = true;
  InitializeCharacter();
}

void StepController::TrailFinished() { game->RemoveStep(this); }
void StepController::TargetDestroyed() { game->RemoveStep(this); }

// ---- The user ----

void MainPlayerMovement::Steer(bool held, engine::Vec2 fromCentre) {
  if (!held || (fromCentre.x == 0 && fromCentre.y == 0)) return;
  const engine::Vec2 d = glm::normalize(fromCentre);
  curDir = {d.x, 0, d.y};
}

void MainPlayerMovement::InitializeCharacter() { Character::InitializeCharacter(); }

void MainPlayerMovement::ContinueGame() { Character::ContinueGame(); }

void MainPlayerMovement::Death(Vec3 collidePosition) { game->UserDead(collidePosition); }

// ---- Bots ----

void EnemyMovement::InitializeCharacter() {
  Character::InitializeCharacter();
  curPosition = 0;
  targetPos = position;
  isHunting = false;
  targetTimer_ = 0;
}

Vec3 EnemyMovement::GetRandomVector() {
  const float step = 270.0f / static_cast<float>(positionsTillReturning);
  const float a = game->Uniform(step * static_cast<float>(curPosition), step * static_cast<float>(curPosition + 1)) *
                  engine::kDeg2Rad;
  return {std::cos(a), 0, std::sin(a)};
}

bool EnemyMovement::TargetUnreacable(Vec3 targetPosition) const {
  Vec3 dir = targetPosition - position;
  if (glm::length(dir) == 0) return false;
  dir = glm::normalize(dir);
  // A circle of trailRadius swept from a unit ahead toward the target, without end, seeing trails only.
  const engine::RaycastHit2D hit = engine::Physics2D::CircleCast(
      Plane(position + dir), trailRadius, Plane(dir), engine::Physics2D::kInfinity, engine::LayerBit(kTrailLayer));
  return hit && ArenaMatch::TrailOwner(*hit.collider) == this;
}

bool EnemyMovement::GoHunting(float dt) {
  if (isHunting) return false;
  huntingTimer += dt;
  if (huntingTimer < huntingCheckTime) return false;
  huntingTimer = 0;
  return game->Uniform(0, 1) <= huntingChance;
}

void EnemyMovement::Hunt() {
  MainPlayerMovement& user = game->User();
  Vec3 p;
  if (!user.GetClosestPointInTrail(position, p)) return;
  if (TargetUnreacable(p)) return;
  user.stopHunting.push_back([this] { StopHunting(); });
  isHunting = true;
  targetPos = p;
  targetTimer_ = 0;
  targetDistance_ = glm::length(targetPos - position);
}

void EnemyMovement::StopHunting() {
  isHunting = false;
  huntingTimer = 0;
  targetPos = position + Forward() * 0.5f;
  targetTimer_ = 0;
}

void EnemyMovement::FrameStep(float dt) {
  if (isDead) return;
  ReadBody();
  if (GoHunting(dt)) Hunt();
  targetTimer_ += dt;
  // With its least turning circle about a unit across, a bot can orbit a point just beside it for
  // ever; after a fair while it counts the point as reached.
  const bool stuck = targetTimer_ > 4 + targetDistance_ / 3;
  if (Dist2(position, targetPos) < 0.25f || stuck) {
    isHunting = false;
    const float limit = maxRadius - 1;
    if (curPosition < positionsTillReturning) {
      const Vec3 dir = GetRandomVector();
      Vec3 t = position + dir * game->Uniform(minTargetLength, maxTargetLength);
      if (glm::length(t) > maxRadius) t = ClampToRadius(t, limit);
      if (TargetUnreacable(t)) {
        targetPos = ClampToRadius(targetPos + Forward() * 0.5f, limit);
      } else {
        targetPos = t;
        ++curPosition;
      }
    } else {
      const int i = GetClosestAreaVertice(areaVertices, position);
      const Vec3 v = i >= 0 ? areaVertices[static_cast<std::size_t>(i)] : position;
      if (TargetUnreacable(v)) {
        --curPosition;
        targetPos = ClampToRadius(targetPos + GetRandomVector(), limit);
      } else {
        curPosition = 0;
        targetPos = v;
      }
    }
    targetTimer_ = 0;
    targetDistance_ = glm::length(targetPos - position);
  }
  const Vec3 d = targetPos - position;
  if (glm::dot(d, d) > 0) curDir = glm::normalize(d);
  Character::FrameStep(dt);
}

void EnemyMovement::Death(Vec3) {
  game->BotDead(*this);
  if (game->events) game->events->CharacterDied(*this);
  DestroyObjects();
}

// ---- Share bars ----

void ScorePanelController::InitiateScoreSlider(engine::Color color, const std::string& name,
                                               const std::string& playerSprite) {
  Bar bar;
  bar.playerName = name;
  bar.color = color;
  bar.sprite = playerSprite;
  bar.place = static_cast<int>(slidersList.size());
  bar.text = SetText(bar.place, 0, name);
  slidersList.push_back(bar);
}

int ScorePanelController::GetPlaceIndex(int id) const {
  const Bar& bar = slidersList[static_cast<std::size_t>(id)];
  if (bar.value == 0) return static_cast<int>(slidersList.size()) - 1;
  int a = bar.place;
  for (const Bar& b : slidersList)
    if (b.value < bar.value && b.place < a) a = b.place;
  return a;
}

std::vector<int> ScorePanelController::Order() const {
  std::vector<int> order(slidersList.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return slidersList[a].place < slidersList[b].place; });
  return order;
}

void ScorePanelController::UpdateSlider(int id, float value) {
  if (id < 0 || id >= static_cast<int>(slidersList.size())) return;
  Bar& bar = slidersList[static_cast<std::size_t>(id)];
  bar.value = value;
  bar.shown = value != 0;
  // Every bar by share, largest first; equal shares keep their order, empty bars go last.
  std::vector<int> order = Order();
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const Bar &ba = slidersList[static_cast<std::size_t>(a)], &bb = slidersList[static_cast<std::size_t>(b)];
    if ((ba.value == 0) != (bb.value == 0)) return bb.value == 0;
    if (ba.value != bb.value) return ba.value > bb.value;
    return ba.place < bb.place;
  });
  for (std::size_t k = 0; k < order.size(); ++k) slidersList[order[k]].place = static_cast<int>(k);
  SetTexts();
}

void ScorePanelController::SetTexts() {
  for (Bar& b : slidersList) b.text = SetText(b.place, b.value, b.playerName);
}

std::string ScorePanelController::SetText(int place, float value, const std::string& playerName) {
  return fmt::format("{} - {:.2f}% {}", place + 1, value * 100, playerName);
}

// ---- The match ----

ArenaMatch::ArenaMatch() {
  // Bodies meet trails, coins and areas; hunt circles meet trails; nothing else meets.
  const int layers[] = {kTrailLayer, kCoinLayer, kBodyLayer, kAreaLayer, kHuntLayer};
  for (int a : layers)
    for (int b : layers) engine::Physics2D::IgnoreLayerCollision(a, b);
  for (int b : {kTrailLayer, kCoinLayer, kAreaLayer}) engine::Physics2D::IgnoreLayerCollision(kBodyLayer, b, false);
  engine::Physics2D::IgnoreLayerCollision(kHuntLayer, kTrailLayer, false);
  auto user = std::make_unique<MainPlayerMovement>();
  user->player = true;
  user->game = this;
  user->characterName = "Player";
  players.push_back(std::move(user));
}

ArenaMatch::~ArenaMatch() { engine::Physics2D::ResetSettings(); }

void ArenaMatch::SetUserLook(PlayerParamSO* look, const std::string& name) {
  User().playerParam = look;
  scorePanelController.slidersList.clear();
  scorePanelController.InitiateScoreSlider(look ? look->color : engine::Color::White(), name, look ? look->skin : "");
}

EnemyMovement& ArenaMatch::AddBot(PlayerParamSO* look, const std::string& name) {
  auto bot = std::make_unique<EnemyMovement>();
  bot->game = this;
  bot->playerParam = look;
  bot->characterName = name;
  bot->PlayerID = static_cast<std::int8_t>(players.size());
  bot->stepTimeLength = 0.5f / bot->speed;
  EnemyMovement& ref = *bot;
  players.push_back(std::move(bot));
  scorePanelController.InitiateScoreSlider(look ? look->color : engine::Color::White(), name, look ? look->skin : "");
  return ref;
}

void ArenaMatch::PauseGame(bool active) {
  isPause = active;
  for (auto& c : players) c->PauseGame(active);
}

void ArenaMatch::StartGame() {
  currentScore = 0;
  currentLevel = 1;
  userCoinsCount = 0;
  startMaxScore = maxScore;
  ++generation_;  // the delayed calls of an earlier game are void
  delayed_.clear();
  levelPending_ = false;
  if (events) events->UpdateUserScore(0), events->CollectCoin(0, true);
  PauseGame(true);
  if (!tutorialComplete) {
    for (auto& c : players) UpdateMeshArea(c->PlayerID, 0, false);
    if (events) events->ShowTutorial();
    return;
  }
  isGameOver = false;
  // Every character goes before any is placed, so that nobody is placed around last game's land.
  for (auto& c : players) c->active = true, c->DestroyObjects();
  for (auto& c : players) {
    c->active = true;
    c->SetCurrentScore(0);
    RespawnPlayer(*c);
  }
  if (crowdedStart) CrowdTheArena();
  PauseGame(true);
  delayed_.push_back({1, [this] { PauseGame(false); }, generation_});
}

void ArenaMatch::CrowdTheArena() {
  for (std::size_t i = 0; i < players.size(); ++i) {
    Character& c = *players[i];
    if (c.isDead) continue;
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(players.size());
    const Vec3 centre{13 * std::sin(a), 0, 13 * std::cos(a)};
    Ring ring;  // a wavy ring, as a long run of closings leaves it
    for (int k = 0; k < 2000; ++k) {
      const float t = static_cast<float>(k) / 2000 * 2 * engine::kPi;
      const float r = 7 + 0.3f * std::sin(t * 40);
      ring.emplace_back(centre.x + r * std::sin(t), 0, centre.z + r * std::cos(t));
    }
    c.MoveTo(centre);
    c.areaVertices = std::move(ring);
    c.UpdateArea();
  }
}

void ArenaMatch::CloseTutorial() {
  tutorialComplete = true;
  StartGame();
}

void ArenaMatch::ContinueGame() {
  for (auto& c : players) c->ContinueGame();
  isGameOver = false;
  PauseGame(false);
}

void ArenaMatch::UpdateUserScore(int userScore) {
  currentScore = userScore;
  if (userScore > maxScore) maxScore = static_cast<float>(userScore);
  if (events) events->UpdateUserScore(userScore);
}

void ArenaMatch::CollectCoin(int count, bool withoutSound) {
  userCoinsCount += count;
  if (events) events->CollectCoin(count, withoutSound);
}

void ArenaMatch::UserDead(Vec3 crash) {
  PauseGame(true);
  isGameOver = true;
  const float d2 = Dist2(User().position, crash);
  const float delay = std::clamp(d2 / 500.0f, 0.25f, 1.5f);
  if (events) events->UserDead(crash, delay);
  // The game-over screen waits while the exit popup is up.
  std::function<void()> show;
  show = [this] {
    if (exitPopupOpen) {
      delayed_.push_back({0, [this] { ShowGameOverWhenFree(); }, generation_});
      return;
    }
    if (events) events->ShowGameOver();
  };
  delayed_.push_back({delay, show, generation_});
}

void ArenaMatch::ShowGameOverWhenFree() {
  if (exitPopupOpen) {
    delayed_.push_back({0, [this] { ShowGameOverWhenFree(); }, generation_});
    return;
  }
  if (events) events->ShowGameOver();
}

void ArenaMatch::BotDead(Character& bot) { respawns_.push_back({&bot, botRespawnTime}); }

bool ArenaMatch::RespawnPlayer(Character& character) {
  character.DestroyObjects();
  const float R = character.startAreaRadius;
  const float half = ground.mapSize * 0.5f - 2 * R;
  // Every attempt tests a start ring's points against each living land: index those once.
  std::vector<std::unique_ptr<RingIndex>> lands(players.size());
  for (std::size_t k = 0; k < players.size(); ++k)
    if (players[k].get() != &character && !players[k]->isDead)
      lands[k] = std::make_unique<RingIndex>(players[k]->areaVertices);
  for (int attempt = 0; attempt < 10; ++attempt) {
    const Vec3 p = ClampToRadius({Uniform(-half, half), 0, Uniform(-half, half)}, GetMaxRadius() - 2 * R);
    bool rejected = engine::Physics2D::OverlapCircle(Plane(p), 2 * R, engine::LayerBit(kTrailLayer)) != nullptr;
    for (std::size_t k = 0; k < players.size() && !rejected; ++k) {
      const Character& c = *players[k];
      if (&c == &character || c.isDead) continue;
      const float gap = 2 * R + c.startAreaRadius;
      if (Dist2(p, c.position) < gap * gap) rejected = true;
      for (const Vec3& q : GetStartArea(p, c.startAreaPoints, c.startAreaRadius))
        if (!rejected && lands[k]->Inside(q)) rejected = true;
    }
    if (rejected) continue;
    character.MoveTo(p);
    character.Reborn();
    CheckCoinsInNewArea(character);
    return true;
  }
  engine::Log::Info("No place for {}", character.characterName);
  return false;
}

void ArenaMatch::SpawnCoin() {
  std::uniform_int_distribution<int> off(-coinSpawnRange, coinSpawnRange - 1);
  const int rx = off(rng), rz = off(rng);
  const Vec3 u = User().position;
  const Vec3 p = ClampToRadius({u.x + static_cast<float>(rx), u.y, u.z + static_cast<float>(rz)}, GetMaxRadius() - 1);
  for (auto& c : players)
    if (!c->isDead && c->Inside(p)) return;
  coins.push_back(p);
  engine::GameObject& o = engine::GameObject::Create("Coin");
  o.SetLayer(kCoinLayer);
  o.SetPosition(Vec3(p.x, p.z, 0));
  auto& trigger = o.Add<engine::CircleCollider2D>();
  trigger.SetRadius(coinRadius);
  trigger.SetIsTrigger(true);
  coinObjects.push_back(o);
}

void ArenaMatch::RemoveCoin(std::size_t index, bool player) {
  const Vec3 at = coins[index];
  coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(index));
  if (index < coinObjects.size()) {
    Drop(coinObjects[index]);
    coinObjects.erase(coinObjects.begin() + static_cast<std::ptrdiff_t>(index));
  }
  if (events) events->CoinTaken(at, player);
}

void ArenaMatch::CheckCoinsInNewArea(Character& character) {
  for (std::size_t i = 0; i < coins.size();) {
    if (character.Inside(coins[i])) {
      character.AddCoin(5, false);
      RemoveCoin(i, character.player);
    } else {
      ++i;
    }
  }
}

void ArenaMatch::UpdateMeshArea(int id, float meshArea, bool player) {
  const float share = meshArea / ground.GetArea();
  if (share > 0.96f && player && !levelPending_) {
    levelPending_ = true;
    engine::Log::Info("PlayerFillAllMap");
    PauseGame(true);
    ++currentLevel;
    ++levelChanges;
    if (events) events->LevelBanner(currentLevel, true);
    delayed_.push_back({2,
                        [this] {
                          for (auto& c : players) c->DestroyObjects();
                          for (auto& c : players) RespawnPlayer(*c);
                          if (events) events->LevelBanner(currentLevel, false);
                          levelPending_ = false;
                          delayed_.push_back({1, [this] { PauseGame(false); }, generation_});
                        },
                        generation_});
  }
  scorePanelController.UpdateSlider(id, share);
}

void ArenaMatch::DeformCharacterArea(Character& character, const Ring& points, SpliceGoal goal) {
  if (!points.empty()) character.areaVertices = SpliceRing(character.areaVertices, points, GetMaxRadius(), goal);
  character.UpdateArea();
  // An area that grew over a body has been entered by it, though its line never crossed the body.
  for (auto& o : players) {
    if (o.get() == &character || o->isDead || character.isDead || !character.Inside(o->position)) continue;
    auto& list = o->attackedCharacters;
    if (std::find(list.begin(), list.end(), &character) == list.end()) list.push_back(&character);
    o->lastAttackedCharacter = &character;
  }
  if (events) events->AreaChanged(character);
}

StepController* ArenaMatch::MakeStep(Character& owner, Character& target) {
  auto step = std::make_unique<StepController>();
  step->game = this;
  step->stepOwner = &owner;
  step->steppedOnHim = &target;
  step->id = NextId();
  owner.myStepList.push_back(step.get());
  target.enemyStepList.push_back(step.get());
  steps_.push_back(std::move(step));
  return steps_.back().get();
}

void ArenaMatch::RemoveStep(StepController* step) {
  std::erase(step->stepOwner->myStepList, step);
  std::erase(step->steppedOnHim->enemyStepList, step);
  std::erase_if(steps_, [&](const std::unique_ptr<StepController>& s) { return s.get() == step; });
}

void ArenaMatch::BodyContact(Character& c, engine::Collider2D& other) {
  if (c.isDead) return;
  c.ReadBody();
  const int layer = other.Object().Layer();
  if (layer == kAreaLayer) {
    const CharacterArea* a = other.Object().Get<CharacterArea>();
    Character* owner = a ? a->character : nullptr;
    if (!owner || owner == &c || owner->isDead) return;
    c.lastAttackedCharacter = owner;
    if (std::find(c.attackedCharacters.begin(), c.attackedCharacters.end(), owner) == c.attackedCharacters.end())
      c.attackedCharacters.push_back(owner);
    return;
  }
  // Trails and coins count only in play; one that is still touched when play resumes counts then.
  if (isPause || held_) return;
  if (layer == kTrailLayer) {
    // A trail contact counts only while the trail's owner lives and the game is not over: one crash
    // across several colliders is one death and one kill.
    Character* owner = TrailOwner(other);
    if (!owner || owner->isDead || isGameOver) return;
    engine::Log::Info("Death: {} ran into {}'s trail", c.characterName, owner->characterName);
    owner->Death(c.position);
    c.Kill();
    return;
  }
  if (layer == kCoinLayer) {
    for (std::size_t i = 0; i < coinObjects.size(); ++i)
      if (coinObjects[i].Get() == &other.Object()) {
        engine::Log::Info("Get coin");
        c.AddCoin(5, false);
        RemoveCoin(i, c.player);
        return;
      }
  }
}

void ArenaMatch::Timers(float dt, bool held) {
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    it->wait -= dt;
    if (it->wait <= 0) {
      if (it->generation == generation_) due.push_back(*it);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  for (Delayed& d : due) d.run();
  for (auto it = respawns_.begin(); it != respawns_.end();) {
    it->wait -= dt;
    if (it->wait <= 0 && !isPause && !held) {
      // A respawn that outlived a restart or a level change leaves a living bot alone.
      if (it->bot->isDead) RespawnPlayer(*it->bot);
      it = respawns_.erase(it);
    } else {
      ++it;
    }
  }
  if (!isPause && !held && !isGameOver) {
    timer += dt;
    if (timer >= coinSpawnRate) {
      timer = 0;
      SpawnCoin();
    }
  }
}

void ArenaMatch::FixedStep(bool held) {
  held_ = held;
  for (auto& c : players) {
    if (held) c->pause = true;
    c->PhysicsStep();
    if (held) c->pause = isPause;
  }
}

void ArenaMatch::FrameStep(float dt, bool held) {
  held_ = held;
  for (auto& c : players) c->ReadBody();
  if (held)
    for (auto& c : players) c->pause = true;
  for (auto& c : players) c->FrameStep(dt);
  if (held)
    for (auto& c : players) c->pause = isPause;
  Timers(dt, held);
}

}  // namespace MiniGames_Territory::Arena
