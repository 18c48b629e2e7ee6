/*
 * Runs the timed power-ups of the vertical jumper from pick-up to expiry. A trigger touched by an
 * object with a BonusesController hands over its bonus; the controller lists it, activates it on
 * the player and ticks it each frame until the bonus ends itself and reports back. Active bonuses
 * share one looping audio source, which plays the clip of the last one taken. The magnet works
 * through two behaviours that point at each other, one on the magnet and one on each pulled
 * object, so whichever goes first has to unhook the other.
 */
#include "minigames/jumpers/vertical/bonuses.h"

#include <algorithm>
#include <cmath>

#include "core/data/player_data_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "minigames/jumpers/vertical/platforms.h"

namespace MiniGames_EndlessJumper {

using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ the bonuses

void Bonus::ActivateBonus(Player&, BonusesController& controller, engine::AudioSource* source) {
  // A null source only makes the bonus silent; its timer and its effect still run.
  loop_ = source;
  if (source) {
    source->SetClip(activeBonusSoundEffect);
    source->SetLoop(true);
    source->Play();
  }
  bonusesController = &controller;
  bonusTimer = 0;
}

// Takes the bonus off the controller's list through BonusTimeEnded. An override must call this
// base version, because DeactivateBonuses loops until that list is empty.
void Bonus::DeactivateBonus() {
  // Its loop ends with it, unless another bonus has taken the source since.
  if (loop_ && loop_->Clip() == activeBonusSoundEffect) loop_->Stop();
  loop_ = nullptr;
  if (bonusesController) bonusesController->BonusTimeEnded(*this);
}

// The bonus ends on the first frame whose total reaches the duration: with a duration of 1 and
// frames of 0.4 the timer reads 0.4, 0.8, 1.2, and the third frame ends it. The call is virtual,
// so the subclass undoes its own effect.
void Bonus::Tick(float dt) {
  bonusTimer += dt;
  if (bonusDuration <= bonusTimer) DeactivateBonus();
}

void BonusJumpMultiplier::ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) {
  Bonus::ActivateBonus(player, controller, source);
  player_ = player;
  player.SetJumpMultiplier(jumpMultiplier);
}

void BonusJumpMultiplier::DeactivateBonus() {
  Bonus::DeactivateBonus();
  // Goes back to a factor of 1, not to whatever was set before the bonus.
  if (player_) player_->SetJumpMultiplier(1);
}

void BonusMagnet::ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) {
  Bonus::ActivateBonus(player, controller, source);
  // Made as a child of the player, so the magnet's circle travels with the pet.
  if (magnetColliderPrefab) magnetCollider = engine::Instantiate(magnetColliderPrefab, &player.Object());
  engine::Log::Info("BonusMagnet");
}

void BonusMagnet::DeactivateBonus() {
  Bonus::DeactivateBonus();
  if (magnetCollider) magnetCollider->Destroy();
  magnetCollider = {};
}

void BonusRocket::ActivateBonus(Player& player, BonusesController& controller, engine::AudioSource* source) {
  Bonus::ActivateBonus(player, controller, source);
  player_ = player;
  player.usingRocket = true;
  if (needAnimation)
    if (auto* look = player.Get<PetLook>()) look->SetBool("Rocket", true);
  engine::Log::Info("BonusRocket");
}

// The climb speed is set before the base Tick because that call may end the bonus. In the other
// order the last frame would overwrite the slower speed that DeactivateBonus leaves.
void BonusRocket::Tick(float dt) {
  if (player_ && player_->Body()) player_->Body()->SetVelocity({player_->Body()->Velocity().x, rocketSpeed});
  Bonus::Tick(dt);
}

void BonusRocket::DeactivateBonus() {
  Bonus::DeactivateBonus();
  if (!player_) return;
  player_->usingRocket = false;
  if (needAnimation)
    if (auto* look = player_->Get<PetLook>()) look->SetBool("Rocket", false);
  // The pet keeps half the rocket's speed and coasts on: 30 becomes 15.
  if (player_->Body()) player_->Body()->SetVelocity({player_->Body()->Velocity().x, rocketSpeed * 0.5f});
}

// ------------------------------------------------------------------ pick-up and controller

void BonusTrigger::Start() {
  // A pick-up with no bonus, or with one that is not available, hides itself.
  Object().SetActive(bonus && bonus->available);
  if (!bonus) return;
  if (auto* sprite = Object().GetInChildren<engine::SpriteRenderer>(true); sprite && !bonus->bonusSprite.empty())
    sprite->SetSprite(bonus->bonusSprite);
}

void BonusTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  auto* controller = other.Object().Get<BonusesController>();
  if (!controller || !bonus) return;
  controller->ActivateBonus(*bonus);
  Object().Destroy();
}

