#include "minigames/territory/arena/arena_match.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/log.h"

namespace MiniGames_Territory::Arena {

namespace {
float Dist2(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d);
}
}  // namespace

// ---- Character ----

void Character::SetCurrentScore(int value) {
  if (value > 0 && player && game) game->UpdateUserScore(value);
  score = value;
}

void Character::InitializeCharacter() {
  isDead = false;
  active = true;
  trailEmitting = false;
  areaVertices = GetStartArea(position, startAreaPoints, startAreaRadius);
  UpdateArea();
  heading = 0;
  velocity = {0, 0, 0};
  curDir = {0, 0, 0};
  lastAttackedCharacter = nullptr;
}

void Character::DestroyObjects() {
  if (isDead) return;
  trailColls.clear();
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

void Character::PhysicsStep(float dt) {
  if (isDead) return;
  if (!pause) {
    velocity += Forward() * speed;
    if (curDir != Vec3(0, 0, 0)) {
      const float target = std::atan2(curDir.x, curDir.z);
      float diff = std::remainder(target - heading, 2 * engine::kPi);
      const float maxTurn = turnSpeed * engine::kDeg2Rad;
      heading = std::remainder(heading + std::clamp(diff, -maxTurn, maxTurn), 2 * engine::kPi);
    }
  }
  // The body's drag, as the physics applies it, then the move: pushed every step it settles at
  // speed / (dt x drag), about 6 units a second; unpushed it coasts to a stop.
  velocity *= 1.0f / (1.0f + dt * drag);
  position += velocity * dt;
}

void Character::FrameStep(float dt) {
  if (pause || isDead) return;
  const Vec3 at = position;
  position = ClampToRadius(position, maxRadius);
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
    trailColls.push_back({at, trailRadius, false, game->NextId()});
    // The two newest stay off, so that a character does not hit what it has just laid.
    if (trailColls.size() >= 3) trailColls[trailColls.size() - 3].enabled = true;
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
    Ring inside;
    for (const Vec3& p : trail)
      if (p.x >= minX && p.x <= maxX && p.z >= minZ && p.z <= maxZ && c->Inside(p)) inside.push_back(p);
    game->DeformCharacterArea(*c, inside, SpliceGoal::Shrink);
  }
  attackedCharacters.clear();
  newAreaVertices.clear();
  trailEmitting = false;
  trailColls.clear();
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
  trailColls.clear();
  newAreaVertices.clear();
  trailEmitting = false;
}

void Character::ContinueGame() {
  if (isDead) return;
  trailEmitting = false;
  if (!Inside(position)) {
    const int i = GetClosestAreaVertice(areaVertices, position);
    if (i >= 0) position = areaVertices[static_cast<std::size_t>(i)];
  }
  velocity = {0, 0, 0};
  trailEmitting = !Inside(position + Forward() * 0.5f);
  FinishMySteps();
  trailColls.clear();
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
  const Vec3 origin = position + dir;
  // A circle of trailRadius swept from there along dir, without end: which trail collider comes first.
  float bestT = 0;
  const Character* first = nullptr;
  for (const auto& c : game->players) {
    if (c->isDead) continue;
    for (const TrailCollider& col : c->trailColls) {
      if (!col.enabled) continue;
      const float r = trailRadius + col.radius;
      const Vec3 m = origin - col.centre;
      const float b = glm::dot(m, dir), cc = glm::dot(m, m) - r * r;
      float t;
      if (cc <= 0) {
        t = 0;
      } else {
        if (b > 0) continue;
        const float disc = b * b - cc;
        if (disc < 0) continue;
        t = -b - std::sqrt(disc);
      }
      if (!first || t < bestT) first = c.get(), bestT = t;
    }
  }
  return first == this;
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
}

void EnemyMovement::StopHunting() {
  isHunting = false;
  huntingTimer = 0;
  targetPos = position + Forward() * 0.5f;
  targetTimer_ = 0;
}

