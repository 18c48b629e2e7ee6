/*
 * Runs a vertical jumper in which swipes steer a bouncing pet up through recycled terrain. A swipe
 * sets a sideways movement that decays every frame; the pet's fixed step writes it into the body,
 * while platforms and enemies set the vertical speed through Jump. Terrain pieces that drop below
 * the camera go back to a pool and are placed again on top. Deaths, coins and the magnet travel as
 * static events, so their senders need no link to the listeners. The game manager lays out each
 * run, then releases the pet with a delayed launch.
 */
#include "minigames/jumpers/swipe_jumper/swipe_jumper.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "minigames/jumpers/jumpers_common.h"

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ camera

void CameraFollow::LateUpdate() {
  // The camera only climbs here, so a falling pet drops out of view; ResetPlayer is what brings it
  // back down for a new run.
  if (!target) return;
  Vec3 p = Object().Position();
  const float y = target->Position().y;
  if (y > p.y) Object().SetPosition(Vec3(p.x, y, p.z));
}

void CameraFollow::ResetPlayer() {
  if (!target) return;
  Vec3 p = Object().Position();
  Object().SetPosition(Vec3(p.x, target->Position().y, p.z));
}

namespace MiniGames_InfinitJumper {

namespace {

// Searches upwards from the touched object, so a collider on a child still leads to the pet; null
// means something else touched.
Player* PetOf(const GameObject& o) { return o.GetInParent<Player>(); }

}  // namespace

void SwipeSounds::Play(const engine::AudioClipPtr& clip) const { game_fx::Play(source, clip); }

// ------------------------------------------------------------------ swipes

void UserInput::Update() {
  using engine::Input;
  // Touches take precedence and the mouse is read only when there are none. The pressed_ flag ties
  // a release to a press seen here, so a release alone never counts as a swipe.
  if (Input::TouchCount() > 0) {
    const engine::Touch& touch = Input::Touches()[0];
    if (touch.phase == engine::TouchPhase::Began) firstPressPos = touch.position, pressed_ = true;
    if (touch.phase == engine::TouchPhase::Ended && pressed_) {
      secondPressPos = touch.position;
      pressed_ = false;
      Swiped();
    }
  } else if (Input::PointerDown()) {  // the mouse, where it is no touch
    firstPressPos = Input::PointerPosition(), pressed_ = true;
  } else if (Input::PointerUp() && pressed_) {
    secondPressPos = Input::PointerPosition();
    pressed_ = false;
    Swiped();
  }
  // Decay runs every frame, also right after a swipe, and the result is handed over every frame,
  // so the pet drifts to a stop without further input.
  movement = DecayMovement(movement, engine::Time::Delta(), slowSpeed);
  if (player) player->SetMovement(movement);
}

void UserInput::Swiped() {
  currentSwipe = secondPressPos - firstPressPos;
  const std::optional<float> side = SwipeDirection(firstPressPos, secondPressPos, minSwipeLength);
  // A press that yields no direction leaves the earlier movement decaying instead of cancelling
  // it.
  if (!side) return;
  movement = *side;
  if (player && player->sounds && !player->pause) player->sounds->Play(player->sounds->swipe);
}

// ------------------------------------------------------------------ the pet

void Player::Awake() {
  body_ = Get<engine::Rigidbody2D>();
  collider_ = Get<engine::BoxCollider2D>();
}

void Player::Jump(Vec2 velocity) {
  // Replaces the velocity rather than adding to it, so bounces don't pile up. The sideways part
  // lasts only until the next fixed step, which overwrites it with movement.
  if (body_) body_->SetVelocity(velocity * jumpMultiplicator);
}

void Player::StartGame(bool maxSpeed) {
  const float v = maxSpeed ? maxVelocity : 10;
  Jump({v, v});
}

void Player::Pause(bool active) {
  pause = active;
  // A dead pet stays out of the simulation even when the pause is lifted; Respawn has to clear
  // isDead first.
  if (body_) body_->SetSimulated(!active && !isDead);
}

void Player::Respawn() {
  isDead = false;
  hitEnemyFall = false;
  if (collider_) collider_->SetIsTrigger(false);
  if (body_) body_->SetSimulated(!pause);
}

// Turning the collider into a trigger lets the pet drop through platforms instead of landing on
// them. It isn't dead yet: that comes when it reaches the fall trigger, and Respawn makes the
// collider solid again.
void Player::HitEnemy() {
  hitEnemyFall = true;
  if (collider_) collider_->SetIsTrigger(true);
  if (body_) body_->SetVelocity({0, 0});
  if (sounds) sounds->Play(sounds->hit);
}

// The state is settled before the event goes out, because the manager's handler moves and pauses
// the pet within that call.
void Player::PlayerDie() {
  if (body_) body_->SetVelocity({0, 0});
  isDead = true;
  hitEnemyFall = false;
  if (body_) body_->SetSimulated(false);
  if (sounds) sounds->Play(sounds->fall);
  OnPlayerDie();
}

bool Player::AnyBonusActive() const {
  return activeKettlebell || activeMagnet || activeMagnifier || activeButterfly || activeBreeze;
}

void Player::FixedUpdate() {
  if (pause || isDead || !body_) return;
  if (viewCamera) {
    const Vec3 p = Object().Position();
    // WrapX gives a new x only when the pet has to change sides of the view; otherwise the
    // position is left to physics.
    if (std::optional<float> x = WrapX(p.x, jumpers::HalfViewWidth(*viewCamera))) body_->SetPosition({*x, p.y});
  }
  // Flight replaces gravity's effect by setting the same vertical speed on every step. The cap
  // limits rising only; a fall, being negative, passes through unchanged.
  float vy = activeButterfly || activeBreeze ? stableVelocity.y : body_->Velocity().y;
  vy = std::min(vy, maxVelocity);
  body_->SetVelocity({movement, vy});
}

void Player::Update() {
  if (picture && body_) {
    const float vy = body_->Velocity().y;
    picture->SetSprite(hitEnemyFall || isDead ? "unicorn/unicorn_dizzy"
                       : vy > 0.5f            ? "unicorn/unicorn_jump"
                                              : "unicorn/unicorn_stand");
    // Between -0.5 and 0.5 the picture keeps its last facing, so a decaying movement doesn't turn
    // it back.
    picture->flipX = movement < -0.5f ? true : movement > 0.5f ? false : picture->flipX;
  }
  if (!hitEnemyFall && !pause && !isDead) Radar();
}

void Player::Radar() {
  if (!canvasInfo) return;
  const Vec3 p = Object().Position();
  std::vector<GameObject*> hits;
  // Sweeps a circle of radius 5 straight up from the pet over visionRange, so enemies off to the
  // side are noticed too.
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::CircleCastAll({p.x, p.y}, 5, {0, 1}, visionRange, enemyLayerMask))
    if (hit.collider) hits.push_back(&hit.Object());
  // A cast that meets nothing empties the list too, so no icon warns of what has gone.
  canvasInfo->ShowEnemyNotification(hits, {p.x, p.y});
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) {
  // A pet that was hit by an enemy is still let through here, since the fall trigger must be able
  // to end its fall.
  if (pause || isDead) return;
  GameObject& o = other.Object();
  if (o.Name() == "FallTrigger") {
    PlayerDie();
    return;
  }
  // Thorns hurt only from level or below: with a thorn at 3.5, a pet at 3 is hit and one at 4
  // passes.
  if (o.Layer() == kThornLayer && Object().Position().y <= o.Position().y) HitEnemy();
}

