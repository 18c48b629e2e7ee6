#pragma once
// The vertical jumper's pet on its spring stick, the camera that climbs after it, and the kill zone.
// The pet bounces by itself off every platform it lands on; the player only steers it sideways, by
// tilting the phone (or the arrow keys) or by holding a finger where it should go.
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"

namespace MiniGames_EndlessJumper {

class JumpGameManager;

inline constexpr int kPlatformLayer = 8, kEnemyLayer = 9, kPlayerLayer = 10, kPickupLayer = 11;

// The pet's drawn look: squash on landing, lean into a turn, tumble when falling, the rocket and the
// glow. It answers to the animator's names ("Landing", "Falling", "Rocket").
class PetLook : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> body;    // the unicorn on its stick, squashed and leaned
  engine::Handle<engine::GameObject> rocket;  // shown while riding the rocket
  engine::Handle<engine::GameObject> flame;
  void SetTrigger(const char* name);
  void SetBool(const char* name, bool value);
  void ResetLook();
  void SetLean(float towards) { lean_ = towards; }
  void LateUpdate() override;

 private:
  float squash_ = 0;  // seconds left of the landing squash
  float lean_ = 0, shownLean_ = 0;
  bool falling_ = false, rocketOn_ = false;
  float spin_ = 0, time_ = 0;
};

class Player : public engine::Behaviour {
 public:
  engine::Handle<JumpGameManager> gameManager;
  engine::Handle<engine::GameObject> effectSprite;  // the glow of the jump multiplier
  float movementSpeed = 10;
  engine::AudioClipPtr jumpSound;
  engine::Template jumperSprite;  // the figure thrown off at death
  engine::Handle<engine::GameObject> jumperSpawnPoint;
  float jumperForce = 20;
  using OnPlayerDeath = engine::Signal<>;
  OnPlayerDeath onPlayerDeath;
  bool usingRocket = false;

  float movement = 0;
  float mousePosition = 0;
  bool canMove = true;
  engine::Vec3 startPositon{0, 0, 0};
  float movementOffset = 0;
  float offsetDirection = 1;
  float halfCameraSize = 5.4f;
  float movementOffsetChangeSpeed = 1;
  engine::Handle<engine::GameObject> jumper;
  int controlType = 0;  // 0 tilt, 1 touch
  bool pause = false;

  void Jump(float jumpForce, const engine::AudioClipPtr& clip, float volume);
  void GetCoin(engine::Vec3 position);
  void Die(engine::GameObject& enemy, const engine::AudioClipPtr& clip, float volume);
  void SetMovementOffset(bool goRight);
  float JumpMultiplier() const { return jumpMultiplier_; }
  void SetJumpMultiplier(float value);
  bool Dead() const { return isDead; }
  void SetControlType(int type) { controlType = type; }
  void Pause(bool paused);
  void ContinueGame(engine::Vec3 position);
  void ResetPlayer() { ContinueGame(startPositon); }
  // Jumps that are under way: each sets the upward speed when its rest on the platform is over.
  std::size_t PendingJumps() const { return jumps_.size(); }

  engine::Rigidbody2D* Body() const { return body_; }
  engine::Collider2D* MainCollider() const { return collider_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  struct PendingJump {
    float left;  // seconds of rest left, counted only while the game runs
    float force;
  };
  engine::Rigidbody2D* body_ = nullptr;
  engine::Collider2D* collider_ = nullptr;
  PetLook* look_ = nullptr;
  std::vector<PendingJump> jumps_;
  float jumpMultiplier_ = 1;
  bool isDead = true;
  bool steerStartedOnUi_ = false;
};

// Keeps the pet in view: the camera only ever climbs, and the backdrop slides down ten times slower
// than the world until its last picture is in view. The backdrop hangs from the camera, behind the
// world; its offset is counted in logical pixels, 100 to the world unit.
class CameraFollow : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> target;
  engine::Handle<engine::GameObject> backgroundImage;
  int coefficient = 10;
  float backgroundTravel = 7200;
  float backgroundY = 0;  // the backdrop's offset, logical pixels
  engine::Vec3 startPosition{0, 0, 0};
  void Awake() override { startPosition = Object().Position(); }
  void LateUpdate() override;
  void ResetPosition();

 private:
  void PlaceBackground();
};

// A trigger that ends the run of a pet that enters it: the zone under the view, or a hazard in a chunk.
class DeathCollider : public engine::Behaviour {
 public:
  engine::AudioClipPtr killAudioClip;
  float audioVolume = 1;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The player's own collider's pet, or null: the magnet and other colliders on the pet do not count.
Player* PetOf(engine::Collider2D& collider);

}  // namespace MiniGames_EndlessJumper
