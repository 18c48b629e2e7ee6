/*
 * Handles one pooled chunk's growth, shrinking and return, and finds the nearest chunk on show.
 * Enabling gives it its start size, and Init then links the controller and sets the melting delay.
 * Water and the melting timer both end in DecreaseSize, which reports to the controller and
 * finally sends the chunk back to the parent it had in Awake.
 */
#include "rooms/bubble_chank.h"

#include <algorithm>
#include <limits>

#include "engine/math/random.h"

using engine::Vec3;

void BubbleChank::Awake() {
  startScale = Object().LocalScale();
  startParent = Object().Parent();
}

void BubbleChank::OnEnable() {
  Object().SetLocalScale(bubbleStartSize);
  Vec3 euler = Object().LocalEuler();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  Object().SetLocalEuler(euler);
}

void BubbleChank::Init(IBubbleController* controller) {
  bubbleController = controller;
  decreaseTimeOut = decreaseDelay;
}

float BubbleChank::GetSize() const { return Object().LocalScale().x; }

bool BubbleChank::IncreaseSize(float increce) {
  // Checked before growing, so the last step may pass the maximum: 0.49 plus 0.05 gives 0.54, and
  // growth stops there.
  if (GetSize() < bubbleMaxSize) {
    Object().SetLocalScale(Object().LocalScale() + Vec3(increce));
    return true;
  }
  decreaseTimeOut = decreaseDelay;
  return false;
}

void BubbleChank::DecreaseSize(float decrease) {
  if (!Object().ActiveSelf()) return;  // already back in the pool this frame
  if (bubbleController) bubbleController->SetIsFlushing(true);
  // With the defaults the limit is 0.2 * 0.25 = 0.05. A larger chunk only shrinks in this call,
  // even to zero, and vanishes on the next one.
  if (GetSize() > turnOffRate * bubbleStartSize) {
    Object().SetLocalScale(std::max(0.0f, GetSize() - decrease));  // never turned inside out
    return;
  }
  if (bubbleController) bubbleController->DisableBubbleChank();
  ReturnToPool();
}

void BubbleChank::ReturnToPool() {
  Object().SetActive(false);
  if (startParent) Object().SetParent(startParent, false);
  Object().SetLocalScale(startScale);
}

void BubbleChank::ChangeMaterials(engine::Color material) {
  for (auto* picture : Object().GetAllInChildren<engine::SpriteRenderer>(true)) picture->color = material;
}

void BubbleChank::Update() {
  if (!decreaseByTime) return;
  if (decreaseTimeOut > 0) {
    decreaseTimeOut -= engine::Time::Delta();
    return;
  }
  DecreaseSize(engine::Time::Delta() * decreaseSpeed);
}

BubbleChank* NearestShownChunk(const std::vector<engine::Handle<BubbleChank>>& pool, engine::Vec3 point,
                               float& distance) {
  BubbleChank* nearest = nullptr;
  distance = std::numeric_limits<float>::infinity();
  for (const auto& handle : pool) {
    BubbleChank* chunk = handle.Get();
    if (!chunk || !chunk->Object().ActiveSelf()) continue;
    const float d = glm::length(chunk->Object().Position() - point);
    // On equal distances the earlier chunk in the pool wins.
    if (d < distance) distance = d, nearest = chunk;
  }
  return nearest;
}
