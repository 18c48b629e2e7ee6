#pragma once
// One arena game's rules: the characters on the round island, their movement, trails, closings and
// cuts, contacts with trails, areas and coins, the bots' steering and hunting, placements, respawns,
// coin drops, levels, continues and the share bars' order. The floor (x, z) is the 2D physics plane
// (x, y): every character is a dynamic body with a trigger circle, its trail a row of static trigger
// circles, its area one loop trigger along its ring, a coin a trigger circle; contacts come from the
// physics after each step. The scene's game manager owns one and answers its events; tests and seeded
// matches run it in a bare scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/object.h"
#include "minigames/territory/arena/arena_geometry.h"
#include "minigames/territory/player_param_so.h"

namespace MiniGames_Territory::Arena {

class ArenaMatch;
class Character;
class EnemyMovement;

// The layers of the arena's colliders: which meet is set by the match (bodies meet trails, coins and
// areas; hunt circles meet trails; nothing else meets).
inline constexpr int kTrailLayer = 8, kCoinLayer = 9, kBodyLayer = 20, kAreaLayer = 21, kHuntLayer = 22;

// One trail collider: a static trigger circle on the floor, laid every `trailWidth` of travel.
struct TrailCollider {
  Vec3 centre;
  float radius = 0;
  bool enabled = false;
  engine::Handle<engine::GameObject> object;
  engine::Handle<engine::CircleCollider2D> collider;
};

// The area object: it tells a body whose area it crossed into. Its trigger (`coll`) follows the ring.
class CharacterArea : public engine::Behaviour {
 public:
  Character* character = nullptr;
  engine::Handle<engine::LoopCollider2D> coll;
};

// The character's body: its trigger's contacts go to the rules.
class CharacterBody : public engine::Behaviour {
 public:
  Character* character = nullptr;
  engine::Handle<engine::CircleCollider2D> collider;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
};

// A bot's hunt circle: a user trail collider entering it starts a hunt.
class HuntCollider : public engine::Behaviour {
 public:
  EnemyMovement* character = nullptr;
  float colliderRadius = 5;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// A footprint left in another character's area.
struct StepController {
  ArenaMatch* game = nullptr;
  Character* stepOwner = nullptr;
  Character* steppedOnHim = nullptr;
  Vec3 position;
  float heading = 0;  // radians about the vertical, 0 = +z
  int id = 0;
  // Its owner closed its trail, or its ground's owner was destroyed: off both lists, and gone.
  void TrailFinished();
  void TargetDestroyed();
};

class Character {
 public:
  virtual ~Character() = default;

  // Identity and looks.
  bool player = false;
  std::string characterName;
  PlayerParamSO* playerParam = nullptr;
  std::int8_t PlayerID = 0;

  // Area and trail.
  int startAreaPoints = 45;
  float startAreaRadius = 3;
  float minPointDistance = 0.1f;
  Ring areaVertices;
  Ring newAreaVertices;                   // the trail
  std::vector<TrailCollider> trailColls;  // oldest first
  engine::Handle<engine::GameObject> area, trailCollidersHolder;
  engine::Handle<CharacterArea> areaOwner;  // the area object's behaviour
  float trailWidth = 0.6f;
  float trailRadius = 0.4f;  // trailWidth / 1.5
  float maxRadius = 24.5f;
  std::vector<Character*> attackedCharacters;
  AreaMesh mesh;
  float meshArea = 0;
  int areaVersion = 0;  // raised whenever the ring changes, for the scene to rebuild its mesh
  int areaStamp = 0;    // when it last grew or changed, over all characters: the latest is drawn on top
  bool trailEmitting = false;
  bool isDead = true;
  bool pause = false;
  bool active = false;

  // Movement: a body of `bodyRadius` pushed forward by `speed` per step against `drag`.
  float speed = 2;
  float turnSpeed = 14;  // degrees per physics step
  float drag = 16;
  float bodyRadius = 0.3f;
  // Where the body stood and how it moved at the last step (read from it), on the floor.
  Vec3 position{0, 0, 0};
  Vec3 velocity{0, 0, 0};
  engine::Handle<engine::GameObject> body;
  engine::Handle<engine::Rigidbody2D> rb;
  float heading = 0;  // radians about the vertical, 0 = +z, positive toward +x
  Vec3 curDir{0, 0, 0};

