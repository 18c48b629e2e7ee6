#pragma once
// The swipe jumper's behaviours: the pet that bounces and is steered by swipes, its power-ups, the
// platforms, enemies, coins and pick-ups, the terrain pieces that recycle themselves, the warning
// overlay, the camera that only climbs, and the game's dealings with the host. Their rules are in
// swipe_rules.h.
#include <array>
#include <string>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "minigames/jumpers/swipe_jumper/swipe_rules.h"

// Keeps the camera level with its target's highest point; it never goes down but through ResetPlayer.
class CameraFollow : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> target;
  void LateUpdate() override;
  void ResetPlayer();
};

namespace MiniGames_InfinitJumper {

inline constexpr int kPetLayer = 8;
inline constexpr int kEnemyLayer = 11;   // "enemy"
inline constexpr int kThornLayer = 9;    // hanging thorns: a touch from below knocks the pet down
inline constexpr int kPickupLayer = 12;  // coins and pick-ups, which meet only the pet
inline constexpr int kTerrainLayer = 13;

class Player;
class JumperGameManager;

// The game's sounds, each played while the sound switch is on.
struct SwipeSounds {
  engine::Handle<engine::AudioSource> source;
  engine::AudioClipPtr swipe, bounce, breakClip, coin, pickup, hit, fall;
  void Play(const engine::AudioClipPtr& clip) const;
};

// Turns short sideways swipes into a dash that fades.
class UserInput : public engine::Behaviour {
 public:
  float minSwipeLength = 200;  // logical pixels
  float slowSpeed = 10;        // per second
  engine::Vec2 firstPressPos{0}, secondPressPos{0}, currentSwipe{0};
  float movement = 0;  // -1..1
  engine::Handle<Player> player;
  void Update() override;

 private:
  void Swiped();
  bool pressed_ = false;
};

// The pet: a body that bounces from platforms, steered sideways, wrapping at the view's edges, with
// one timed power-up at a time.
class Player : public engine::Behaviour {
 public:
  static inline engine::Signal<> OnPlayerDie;
  static inline engine::Signal<engine::GameObject*> OnMagnetActive;  // the pet

  engine::Handle<class CanvasInfo> canvasInfo;
  engine::Handle<engine::Camera> viewCamera;
  engine::Handle<engine::SpriteRenderer> picture;
  std::array<engine::Handle<engine::GameObject>, 5> bonusLooks;  // magnet, magnifier, kettlebell, butterfly, breeze
  SwipeSounds* sounds = nullptr;
  float visionRange = 10;
  float movementSpeed = 10;
  float maxVelocity = 20;
  float jumpMultiplicator = 1;
  int enemyLayerMask = engine::LayerBit(kEnemyLayer);
  bool activeKettlebell = false, activeMagnet = false, activeMagnifier = false, activeButterfly = false,
       activeBreeze = false;
  bool hitEnemyFall = false, pause = false, isDead = false;
  float movement = 0;
  engine::Vec2 stableVelocity{0, 0};

