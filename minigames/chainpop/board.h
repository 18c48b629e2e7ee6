#pragma once
// The ball board's pieces: a ball and a timer ball, the upright art, the pools that every ball, bonus and
// effect comes from, the spawner above the jar, and the return of whatever falls out of the jar.
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "minigames/chainpop/rules.h"

namespace MiniGames_Bubble {

class IBoost;

// Physics layers: the pointer's probe sees balls and bonuses only.
inline constexpr int kBallLayer = 8;
inline constexpr int kBonusLayer = 9;
inline constexpr int kJarLayer = 10;
inline constexpr int kProbeMask = (1 << kBallLayer) | (1 << kBonusLayer);

// Drawing layers of the board: what is lifted draws above the overlay.
inline constexpr int kBoardSortLayer = 1;
inline constexpr int kOverlaySortLayer = 2;
inline constexpr int kLiftedSortLayer = 3;
inline constexpr int kHandSortLayer = 4;
// Draws an object and all below it on `sortingLayer`.
void SetSortLayer(engine::GameObject& object, int sortingLayer);

inline constexpr int kEffectSortLayer = 5;

// Counts the activations of a pooled object, so that a hit taken before it popped and came back as a
// new ball is known to be stale.
class PoolLife : public engine::Behaviour {
 public:
  int life = 0;
  void OnEnable() override { ++life; }
};

// A ball of one colour: it grows and shows its outline while chained, and pops into a star.
class BallSelection : public engine::Behaviour {
 public:
  BallType ballType = BallType::Red;           // the colour it chains with (a timer ball carries its plain colour)
  engine::Handle<engine::GameObject> outline;  // ring shown while the ball is in a chain
  engine::Handle<engine::GameObject> art;      // the picture that grows when selected
  bool isPop = false;
  engine::Vec3 defScale{1, 1, 1};  // the art's scale when made
  engine::Handle<engine::Rigidbody2D> rb2D;
  float minVelosityToStayStrong = 0.1f;  // rest threshold on the squared speed, units²/s²

  void Awake() override;
  void OnEnable() override;

  void Select();
  void Diselect();
  void DiselectWithoutOutline();
  // A frozen ball is static: the combo lesson holds the board still.
  void FreezBalls(bool freez);
  bool IsStayStrong() const;
  virtual void PopBall();
};

// A ball that shows how many chains are left before the game is lost.
class BallTimer : public BallSelection {
 public:
  engine::Handle<engine::TextMesh> timeText;
  int moveCount = 0;

  void InitTimer(int time);
  // One chain has gone: true only for the tick that reaches 0.
  bool UpdateTime();
  void PopBall() override;
  bool Blinking() const { return blinkAnim.Running(); }

 private:
  engine::Sequence Blink();
  engine::SequenceHandle blinkAnim;  // the throb of a timer that ran out
};

// Keeps the ball's picture upright while the body rolls.
class FreezeRotationBall : public engine::Behaviour {
 public:
  engine::Quat zero{1, 0, 0, 0};
  void LateUpdate() override { Object().SetRotation(zero); }
};

// The copies of one ball or bonus kind, inactive until handed out, first-fit in creation order.
class ObjectPooler : public engine::Behaviour {
 public:
  engine::Template pooledObject;
  BallType pullerBullType = BallType::Red;
  std::vector<engine::Handle<engine::GameObject>> pooledObjects;
  void InitializePool(engine::Template poolObj, BallType pullerBullType, int poolSize);
  engine::GameObject* GetPooledObject() const;
};

class EffectPooler : public engine::Behaviour {
 public:
  engine::Template pooledObject;
  VisualEffectType effectType = VisualEffectType::Sparkle;
  std::vector<engine::Handle<engine::GameObject>> pooledObjects;
  void InitializePool(engine::Template poolObj, VisualEffectType pullerEffectType, int poolSize);
  engine::GameObject* GetPooledObject() const;
};

class SpawnManager;

// Owns every pool of the scene; the pools never grow and nothing is made or destroyed in play.
class BallPools : public engine::Behaviour {
 public:
  struct ObjectToPool {
    engine::Template templ;
    BallType bullType = BallType::Red;
    int poolSize = 0;
  };
  struct EffectToPool {
    engine::Template templ;
    VisualEffectType bullType = VisualEffectType::Sparkle;
    int poolSize = 0;
  };

  static inline engine::Handle<BallPools> Instance;

  engine::Handle<SpawnManager> spawnManager;
  engine::Handle<engine::GameObject> container;  // parent of the copies; this object when unset
  std::vector<ObjectToPool> templatesList;
  std::vector<EffectToPool> effectsList;
  std::vector<engine::Handle<ObjectPooler>> poolsList;
  std::vector<engine::Handle<EffectPooler>> effectPoolsList;

  void Awake() override;
  // Moves a free copy of that kind to `pos` and shows it; an empty pool is an error and gives none.
  engine::GameObject* HandleBullSpawn(BallType bullType, engine::Vec3 pos);
  engine::GameObject* GetObjectFromPool(BallType objType) const;
  engine::GameObject* GetObjectFromPool(VisualEffectType objType) const;
  // Shows a free effect at x and y of `pos`; none free: nothing happens.
  void VisualEffectSpawn(VisualEffectType effectType, engine::Vec3 pos);
};

// Drops balls into the jar from an area above the screen.
class SpawnManager : public engine::Behaviour {
 public:
  using BallSpawnedEvent = std::function<engine::GameObject*(BallType, engine::Vec3)>;
  engine::Vec3 ballsSpawnPoint{0, 0, 0};
  float spawnPosRadius = 4;  // half the area's width; its height is twice that each way
  BallSpawnedEvent OnBullSpawned;

  std::vector<BallSelection*> SpawnRandomBalls(int count);
  engine::Vec3 GetRandomPos() const;
  BallSelection* SpawnBallByType(BallType ballType, engine::Vec3 ballPos);
  BallTimer* SpawnRandomTimerBall(int timeLeft);
  BallTimer* SpawnTimerBall(BallType ballType, int timeLeft, engine::Vec3 ballPos);
  IBoost* SpawnBonus(engine::Vec2 position, BallType ballType);

 private:
  engine::GameObject* Spawn(BallType kind, engine::Vec3 pos);
};

// Whatever falls out of the jar into the area named kCatcherName drops back in from the spawn area,
// at rest. Balls and bonuses carry it.
class FallBackIn : public engine::Behaviour {
 public:
  static constexpr const char* kCatcherName = "НижнийКостыль";  // "the bottom crutch": the area under the jar
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace MiniGames_Bubble
