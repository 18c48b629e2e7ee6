#pragma once
// The timed bonuses of the vertical jumper (rocket, jump multiplier, magnet), their pick-ups, the
// controller on the pet that runs them, and the magnet that pulls coins and springboards in.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"

namespace MiniGames_EndlessJumper {

class BonusesController;

// A bonus's data and, while it is active, its running state: one asset is active at most once.
class Bonus {
 public:
  virtual ~Bonus() = default;
  bool available = true;
  float bonusDuration = 1;
  std::string bonusSprite;
  engine::AudioClipPtr takeBonusSoundEffect, activeBonusSoundEffect;
  float takeBonusSondVolume = 1;
  float bonusTimer = 0;
  BonusesController* bonusesController = nullptr;

  virtual void ActivateBonus(Player& player, BonusesController& controller,
                             engine::AudioSource* activeBonusAudioSource);
  virtual void ResetBonusTimer() { bonusTimer = 0; }
  virtual void DeactivateBonus();
  virtual void Tick(float dt);

 protected:
  engine::AudioSource* loop_ = nullptr;
};

class BonusJumpMultiplier : public Bonus {
 public:
  float jumpMultiplier = 2;
  void ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) override;
  void DeactivateBonus() override;

 private:
  engine::Handle<Player> player_;
};

class BonusMagnet : public Bonus {
 public:
  engine::Template magnetColliderPrefab;
  engine::Handle<engine::GameObject> magnetCollider;
  void ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) override;
  void DeactivateBonus() override;
};

class BonusRocket : public Bonus {
 public:
  float rocketSpeed = 30;
  bool needAnimation = true;
  void ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) override;
  void DeactivateBonus() override;
  void Tick(float dt) override;

 private:
  engine::Handle<Player> player_;
};

// A pick-up in a chunk.
class BonusTrigger : public engine::Behaviour {
 public:
  Bonus* bonus = nullptr;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// On the pet: runs the active bonuses, in the order they were taken, and ends them at its death.
class BonusesController : public engine::Behaviour {
 public:
  engine::Handle<Player> player;
  engine::Handle<JumpGameManager> gameManager;
  engine::Handle<engine::AudioSource> activeBonusAudioSource;
  std::vector<Bonus*> activatedBonuses;

  void ActivateBonus(Bonus& bonus);
  void BonusTimeEnded(Bonus& bonus);
  void DeactivateBonuses();
  void Start() override;
  void OnEnable() override;
  void Update() override;
};

class MoveToMagnet;

// The magnet's reach, a child of the pet while the magnet lasts.
class MagnetCollider : public engine::Behaviour {
 public:
  float bonusesSpeed = 10;
  float triggerRadius = 2;
  std::vector<MoveToMagnet*> movingObjects;
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnDestroy() override;
  void RemoveFromList(MoveToMagnet& mover);
};

// Added to a pulled coin or springboard: it flies to the magnet.
class MoveToMagnet : public engine::Behaviour {
 public:
  MagnetCollider* magnetCollider = nullptr;
  engine::Handle<engine::GameObject> target;
  float speed = 10;
  void SetValues(MagnetCollider& magnet, engine::GameObject& jumpPosition, float movementSpeed);
  void Update() override;
  void OnDisable() override;
};

// The scene's three bonus assets.
struct BonusSet {
  std::unique_ptr<BonusRocket> rocket;
  std::unique_ptr<BonusJumpMultiplier> multiplier;
  std::unique_ptr<BonusMagnet> magnet;
};

}  // namespace MiniGames_EndlessJumper
