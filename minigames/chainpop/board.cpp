/*
 * Moves balls, bonuses and effects between their pools and the jar. SpawnManager picks a kind and
 * a place and calls OnBullSpawned, which BallPools::Awake ties to HandleBullSpawn, so nothing can
 * spawn before that Awake has run. A copy counts as free while its object is inactive: popping a
 * ball switches it off and thereby returns it to its pool. The same object then comes back as a
 * new ball, so OnEnable, InitTimer and HandleBullSpawn have to clear what its last life left
 * behind.
 */
#include "minigames/chainpop/board.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/renderer.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "minigames/chainpop/bonuses.h"
#include "minigames/chainpop/game_manager.h"
#include "minigames/chainpop/tutorial.h"

namespace MiniGames_Bubble {

using engine::GameObject;
using engine::Vec3;

void BallSelection::Awake() {
  if (!art) art = Object();
  // The scale is recorded once, before anything changes it. Later sizes are computed from this
  // value and not from the current scale, so selecting a ball twice does not make it grow twice.
  defScale = art->LocalScale();
  rb2D = Get<engine::Rigidbody2D>();
}

void SetSortLayer(GameObject& object, int sortingLayer) {
  for (engine::Renderer* r : object.GetAllInChildren<engine::Renderer>(true)) r->sortingLayer = sortingLayer;
}

void BallSelection::OnEnable() {
  isPop = false;
  // A copy that popped while lifted or frozen by a lesson comes back as a plain, falling ball.
  SetSortLayer(Object(), kBoardSortLayer);
  FreezBalls(false);
}

void BallSelection::Select() {
  art->SetLocalScale(defScale * 1.05f);
  if (outline) outline->SetActive(true);
}

void BallSelection::Diselect() {
  art->SetLocalScale(defScale);
  if (outline) outline->SetActive(false);
}

// Restores the size only and leaves the ring as it is.
void BallSelection::DiselectWithoutOutline() { art->SetLocalScale(defScale); }

void BallSelection::FreezBalls(bool freez) {
  if (rb2D) rb2D->SetType(freez ? engine::BodyType::Static : engine::BodyType::Dynamic);
}

// Tells whether the ball is at rest; one without a body counts as resting. The squared speed is
// compared, so the default 0.1 means a speed of about 0.32: (0.3, 0) gives 0.09 and rests, (0.3,
// 0.2) gives 0.13 and does not.
bool BallSelection::IsStayStrong() const {
  if (!rb2D) return true;
  const engine::Vec2 v = rb2D->Velocity();
  return v.x * v.x + v.y * v.y <= minVelosityToStayStrong;
}

void BallSelection::PopBall() {
  // Resets the size and the ring now, so the copy does not come back from the pool still looking
  // selected.
  Diselect();
  isPop = true;
  std::optional<VisualEffectType> effect = StarEffectOf(ballType);
  if (!effect) {
    engine::Log::Error("No VFX Type: {}", engine::EnumName(ballType));
    effect = VisualEffectType::Sparkle;
  }
  if (BallPools* pools = BallPools::Instance.Get()) pools->VisualEffectSpawn(*effect, Object().Position());
  if (BubbleGameManager* manager = BubbleGameManager::Instance.Get()) manager->RemoveBall(this);
  // This comes last because an inactive copy is free for the next spawn. The effect and the
  // manager's bookkeeping are done with while the object is still this ball.
  Object().SetActive(false);
}

void BallTimer::InitTimer(int time) {
  // A reused copy may still be throbbing from its last life. The throb is stopped first and the
  // scale restored after it, since stopping leaves the art at whatever size it had reached.
  blinkAnim.Stop();
  if (art) art->SetLocalScale(defScale);
  isPop = false;
  moveCount = time;
  if (timeText) timeText->SetText(std::to_string(moveCount));
}

// A popped timer is no longer counted. After InitTimer(2), the first call shows 1 and returns
// false, and the second shows 0, starts the throb and returns true.
bool BallTimer::UpdateTime() {
  if (isPop) return false;
  --moveCount;
  if (timeText) timeText->SetText(std::to_string(moveCount));
  if (moveCount > 0) return false;
  engine::Log::Info("You Lose!");
  blinkAnim = Run(Blink());
  return true;
}

void BallTimer::PopBall() {
  // Set before the manager is told, so an UpdateTime call made during TimerPop leaves this ball
  // alone.
  isPop = true;
  if (BubbleGameManager* manager = BubbleGameManager::Instance.Get()) manager->TimerPop(this);
  BallSelection::PopBall();
}

// The run-out ball throbs until the game moves on.
engine::Sequence BallTimer::Blink() {
  // The loop has no end of its own and runs until blinkAnim is stopped. The scale swings between
  // 0.88 and 1.12 about twice a second, and the text changes colour every quarter of a second.
  for (float t = 0;; t += engine::Time::Delta()) {
    const float s = 1 + 0.12f * std::sin(t * 12.0f);
    art->SetLocalScale(defScale * s);
    if (timeText)
      timeText->style.color = std::fmod(t, 0.5f) < 0.25f ? engine::Color::Hex("#F04F62") : engine::Color::White();
    co_await engine::NextFrame();
  }
}

void ObjectPooler::InitializePool(engine::Template poolObj, BallType kind, int poolSize) {
  pooledObject = std::move(poolObj);
  pullerBullType = kind;
  for (int i = 0; i < poolSize; ++i) {
    GameObject& copy = engine::Instantiate(pooledObject, &Object());
    copy.SetActive(false);
    pooledObjects.emplace_back(copy);
  }
}

GameObject* ObjectPooler::GetPooledObject() const {
  // The handle is tested first, so a copy that no longer exists is passed over. Null means that
  // every remaining copy is in use.
  for (const auto& o : pooledObjects)
    if (o && !o->ActiveSelf()) return o.Get();
  return nullptr;
}

void EffectPooler::InitializePool(engine::Template poolObj, VisualEffectType kind, int poolSize) {
  pooledObject = std::move(poolObj);
  effectType = kind;
  for (int i = 0; i < poolSize; ++i) {
    GameObject& copy = engine::Instantiate(pooledObject, &Object());
    copy.SetActive(false);
    pooledObjects.emplace_back(copy);
  }
}

GameObject* EffectPooler::GetPooledObject() const {
  for (const auto& o : pooledObjects)
    if (o && !o->ActiveSelf()) return o.Get();
  return nullptr;
}

void BallPools::Awake() {
  Instance = this;
  poolsList.clear();
  effectPoolsList.clear();
  if (spawnManager)
    spawnManager->OnBullSpawned = [this](BallType type, Vec3 pos) { return HandleBullSpawn(type, pos); };
  // Only the ball and bonus pools go under the container; the effect pools below are always
  // children of this object.
  GameObject& holder = container ? *container : Object();
  for (const ObjectToPool& entry : templatesList) {
    auto& pool = holder.AddChild("Pool " + std::string(engine::EnumName(entry.bullType))).Add<ObjectPooler>();
    pool.InitializePool(entry.templ, entry.bullType, entry.poolSize);
    poolsList.emplace_back(pool);
  }
  for (const EffectToPool& entry : effectsList) {
    auto& pool = Object().AddChild("Effects " + std::string(engine::EnumName(entry.bullType))).Add<EffectPooler>();
    pool.InitializePool(entry.templ, entry.bullType, entry.poolSize);
    effectPoolsList.emplace_back(pool);
  }
}

GameObject* BallPools::HandleBullSpawn(BallType bullType, Vec3 pos) {
  GameObject* object = GetObjectFromPool(bullType);
  if (!object) {
    engine::Log::Error("Chain-pop: the pool of {} is empty; the spawn is skipped", engine::EnumName(bullType));
    return nullptr;
  }
  // The copy is placed before it is switched on, so it does not appear where it last popped.
  object->SetPosition(pos);
  object->SetLocalRotation({1, 0, 0, 0});
  object->SetActive(true);
  // The body gets the position as well, and its speeds are cleared so that the new ball does not
  // carry on with the motion of the old one.
  if (auto* body = object->Get<engine::Rigidbody2D>()) {
    body->SetPosition({pos.x, pos.y});
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  }
  return object;
}

// Only the first pool of the kind is asked. If two template entries named the same kind, the
// second would not be used even when the first had run out.
GameObject* BallPools::GetObjectFromPool(BallType objType) const {
  for (const auto& pool : poolsList)
    if (pool && pool->pullerBullType == objType) return pool->GetPooledObject();
  return nullptr;
}

GameObject* BallPools::GetObjectFromPool(VisualEffectType objType) const {
  for (const auto& pool : effectPoolsList)
    if (pool && pool->effectType == objType) return pool->GetPooledObject();
  return nullptr;
}

void BallPools::VisualEffectSpawn(VisualEffectType effectType, Vec3 pos) {
  GameObject* effect = GetObjectFromPool(effectType);
  if (!effect) return;
  // The effect keeps its own z, so its depth does not depend on the ball that popped.
  effect->SetPosition(Vec3(pos.x, pos.y, effect->Position().z));
  effect->SetActive(true);
}

GameObject* SpawnManager::Spawn(BallType kind, Vec3 pos) { return OnBullSpawned ? OnBullSpawned(kind, pos) : nullptr; }

std::vector<BallSelection*> SpawnManager::SpawnRandomBalls(int count) {
  std::vector<BallSelection*> balls;
  for (int i = 0; i < count; ++i) {
    // The integer range leaves out its upper bound, hence the + 1 to include Purple. This relies
    // on the plain colours having consecutive values.
    const BallType colour = Kind(engine::Random::Range(Value(BallType::Red), Value(BallType::Purple) + 1));
    // A spawn that fails is skipped, so the list can be shorter than `count`.
    if (GameObject* o = Spawn(colour, GetRandomPos()))
      if (auto* ball = o->Get<BallSelection>()) balls.push_back(ball);
  }
  return balls;
}

Vec3 SpawnManager::GetRandomPos() const {
  const float a = engine::Random::Range(-spawnPosRadius, spawnPosRadius);
  const float b = engine::Random::Range(-2 * spawnPosRadius, 2 * spawnPosRadius);
  return {ballsSpawnPoint.x + a, ballsSpawnPoint.y + b, ballsSpawnPoint.z};
}

BallSelection* SpawnManager::SpawnBallByType(BallType ballType, Vec3 ballPos) {
  GameObject* o = Spawn(ballType, ballPos);
  return o ? o->Get<BallSelection>() : nullptr;
}

BallTimer* SpawnManager::SpawnRandomTimerBall(int timeLeft) {
  const BallType kind = Kind(engine::Random::Range(Value(BallType::TimerRed), Value(BallType::TimerPurple) + 1));
  return SpawnTimerBall(kind, timeLeft, GetRandomPos());
}

BallTimer* SpawnManager::SpawnTimerBall(BallType ballType, int timeLeft, Vec3 ballPos) {
  GameObject* o = Spawn(ballType, ballPos);
  BallTimer* timer = o ? o->Get<BallTimer>() : nullptr;
  // The count is set on each spawn, because a reused copy still holds the one from its last life.
  if (timer) timer->InitTimer(timeLeft);
  return timer;
}

IBoost* SpawnManager::SpawnBonus(engine::Vec2 position, BallType ballType) {
  engine::Log::Info("Spawn bonus {}", engine::EnumName(ballType));
  GameObject* o = Spawn(ballType, Vec3(position, 0));
  if (!o) return nullptr;
  // The lesson hears of the bonus only after it has really been spawned.
  if (RainbowTutorialManager* tutorial = RainbowTutorialManager::Instance.Get())
    tutorial->CheckBonusActivationTut(ballType, o);
  return o->Get<IBoost>();
}

void FallBackIn::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.Object().Name() != kCatcherName) return;
  SpawnManager* spawner = BubbleGameManager::Instance ? BubbleGameManager::Instance->spawnManager.Get() : nullptr;
  // Without a manager or spawner, the object drops back in from a fixed point at height 10.
  const Vec3 pos = spawner ? spawner->GetRandomPos() : Vec3(0, 10, 0);
  if (auto* body = Get<engine::Rigidbody2D>()) {
    // An object with a body is moved through that body and loses its speed, otherwise it would
    // re-enter the jar as fast as it fell out.
    body->SetPosition({pos.x, pos.y});
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
  } else {
    Object().SetPosition(pos);
  }
}

}  // namespace MiniGames_Bubble
