// One arena game's flow: starts, continues, deaths and respawns, placements, coins, levels and the
// contacts that bodies report.
#include "minigames/territory/arena/arena_match.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_2d.h"
#include "engine/scene/log.h"
#include "minigames/territory/arena/arena_rules_detail.h"

namespace MiniGames_Territory::Arena {

using detail::Dist2;
using detail::Drop;
using detail::Plane;

// Climbs two levels from the collider: its object's parent is the trail holder, and the holder's
// parent is the area object that carries CharacterArea. A break anywhere in that chain gives null,
// which BodyContact takes as no contact.
Character* ArenaMatch::TrailOwner(const engine::Collider2D& trail) {
  const engine::GameObject* holder = trail.Object().Parent();
  const engine::GameObject* area = holder ? holder->Parent() : nullptr;
  const CharacterArea* a = area ? area->Get<CharacterArea>() : nullptr;
  return a ? a->character : nullptr;
}

// ---- The match ----

ArenaMatch::ArenaMatch() {
  // Bodies meet trails, coins and areas; hunt circles meet trails; nothing else meets.
  const int layers[] = {kTrailLayer, kCoinLayer, kBodyLayer, kAreaLayer, kHuntLayer};
  // Close every pair first, each layer with itself included, then open the few wanted ones. Run
  // the other way round, this loop would undo the exceptions.
  for (int a : layers)
    for (int b : layers) engine::Physics2D::IgnoreLayerCollision(a, b);
  for (int b : {kTrailLayer, kCoinLayer, kAreaLayer}) engine::Physics2D::IgnoreLayerCollision(kBodyLayer, b, false);
  engine::Physics2D::IgnoreLayerCollision(kHuntLayer, kTrailLayer, false);
  auto user = std::make_unique<MainPlayerMovement>();
  user->player = true;
  user->game = this;
  user->characterName = "Player";
  // The user must stay at index 0: User() casts players.front() to MainPlayerMovement without a
  // check, and the default PlayerID of 0 points at the first bar.
  players.push_back(std::move(user));
}

ArenaMatch::~ArenaMatch() { engine::Physics2D::ResetSettings(); }

// Call this before AddBot. It empties the bar list so that the user's bar gets index 0, and bars
// of bots added earlier would be lost with it.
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
  // The size before the push is the bot's index in players. It is also its bar's index, provided
  // the user's bar was made first.
  bot->PlayerID = static_cast<std::int8_t>(players.size());
  // Time between footprints, set so that they lie half a unit apart at a travel of `speed` units a
  // second: speed 2 gives 0.25 s.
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
  // The delayed call that would have cleared this was just dropped. Left set, it would keep
  // UpdateMeshArea from ever raising a level again.
  levelPending_ = false;
  if (events) events->UpdateUserScore(0), events->CollectCoin(0, true);
  PauseGame(true);
  // This path leaves the match paused with empty bars and places nobody. CloseTutorial sets the
  // flag and calls StartGame again, which then gets past this point.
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
  // Delayed calls count down during a pause as well, so this one can end the pause it waits in.
  delayed_.push_back({1, [this] { PauseGame(false); }, generation_});
}

// Spreads the characters evenly on a circle of radius 13. With five of them the centres lie about
// 15.3 apart, more than two rings of radius 7.3 can span, so no lands overlap; with six the
// centres would be 13 apart and they would.
void ArenaMatch::CrowdTheArena() {
  for (std::size_t i = 0; i < players.size(); ++i) {
    Character& c = *players[i];
    if (c.isDead) continue;
    const float a = 2 * engine::kPi * static_cast<float>(i) / static_cast<float>(players.size());
    const Vec3 centre{13 * std::sin(a), 0, 13 * std::cos(a)};
    Ring ring;  // a wavy ring, as a long run of closings leaves it
    for (int k = 0; k < 2000; ++k) {
      // Dividing by 2000 stops one step short of the full turn, so the last point does not repeat
      // the first.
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

// Unlike a start, play resumes at once. Clearing isGameOver lets trail crashes and coin drops
// count again.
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
  // The delay grows with the squared distance between user and crash: 10 units give 0.2, raised to
  // 0.25 s; 20 units give 0.8 s; from about 27.4 units on it stays at 1.5 s.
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

// Looks again once a frame while the popup is up: a call queued from inside a delayed call is
// first examined by the next Timers. It carries the generation, so a restart ends the waiting.
void ArenaMatch::ShowGameOverWhenFree() {
  if (exitPopupOpen) {
    delayed_.push_back({0, [this] { ShowGameOverWhenFree(); }, generation_});
    return;
  }
  if (events) events->ShowGameOver();
}

void ArenaMatch::BotDead(Character& bot) { respawns_.push_back({&bot, botRespawnTime}); }

// Tries up to ten random spots and takes the first that is clear of trails, other bodies and
// living lands. The old objects are gone even when it returns false.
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
    // The point is drawn from a square and then pulled into the circle. Braces evaluate left to
    // right, so x takes its random number before z and a seeded match repeats.
    const Vec3 p = ClampToRadius({Uniform(-half, half), 0, Uniform(-half, half)}, GetMaxRadius() - 2 * R);
    bool rejected = engine::Physics2D::OverlapCircle(Plane(p), 2 * R, engine::LayerBit(kTrailLayer)) != nullptr;
    for (std::size_t k = 0; k < players.size() && !rejected; ++k) {
      const Character& c = *players[k];
      // These are the same characters that got no index above, so the null entries in `lands` are
      // not reached.
      if (&c == &character || c.isDead) continue;
      // With both start radii at 3 the centres must be at least 9 apart.
      const float gap = 2 * R + c.startAreaRadius;
      if (Dist2(p, c.position) < gap * gap) rejected = true;
      for (const Vec3& q : GetStartArea(p, c.startAreaPoints, c.startAreaRadius))
        if (!rejected && lands[k]->Inside(q)) rejected = true;
    }
    if (rejected) continue;
    character.MoveTo(p);
    character.Reborn();
    // Must come last, because the coin test reads the character's ring as it stands now.
    CheckCoinsInNewArea(character);
    return true;
  }
  engine::Log::Info("No place for {}", character.characterName);
  return false;
}

void ArenaMatch::SpawnCoin() {
  // Whole-number offsets from the user, -10 to 9 with the default range.
  std::uniform_int_distribution<int> off(-coinSpawnRange, coinSpawnRange - 1);
  const int rx = off(rng), rz = off(rng);
  const Vec3 u = User().position;
  const Vec3 p = ClampToRadius({u.x + static_cast<float>(rx), u.y, u.z + static_cast<float>(rz)}, GetMaxRadius() - 1);
  // A spot in a living character's land gives no coin at all this time; the next try comes after
  // another coinSpawnRate seconds.
  for (auto& c : players)
    if (!c->isDead && c->Inside(p)) return;
  // `coins` and `coinObjects` grow and shrink together, so one index serves both.
  coins.push_back(p);
  engine::GameObject& o = engine::GameObject::Create("Coin");
  detail::TriggerCircle(o, kCoinLayer, p, coinRadius);
  coinObjects.emplace_back(o);
}

void ArenaMatch::RemoveCoin(std::size_t index, bool player) {
  // Copied before the erase, because the event still needs the place.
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
      // The next coin slides into slot i, so i must not advance here.
      RemoveCoin(i, character.player);
    } else {
      ++i;
    }
  }
}

