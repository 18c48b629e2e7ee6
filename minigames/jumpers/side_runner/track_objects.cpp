/*
 * Turns trigger contacts with the pet into changes to the run: a new form, a launch, a move,
 * reversed gravity, a coin or a tutorial step. TrackObject receives the contacts, finds the form
 * and calls OnPass for an entry that the gate accepts, and OnInside for entries and continuing
 * contacts alike. Objects that work by themselves act in OnPass, those that need a press in
 * OnInside. Dead and paused forms set off neither. Gravity is one shared value, which the flippers
 * reverse and the jump pads read.
 */
#include "minigames/jumpers/side_runner/track_objects.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/pools.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/side_runner/dash_game_manager.h"
#include "minigames/jumpers/side_runner/effects.h"
#include "minigames/jumpers/side_runner/tutorial.h"

namespace MiniGames_SideRunner {

using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ the gate

bool PassGate::Enter(BasePlayer& form) {
  for (auto& h : inside_)
    if (h.Get() == &form) return false;
  inside_.emplace_back(form);
  return true;
}

void PassGate::Exit(BasePlayer& form) {
  if (form.pause) return;  // taken out of the contacts by the pause: still inside
  // Empty handles are dropped along with the leaving form, so the list does not gather stale ones.
  inside_.erase(std::remove_if(inside_.begin(), inside_.end(), [&](auto& h) { return !h || h.Get() == &form; }),
                inside_.end());
}

void PassGate::Add(BasePlayer& form) {
  for (auto& h : inside_)
    if (h.Get() == &form) return;
  inside_.emplace_back(form);
}

// ------------------------------------------------------------------ every track object

BasePlayer* TrackObject::FormOf(engine::Collider2D& c) {
  // The body's object is asked first, so a collider attached to a body elsewhere still leads to
  // its form. Null means that something other than the pet touched.
  if (auto* rb = c.AttachedRigidbody()) return rb->Get<BasePlayer>();
  return c.Get<BasePlayer>();
}

void TrackObject::OnTriggerEnter2D(engine::Collider2D& other) {
  BasePlayer* form = FormOf(other);
  if (!form || form->isDead || form->pause) return;
  if (gate.Enter(*form)) OnPass(*form);
  // OnPass may have switched the form off, as a portal does; such a form must not act again in the
  // same contact.
  if (form->Object().ActiveInHierarchy()) OnInside(*form);
}

void TrackObject::OnTriggerStay2D(engine::Collider2D& other) {
  BasePlayer* form = FormOf(other);
  if (form && !form->isDead && !form->pause) OnInside(*form);
}

void TrackObject::OnTriggerExit2D(engine::Collider2D& other) {
  // Death is not tested here, so a dead form still leaves the gate.
  if (BasePlayer* form = FormOf(other)) gate.Exit(*form);
}

// ------------------------------------------------------------------ portal

void Portal::Start() {
  gameManager = engine::Scene::Current().FindObjectOfType<DashGameManager>();
  // Without a manager `player` stays empty, and OnPass then returns before it counts or changes
  // anything.
  if (gameManager) player = gameManager->GetPlayerByMode(switchTo);
  if (auto* camera = engine::Camera::Main()) cameraFolow = camera->Get<CameraFolow>();
}

void Portal::OnPass(BasePlayer& form) {
  if (!player) return;
  ++fired;
  // The body's pose, not the drawn one: the new form goes on from where the old one is.
  Vec3 at = form.Object().LocalPosition();
  if (form.rb2D) at = Vec3(form.rb2D->Position(), at.z);
  // Read before the old form is switched off. Only y is handed on; the new form starts with an x
  // velocity of 0.
  engine::Vec2 velocity = form.rb2D ? form.rb2D->Velocity() : engine::Vec2(0, 0);
  form.Object().SetActive(false);
  player->Object().SetLocalPosition(at);
  player->Object().SetActive(true);
  // The new form keeps the old one's vertical motion, and is inside this portal already.
  if (player->rb2D) player->rb2D->SetVelocity({0, velocity.y});
  // Otherwise the new form's first contact with this trigger would count as a fresh pass and fire
  // the portal again.
  gate.Add(*player);
  if (cameraFolow) cameraFolow->SetTarget(player->Object());
  if (gameManager) gameManager->PlayerChangeMode(switchTo, *player);
  PlaySound(Sound::Portal);
  Vec3 here = Object().Position();
  switch (switchTo) {
    case PlayerMode::Umbrella:
      SpawnEffect(kEffectPortalA, here), SpawnEffect(kEffectPortalB, here);
      break;
    case PlayerMode::Pegas:
      SpawnEffect(kEffectFlyerA, here), SpawnEffect(kEffectFlyerB, here);
      break;
    case PlayerMode::Normal:
      if (pegas)
        SpawnEffect(kEffectFlyerA, here), SpawnEffect(kEffectFlyerB, here);
      else
        SpawnEffect(kEffectPortalA, here), SpawnEffect(kEffectPortalB, here);
      break;
    default:
      engine::Log::Error("No Player Mode {}", ModeName(switchTo));
  }
}

// ------------------------------------------------------------------ jump pad

void JumpPlate::OnPass(BasePlayer& form) {
  if (!isClickable) Jump(form);
}

void JumpPlate::OnInside(BasePlayer& form) {
  // Several contacts can arrive in one step, and the step number limits them to one launch. A
  // press still held at a later step inside the pad launches again.
  if (!isClickable || lastStep_ == OneTouch::steps) return;
  // Held at this step, or a tap too short to be held at any step.
  if (OneTouch::StepPress() || OneTouch::Held()) {
    lastStep_ = OneTouch::steps;
    Jump(form);
  }
}

void JumpPlate::Jump(BasePlayer& form) {
  ++launches;
  SpawnEffect(kEffectPad, Object().Position());
  PlaySound(Sound::Pad);
  Vec2 g = engine::Physics2D::Gravity();
  // Scaling y by the negated gravity points the launch against it. With direction (0, 1), force 20
  // and gravity (0, -30), d is (0, 30) and the velocity becomes (0, 20); with gravity flipped it
  // is (0, -20).
  Vec2 d(jumpDirection.x, -jumpDirection.y * g.y);
  float length = std::sqrt(d.x * d.x + d.y * d.y);
  // Replaces the old velocity, so every launch is equally strong however the form arrives. The
  // length test avoids a division by zero.
  if (length > 0 && form.rb2D) form.rb2D->SetVelocity(d / length * jumpForce);
}

// ------------------------------------------------------------------ teleport

void Teleport::OnPass(BasePlayer& form) {
  if (teleportTo) {
    PlaySound(Sound::Teleport);
    Vec3 to = teleportTo->Position();
    // Only the position is set; the velocity is left as it was.
    if (form.rb2D)
      form.rb2D->SetPosition({to.x, to.y});
    else
      form.Object().SetPosition(to);
  }
  SpawnEffect(kEffectTeleportA, Object().Position());
  SpawnEffect(kEffectTeleportB, Object().Position());
}

// ------------------------------------------------------------------ gravity flipper

void GravityChanger::OnPass(BasePlayer&) {
  if (!isClickable) ChangeGravity();
}

void GravityChanger::OnInside(BasePlayer&) {
  // Each press counts once, at the step after it: never lost in a frame without a step, never twice.
  if (!isClickable || !OneTouch::StepPress() || lastStep_ == OneTouch::steps) return;
  lastStep_ = OneTouch::steps;
  ChangeGravity();
}

void GravityChanger::ChangeGravity() {
  ++flips;
  SpawnEffect(kEffectPad, Object().Position());
  PlaySound(Sound::Flip);
  // Two flips cancel out, which is what CheckChunk's demand for an even number rests on.
  engine::Physics2D::SetGravity(engine::Physics2D::Gravity() * -1.0f);
}

// ------------------------------------------------------------------ coin

void Coin::Start() { coinToFlyPool = engine::Scene::Current().FindObjectOfType<CoinToFlyPool>(); }

void Coin::OnPass(BasePlayer&) {
  Vec3 at = Object().Position();
  SpawnEffect(kEffectCoin, at);
  if (coinToFlyPool) coinToFlyPool->SpawnCoin(at);
  // The signal is static and carries no argument: listeners hear of every coin but not which one.
  coinPickupCullback();
  // Switching the coin off also empties its gate through OnDisable, so it can be picked up again
  // once switched back on.
  Object().SetActive(false);
}

// ------------------------------------------------------------------ tutorial zone

void TutorialTrigger::OnPass(BasePlayer&) {
  if (!DashTutorialManager::Instance) return;
  // Step 1 points the hand at the trigger itself, the other steps at its parent.
  DashTutorialManager::Instance->CheckTutorial(tutId, tutId == 1 ? &Object() : Object().Parent());
}

}  // namespace MiniGames_SideRunner