void Player::ShowLook(int look, bool on) {
  // Looks are optional: an index outside the list or an empty slot is skipped, and the power-up
  // works without a picture.
  if (look >= 0 && look < static_cast<int>(bonusLooks.size()) && bonusLooks[look]) bonusLooks[look]->SetActive(on);
}

void Player::ActiveMagnet(float time) { Run(Magnet(time)); }
void Player::ActiveMagnifier(float time, float percent) { Run(Magnifier(time, percent)); }
void Player::ActiveKettlebell(float time, float percent) { Run(Kettlebell(time, percent)); }
void Player::ActiveButterfly(float time, Vec2 velocity) { Run(Flight(time, velocity, &activeButterfly, 3)); }
void Player::ActiveBreeze(float time, Vec2 velocity) { Run(Flight(time, velocity, &activeBreeze, 4)); }

engine::Sequence Player::Magnet(float time) {
  activeMagnet = true;
  ShowLook(0, true);
  // Coin and star platforms listening at this moment take the pet as their target. Nothing tells
  // them to stop; they check activeMagnet themselves and let go once it is false.
  OnMagnetActive(&Object());
  co_await engine::Seconds(time);
  activeMagnet = false;
  ShowLook(0, false);
}

engine::Sequence Player::Magnifier(float time, float percent) {
  activeMagnifier = true;
  ShowLook(1, true);
  // The size from before is restored as saved, not divided back. This relies on one power-up at a
  // time, as an overlapping run would save the enlarged scale. A percent of 0.5 turns scale 1 into
  // 1.5.
  const Vec3 scale = Object().LocalScale();
  Object().SetLocalScale(scale * (1 + percent));
  co_await engine::Seconds(time);
  Object().SetLocalScale(scale);
  activeMagnifier = false;
  ShowLook(1, false);
}