  // Coins, kills and footprints.
  int coinForKill = 3;
  Character* lastAttackedCharacter = nullptr;
  float stepTimeLength = 0.25f;
  float stepTimer = 0;
  std::vector<StepController*> myStepList, enemyStepList;

  ArenaMatch* game = nullptr;
  // Raised when this character closes a trail (hunting bots listen on the user's).
  std::vector<std::function<void()>> stopHunting;

  int CurrentScore() const { return score; }
  void SetCurrentScore(int value);

  Vec3 Forward() const { return {std::sin(heading), 0, std::cos(heading)}; }
  bool Inside(Vec3 p) const { return IsPointInRing(p, areaVertices); }

  virtual void InitializeCharacter();
  void DestroyObjects();
  void UpdateArea();
  // Makes the body when it has none yet (bots also get their hunt circle).
  void MakeBody();
  // Puts the body at a point of the floor, at rest.
  void MoveTo(Vec3 p);
  // Reads position and velocity from the body.
  void ReadBody();
  // A trail collider at `at`, off until two newer ones exist (or on, for tests that lay a trail).
  void AddTrailCollider(Vec3 at, bool enabled);
  void ClearTrailColliders();
  bool GetClosestPointInTrail(Vec3 fromPos, Vec3& closestPointInTrail) const;
  // Before each physics step: push and turn, and hold the body inside the arena.
  void PhysicsStep();
  // One frame: the trail, a closing, footprints.
  virtual void FrameStep(float dt);
  virtual void ContinueGame();
  virtual void Death(Vec3 collidePosition);
  void Kill();
  void AddCoin(int count, bool withoutSound);
  void Reborn();
  void PauseGame(bool active_) { pause = active_; }
  void DestroyTrail();

 protected:
  void RecordTrail(Vec3 at);
  void CloseTrail();
  void FinishMySteps();
  int score = 0;
};

class MainPlayerMovement : public Character {
 public:
  // The pointer's direction from the screen centre while held: screen right is +x, up is +z.
  void Steer(bool held, engine::Vec2 fromCentre);
  void InitializeCharacter() override;
  void ContinueGame() override;
  void Death(Vec3 collidePosition) override;
};

class EnemyMovement : public Character {
 public:
  int positionsTillReturning = 2;
  float minTargetLength = 10, maxTargetLength = 15;
  float huntingCheckTime = 20, huntingChance = 0.25f;
  float huntRadius = 5;
  int curPosition = 0;
  Vec3 targetPos{0, 0, 0};
  bool isHunting = false;
  float huntingTimer = 0;
  engine::Handle<HuntCollider> huntCollider;

  void InitializeCharacter() override;
  void FrameStep(float dt) override;
  void Death(Vec3 collidePosition) override;
  bool GoHunting(float dt);
  void Hunt();
  void StopHunting();
  Vec3 GetRandomVector();
  bool TargetUnreacable(Vec3 targetPosition) const;

 private:
  float targetTimer_ = 0, targetDistance_ = 0;
};

// The share bars: one per character, ordered by share, largest on top, empty ones hidden and last.
class ScorePanelController {
 public:
  struct Bar {
    std::string playerName;
    engine::Color color;
    std::string sprite;
    float value = 0;
    int place = 0;
    std::string text;
    bool shown = false;
  };
  std::vector<Bar> slidersList;  // index = PlayerID

