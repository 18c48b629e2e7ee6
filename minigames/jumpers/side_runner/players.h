#pragma once
// The side runner's one-touch input and the pet's three forms: the runner that jumps while grounded,
// the winged flyer that climbs while the screen is held, and the umbrella that flaps once per press.
// Every form runs right at a constant speed by setting its position at each physics step.
#include <cstdint>
#include <string>

#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "minigames/jumpers/side_runner/track.h"

namespace MiniGames_SideRunner {

inline constexpr int kGroundLayer = 8;        // floors, roofs and walls
inline constexpr int kDeadlyLayer = 9;        // thorns, crystals, the prickly creature
inline constexpr int kTrackObjectLayer = 10;  // portals, pads, flippers, teleports, coins, zones
inline constexpr int kPetLayer = 11;

// The one touch, as the game sees it: a press that began off the UI (or Space). Each press is counted
// once by the frame (Down) and once by the next physics step (StepPress), whatever the frames and steps.
class OneTouch {
 public:
  static bool Down();       // a press began this frame
  static bool Up();         // the game's press ended this frame
  static bool Held();       // the game's press is held (or began this frame)
  static bool StepPress();  // a press belongs to this physics step
  // At the start of each physics step: hands the waiting press to the step.
  static void BeginStep();
  // Forgets presses in flight (a new scene, a pause).
  static void Reset();
  // Whether a press may count (false while the game is held); presses meanwhile are dropped.
  static inline bool accepting = true;
  static inline std::int64_t steps = 0;  // physics steps begun

 private:
  static void Refresh();
  static inline std::int64_t frame_ = -1;
  static inline bool down_ = false, up_ = false, held_ = false, gameTouch_ = false, pending_ = false, step_ = false;
};

// Runs OneTouch's step hand-over; one per scene, made before the forms.
class OneTouchInput : public engine::Behaviour {
 public:
  void Awake() override { OneTouch::Reset(); }
  void FixedUpdate() override { OneTouch::BeginStep(); }
};

class BasePlayer : public engine::Behaviour {
 public:
  // Raised when any form dies.
  static inline engine::Signal<> OnPlayerDie;

  float moveSpeed = 10;
  bool isDead = false;
  float gravityScale = 1;
  bool pause = false;
  engine::Handle<engine::Rigidbody2D> rb2D;
  int layerMask = engine::LayerBit(kGroundLayer);
  float wallRay = 0.9f;
  engine::Handle<engine::GameObject> picture;  // drawn upside down while gravity is flipped

  void Pause(bool active);
  virtual void Dead();
  virtual PlayerMode Mode() const = 0;
  // The unit direction against gravity: up, or down after a flip.
  static engine::Vec2 Up();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(const engine::Collision2D& c) override;

 protected:
  virtual void OnAwake() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  void SetVerticalSpeed(float speed);  // against gravity; horizontal speed 0
};

class PlayerCube : public BasePlayer {
 public:
  float jumpMultiplayer = 14;
  int mask = engine::LayerBit(kGroundLayer);
  float groundRadius = 0.6f;
  bool isGrounded = false;
  int jumps = 0;  // jumps made, for tests and the sound

  void Jump();
  PlayerMode Mode() const override { return PlayerMode::Normal; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  void OnUpdate() override;
};

class PlayerShip : public BasePlayer {
 public:
  float gravityPowerPercent = 0.7f;
  engine::Vec3 prevPos{0, 0, 0};
  bool climbing = false;
  float heading = 0;  // degrees, the nose's tilt

  void Fly();
  void OnEnable() override;
  PlayerMode Mode() const override { return PlayerMode::Pegas; }

 protected:
  void OnAwake() override;
  void OnUpdate() override;
  void OnFixedUpdate() override;
};

class PlayerUmbrella : public BasePlayer {
 public:
  float jumpMultiplayer = 15;
  engine::Handle<engine::SpriteRenderer> wingAnim;  // the umbrella, shut for a moment at each flap
  int flaps = 0;

  void Jump();
  PlayerMode Mode() const override { return PlayerMode::Umbrella; }

 protected:
  void OnUpdate() override;
  void OnFixedUpdate() override;

 private:
  float flapLeft_ = 0;
};

}  // namespace MiniGames_SideRunner