void EnemyMovement::CheckHuntCircle() {
  if (isDead) return;
  std::vector<int> now;
  bool entered = false;
  for (const TrailCollider& col : game->User().trailColls) {
    if (!col.enabled) continue;
    const float r = huntRadius + col.radius;
    if (Dist2(col.centre, position) >= r * r) continue;
    now.push_back(col.id);
    if (std::find(huntSeen.begin(), huntSeen.end(), col.id) == huntSeen.end()) entered = true;
  }
  huntSeen.swap(now);
  if (entered && !isHunting) Hunt();
}

void EnemyMovement::FrameStep(float dt) {
  if (isDead) return;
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
  auto user = std::make_unique<MainPlayerMovement>();
  user->player = true;
  user->game = this;
  user->characterName = "Player";
  players.push_back(std::move(user));
}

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
  PauseGame(true);
  delayed_.push_back({1, [this] { PauseGame(false); }, generation_});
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
  for (int attempt = 0; attempt < 10; ++attempt) {
    const Vec3 p = ClampToRadius({Uniform(-half, half), 0, Uniform(-half, half)}, GetMaxRadius() - 2 * R);
    bool rejected = false;
    for (auto& c : players) {
      if (c->isDead) continue;
      for (const TrailCollider& col : c->trailColls)
        if (Dist2(col.centre, p) < (2 * R + col.radius) * (2 * R + col.radius)) rejected = true;
    }
    for (auto& c : players) {
      if (rejected) break;
      if (c.get() == &character || c->isDead) continue;
      const float gap = 2 * R + c->startAreaRadius;
      if (Dist2(p, c->position) < gap * gap) rejected = true;
      for (const Vec3& q : GetStartArea(p, c->startAreaPoints, c->startAreaRadius))
        if (!rejected && c->Inside(q)) rejected = true;
    }
    if (rejected) continue;
    character.position = p;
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
}

void ArenaMatch::RemoveCoin(std::size_t index, bool player) {
  const Vec3 at = coins[index];
  coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(index));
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

void ArenaMatch::Contacts(Character& c) {
  if (c.isDead) return;
  if (c.touching.size() != players.size()) c.touching.assign(players.size(), 0);
  for (auto& o : players) {
    const auto k = static_cast<std::size_t>(o->PlayerID);
    if (o.get() == &c || o->isDead) {
      c.touching[k] = 0;
      continue;
    }
    const bool in = o->Inside(c.position);
    if (in && !c.touching[k]) {
      c.lastAttackedCharacter = o.get();
      if (std::find(c.attackedCharacters.begin(), c.attackedCharacters.end(), o.get()) == c.attackedCharacters.end())
        c.attackedCharacters.push_back(o.get());
    }
    c.touching[k] = in ? 1 : 0;
  }
  // A trail contact counts only while the trail's owner lives and the game is not over: one crash
  // across several colliders is one death and one kill.
  for (auto& o : players) {
    for (std::size_t i = 0; i < o->trailColls.size(); ++i) {
      if (o->isDead || isGameOver || c.isDead) break;
      const TrailCollider& col = o->trailColls[i];
      if (!col.enabled) continue;
      const float r = c.bodyRadius + col.radius;
      if (Dist2(col.centre, c.position) >= r * r) continue;
      engine::Log::Info("Death: {} ran into {}'s trail", c.characterName, o->characterName);
      o->Death(c.position);
      c.Kill();
      break;
    }
  }
  if (c.isDead) return;
  for (std::size_t i = 0; i < coins.size();) {
    const float r = c.bodyRadius + coinRadius;
    if (Dist2(coins[i], c.position) < r * r) {
      engine::Log::Info("Get coin");
      c.AddCoin(5, false);
      RemoveCoin(i, c.player);
    } else {
      ++i;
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

void ArenaMatch::Step(float dt, bool held) {
  if (held)
    for (auto& c : players) c->pause = true;
  for (auto& c : players) c->PhysicsStep(dt);
  if (!isPause && !held)
    for (auto& c : players) Contacts(*c);
  for (auto& c : players)
    if (!c->player) static_cast<EnemyMovement&>(*c).CheckHuntCircle();
  for (auto& c : players) c->FrameStep(dt);
  if (held)
    for (auto& c : players) c->pause = isPause;
  Timers(dt, held);
}

}  // namespace MiniGames_Territory::Arena
