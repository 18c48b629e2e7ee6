#pragma once
// A soap or foam chunk on the pet: it appears small, grows while it is rubbed, shrinks under water (or by
// itself after a while, for foam) and, once small enough, vanishes back into its pool. It tells whoever
// placed it through IBubbleController.
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

// What a chunk tells the room that placed it. The shower counts chunks off; the sink ignores both.
class IBubbleController {
 public:
  virtual ~IBubbleController() = default;
  // A chunk is being washed down right now.
  virtual void SetIsFlushing(bool value) = 0;
  // A chunk has vanished.
  virtual void DisableBubbleChank() = 0;
};

class BubbleChank : public engine::Behaviour {
 public:
  float bubbleMaxSize = 0.5f;
  float bubbleStartSize = 0.25f;
  float decreaseSpeed = 10;  // scale lost per second of water
  float turnOffRate = 0.2f;  // share of the start size under which it vanishes
  bool decreaseByTime = false;
  float decreaseDelay = 3;  // seconds before a chunk that melts by itself starts to melt
  float decreaseTimeOut = 0;
  float hitRadius = 0.3f;  // where water reaches it, at unit scale

  void Init(IBubbleController* controller);
  float GetSize() const;
  // Grows while below the maximum (true); at the maximum it only waits longer before melting.
  bool IncreaseSize(float increce);
  // Shrinks, or vanishes into its pool once small.
  void DecreaseSize(float decrease);
  // The foam's colour (a toothpaste's).
  void ChangeMaterials(engine::Color material);
  // Water reached it this frame.
  void OnParticleCollision() { DecreaseSize(engine::Time::Delta() * decreaseSpeed); }
  // Back into the pool without counting as rinsed.
  void ReturnToPool();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  IBubbleController* bubbleController = nullptr;
  engine::Vec3 startScale{1, 1, 1};
  engine::GameObject* startParent = nullptr;
};

// The shown chunk of a pool nearest to a point, and its distance (infinite with none shown).
BubbleChank* NearestShownChunk(const std::vector<engine::Handle<BubbleChank>>& pool, engine::Vec3 point,
                               float& distance);
