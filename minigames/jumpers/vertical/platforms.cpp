/*
 * Implements what the pet meets in a chunk: platforms that bounce, push, break or fall, coins,
 * patrols, and enemies with their off-screen warnings. Contacts come in as collision or trigger
 * events, PetOf filters out everything but the pet, and the effect is a call on Player. Breakable
 * platforms and trigger platforms register with JumpGameManager in Awake, and a continue restores
 * them through ResetObject. Patrols and enemies follow the manager's static signals instead of
 * asking it for its state.
 */
#include "minigames/jumpers/vertical/platforms.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace MiniGames_EndlessJumper {

using engine::Vec2;
using engine::Vec3;

namespace {
JumpGameManager* SceneManager() { return engine::Scene::FindObjectOfType<JumpGameManager>(true); }
}  // namespace

// ------------------------------------------------------------------ wobble

void Wobble::SetTrigger(const char* name) {
  std::string_view n(name);
  if (n == "Jumped") dip_ = 0.2f;
  // Any value above zero starts the shake in LateUpdate, which then runs until ResetDefaults.
  if (n == "Destroyed") breaking_ = 0.001f;
}

void Wobble::ResetDefaults() {
  dip_ = 0, breaking_ = 0;
  Object().SetLocalPosition(rest_);
  Object().SetLocalEuler({0, 0, 0});
}

void Wobble::LateUpdate() {
  float dt = engine::Time::Delta();
  Vec3 p = rest_;
  if (dip_ > 0) {
    dip_ = std::max(0.0f, dip_ - dt);
    // Half a sine over 0.2 seconds: 0.1 seconds in, the object is 0.12 below rest, and at the end
    // it is back there.
    p.y -= 0.12f * std::sin(dip_ / 0.2f * 3.14159265f);
  }
  if (breaking_ > 0) {
    breaking_ += dt;
    Object().SetLocalEuler({0, 0, 6 * std::sin(breaking_ * 50)});
  }
  Object().SetLocalPosition(p);
}

// ------------------------------------------------------------------ platforms

void Platform::Awake() { animator_ = Object().GetInChildren<Wobble>(true); }

// A pet rising at 5 against a still platform gives 0 - 5 = -5 and gets no bounce.
void Platform::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // This side's velocity minus the pet's: the pet comes down on it (or rests) when it is not negative.
  if (collision.relativeVelocity.y < 0) return;
  if (Player* pet = PetOf(*collision.collider)) Jump(*pet);
}

void Platform::Jump(Player& player) {
  player.Jump(jumpForce, jumpAudioClip, audioVolume);
  if (animator_) animator_->SetTrigger("Jumped");
}

void PlatformDirectional::Jump(Player& player) {
  Platform::Jump(player);
  player.SetMovementOffset(goRight);
}

void PlatformDestroyable::Awake() {
  Platform::Awake();
  jumpGameManager = SceneManager();
  AddToList();
  startPosition_ = Object().LocalPosition();
}

void PlatformDestroyable::Start() {
  currentHealth = health;
  if (fallOnDeath) {
    myCollider = Get<engine::Collider2D>();
    myRigidbody = Get<engine::Rigidbody2D>();
  }
}

void PlatformDestroyable::Jump(Player& player) {
  Platform::Jump(player);  // the pet always gets its bounce
  // With a health of 2, the first bounce leaves 1 and shows the crack; the second leaves 0 and
  // goes on to break the platform.
  currentHealth -= 1;
  if (crack) crack->SetActive(currentHealth < health);
  if (currentHealth > 0) return;
  if (giveCoinAfterDeath) player.GetCoin(Object().Position());
  if (fallOnDeath) {
    // With its collider off the falling platform no longer catches the pet, and as a dynamic body
    // it drops under gravity.
    if (myCollider) myCollider->SetEnabled(false);
    if (myRigidbody) {
      myRigidbody->SetType(engine::BodyType::Dynamic);
      myRigidbody->SetGravityScale(1.5f);
    }
  }
  if (animator_) animator_->SetTrigger("Destroyed");
  Invoke("Hide", deathDelay, [this] { Object().SetActive(false); });
}

