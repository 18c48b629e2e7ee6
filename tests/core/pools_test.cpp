// The effect and coin pools: first-fit reuse, dropped and reused requests, the coin's curved flight to the
// counter, and a game that bursts more than its pools hold without creating a single object.
#include "core/widgets/pools.h"

#include <gtest/gtest.h>

#include "core/widgets/auto_disabler.h"
#include "core/widgets/kit.h"
#include "engine/math/random.h"
#include "engine/modules.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/ui/builders.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Counts how often a pooled copy woke up, to show that the pool builds its copies asleep.
struct EnableCount : engine::Behaviour {
  int* count = nullptr;
  void OnEnable() override { ++*count; }
};

class PoolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FrameLoop::Reset();
    engine::modules::InitRender(false);
    engine::modules::RegisterUI();
    engine::Screen::Resize({540, 960}, engine::Orientation::Portrait);
    engine::Random::Seed(7);
  }
  void TearDown() override {
    engine::FrameLoop::Reset();
    engine::modules::ShutdownRender();
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(1.0f / 60, false);
  }
  static void Load(engine::SceneBuilder build) {
    engine::SceneManager::Register("Pools", std::move(build));
    engine::SceneManager::Load("Pools");
    Frames(1);
  }
  // An effect: an object that hides itself after `life` seconds, and counts its wake-ups.
  engine::Template Effect(std::string name, float life = 1) {
    return [this, name, life](GameObject* parent) -> GameObject& {
      GameObject& o = GameObject::Create(name, parent);
      o.Add<AutoDisabler>().time = life;
      o.Add<EnableCount>().count = &enables;
      return o;
    };
  }
  // A world camera (orthographic size 9.6: one world unit is 100 logical pixels), a canvas with the coin
  // counter at the top right, and the coin pool.
  CoinToFlyPool& CoinScene(int poolSize) {
    auto& camera = GameObject::Create("Main Camera").Add<engine::Camera>();
    camera.Object().SetTag("MainCamera");
    camera.Object().SetPosition(Vec3(0, 0, -10));
    auto& canvas = engine::ui::MakeCanvas();
    kit::Counter& counter = kit::MakeCounter(canvas.Object(), "Coins", kit::Currency::Coin, 0);
    engine::ui::RectOf(counter.Object()).SetAnchor({1, 1}, {340, 104}, {-200, -80});
    auto& pool = GameObject::Create("CoinToFlyPool").Add<CoinToFlyPool>();
    pool.coinToFly = FlyingCoinTemplate();
    pool.parent = canvas.Object();
    pool.main = camera;
    pool.poolSize = poolSize;
    return pool;
  }
  int enables = 0;
};

TEST_F(PoolsTest, EffectsAreHandedOutFirstFitAndAFullPoolDropsTheRequest) {
  VisualEffectsPool* pool = nullptr;
  Load([&](engine::Scene&) {
    pool = &GameObject::Create("Pool").Add<VisualEffectsPool>();
    pool->prefabsList = {{Effect("Puff"), 1, 2}, {Effect("Twin"), 1, 5}, {Effect("Spark"), 2, 1}};
  });
  ASSERT_EQ(VisualEffectsPool::Instance.Get(), pool);
  ASSERT_EQ(pool->poolsList.size(), 3u);
  EXPECT_EQ(enables, 0) << "copies are made asleep";
  EXPECT_EQ(pool->poolsList[1]->pooledObjects.size(), 5u);

  GameObject& first = *pool->poolsList[0]->pooledObjects[0];
  GameObject& second = *pool->poolsList[0]->pooledObjects[1];
  first.SetPosition(Vec3(0, 0, -5));
  pool->SpawnVisualEffect(1, {1, 2, 3}, true);
  EXPECT_TRUE(first.ActiveSelf());
  EXPECT_EQ(first.Position(), Vec3(1, 2, -5)) << "changeZ keeps the copy's own z";
  pool->SpawnVisualEffect(1, {4, 5, 6}, false);
  EXPECT_EQ(second.Position(), Vec3(4, 5, 6));
  // Both copies of the first id-1 entry are busy: the request is dropped and the twin entry is never asked.
  pool->SpawnVisualEffect(1, {7, 8, 9}, false);
  for (const auto& copy : pool->poolsList[1]->pooledObjects) EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(pool->GetObjectFromPool(1), nullptr);
  pool->SpawnVisualEffect(99, {0, 0, 0}, false);  // an unknown id: nothing, quietly
  EXPECT_EQ(enables, 2);

  // Each effect hides itself after its life, which hands it back; the first copy is first again.
  Frames(70);
  EXPECT_FALSE(first.ActiveSelf());
  EXPECT_EQ(pool->GetObjectFromPool(1), &first);
  pool->SpawnVisualEffect(2, {0, 0, 0}, false);
  EXPECT_EQ(pool->GetObjectFromPool(2), nullptr);
}