engine::Sequence Player::Kettlebell(float time, float percent) {
  activeKettlebell = true;
  ShowLook(2, true);
  // The percent is a fraction: 0.3 leaves 70% of each jump. The old multiplier is saved and put
  // back, which again needs runs that don't overlap.
  const float multiplier = jumpMultiplicator;
  jumpMultiplicator *= 1 - percent;
  co_await engine::Seconds(time);
  jumpMultiplicator = multiplier;
  activeKettlebell = false;
  ShowLook(2, false);
}

engine::Sequence Player::Flight(float time, Vec2 velocity, bool* flag, int look) {
  *flag = true;
  // FixedUpdate reads only the y of this velocity, and only while one of the two flight flags is
  // set; sideways the pet still follows the swipes.
  stableVelocity = velocity;
  ShowLook(look, true);
  co_await engine::Seconds(time);
  *flag = false;
  ShowLook(look, false);
}

// ------------------------------------------------------------------ platforms, enemies, coins, pick-ups

void Platform::OnEnable() {
  // Only stars and coins can be pulled by the magnet, so other types neither wake their children
  // nor listen for it.
  if (platformType != PlatformType::Star && platformType != PlatformType::Coin) return;
  for (GameObject* child : Object().Children()) child->SetActive(true);  // the coin it carries
  Listen(Player::OnMagnetActive, [this](GameObject* pet) { playerTransform = pet; });
}

void Platform::Update() {
  if (!playerTransform) return;
  Player* pet = playerTransform->Get<Player>();
  if (!pet || !pet->activeMagnet) {
    playerTransform = {};
    return;
  }
  const Vec3 from = Object().Position(), to = playerTransform->Position();
  const Vec2 d{to.x - from.x, to.y - from.y};
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // A distance of zero must stop here, because the step below divides by it.
  if (distance > magnetRange || distance <= 0) return;
  // Capping the step at the distance keeps the platform from overshooting. For an offset of (3, 4)
  // the distance is 5, so a step of 1 moves it by (0.6, 0.8).
  const float step = std::min(distance, moveSpeed * engine::Time::Delta());
  Object().SetPosition(Vec3(from.x + d.x / distance * step, from.y + d.y / distance * step, from.z));
}

void Platform::NormalPush(Player& player) { player.Jump(jumpDirection * jumpForce); }

void Platform::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Player* pet = PetOf(collision.Object());
  if (!pet) return;
  // This side's velocity minus the pet's: the pet comes down (or rests) when it is not negative.
  const bool fromAbove = collision.relativeVelocity.y >= 0;
  SwipeSounds* sounds = pet->sounds;
  switch (platformType) {
    case PlatformType::Star:
    case PlatformType::Coin:
      // Coins and stars bounce the pet from whichever side it comes, then vanish; the remaining
      // types react only to a pet from above.
      NormalPush(*pet);
      if (sounds) sounds->Play(sounds->bounce);
      Object().SetActive(false);
      return;
    case PlatformType::Normal:
    case PlatformType::Direction:
    case PlatformType::Trampoline:
      if (!fromAbove) return;
      NormalPush(*pet);
      if (sounds) sounds->Play(sounds->bounce);
      if (GameObject* picture = Object().Find("Picture")) Run(engine::tween::Dip(picture, 0.85f, 0.2f));
      return;
    case PlatformType::Unstable:
      if (!fromAbove) return;
      NormalPush(*pet);
      if (sounds) sounds->Play(sounds->breakClip);
      Object().SetActive(false);
      return;
    // Gives way without a push, so the pet gets no new jump from it, unlike the unstable type,
    // which breaks but still bounces.
    case PlatformType::Breakable:
      if (!fromAbove) return;
      if (sounds) sounds->Play(sounds->breakClip);
      Object().SetActive(false);
      return;
  }
  engine::Log::Error("No platform type: {}", static_cast<int>(platformType));
}

