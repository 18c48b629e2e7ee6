/*
 * Keeps hidden copies of effects and coins and lends them out by showing them. A request scans for
 * the first inactive copy, places it and activates it; the copy becomes free again when it is
 * hidden. VisualEffectsPool picks a pooler by id, while CoinToFlyPool turns a world point into a
 * screen point and scatters a burst around it. Each coin then flies by itself, with SlerpVectors
 * shaping its path. The position must be set before activation, because CoinFlyToUI reads its
 * start point in OnEnable.
 */
#include "core/widgets/pools.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"

using engine::GameObject;
using engine::Vec3;

namespace {
// Builds a copy hidden before it wakes, so that an effect neither plays nor sounds while it waits.
GameObject& MakeHiddenCopy(const engine::Template& t, GameObject& parent) {
  GameObject& copy = t(&parent);
  if (copy.Parent() != &parent) copy.SetParent(&parent, false);
  copy.SetActive(false);
  return copy;
}
}  // namespace

void VisualEffectPooler::InitializePool(engine::Template poolObj, std::int32_t pullerEffectId, std::int32_t poolSize) {
  pooledObject = std::move(poolObj);
  effectId = pullerEffectId;
  pooledObjects.clear();
  // Without a template the pool stays empty, and GetPooledObject answers null.
  if (!pooledObject) return;
  for (std::int32_t i = 0; i < poolSize; ++i) pooledObjects.emplace_back(MakeHiddenCopy(pooledObject, Object()));
}

GameObject* VisualEffectPooler::GetPooledObject() const {
  for (const auto& copy : pooledObjects)
    if (GameObject* o = copy.Get(); o && !o->ActiveInHierarchy()) return o;
  return nullptr;
}

void VisualEffectsPool::Awake() {
  Instance = this;
  poolsList.clear();
  for (const EffectToPool& entry : prefabsList) {
    auto& pooler = Object().Add<VisualEffectPooler>();
    pooler.InitializePool(entry.prefab, entry.effectId, entry.poolSize);
    poolsList.emplace_back(pooler);
  }
}

void VisualEffectsPool::OnDestroy() {
  // If another pool has taken over Instance, destroying this one must not clear it.
  if (Instance.Get() == this) Instance.Reset();
}

GameObject* VisualEffectsPool::GetObjectFromPool(int effectId) const {
  for (const auto& pooler : poolsList)
    if (VisualEffectPooler* p = pooler.Get(); p && p->GetPooledObjectId() == effectId) return p->GetPooledObject();
  return nullptr;
}

void VisualEffectsPool::SpawnVisualEffect(std::int32_t effectId, Vec3 pos, bool changeZ) {
  GameObject* copy = GetObjectFromPool(effectId);
  if (!copy) return;
  // Takes the copy's z before the copy is moved.
  if (changeZ) pos.z = copy->Position().z;
  copy->SetPosition(pos);
  copy->SetActive(true);
}