void PlatformDestroyable::AddToList() {
  // The listed_ flag keeps a platform from being registered twice, which would reset it twice on a
  // continue.
  if (jumpGameManager && !listed_) jumpGameManager->AddPlatformToResetList(this);
  listed_ = true;
}

void PlatformDestroyable::RemoveFromList() {
  if (jumpGameManager && listed_) jumpGameManager->RemovePlatformFromResetList(this);
  listed_ = false;
}

void PlatformDestroyable::ResetObject() {
  CancelInvoke("Hide");  // a hiding still pending would take the restored platform away
  currentHealth = health;
  if (crack) crack->SetActive(false);
  if (fallOnDeath) {
    if (myCollider) myCollider->SetEnabled(true);
    if (myRigidbody) {
      myRigidbody->SetType(engine::BodyType::Static);
      myRigidbody->SetGravityScale(1);
      myRigidbody->SetVelocity({0, 0});
      myRigidbody->SetAngularVelocity(0);
    }
    Object().SetLocalPosition(startPosition_);
    Object().SetLocalEuler({0, 0, 0});
  }
  if (animator_) animator_->ResetDefaults();
  Object().SetActive(true);
}

void TriggerPlatform::Awake() {
  jumpGameManager = SceneManager();
  AddToList();
  animator_ = Object().GetInChildren<Wobble>(true);
}

void TriggerPlatform::OnTriggerEnter2D(engine::Collider2D& other) {
  Player* pet = PetOf(other);
  if (!pet) return;
  pet->Jump(jumpForce, jumpAudioClip, audioVolume);
  if (animator_) animator_->SetTrigger("Jumped");
  // Stays active for 0.15 seconds, which leaves the wobble time to show, then is hidden rather
  // than destroyed, so ResetObject can bring it back.
  Invoke("Hide", 0.15f, [this] { Object().SetActive(false); });
}

void TriggerPlatform::AddToList() {
  if (jumpGameManager && !listed_) jumpGameManager->AddPlatformToResetList(this);
  listed_ = true;
}

void TriggerPlatform::RemoveFromList() {
  if (jumpGameManager && listed_) jumpGameManager->RemovePlatformFromResetList(this);
  listed_ = false;
}

void TriggerPlatform::ResetObject() {
  CancelInvoke("Hide");
  if (animator_) animator_->ResetDefaults();
  Object().SetActive(true);
}

void TriggerCoin::OnTriggerEnter2D(engine::Collider2D& other) {
  Player* pet = PetOf(other);
  if (!pet) return;
  pet->GetCoin(Object().Position());
  // Destroyed, not hidden: a coin taken before a continue stays taken.
  Object().Destroy();
}

void TriggerCoin::Update() {
  t_ += engine::Time::Delta();
  // Narrows and widens to look like spinning; the width runs between 0.1 and 1, so it never
  // collapses to zero.
  Object().SetLocalScale(Vec3(std::abs(std::cos(t_ * 3)) * 0.9f + 0.1f, 1, 1));
}

// ------------------------------------------------------------------ patrol

void Patrol::Awake() {
  // The world position at this moment becomes the centre of the route, so the object must be
  // placed first, as LevelGenerator::Place does before activating a chunk.
  Vec3 p = Object().Position();
  startPosition = {p.x, p.y};
}

void Patrol::OnEnable() {
  Listen(JumpGameManager::OnPauseGame, [this](bool paused) { pause = paused; });
}

void Patrol::Update() {
  if (!pause) Step(engine::Time::Delta());
}

