/*
 * Turns a single touch into the motion of three pet forms. OneTouch samples the input once per
 * frame and keeps a press waiting for the next physics step. BasePlayer owns the shared run:
 * FixedUpdate shifts the body to the right, Update checks for a wall ahead, and both stop while
 * the form is paused or dead, before they reach the form's own hooks. The forms read OneTouch in
 * OnUpdate and change vertical speed or gravity scale. Death ends in Dead, which raises
 * OnPlayerDie.
 */
#include "minigames/jumpers/side_runner/players.h"

#include <algorithm>
#include <cmath>

#include "core/widgets/pools.h"
#include "engine/input/input.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "minigames/jumpers/side_runner/effects.h"
#include "minigames/jumpers/side_runner/tutorial.h"

namespace MiniGames_SideRunner {

using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ the one touch

// Input reaches the frame after its physics steps: the press is read once a frame, outside the steps,
// and a step sees the state of the frame before it.
void OneTouch::Refresh() {
  // The once-a-frame guard matters: a release clears gameTouch_ below, so a second read in the
  // same frame would lose Up.
  if (engine::Time::InFixedStep() || frame_ == engine::Time::FrameCount()) return;
  frame_ = engine::Time::FrameCount();
  bool pointerDown = Input::PointerDown() && !engine::ui::EventSystem::IsPointerOverUI(0);
  // A press that starts over the UI clears gameTouch_, so its later hold and release are ignored
  // too.
  if (Input::PointerDown()) gameTouch_ = pointerDown;
  up_ = (Input::PointerUp() && gameTouch_) || Input::KeyUp(Key::Space);
  if (Input::PointerUp()) gameTouch_ = false;
  down_ = accepting && (pointerDown || Input::KeyDown(Key::Space));
  held_ = down_ || (gameTouch_ && Input::PointerHeld()) || Input::KeyHeld(Key::Space);
  if (down_) pending_ = true;
}

bool OneTouch::Down() {
  Refresh();
  return down_;
}

bool OneTouch::Up() {
  Refresh();
  return up_;
}

bool OneTouch::Held() {
  Refresh();
  return held_;
}

bool OneTouch::StepPress() { return step_; }

void OneTouch::BeginStep() {
  ++steps;
  // True for one step at most. If a frame runs no step, the press waits; if two steps follow, the
  // first gets it and the second sees false.
  step_ = pending_ && accepting;
  pending_ = false;
}

void OneTouch::Reset() {
  // Lets the input be read again even within the current frame.
  frame_ = -1;
  down_ = up_ = held_ = gameTouch_ = pending_ = step_ = false;
  accepting = true;
}

// ------------------------------------------------------------------ every form

Vec2 BasePlayer::Up() { return engine::Physics2D::Gravity().y > 0 ? Vec2(0, -1) : Vec2(0, 1); }

void BasePlayer::Awake() {
  layerMask = engine::LayerBit(kGroundLayer);
  if (auto* rb = Get<engine::Rigidbody2D>()) {
    rb2D = *rb;
    gravityScale = rb->GravityScale();
  }
  OnAwake();
}

void BasePlayer::OnEnable() { isDead = false; }

void BasePlayer::OnDisable() {
  // The flyer changes the body's scale while flying, so the stored one is put back for the next
  // time this form is enabled.
  if (rb2D) rb2D->SetGravityScale(gravityScale);
}

void BasePlayer::Pause(bool active) {
  pause = active;
  if (!rb2D)
    if (auto* rb = Get<engine::Rigidbody2D>()) rb2D = *rb;
  if (rb2D) rb2D->SetSimulated(!active);
}

void BasePlayer::FixedUpdate() {
  if (pause || isDead || !rb2D) return;
  rb2D->Shift({moveSpeed * engine::Time::FixedDelta(), 0});
  OnFixedUpdate();
}

void BasePlayer::Update() {
  if (pause || isDead) return;
  Vec3 p = Object().Position();
  // Measured from the centre: with the 0.9 wide box, a wall kills when it is 0.45 ahead of the
  // box's front.
  if (engine::Physics2D::Raycast({p.x, p.y}, {1, 0}, wallRay, layerMask)) {
    Dead();
    return;
  }
  OnUpdate();
}

void BasePlayer::LateUpdate() {
  // The picture stands on the side gravity pulls towards.
  if (picture) picture->SetLocalScale({1, engine::Physics2D::Gravity().y > 0 ? -1.0f : 1.0f, 1});
}

void BasePlayer::OnCollisionEnter2D(const engine::Collision2D& c) {
  if (!isDead && c.collider && c.Object().Layer() == kDeadlyLayer) Dead();
}

void BasePlayer::Dead() {
  if (isDead) return;
  SpawnEffect(kEffectDeath, Object().Position());
  // Set before the signal, so a listener that leads back here returns at once. Deactivation comes
  // last and runs OnDisable.
  isDead = true;
  OnPlayerDie();
  Object().SetActive(false);
}

void BasePlayer::SetVerticalSpeed(float speed) {
  // Replaces the velocity instead of adding to it, so a jump made while falling rises as high as
  // any other.
  if (rb2D) rb2D->SetVelocity(Up() * speed);
}

// ------------------------------------------------------------------ the runner

void PlayerCube::OnUpdate() {
  Vec3 p = Object().Position();
  // The 0.6 circle reaches 0.11 past the box's half height of 0.49, on both sides, so it finds the
  // floor or, after a flip, the roof. Testing Held makes a kept touch jump again on landing.
  isGrounded = engine::Physics2D::OverlapCircle({p.x, p.y}, groundRadius, mask) != nullptr;
  if (isGrounded && OneTouch::Held()) Jump();
}

void PlayerCube::Jump() {
  SetVerticalSpeed(jumpMultiplayer);
  ++jumps;
  PlaySound(Sound::Jump);
}

void PlayerCube::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.Object().Name() == "TutorialSpikeDetector" && DashTutorialManager::Instance)
    DashTutorialManager::Instance->CheckTutorial(1, nullptr);
}

