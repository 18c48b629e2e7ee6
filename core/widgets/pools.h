#pragma once
// The mini-games' two object pools. Both build all their copies when the scene starts and never grow, so
// that nothing is created or destroyed while a game runs; a copy is free while it is inactive.
//   VisualEffectsPool::Instance->SpawnVisualEffect(kPuff, position, false);
//   coinPool->SpawnCoin(position);  // a burst of coins flies to the "Coins" counter
#include <cstdint>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"

// The copies of one effect: made inactive at once, handed out first-fit in creation order.
class VisualEffectPooler : public engine::Behaviour {
 public:
  engine::Template pooledObject;
  std::int32_t effectId = 0;
  std::vector<engine::Handle<engine::GameObject>> pooledObjects;

  // Makes `poolSize` inactive copies of the template under this object.
  void InitializePool(engine::Template poolObj, std::int32_t pullerEffectId, std::int32_t poolSize);
  // The first copy that is not active in the scene; null when all are in use.
  engine::GameObject* GetPooledObject() const;
  std::int32_t GetPooledObjectId() const { return effectId; }
};

// The scene's effects by id: one pooler per entry, in order. An effect plays because it is shown, and
// returns to its pool by hiding itself (an AutoDisabler after its lifetime).
class VisualEffectsPool : public engine::Behaviour {
 public:
  // One entry of the scene's list: a template, its id and how many copies to keep.
  struct EffectToPool {
    engine::Template prefab;
    std::int32_t effectId = 0;
    std::int32_t poolSize = 0;
    EffectToPool() = default;
    EffectToPool(engine::Template prefab, std::int32_t effectId, std::int32_t poolSize)
        : prefab(std::move(prefab)), effectId(effectId), poolSize(poolSize) {}
  };

  // The pool of the current scene: the last one created.
  static inline engine::Handle<VisualEffectsPool> Instance;

  std::vector<EffectToPool> prefabsList;  // set in the scene
  std::vector<engine::Handle<VisualEffectPooler>> poolsList;

  // A free copy from the first pooler with this id (later poolers with the id are never asked).
  engine::GameObject* GetObjectFromPool(int effectId) const;
  // Shows a free copy at `pos`; with `changeZ` the copy keeps its own z. A request that finds no free
  // copy, or an unknown id, is dropped.
  void SpawnVisualEffect(std::int32_t effectId, engine::Vec3 pos, bool changeZ);

  void Awake() override;
  void OnDestroy() override;
};

// One coin of a burst: flies from where it was shown to the coin counter in 1 / speed seconds along a
// curved path (direction and length from the screen's corner are blended apart), then hides itself.
class CoinFlyToUI : public engine::Behaviour {
 public:
  float speed = 2;  // flight progress per second
  bool canFly = false;
  float timer = 0;  // flight progress, 0..1
  engine::Vec3 spawnPos{0, 0, 0};
  engine::Handle<engine::GameObject> target;  // the counter named "Coins"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { canFly = true; }
  void Update() override;
};

// Coins on a screen-space canvas that fly from a point of the game world to the coin counter. When every
// coin is in the air, the first one is handed out again: it jumps to the new point for one frame and
// goes on with the flight it had.
class CoinToFlyPool : public engine::Behaviour {
 public:
  engine::Template coinToFly;                 // one coin image carrying a CoinFlyToUI
  engine::Handle<engine::GameObject> parent;  // the canvas (or a full-screen rect on it) that holds them
  engine::Handle<engine::Camera> main;        // looks at the game world; the main camera when unset
  std::int32_t poolSize = 0;
  std::int32_t coinToFlyCount = 6;  // coins per burst
  float coinToFlySpawnRadius = 70;  // half-width of a burst, logical pixels
  std::vector<engine::Handle<engine::GameObject>> pool;

  // The first coin that is not active; the first coin when all are (null for an empty pool).
  engine::GameObject* GetAvailableCoin() const;
  // A burst of coinToFlyCount coins around the screen point of `pos`.
  void SpawnCoin(engine::Vec3 pos);

  void Start() override;
};

// The game's coin: the "ui" atlas's coin picture with its flight, for CoinToFlyPool::coinToFly.
engine::Template FlyingCoinTemplate(float size = 96);
// A pool of `poolSize` flying coins of this size on a full-screen rect "FlyingCoins" under `parent` (a
// canvas, or a screen-filling piece of one).
CoinToFlyPool& MakeFlyingCoins(engine::GameObject& parent, std::int32_t poolSize, float size = 96);

// Blends two vectors from the origin: the direction turns at an even rate and the length changes
// linearly; t is clamped to 0..1.
engine::Vec3 SlerpVectors(engine::Vec3 a, engine::Vec3 b, float t);