void Enemy::Update() {
  // Adding up a sine over time gives a swing, not a drift. With speed 1 and a direction of length
  // 1 the enemy covers about 2 units end to end and returns after about 6.3 seconds.
  const float k = std::sin(static_cast<float>(engine::Time::Now())) * moveSpeed * engine::Time::Delta();
  const Vec3 p = Object().LocalPosition();
  Object().SetLocalPosition(Vec3(p.x + moveDirection.x * k, p.y + moveDirection.y * k, p.z));
}

void Enemy::Touched(Player& pet, bool fromBelow) {
  switch (enemyType) {
    case EnemyType::Monster:
      // Landing on a monster bounces the pet and spares both. A pet already falling from a hit
      // gets no bounce, so it can't be saved that way. A cloud has no such soft side.
      if (!fromBelow) {
        if (!pet.hitEnemyFall) pet.Jump({0, headBounce});  // landed on its head
        return;
      }
      break;
    case EnemyType::Cloud:
      break;
    default:
      engine::Log::Error("No enemy type: {}", static_cast<int>(enemyType));
      return;
  }
  // An enlarged pet removes the enemy it touches instead of being hurt.
  if (pet.IsMagnifierActive())
    Object().SetActive(false);
  else
    pet.HitEnemy();
}

void Enemy::OnCollisionEnter2D(const engine::Collision2D& collision) {
  // The relative velocity is this side's minus the pet's: a pet rising at 5 into a still enemy
  // gives -5, which counts as from below.
  if (Player* pet = PetOf(collision.Object())) Touched(*pet, collision.relativeVelocity.y < 0);
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
  // After a hit the pet's own collider is a trigger, so enemies it falls past can report here. The
  // two tests keep monsters out and stop a cloud from hitting it twice.
  if (Player* pet = PetOf(other.Object()); pet && enemyType == EnemyType::Cloud && !pet->hitEnemyFall)
    Touched(*pet, true);
}

void Coin::OnTriggerEnter2D(engine::Collider2D&) {
  coinPickupCullback();
  // Switched off rather than destroyed, so that RefreshCoins can show it again when its terrain
  // piece is reused.
  Object().SetActive(false);
}

void BonusBase::Start() {
  // Done in Start because the manager publishes its instance in Awake; a player assigned
  // beforehand is kept.
  if (!player)
    if (JumperGameManager* manager = JumperGameManager::Instance.Get()) player = manager->GetPlayer();
}

void BonusBase::OnTriggerEnter2D(engine::Collider2D&) {
  if (!player || player->AnyBonusActive()) return;  // one power-up at a time: this one waits
  ActiveBonus();
  if (player->sounds) player->sounds->Play(player->sounds->pickup);
  Object().SetActive(false);
}

void Magnet::ActiveBonus() { player->ActiveMagnet(duration); }
void Magnifier::ActiveBonus() { player->ActiveMagnifier(duration, sizePercent); }
void Kettlebell::ActiveBonus() { player->ActiveKettlebell(duration, slowPercent); }
void Butterfly::ActiveBonus() { player->ActiveButterfly(duration, direction * jumpForce); }
void Breeze::ActiveBonus() { player->ActiveBreeze(duration, direction * jumpForce); }

// ------------------------------------------------------------------ terrain

void MoveBg::Update() {
  if (isAvailable || !endPos || !viewCamera) return;
  // The piece is spent once its end lies at or below the view's lower edge: with the camera at 20
  // and a half height of 8, that is 12.
  if (endPos->Position().y > viewCamera->Object().Position().y - viewCamera->orthographicSize) return;
  // Set before asking the generator, so this very piece may be drawn again. If it was, PlaceAtSnap
  // has cleared the flag and the piece must stay active, which the last test checks.
  isAvailable = true;
  if (generator) generator->RepositionTerrain();
  RefreshCoins();
  if (isAvailable) Object().SetActive(false);  // spare: neither seen nor touched
}

void MoveBg::TakeHomes() {
  // Homes are matched to children by index, so they must be taken again if children are added or
  // reordered. They undo what the magnet has moved.
  homes.clear();
  for (GameObject* child : Object().Children()) homes.push_back(child->LocalPosition());
}

void MoveBg::RefreshCoins() {
  const auto& children = Object().Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (i < homes.size()) children[i]->SetLocalPosition(homes[i]);
    if (!children[i]->ActiveSelf()) children[i]->SetActive(true);
  }
}

void LevelGenerator::Awake() { Instance = this; }