  void InitiateScoreSlider(engine::Color color, const std::string& name, const std::string& playerSprite);
  void UpdateSlider(int id, float value);
  int GetPlaceIndex(int id) const;
  void SetTexts();
  static std::string SetText(int place, float value, const std::string& playerName);
  // Bars by place, top first.
  std::vector<int> Order() const;
};

// What the rules tell the scene. Every hook does nothing unless overridden.
class ArenaEvents {
 public:
  virtual ~ArenaEvents() = default;
  virtual void UpdateUserScore(int /*score*/) {}
  virtual void CollectCoin(int /*count*/, bool /*withoutSound*/) {}
  virtual void UserDead(Vec3 /*crash*/, float /*gameOverDelay*/) {}
  virtual void ShowGameOver() {}
  virtual void PlayerKillsBot() {}
  virtual void CloseZone(const Character&) {}
  virtual void CharacterDied(const Character&) {}  // the death burst
  virtual void CoinTaken(Vec3 /*at*/, bool /*byUser*/) {}
  virtual void LevelBanner(int /*level*/, bool /*shown*/) {}
  virtual void ShowTutorial() {}
  virtual void AreaChanged(const Character&) {}  // after every splice
};

class ArenaMatch {
 public:
  Ground ground;
  int coinSpawnRange = 10;
  float coinSpawnRate = 10;
  float botRespawnTime = 5;
  float physicsStep = 0.02f;
  std::vector<std::unique_ptr<Character>> players;  // the user first
  std::vector<Vec3> coins;
  std::vector<engine::Handle<engine::GameObject>> coinObjects;  // beside `coins`
  float coinRadius = 0.5f;
  ScorePanelController scorePanelController;
  ArenaEvents* events = nullptr;
  std::mt19937 rng{1};

  int userCoinsCount = 0;
  int currentScore = 0;
  int currentLevel = 1;
  float timer = 0;
  bool isPause = true;
  bool isGameOver = false;
  bool tutorialComplete = true;
  bool tutorialDebug = false;  // a developer aid: the tutorial shows at every start
  // A developer aid for measuring: every start gives each character a large land of 2,000 points,
  // five of them round the island, so that the heaviest rings and trails are there from the first frame.
  bool crowdedStart = false;
  int levelChanges = 0;

  ArenaMatch();
  ~ArenaMatch();
  ArenaMatch(const ArenaMatch&) = delete;
  ArenaMatch& operator=(const ArenaMatch&) = delete;

  MainPlayerMovement& User() { return static_cast<MainPlayerMovement&>(*players.front()); }
  EnemyMovement& AddBot(PlayerParamSO* look, const std::string& name);
  void SetUserLook(PlayerParamSO* look, const std::string& name);
  float GetMaxRadius() const { return ground.GetMaxRaius(); }
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
  int NextId() { return ++ids_; }
  // The character whose trail a collider belongs to (its holder's area's), or null.
  static Character* TrailOwner(const engine::Collider2D& trail);

  void StartGame();
  void ContinueGame();
  void CrowdTheArena();
  void PauseGame(bool active);
  void CloseTutorial();
  // Before each physics step: the pushes. `held`: the host holds play (a popup): characters coast.
  void FixedStep(bool held = false);
  // Each frame of `dt` seconds, after the steps and their contacts: trails, closings, the bots'
  // steering, then the timers. While held, bots keep their timers and nothing else runs.
  void FrameStep(float dt, bool held = false);
  // A body's trigger met another collider, or still does.
  void BodyContact(Character& c, engine::Collider2D& other);
  bool LevelHeld() const { return levelPending_; }

  void UpdateUserScore(int userScore);
  void CollectCoin(int count, bool withoutSound);
  void UserDead(Vec3 crash);
  void BotDead(Character& bot);
  bool RespawnPlayer(Character& character);
  void SpawnCoin();
  void RemoveCoin(std::size_t index, bool player);
  void CheckCoinsInNewArea(Character& character);
  void UpdateMeshArea(int id, float meshArea, bool player);
  void DeformCharacterArea(Character& character, const Ring& points, SpliceGoal goal);
  int ActiveSteps() const { return static_cast<int>(steps_.size()); }
  StepController* MakeStep(Character& owner, Character& target);
  void RemoveStep(StepController* step);

  float maxScore = 0, startMaxScore = 0;
  bool exitPopupOpen = false;  // the game-over screen waits while it is set

 private:
  void ShowGameOverWhenFree();
  bool held_ = false;
  void Timers(float dt, bool held);
  struct Delayed {
    float wait;
    std::function<void()> run;
    int generation;  // a delayed call from an earlier game is dropped
  };
  std::vector<Delayed> delayed_;
  struct Respawn {
    Character* bot;
    float wait;
  };
  std::vector<Respawn> respawns_;
  std::vector<std::unique_ptr<StepController>> steps_;
  int generation_ = 0;
  int ids_ = 0;
  bool levelPending_ = false;
};

}  // namespace MiniGames_Territory::Arena
