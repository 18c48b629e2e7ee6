/*
 * Turns bounces and steering into the pet's motion, and ends or restarts a run. Update works out
 * the sideways speed the player asks for, and FixedUpdate hands it to the body along with the
 * upward speed of jumps that Jump has queued. canMove ties them together: Jump and Die clear it,
 * and a launched jump or ContinueGame sets it again. PetLook only draws what it is told, and
 * CameraFollow reads the pet's height in LateUpdate, once the frame's movement is done.
 */
#include "minigames/jumpers/vertical/player.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/event_system.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"

namespace MiniGames_EndlessJumper {

using engine::Vec2;
using engine::Vec3;

Player* PetOf(engine::Collider2D& collider) {
  Player* pet = collider.Object().Get<Player>();
  return pet && pet->MainCollider() == &collider ? pet : nullptr;
}

// ------------------------------------------------------------------ the look

void PetLook::SetTrigger(const char* name) {
  if (std::string_view(name) == "Landing") squash_ = 0.25f;
}

void PetLook::SetBool(const char* name, bool value) {
  std::string_view n(name);
  if (n == "Falling") falling_ = value;
  if (n == "Rocket") rocketOn_ = value;
  if (rocket) rocket->SetActive(rocketOn_);
  if (flame) flame->SetActive(rocketOn_);
}

void PetLook::ResetLook() {
  squash_ = 0, spin_ = 0, lean_ = 0, shownLean_ = 0;
  SetBool("Falling", false);
  SetBool("Rocket", false);
}

void PetLook::LateUpdate() {
  float dt = engine::Time::Delta();
  time_ += dt;
  if (!body) return;
  // A quick squash that springs back, like the stick taking the landing.
  float k = squash_ > 0 ? std::sin((0.25f - squash_) / 0.25f * 3.14159265f) : 0;
  squash_ = std::max(0.0f, squash_ - dt);
  // k runs from 0 up to 1 and back: with 0.125 s left it is 1, which makes the look 1.18 wide and
  // 0.78 tall.
  body->SetLocalScale(Vec3(1 + 0.18f * k, 1 - 0.22f * k, 1));
  shownLean_ += (lean_ - shownLean_) * std::min(1.0f, dt * 10);
  if (falling_) spin_ += dt * 540;
  body->SetLocalEuler({0, 0, falling_ ? spin_ : -shownLean_ * 14});
  if (flame) flame->SetLocalScale(Vec3(1, 0.85f + 0.25f * std::sin(time_ * 40), 1));
}

// ------------------------------------------------------------------ the pet

void Player::Awake() {
  body_ = Get<engine::Rigidbody2D>();
  collider_ = Get<engine::Collider2D>();
  look_ = Get<PetLook>();
  if (effectSprite) effectSprite->SetActive(false);
  startPositon = Object().Position();
  mousePosition = startPositon.x;
  // The world x of the screen's left edge, negated, is half the view's width only because the
  // camera stands at x 0.
  if (auto* camera = engine::Camera::Main()) halfCameraSize = -camera->ScreenToWorld(Vec2(0, 0)).x;
}

void Player::OnEnable() {
  Listen(JumpGameManager::OnPauseGame, [this](bool paused) { Pause(paused); });
  if (gameManager) Pause(gameManager->Paused());
}

void Player::SetJumpMultiplier(float value) {
  jumpMultiplier_ = value;
  if (effectSprite) effectSprite->SetActive(value != 1);
}

void Player::Pause(bool paused) {
  pause = paused;
  // Frozen where it is, with its speed kept for the resume.
  if (body_) body_->SetSimulated(!paused);
}

// Only queues the launch: FixedUpdate sets the upward speed after 0.25 s. Until then canMove is
// off, so steering does not touch the body. A force of zero or less does nothing, and an empty
// clip falls back to jumpSound.
void Player::Jump(float jumpForce, const engine::AudioClipPtr& clip, float volume) {
  if (jumpForce <= 0 || isDead) return;
  if (look_) look_->SetTrigger("Landing");
  if (gameManager) gameManager->PlaySoundEffect(clip ? clip : jumpSound, volume);
  canMove = false;
  jumps_.push_back({0.25f, jumpForce});
}

void Player::GetCoin(Vec3 position) {
  if (gameManager) gameManager->GetCoins(position, 5);
}

// The push works twice. movementOffset fades in Update, over 2.5 s at the default rate of 1 per
// second; the shift of mousePosition matters for touch, since tilt overwrites that target on the
// next frame.
void Player::SetMovementOffset(bool goRight) {
  offsetDirection = goRight ? 1.0f : -1.0f;
  movementOffset = 2.5f;
  mousePosition += offsetDirection * 2.5f;
}

void Player::Die(engine::GameObject& enemy, const engine::AudioClipPtr& clip, float volume) {
  if (usingRocket) {
    // The rocket saves the pet. A killer in a chunk is knocked out for a coin; the zone under the
    // view stays, or no later fall could end a run.
    if (!enemy.Get<DeathCollider>()) {
      GetCoin(enemy.Position());
      enemy.Destroy();
    }
    return;
  }
  if (isDead) return;
  isDead = true;
  jumps_.clear();  // a jump under way never launches a dead pet
  if (gameManager) gameManager->PlaySoundEffect(clip, volume);
  if (body_) body_->SetVelocity({0, 0});
  if (jumperSprite) {
    engine::GameObject& figure = engine::Instantiate(jumperSprite, nullptr);
    figure.SetPosition(jumperSpawnPoint ? jumperSpawnPoint->Position() : Object().Position());
    if (auto* rb = figure.Get<engine::Rigidbody2D>()) {
      rb->SetPosition(Vec2(figure.Position().x, figure.Position().y));
      rb->AddForce({-jumperForce, 0});
      rb->SetVelocity({-3, 6});
      rb->SetAngularVelocity(360);
    }
    jumper = figure;
    engine::Handle<engine::GameObject> handle = figure;
    Invoke("DestroyJumper", 3, [handle] {
      if (handle) handle->Destroy();
    });
  }
  if (body_) body_->AddForce({jumperForce, 0});
  if (collider_) collider_->SetEnabled(false);  // it falls through everything
  canMove = false;
  if (look_) look_->SetBool("Falling", true);
  if (gameManager) gameManager->PlayerDied();
  onPlayerDeath();
}

void Player::ContinueGame(Vec3 position) {
  // isDead starts out true, so a new pet ignores jumps until this has run once. The steps below
  // undo Die, and leave pause, the rocket flag and the multiplier as they are.
  isDead = false;
  jumps_.clear();
  CancelInvoke("DestroyJumper");
  if (jumper) jumper->Destroy();
  jumper = {};
  if (collider_) collider_->SetEnabled(true);
  if (body_) {
    body_->SetGravityScale(1);
    body_->SetVelocity({0, 0});
  }
  canMove = true;
  mousePosition = 0;
  movementOffset = 0;
  if (look_) look_->ResetLook();
  Object().SetPosition(position);
  if (body_) body_->SetPosition(Vec2(position.x, position.y));
}

void Player::Update() {
  if (pause) return;
  float dt = engine::Time::Delta();
  Vec3 p = Object().Position();
  if (controlType == 0) {
    // Tilt sets a target just ahead of the pet: at 60 frames a second a tilt of 0.5 puts it 0.5
    // units away, which gives a speed of 5 below.
    mousePosition = p.x + dt * (engine::Input::Acceleration().x * 60);
  } else {
    // A press that began on the HUD or a panel does not steer.
    if (engine::Input::PointerDown()) steerStartedOnUi_ = engine::ui::EventSystem::IsPointerOverUI();
    if (engine::Input::PointerHeld() && !steerStartedOnUi_)
      if (auto* camera = engine::Camera::Main())
        mousePosition = camera->ScreenToWorld(engine::Input::PointerPosition()).x;
  }
  // Full speed starts one unit away from the target and fades inside that: a finger 0.3 to the
  // right gives 3 units a second.
  movement = std::clamp(mousePosition + offsetDirection * movementOffset - p.x, -1.0f, 1.0f) * movementSpeed;
  if (look_) look_->SetLean(movement / movementSpeed);
  if (movementOffset != 0) {
    movementOffset -= dt * movementOffsetChangeSpeed;
    if (movementOffset < 0) movementOffset = 0;
  }
  // With a half width of 5.4 the pet leaves at 5.55 and comes back at -5.5. That is inside the
  // other limit, so it does not wrap again on the next frame.
  const float w = halfCameraSize;
  float wrapped = p.x;
  if (p.x <= -(w + 0.15f))
    wrapped = w + 0.1f;
  else if (p.x >= w + 0.15f)
    wrapped = -(w + 0.1f);
  if (wrapped != p.x) {
    Object().SetPosition(Vec3(wrapped, p.y, p.z));
    if (body_) body_->SetPosition(Vec2(wrapped, p.y));
    // The target moves along, or a pet steered by touch would turn back towards the side it left.
    mousePosition = wrapped + engine::Input::Acceleration().x;
  }
}

void Player::FixedUpdate() {
  if (pause || !body_) return;
  // The rest on a platform runs on physics time, so that a pause at any frame leaves the path as it is.
  for (std::size_t i = 0; i < jumps_.size();) {
    jumps_[i].left -= engine::Time::FixedDelta();
    if (jumps_[i].left > 0) {
      ++i;
      continue;
    }
    float force = jumps_[i].force;
    jumps_.erase(jumps_.begin() + static_cast<std::ptrdiff_t>(i));
    canMove = true;
    // The multiplier is read at launch, so one gained or lost during the rest counts for this
    // jump.
    body_->SetVelocity({body_->Velocity().x, force * jumpMultiplier_});
  }
  if (canMove) body_->SetVelocity({movement, body_->Velocity().y});
}

// ------------------------------------------------------------------ camera and kill zone

void CameraFollow::LateUpdate() {
  if (!target) return;
  Vec3 c = Object().Position();
  float y = target->Position().y;
  if (y <= c.y) return;
  float rise = y - c.y;
  Object().SetPosition(Vec3(c.x, y, c.z));
  // A rise of 1 unit moves the backdrop 10 pixels, or 0.1 unit, so 720 units of climb use up the
  // travel of 7200.
  if (backgroundY > -backgroundTravel) backgroundY -= rise * static_cast<float>(coefficient);
  PlaceBackground();
}

void CameraFollow::ResetPosition() {
  Object().SetPosition(startPosition);
  backgroundY = 0;
  PlaceBackground();
}

void CameraFollow::PlaceBackground() {
  if (!backgroundImage) return;
  Vec3 p = backgroundImage->LocalPosition();
  backgroundImage->SetLocalPosition(Vec3(p.x, backgroundY / 100, p.z));
}

void DeathCollider::OnTriggerEnter2D(engine::Collider2D& other) {
  // Passing its own object lets Die find the DeathCollider on it and keep it when the rocket saves
  // the pet.
  if (Player* pet = PetOf(other)) pet->Die(Object(), killAudioClip, audioVolume);
}

}  // namespace MiniGames_EndlessJumper