void LevelGenerator::Start() {
  moveBgs.clear();
  for (GameObject* child : Object().Children())
    if (auto* piece = child->Get<MoveBg>()) moveBgs.emplace_back(piece);
  childCount = static_cast<int>(moveBgs.size());
  if (activeTerrain) snapObject = activeTerrain->Find("SnapObject");
  // Must come after the list is filled, since LayOut draws from it.
  LayOut();  // something to see before the first run
}

void LevelGenerator::PlaceAtSnap(int index) {
  MoveBg& piece = *moveBgs[index];
  // The position is copied before the piece moves, because the snap point may belong to that same
  // piece. Without a snap point this is the first piece of a layout.
  const Vec3 at = snapObject ? snapObject->Position() : Vec3(0, firstPieceY, 0);
  piece.Object().SetActive(true);
  piece.Object().SetPosition(at);
  piece.RefreshCoins();
  piece.isAvailable = false;
  activeTerrain = piece.Object();
  activeTerrainProperties = piece;
  // The next piece attaches to this one's snap point, which is how the chain grows upwards.
  snapObject = piece.Object().Find("SnapObject");
}

void LevelGenerator::RepositionTerrain() {
  availableTerrainIndexes.clear();
  for (int i = 0; i < static_cast<int>(moveBgs.size()); ++i)
    if (moveBgs[i] && moveBgs[i]->isAvailable) availableTerrainIndexes.push_back(i);
  // With no spare piece the chain simply isn't extended.
  if (availableTerrainIndexes.empty()) return;
  PlaceAtSnap(availableTerrainIndexes[engine::Random::Range(0, static_cast<int>(availableTerrainIndexes.size()))]);
}

void LevelGenerator::LayOut() {
  for (const auto& piece : moveBgs) {
    if (!piece) continue;
    piece->isAvailable = true;
    piece->Object().SetActive(false);
  }
  // Clearing the snap point sends the first piece to firstPieceY. Each call then takes one piece
  // out of the pool, so 5 pieces with 3 in play leave 2 inactive spares.
  snapObject = {};
  for (int i = 0; i < piecesInPlay; ++i) RepositionTerrain();
}

// ------------------------------------------------------------------ warnings

void CanvasInfo::ShowEnemyNotification(const std::vector<GameObject*>& hits, Vec2 playerPos) {
  std::vector<GameObject*> known;
  // Gives each object a small number, the same one whenever it turns up again, so the list update
  // can work on plain ids. If A and B are listed as 0 and 1, hits on B and C become 1 and 2.
  auto idOf = [&known](GameObject* o) {
    auto it = std::find(known.begin(), known.end(), o);
    if (it != known.end()) return static_cast<int>(it - known.begin());
    known.push_back(o);
    return static_cast<int>(known.size()) - 1;
  };
  std::vector<int> listed;
  for (const auto& enemy : enemys)
    if (enemy) listed.push_back(idOf(enemy.Get()));
  std::vector<std::pair<int, float>> met;
  met.reserve(hits.size());
  for (GameObject* hit : hits) met.emplace_back(idOf(hit), hit->Position().y - playerPos.y);
  // Edits listed in place; its ids must stay indexes into known, which turns them back into
  // objects below.
  UpdateEnemyList(listed, met, minDistanceToEnemy);
  enemys.clear();
  for (int id : listed) enemys.emplace_back(known[id]);

  for (std::size_t i = 0; i < enemyAlertIcons.size(); ++i)
    if (enemyAlertIcons[i]) enemyAlertIcons[i]->SetActive(i < enemys.size());
  if (enemys.size() > enemyAlertIcons.size()) engine::Log::Error("Врагов больше чем иконок!!");
  for (std::size_t k = 0; k < enemys.size() && k < enemyAlertIcons.size(); ++k) {
    if (!enemyAlertIcons[k] || !viewCamera) continue;
    const Vec3 screen = viewCamera->WorldToScreen(enemys[k]->Position());
    engine::ui::RectTransform& rect = engine::ui::RectOf(*enemyAlertIcons[k]);
    // Screen x counts from the left edge and the anchor from the middle: at a width of 1080, 700
    // becomes 160. The icon's height isn't touched.
    rect.anchoredPosition.x = screen.x - viewCamera->ViewSize().x / 2;
  }
}

// ------------------------------------------------------------------ host adapter

void JumperGameManager::Awake() {
  Instance = this;
  HostedGame::Awake();
}