Vec3 SlerpVectors(Vec3 a, Vec3 b, float t) {
  t = engine::mathf::Clamp01(t);
  const float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so the blend is plainly linear.
  if (la < 1e-6f || lb < 1e-6f) return engine::mathf::Lerp(a, b, t);
  const Vec3 da = a / la, db = b / lb;
  const float cosine = engine::mathf::Clamp(glm::dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  Vec3 dir;
  // Nearly equal directions would divide by a sine close to zero in the general case below.
  if (angle < 1e-4f) {
    dir = glm::normalize(engine::mathf::Lerp(da, db, t));
  } else if (engine::kPi - angle < 1e-4f) {
    // Opposite directions: turn about any axis square to them.
    Vec3 axis = glm::cross(da, std::fabs(da.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    axis = glm::normalize(axis);
    const float turn = angle * t;
    dir = da * std::cos(turn) + glm::cross(axis, da) * std::sin(turn);
  } else {
    const float s = std::sin(angle);
    // For directions square to each other at t 0.5, both weights are about 0.707 and the sum has
    // length 1; lengths of 100 and 300 then give 200.
    dir = da * (std::sin((1 - t) * angle) / s) + db * (std::sin(t * angle) / s);
  }
  return dir * engine::mathf::LerpUnclamped(la, lb, t);
}

void CoinFlyToUI::Awake() {
  if (GameObject* coins = engine::Scene::Find("Coins")) target = coins;
}

void CoinFlyToUI::OnEnable() {
  // Runs only when the coin goes from hidden to shown, so a coin reused in mid-flight keeps its
  // old start and timer.
  spawnPos = Object().Position();
  canFly = true;
  timer = 0;
}

void CoinFlyToUI::Update() {
  if (!canFly) return;
  timer += engine::Time::Delta() * speed;
  // With no counter in the scene the coin waits where it is for its flight time.
  const Vec3 end = target ? target->Position() : spawnPos;
  // Moved before the end test: the timer may pass 1, but the blend clamps it, so the last step
  // lands on the end point.
  Object().SetPosition(SlerpVectors(spawnPos, end, timer));
  if (timer >= 1) {
    canFly = false;
    timer = 0;
    Object().SetActive(false);
  }
}

void CoinToFlyPool::Start() {
  pool.clear();
  GameObject* holder = parent ? parent.Get() : &Object();
  if (!coinToFly) return;
  for (std::int32_t i = 0; i < poolSize; ++i) pool.emplace_back(MakeHiddenCopy(coinToFly, *holder));
}

GameObject* CoinToFlyPool::GetAvailableCoin() const {
  for (const auto& coin : pool)
    if (GameObject* o = coin.Get(); o && !o->ActiveInHierarchy()) return o;
  return pool.empty() ? nullptr : pool.front().Get();
}

void CoinToFlyPool::SpawnCoin(Vec3 pos) {
  engine::Camera* camera = main ? main.Get() : engine::Camera::Main();
  if (!camera) {
    engine::Log::Error("CoinToFlyPool: no camera to place the coins");
    return;
  }
  if (pool.empty()) {
    engine::Log::Error("CoinToFlyPool: the pool holds no coins");
    return;
  }
  const Vec3 screen = camera->WorldToScreen(pos);
  // Showing a coin makes the next search skip it. With 4 free coins and a burst of 6, the last two
  // turns both move the first coin again.
  for (std::int32_t i = 0; i < coinToFlyCount; ++i) {
    GameObject* coin = GetAvailableCoin();
    if (!coin) return;
    const float dx = engine::Random::Range(-coinToFlySpawnRadius, coinToFlySpawnRadius);
    const float dy = engine::Random::Range(-coinToFlySpawnRadius, coinToFlySpawnRadius);
    coin->SetPosition(Vec3(screen.x + dx, screen.y + dy, screen.z));
    coin->SetActive(true);
  }
}

CoinToFlyPool& MakeFlyingCoins(GameObject& parent, std::int32_t poolSize, float size) {
  auto& pool = parent.AddChild("FlyingCoins").Add<CoinToFlyPool>();
  engine::ui::RectOf(pool.Object()).Stretch();
  // Start builds the copies from these fields, so they must be set before it runs.
  pool.coinToFly = FlyingCoinTemplate(size);
  pool.parent = pool.Object();
  pool.poolSize = poolSize;
  return pool;
}

engine::Template FlyingCoinTemplate(float size) {
  // The size is captured by value because the template is called after this function returns.
  return [size](GameObject* parent) -> GameObject& {
    GameObject& holder = parent ? *parent : GameObject::Create("FlyingCoins");
    engine::ui::Image& image = engine::ui::MakeImage(holder, "FlyingCoin", "ui/icon_coin", {size, size});
    image.raycastTarget = false;
    image.Object().Add<CoinFlyToUI>();
    return image.Object();
  };
}