TEST_F(PoolsTest, ACoinFliesOnACurveToTheCounterInHalfASecondAndHidesItself) {
  GameObject* coin = nullptr;
  GameObject* counter = nullptr;
  Load([&](engine::Scene&) {
    counter = &GameObject::Create("Coins");
    counter->SetPosition(Vec3(900, 1800, 0));
    coin = &GameObject::Create("Coin");
    coin->SetActive(false);
    coin->Add<CoinFlyToUI>();
  });
  coin->SetPosition(Vec3(100, 100, 0));
  coin->SetActive(true);
  Frames(15);  // a quarter of a second: half way, off the straight line between the two points
  const Vec3 mid = coin->Position();
  const Vec3 chordMid = (Vec3(100, 100, 0) + Vec3(900, 1800, 0)) * 0.5f;
  EXPECT_GT(glm::length(mid - chordMid), 20.0f) << "the path curves";
  EXPECT_NEAR(glm::length(mid), (glm::length(Vec3(100, 100, 0)) + glm::length(Vec3(900, 1800, 0))) / 2, 25.0f);
  EXPECT_TRUE(coin->ActiveSelf());
  Frames(15);
  EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_NEAR(coin->Position().x, 900, 0.5f);
  EXPECT_NEAR(coin->Position().y, 1800, 0.5f);
}

TEST_F(PoolsTest, ABurstLargerThanThePoolReusesTheFirstCoinWithoutRestartingItsFlight) {
  CoinToFlyPool* pool = nullptr;
  Load([&](engine::Scene&) { pool = &CoinScene(4); });
  ASSERT_EQ(pool->pool.size(), 4u);
  pool->SpawnCoin({0, 0, 0});  // the world's origin is the screen's centre
  for (const auto& coin : pool->pool) {
    ASSERT_TRUE(coin->ActiveSelf());
    const Vec3 p = coin->Position();
    EXPECT_LE(std::fabs(p.x - 540), 70.0f);
    EXPECT_LE(std::fabs(p.y - 960), 70.0f);
  }
  Frames(6);
  auto* first = pool->pool[0]->Get<CoinFlyToUI>();
  const float progress = first->timer;
  EXPECT_GT(progress, 0.15f);
  const Vec3 secondBefore = pool->pool[1]->Position();
  pool->SpawnCoin({-3, -6, 0});  // every coin is in the air: the first is handed out six times
  EXPECT_NEAR(pool->pool[0]->Position().y, 360, 70.0f) << "moved to the new burst";
  EXPECT_EQ(pool->pool[1]->Position(), secondBefore) << "the other coins are not touched";
  Frames(1);
  EXPECT_GT(first->timer, progress) << "the reused coin goes on with its flight";
  EXPECT_GT(pool->pool[0]->Position().y, 960 - 70) << "and back on its old path";
  Frames(30);
  for (const auto& coin : pool->pool) EXPECT_FALSE(coin->ActiveSelf());
}

TEST_F(PoolsTest, AGameThatBurstsMoreThanItsPoolsHoldCreatesNoObject) {
  CoinToFlyPool* coins = nullptr;
  VisualEffectsPool* effects = nullptr;
  Load([&](engine::Scene&) {
    coins = &CoinScene(8);
    effects = &GameObject::Create("Effects").Add<VisualEffectsPool>();
    effects->prefabsList = {{Effect("Pop", 0.3f), 0, 3}, {Effect("Portal", 0.5f), 1, 2}};
  });
  const std::size_t objects = engine::Scene::Current().ObjectCount();
  int spawned = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (frame % 4 == 0) {
      coins->SpawnCoin({engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(-8.0f, 8.0f), 0});
      effects->SpawnVisualEffect(frame % 8 == 0 ? 0 : 1, {0, 0, 0}, false);
      ++spawned;
    }
    Frames(1);
  }
  EXPECT_EQ(spawned, 60);
  EXPECT_GT(enables, 5) << "effects came back and were used again";
  EXPECT_EQ(engine::Scene::Current().ObjectCount(), objects);
  EXPECT_EQ(coins->pool.size(), 8u);
}

}  // namespace