  void SetMovement(float move) { movement = movementSpeed * move; }
  void Jump(engine::Vec2 velocity);
  void StartGame(bool maxSpeed);
  void Pause(bool active);
  void Respawn();
  void HitEnemy();
  void PlayerDie();
  bool AnyBonusActive() const;
  bool IsMagnifierActive() const { return activeMagnifier; }
  void ActiveMagnet(float time);
  void ActiveMagnifier(float time, float percent);
  void ActiveKettlebell(float time, float percent);
  void ActiveButterfly(float time, engine::Vec2 velocity);
  void ActiveBreeze(float time, engine::Vec2 velocity);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  engine::Sequence Magnet(float time);
  engine::Sequence Magnifier(float time, float percent);
  engine::Sequence Kettlebell(float time, float percent);
  engine::Sequence Flight(float time, engine::Vec2 velocity, bool* flag, int look);
  void ShowLook(int look, bool on);
  void Radar();
  engine::Handle<engine::Rigidbody2D> body_;
  engine::Handle<engine::BoxCollider2D> collider_;
};

// A platform: it pushes the pet up, or breaks, or vanishes after one push, by its type.
class Platform : public engine::Behaviour {
 public:
  PlatformType platformType = PlatformType::Normal;
  float jumpForce = 10;
  engine::Vec2 jumpDirection{0, 1};
  engine::Handle<engine::GameObject> playerTransform;  // the pet while a magnet pulls
  float moveSpeed = 10;
  float magnetRange = 6;

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void NormalPush(Player& player);
};

// A monster or a storm cloud that sways in place and knocks the pet down.
class Enemy : public engine::Behaviour {
 public:
  EnemyType enemyType = EnemyType::Monster;
  float moveSpeed = 1;
  engine::Vec2 moveDirection{1, 0};
  float headBounce = 9;  // a monster's head bounces a pet that lands on it

  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void Touched(Player& player, bool fromBelow);
};

// Hanging thorns: any trigger on their layer knocks down a pet that meets it from below.
class Thorns : public engine::Behaviour {};

// A coin: taken by the pet, it hides.
class Coin : public engine::Behaviour {
 public:
  static inline engine::Signal<> coinPickupCullback;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// A pick-up that starts one timed power-up on the pet, when none is running.
class BonusBase : public engine::Behaviour {
 public:
  float duration = 5;  // seconds
  engine::Handle<Player> player;
  virtual void ActiveBonus() = 0;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Magnet : public BonusBase {
 public:
  void ActiveBonus() override;
};
class Magnifier : public BonusBase {
 public:
  float sizePercent = 0.5f;
  void ActiveBonus() override;
};
class Kettlebell : public BonusBase {
 public:
  float slowPercent = 0.1f;
  void ActiveBonus() override;
};
class Butterfly : public BonusBase {
 public:
  float jumpForce = 10;
  engine::Vec2 direction{0, 1};
  void ActiveBonus() override;
};
class Breeze : public BonusBase {
 public:
  float jumpForce = 10;
  engine::Vec2 direction{0, 1};
  void ActiveBonus() override;
};

class LevelGenerator;

// One terrain piece: it notices when it has left the view at the bottom and hands itself back.
class MoveBg : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> endPos;  // the piece's top, its "SnapObject"
  bool isAvailable = true;                    // spare
  engine::Handle<engine::Camera> viewCamera;
  engine::Handle<LevelGenerator> generator;
  std::vector<engine::Vec3> homes;  // where each direct child was laid out

  void Update() override;
  // Shows every hidden direct child again, each in its own place.
  void RefreshCoins();
  // Remembers where each direct child lies now.
  void TakeHomes();
};

// Lays the terrain pieces one above the other and recycles the one that left the view.
class LevelGenerator : public engine::Behaviour {
 public:
  static inline engine::Handle<LevelGenerator> Instance;
  engine::Handle<engine::GameObject> activeTerrain;
  engine::Handle<engine::GameObject> snapObject;
  engine::Handle<MoveBg> activeTerrainProperties;
  std::vector<int> availableTerrainIndexes;
  std::vector<engine::Handle<MoveBg>> moveBgs;
  int childCount = 0;
  int piecesInPlay = 3;
  float firstPieceY = 0;

  void Awake() override;
  void Start() override;
  void RepositionTerrain();
  // A new run: every piece spare and hidden, then three laid from the floor up, each as fresh.
  void LayOut();
  // Puts piece `index` at the joint, shown, fresh and in play.
  void PlaceAtSnap(int index);
};

// The warning overlay: an icon over each enemy above the pet, at the top of the view.
class CanvasInfo : public engine::Behaviour {
 public:
  float minDistanceToEnemy = 5.5f;
  std::vector<engine::Handle<engine::GameObject>> enemyAlertIcons;
  std::vector<engine::Handle<engine::GameObject>> enemys;
  engine::Handle<engine::Camera> viewCamera;

  void ShowEnemyNotification(const std::vector<engine::GameObject*>& hits, engine::Vec2 playerPos);
};

// The host adapter: runs, score by time alive, coins, the best-score line, the loss and continue.
class JumperGameManager : public HostedGame {
 public:
  static inline engine::Handle<JumperGameManager> Instance;
  engine::Handle<Player> player;
  engine::Handle<CameraFollow> cameraFollow;
  engine::Handle<engine::GameObject> startWordAnim;  // the start word and the swiping hand
  engine::Handle<engine::GameObject> maxScoreLine;
  engine::Handle<engine::TextMesh> maxScoreText;
  engine::Handle<engine::AudioSource> musicAudioSource;
  engine::AudioClipPtr music;
  SwipeSounds sounds;
  float addScoreRate = 1.5f;
  bool pause = true;
  float timer = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void PlayerDie();
  void AddCoin();
  void AddScore();
  Player* GetPlayer() const { return player.Get(); }
  void PauseGame(bool active);

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;

 private:
  engine::Sequence Launch(bool maxSpeed);
  engine::Sequence StartWord();
  engine::SequenceHandle launch_;
  bool launched_ = false;  // a run has been launched in this scene
};

}  // namespace MiniGames_InfinitJumper