void BonusesController::Start() {
  auto* record = PlayerDataManager::Instance.Get();
  if (activeBonusAudioSource) activeBonusAudioSource->SetMute(record && !record->Sound());
}

void BonusesController::OnEnable() {
  if (player) Listen(player->onPlayerDeath, [this] { DeactivateBonuses(); });
  // Its loop is silent during a pause.
  Listen(JumpGameManager::OnPauseGame, [this](bool paused) {
    if (!activeBonusAudioSource) return;
    if (paused)
      activeBonusAudioSource->Pause();
    else if (!activatedBonuses.empty())
      activeBonusAudioSource->UnPause();
  });
}

void BonusesController::ActivateBonus(Bonus& bonus) {
  // A second bonus of the same class only restarts the timer of the running one. The new object is
  // neither listed nor activated, and no pick-up sound plays.
  for (Bonus* active : activatedBonuses)
    if (typeid(*active) == typeid(bonus)) {
      active->ResetBonusTimer();
      return;
    }
  activatedBonuses.push_back(&bonus);
  if (player) bonus.ActivateBonus(*player, *this, activeBonusAudioSource.Get());
  if (gameManager) gameManager->PlaySoundEffect(bonus.takeBonusSoundEffect, bonus.takeBonusSondVolume);
}

void BonusesController::BonusTimeEnded(Bonus& bonus) {
  activatedBonuses.erase(std::remove(activatedBonuses.begin(), activatedBonuses.end(), &bonus), activatedBonuses.end());
}

// Each DeactivateBonus removes its own entry, so the front changes on every turn and no iterator
// is held across the erase.
void BonusesController::DeactivateBonuses() {
  while (!activatedBonuses.empty()) activatedBonuses.front()->DeactivateBonus();
  if (activeBonusAudioSource) activeBonusAudioSource->Stop();
}

void BonusesController::Update() {
  if (!player || player->Dead()) return;
  float dt = engine::Time::Delta();
  // Timers run on through a pause. A bonus that ends leaves the list, so walk a copy.
  for (Bonus* bonus : std::vector<Bonus*>(activatedBonuses)) bonus->Tick(dt);
}

// ------------------------------------------------------------------ magnet

void MagnetCollider::Awake() {
  if (auto* circle = Get<engine::CircleCollider2D>()) circle->SetRadius(triggerRadius);
}

void MagnetCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& o = other.Object();
  if (!o.Get<TriggerPlatform>() && !o.Get<TriggerCoin>()) return;
  // An object already on its way is left alone; a second mover would move it twice a frame.
  if (o.Get<MoveToMagnet>()) return;
  auto& mover = o.Add<MoveToMagnet>();
  mover.SetValues(*this, Object(), bonusesSpeed);
  movingObjects.push_back(&mover);
}

void MagnetCollider::RemoveFromList(MoveToMagnet& mover) {
  movingObjects.erase(std::remove(movingObjects.begin(), movingObjects.end(), &mover), movingObjects.end());
}

void MagnetCollider::OnDestroy() {
  // The pulled objects stay where they are.
  while (!movingObjects.empty()) {
    // The mover leaves the list and loses its magnet pointer before it is destroyed, so its
    // OnDisable does not call back into a magnet that is going away.
    MoveToMagnet* mover = movingObjects.back();
    movingObjects.pop_back();
    mover->magnetCollider = nullptr;
    engine::Destroy(*mover);
  }
}

void MoveToMagnet::SetValues(MagnetCollider& magnet, engine::GameObject& jumpPosition, float movementSpeed) {
  magnetCollider = &magnet;
  target = jumpPosition;
  speed = movementSpeed;
}

// Moves in a straight line and never overshoots: at speed 10 and a frame of 0.02 the step is 0.2,
// so from 2 units away the offset is scaled by 0.1. Once the goal is within one step, the object
// lands exactly on it.
void MoveToMagnet::Update() {
  if (!target || !magnetCollider) return;
  Vec3 p = Object().Position();
  // Aims 0.3 below the magnet's own position.
  Vec3 goal = target->Position() - Vec3(0, 0.3f, 0);
  Vec2 d(goal.x - p.x, goal.y - p.y);
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  float step = speed * engine::Time::Delta();
  if (length > step && length > 0) d = d * (step / length);
  Object().SetPosition(Vec3(p.x + d.x, p.y + d.y, 0));
}

// Also runs when a pulled object goes away before the magnet does, so the magnet's list keeps no
// pointer to a dead mover.
void MoveToMagnet::OnDisable() {
  engine::Log::Info("Name {} OnDisable", Object().Name());
  if (magnetCollider) magnetCollider->RemoveFromList(*this);
  magnetCollider = nullptr;
}

}  // namespace MiniGames_EndlessJumper