void ArenaMatch::UpdateMeshArea(int id, float meshArea, bool player) {
  const float share = meshArea / ground.GetArea();
  // Later area updates during the banner would still be above 0.96; levelPending_ keeps them from
  // raising the level again.
  if (share > 0.96f && player && !levelPending_) {
    levelPending_ = true;
    engine::Log::Info("PlayerFillAllMap");
    PauseGame(true);
    ++currentLevel;
    ++levelChanges;
    if (events) events->LevelBanner(currentLevel, true);
    delayed_.push_back({2,
                        [this] {
                          // All old lands go before anyone is placed, or the user's nearly full
                          // map would leave no room for the others.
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

// With no points the ring keeps its shape and only UpdateArea and the checks below run.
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

// The match owns the step through steps_, while both characters hold plain pointers to it. The
// pointers stay good when steps_ grows, since only the unique_ptr moves.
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

// The order matters: the step's own fields are read to clear both lists, so it is freed last. Do
// not call this while looping over either list.
void ArenaMatch::RemoveStep(StepController* step) {
  std::erase(step->stepOwner->myStepList, step);
  std::erase(step->steppedOnHim->enemyStepList, step);
  std::erase_if(steps_, [&](const std::unique_ptr<StepController>& s) { return s.get() == step; });
}

void ArenaMatch::BodyContact(Character& c, engine::Collider2D& other) {
  if (c.isDead) return;
  // Refreshes the position, which serves as the crash point below.
  c.ReadBody();
  const int layer = other.Object().Layer();
  if (layer == kAreaLayer) {
    const CharacterArea* a = other.Object().Get<CharacterArea>();
    Character* owner = a ? a->character : nullptr;
    if (!owner || owner == &c || owner->isDead) return;
    c.lastAttackedCharacter = owner;
    if (std::find(c.attackedCharacters.begin(), c.attackedCharacters.end(), owner) == c.attackedCharacters.end())
      c.attackedCharacters.push_back(owner);
    // Area contacts are handled ahead of the pause check, so a land entered during a pause is
    // still recorded.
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
    // The trail's owner dies, not the one who ran into it. The owner may be `c` itself, as nothing
    // here exempts a character's own trail.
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
        // Leave at once: RemoveCoin has just erased from the vector this loop walks.
        return;
      }
  }
}

void ArenaMatch::Timers(float dt, bool held) {
  // Due calls are copied out and run after the scan, because they may add to delayed_ or, through
  // StartGame, clear it, which would break the iterator.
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
    // The wait goes on falling through a pause, so an overdue bot returns on the first frame of
    // play.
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
      // Reset rather than reduced, so a long frame drops one coin at most.
      timer = 0;
      SpawnCoin();
    }
  }
}

void ArenaMatch::FixedStep(bool held) {
  held_ = held;
  for (auto& c : players) {
    // Holding borrows each character's pause flag for the step, then restores it from isPause.
    if (held) c->pause = true;
    c->PhysicsStep();
    if (held) c->pause = isPause;
  }
}

void ArenaMatch::FrameStep(float dt, bool held) {
  held_ = held;
  // All bodies are read before any character acts, so each one sees the others where the same
  // physics step left them.
  for (auto& c : players) c->ReadBody();
  if (held)
    for (auto& c : players) c->pause = true;
  for (auto& c : players) c->FrameStep(dt);
  // Restored from isPause, not from a saved copy, so a pause begun during these steps stays in
  // force.
  if (held)
    for (auto& c : players) c->pause = isPause;
  // Delayed calls run even while held; only respawns and coin drops wait.
  Timers(dt, held);
}

}  // namespace MiniGames_Territory::Arena