// ------------------------------------------------------------------ the flyer

void PlayerShip::OnAwake() { prevPos = Object().Position(); }

void PlayerShip::OnEnable() {
  BasePlayer::OnEnable();
  climbing = false;
  // Restarts the heading from here, not from where the form was last used.
  prevPos = Object().Position();
}

void PlayerShip::OnUpdate() { Fly(); }

void PlayerShip::Fly() {
  if (!rb2D) return;
  bool down = OneTouch::Down();
  // A release missed in a pause or over the UI: nothing is held, so the flyer sinks.
  bool up = OneTouch::Up() || (climbing && !OneTouch::Held());
  if (down) {
    climbing = true;
    // Only the pull is reversed, so speed builds up gradually. The sign is relative to world
    // gravity, which keeps climbing correct after a flip.
    rb2D->SetGravityScale(-gravityPowerPercent * gravityScale);
    PlaySound(Sound::Flap);
  } else if (up) {
    climbing = false;
    rb2D->SetGravityScale(gravityPowerPercent * gravityScale);
  }
}

void PlayerShip::OnFixedUpdate() {
  // The heading is drawn: turning the form's own object would move its body back to the last step.
  Vec3 now = rb2D ? Vec3(rb2D->Position(), 0) : Object().Position();
  float dx = now.x - prevPos.x, dy = now.y - prevPos.y;
  float angle = (dx == 0 && dy == 0) ? 0 : std::atan2(dy, dx) * 180 / 3.14159265f;
  heading = std::clamp(angle, -45.0f, 45.0f);
  if (picture) picture->SetLocalEuler({0, 0, heading});
  prevPos = now;
}

// ------------------------------------------------------------------ the umbrella

void PlayerUmbrella::OnUpdate() {
  if (OneTouch::Down()) Jump();
}

void PlayerUmbrella::Jump() {
  flapLeft_ = 0.18f;  // the umbrella folds for a moment and opens again
  if (wingAnim) wingAnim->SetSprite("runner/umbrella_flap");
  SetVerticalSpeed(jumpMultiplayer);
  ++flaps;
  PlaySound(Sound::Flap);
}

void PlayerUmbrella::OnFixedUpdate() {
  // The timer crosses zero once per flap, so the sprite is restored once; a new flap within 0.18 s
  // restarts it.
  if (flapLeft_ > 0 && (flapLeft_ -= engine::Time::FixedDelta()) <= 0 && wingAnim)
    wingAnim->SetSprite("runner/umbrella_open");
}

}  // namespace MiniGames_SideRunner