void JumperGameManager::OnEnable() {
  HostedGame::OnEnable();
  Listen(Player::OnPlayerDie, [this] { PlayerDie(); });
  Listen(Coin::coinPickupCullback, [this] { AddCoin(); });
}

void JumperGameManager::Start() {
  HostedGame::Start();
  currentLevel = -1;
  // Holds the score clock until the first launch lifts it.
  pause = true;
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
}

void JumperGameManager::OnRunStart() {
  currentLevel = -1;
  if (LevelGenerator* terrain = LevelGenerator::Instance.Get()) terrain->LayOut();
  if (player) {
    player->Object().SetActive(true);
    player->Object().SetPosition(Vec3(0, 0, 0));
    player->Respawn();
  }
  // Follows the pet's move to the origin, whose height it copies. A camera left high from the last
  // run would make the fresh terrain pieces count as spent.
  if (cameraFollow) cameraFollow->ResetPlayer();
  if (musicAudioSource && music && !musicAudioSource->IsPlaying()) {
    musicAudioSource->SetClip(music);
    musicAudioSource->SetLoop(true);
    musicAudioSource->Play();
  }
  Run(StartWord());
  // Stops a launch still waiting from an earlier start, which would otherwise throw the pet a
  // second time.
  launch_.Stop();
  launch_ = Run(Launch(false));
}

void JumperGameManager::OnRunContinue() {
  // Comes before PauseGame, which then takes the revived body out of the simulation until the
  // launch.
  if (player) player->Respawn();
  if (musicAudioSource && music && !musicAudioSource->IsPlaying()) musicAudioSource->Play();
  Hold(0, true);  // the pet waits where it was put until the relaunch
  PauseGame(true);
  launch_.Stop();
  launch_ = Run(Launch(true));
}

engine::Sequence JumperGameManager::Launch(bool maxSpeed) {
  co_await engine::Seconds(1);
  // A launch that falls due in a pause waits for the resume.
  while (host && (host->Reasons().StopsPlayTime() || host->isGameOver)) co_await engine::NextFrame();
  Hold(0, false);
  PauseGame(false);
  // Last, so the pet is already unpaused when it is thrown; a continue uses the full maxVelocity,
  // a fresh run 10.
  if (player) player->StartGame(maxSpeed);
}

engine::Sequence JumperGameManager::StartWord() {
  if (!startWordAnim) co_return;
  startWordAnim->SetActive(true);
  startWordAnim->SetLocalScale(1);
  co_await engine::tween::PopIn(startWordAnim, 0.35f);
  co_await engine::Seconds(1.4f);
  // Checked again because the object may have gone during the waits.
  if (startWordAnim) startWordAnim->SetActive(false);
}

void JumperGameManager::OnPause(bool paused) {
  // The first launch lifts the scene's pause; a later resume or a restart lifts it at once.
  if (!paused && pause && !launched_) return;
  PauseGame(paused);
}

void JumperGameManager::PauseGame(bool active) {
  pause = active;
  // From now on OnPause may lift a pause directly instead of leaving that to the launch.
  if (!active) launched_ = true;
  if (player) player->Pause(active);
}

void JumperGameManager::Update() {
  if (pause) return;
  timer += engine::Time::Delta();
  // Score is earned by unpaused time, not by height; a pause keeps the time gathered so far.
  if (timer >= addScoreRate) {
    AddScore();
    timer = 0;
  }
}

void JumperGameManager::AddScore() {
  // Hides the record line as the record is beaten: with a maximum of 40, the point that makes 41
  // does it.
  if (currentScore + 1 > maxScore && maxScoreLine) maxScoreLine->SetActive(false);
  HostedGame::AddScore(1);
}

void JumperGameManager::AddCoin() {
  AddCoins(1);
  sounds.Play(sounds.coin);
}

void JumperGameManager::PlayerDie() {
  if (!player) return;
  // Read before the pet is moved, so the record line marks the height of the death itself. The pet
  // then waits centred and one unit higher, where a continue picks it up.
  const Vec3 p = player->Object().Position();
  if (currentScore >= maxScore && maxScoreLine) {
    maxScoreLine->SetPosition(Vec3(0, p.y, 0));
    if (maxScoreText) maxScoreText->SetText(std::to_string(currentScore));
    maxScoreLine->SetActive(true);
  }
  player->Object().SetPosition(Vec3(0, p.y + 1, 0));
  PauseGame(true);
  Lose();
}

}  // namespace MiniGames_InfinitJumper