void Patrol::Step(float dt) {
  Vec3 p = Object().Position();
  float x = p.x, y = p.y;
  // Sideways motion is driven by verticalDirection and verticalSpeed, and the up-and-down part
  // below by the horizontal pair. A route length of zero leaves that axis alone.
  if (horizontalRouteLength > 0) {
    float half = horizontalRouteLength / 2;
    x += dt * static_cast<float>(verticalDirection) * verticalSpeed;
    if ((verticalDirection == -1 && x <= startPosition.x - half) ||
        (verticalDirection == 1 && x >= startPosition.x + half))
      verticalDirection = -verticalDirection;
    // With a route of 2 around x = 0, a step to 1.03 turns the direction to -1 and is cut back to
    // 1, so a long frame cannot carry it past the end.
    x = std::clamp(x, startPosition.x - half, startPosition.x + half);
  }
  if (verticalRouteLength > 0) {
    float half = verticalRouteLength / 2;
    y += dt * static_cast<float>(horizontalDirection) * horizontalSpeed;
    if ((horizontalDirection == -1 && y <= startPosition.y - half) ||
        (horizontalDirection == 1 && y >= startPosition.y + half))
      horizontalDirection = -horizontalDirection;
    y = std::clamp(y, startPosition.y - half, startPosition.y + half);
  }
  Object().SetPosition(Vec3(x, y, 0));
  if (auto* body = Get<engine::Rigidbody2D>()) body->MovePosition({x, y});
}

// ------------------------------------------------------------------ enemies

void Enemy::Awake() {
  soundWhileVisible = Get<engine::AudioSource>();
  if (!dangerPrefab) return;
  auto* panel = engine::Scene::FindObjectOfType<EnemyDangerPanel>(true);
  engine::GameObject& marker = engine::Instantiate(dangerPrefab, panel ? &panel->Object() : nullptr);
  if (auto* danger = marker.Get<EnemyDanger>()) danger->enemy = Object();
  dangerObject = marker;
}

void Enemy::OnEnable() {
  Listen(JumpGameManager::OnPauseGame, [this](bool paused) { PlaySound(!paused); });
  Listen(JumpGameManager::OnContinueGame, [this] { PlaySound(true); });
  Listen(JumpGameManager::OnGameOver, [this] { PlaySound(false); });
}

void Enemy::OnDestroy() {
  // The marker was placed under the danger panel, not under the enemy, so it has to be destroyed
  // explicitly.
  if (dangerObject) dangerObject->Destroy();
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
  if (Player* pet = PetOf(other)) pet->Die(Object(), killAudioClip, audioVolume);
}

void Enemy::OnBecameVisible() {
  if (!game_fx::SoundOn()) return;
  isVisble = true;
  if (soundWhileVisible) soundWhileVisible->Play();
}

void Enemy::OnBecameInvisible() {
  if (!game_fx::SoundOn()) return;
  isVisble = false;
  if (soundWhileVisible) soundWhileVisible->Stop();
}

void Enemy::PlaySound(bool on) {
  // The signals also reach enemies that are out of view, so those are filtered out here.
  if (!isVisble || !game_fx::SoundOn() || !soundWhileVisible) return;
  if (on)
    soundWhileVisible->Play();
  else
    soundWhileVisible->Stop();
}

void EnemyDanger::Start() {
  gameManager = SceneManager();
  rectTransform = Get<engine::ui::RectTransform>();
  if (auto* camera = engine::Camera::Main()) {
    mainCamera = camera->Object();
    cameraSize = camera->orthographicSize;
  }
  image = Object().GetInChildren<engine::ui::Image>(true);
}

void EnemyDanger::LateUpdate() {
  auto* camera = mainCamera ? mainCamera->Get<engine::Camera>() : nullptr;
  if (!enemy || !camera || !rectTransform) {
    if (!enemy) Object().SetActive(false);
    return;
  }
  const float e = enemy->Position().y, c = mainCamera->Position().y, s = cameraSize;
  // Shown while the enemy is above the view by up to half its height: with the camera at y = 10
  // and a size of 5, that is above 15 and up to 20. A deactivated enemy shows no marker.
  bool shown = e <= c + 2 * s && e > c + s && enemy->ActiveInHierarchy();
  if (image) image->Object().SetActive(shown);
  if (!shown) return;
  if (!soundPlayed) {
    // The alert plays once per marker, even if the enemy leaves the band and returns.
    soundPlayed = true;
    if (gameManager) gameManager->PlaySoundEffect(alertAudioClip, audioVolume);
  }
  // Follows the enemy's x across the top of the screen (a canvas's objects stand at their screen point).
  Vec3 at = Object().Position();
  Object().SetPosition(Vec3(camera->WorldToScreen(enemy->Position()).x, at.y, 0));
}

}  // namespace MiniGames_EndlessJumper
