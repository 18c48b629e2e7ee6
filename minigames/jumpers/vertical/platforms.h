#pragma once
// What the pet meets in a chunk: platforms that bounce it (plain, directional, breaking, springboard),
// coins, enemies with their warning markers, and the patrol that moves things back and forth.
#include "engine/audio/audio_source.h"
#include "engine/physics/collision_2d.h"
#include "engine/ui/image.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"

namespace MiniGames_EndlessJumper {

// A platform's or springboard's own little animation: it dips when bounced on ("Jumped") and shakes
// and fades as it breaks ("Destroyed").
class Wobble : public engine::Behaviour {
 public:
  void SetTrigger(const char* name);
  void ResetDefaults();
  void Awake() override { rest_ = Object().LocalPosition(); }
  void LateUpdate() override;

 private:
  engine::Vec3 rest_{0, 0, 0};
  float dip_ = 0, breaking_ = 0;
};

// A landing platform: a pet that comes down on it bounces.
class Platform : public engine::Behaviour {
 public:
  float jumpForce = 10;
  engine::AudioClipPtr jumpAudioClip;
  float audioVolume = 1;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  virtual void Jump(Player& player);

 protected:
  Wobble* animator_ = nullptr;  // its own animation, if it has one
  void Awake() override;
};

// Pushes the pet sideways as it bounces.
class PlatformDirectional : public Platform {
 public:
  bool goRight = true;
  void Jump(Player& player) override;
};

// Breaks after `health` bounces: it may give a coin, and it may drop away.
class PlatformDestroyable : public Platform, public IResetable {
 public:
  int health = 2;
  bool giveCoinAfterDeath = false;
  bool fallOnDeath = false;
  float deathDelay = 1;
  engine::Handle<engine::GameObject> crack;  // the crack drawn once it has been hit
  int currentHealth = 2;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { RemoveFromList(); }
  void Jump(Player& player) override;
  void AddToList() override;
  void RemoveFromList() override;
  void ResetObject() override;

 private:
  engine::Handle<JumpGameManager> jumpGameManager;
  engine::Collider2D* myCollider = nullptr;
  engine::Rigidbody2D* myRigidbody = nullptr;
  engine::Vec3 startPosition_{0, 0, 0};
  bool listed_ = false;
};

// A one-shot springboard: it bounces the pet from any side, then vanishes.
class TriggerPlatform : public engine::Behaviour, public IResetable {
 public:
  float jumpForce = 20;
  engine::AudioClipPtr jumpAudioClip;
  float audioVolume = 1;
  void Awake() override;
  void OnDestroy() override { RemoveFromList(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void AddToList() override;
  void RemoveFromList() override;
  void ResetObject() override;

 private:
  engine::Handle<JumpGameManager> jumpGameManager;
  Wobble* animator_ = nullptr;
  bool listed_ = false;
};

// A coin worth 5.
class TriggerCoin : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Update() override;  // it turns

 private:
  float t_ = 0;
};

// Moves its object back and forth. Each axis takes its speed and direction from the fields named
// after the other axis.
class Patrol : public engine::Behaviour {
 public:
  float verticalSpeed = 1, horizontalSpeed = 1;
  float horizontalRouteLength = 2, verticalRouteLength = 2;
  engine::Vec2 startPosition{0, 0};
  int verticalDirection = 1, horizontalDirection = 1;
  bool pause = false;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  // One frame of the route, `dt` seconds long (for tests and the update alike).
  void Step(float dt);
};

// An enemy: touching it ends the run. It hums while in view, and its marker warns from above.
class Enemy : public engine::Behaviour {
 public:
  engine::Template dangerPrefab;
  engine::AudioClipPtr killAudioClip;
  float audioVolume = 1;
  engine::Handle<engine::AudioSource> soundWhileVisible;
  engine::Handle<engine::GameObject> dangerObject;
  bool isVisble = false;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;
  void PlaySound(bool on);
};

// Marks the screen-space panel that holds the enemies' warning markers.
class EnemyDangerPanel : public engine::Behaviour {};

// A warning marker at the top of the screen, over an enemy that is less than a view above it.
class EnemyDanger : public engine::Behaviour {
 public:
  engine::AudioClipPtr alertAudioClip;
  float audioVolume = 1;
  engine::Handle<engine::GameObject> enemy;
  engine::Handle<JumpGameManager> gameManager;
  engine::Handle<engine::ui::RectTransform> rectTransform;
  engine::Handle<engine::GameObject> mainCamera;
  engine::Handle<engine::ui::Image> image;
  float cameraSize = 9.6f;
  bool soundPlayed = false;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace MiniGames_EndlessJumper
