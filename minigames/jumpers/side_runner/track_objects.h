#pragma once
// The track's objects, each a trigger inside a chunk that acts on the pet's form only: portals that
// change the form, jump pads, teleports, gravity flippers, coins and tutorial zones.
#include <vector>

#include "engine/physics/collider_2d.h"
#include "engine/scene/object.h"
#include "minigames/jumpers/side_runner/players.h"

class CoinToFlyPool;

namespace MiniGames_SideRunner {

class DashGameManager;
class CameraFolow;

// Which forms are inside a trigger. A pass fires once: a form paused inside is still inside (pausing
// takes its body out of the contacts, and resuming would enter again).
class PassGate {
 public:
  // True when the form comes in from outside.
  bool Enter(BasePlayer& form);
  void Exit(BasePlayer& form);
  void Add(BasePlayer& form);  // counts as inside already
  void Clear() { inside_.clear(); }

 private:
  std::vector<engine::Handle<BasePlayer>> inside_;
};

// The track object's base: finds the form that touched it and keeps its gate.
class TrackObject : public engine::Behaviour {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnDisable() override { gate.Clear(); }
  PassGate gate;

 protected:
  virtual void OnPass(BasePlayer& /*form*/) {}
  virtual void OnInside(BasePlayer& /*form*/) {}
  static BasePlayer* FormOf(engine::Collider2D& c);
};

class Portal : public TrackObject {
 public:
  PlayerMode switchTo = PlayerMode::Normal;
  bool pegas = false;  // a flyer-style portal back to the runner
  engine::Handle<DashGameManager> gameManager;
  engine::Handle<CameraFolow> cameraFolow;
  engine::Handle<BasePlayer> player;
  int fired = 0;

  void Start() override;

 protected:
  void OnPass(BasePlayer& form) override;
};

class JumpPlate : public TrackObject {
 public:
  bool isClickable = false;
  float jumpForce = 20;
  engine::Vec2 jumpDirection{0, 1};
  int launches = 0;

  void Jump(BasePlayer& form);

 protected:
  void OnPass(BasePlayer& form) override;
  void OnInside(BasePlayer& form) override;

 private:
  std::int64_t lastStep_ = -1;
};

class Teleport : public TrackObject {
 public:
  engine::Handle<engine::GameObject> teleportTo;

 protected:
  void OnPass(BasePlayer& form) override;
};

class GravityChanger : public TrackObject {
 public:
  bool isClickable = false;
  int flips = 0;

  void ChangeGravity();

 protected:
  void OnPass(BasePlayer& form) override;
  void OnInside(BasePlayer& form) override;

 private:
  std::int64_t lastStep_ = -1;
};

class Coin : public TrackObject {
 public:
  static inline engine::Signal<> coinPickupCullback;
  engine::Handle<CoinToFlyPool> coinToFlyPool;

  void Start() override;

 protected:
  void OnPass(BasePlayer& form) override;
};

class TutorialTrigger : public TrackObject {
 public:
  int tutId = 0;

 protected:
  void OnPass(BasePlayer& form) override;
};

}  // namespace MiniGames_SideRunner
