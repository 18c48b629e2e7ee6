#pragma once
// The chain-pop scene under the playtest driver, with helpers that place balls and bonuses on a cleared
// board and touch them through the same input path as a finger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "minigames/chainpop/chainpop_scene.h"
#include "minigames/chainpop/game_manager.h"
#include "minigames/chainpop/input.h"
#include "minigames/chainpop/tutorial.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/record_commands.h"

namespace MiniGames_Bubble {

// Every lesson seen, unless a test asks for some.
inline const std::vector<std::string> kAllLessons = {"RainbowBaseTutorialComplete",
                                                     "6BallTut",
                                                     "8BallTut",
                                                     "BonusLightning",
                                                     "BonusBomb",
                                                     "BonusCoin",
                                                     "BonusCross",
                                                     "BonusVortex",
                                                     "RainbowBonusPointComplete"};

class ChainPopScene : public ::testing::Test {
 protected:
  // Starts the scene with these lessons seen, and waits for the first board to fall in.
  void Open(const std::vector<std::string>& seen = kAllLessons, std::uint64_t seed = 3, double settle = 5,
            const std::string& record = {}) {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<playtest::Driver>(options);
    for (const std::string& key : seen) game->Pref(key, "1");
    if (!record.empty()) playtest::WriteRecord(*game, record);
    game->Start(kSceneName);
    game->Wait(settle);
  }

  BubbleGameManager& Game() const { return *BubbleGameManager::Instance; }
  RainbowTutorialManager& Lessons() const { return *RainbowTutorialManager::Instance; }

  // Empties the board, as a new game does, without dropping new balls.
  void Clear() {
    BubbleGameManager& g = Game();
    for (BallTimer* t : g.ballTimersList) t->Object().SetActive(false);
    for (BallSelection* b : g.ballsOnScreenList) b->Object().SetActive(false);
    for (IBoost* b : g.bonusesOnScreenList) b->Disable();
    g.ballTimersList.clear();
    g.ballsOnScreenList.clear();
    g.bonusesOnScreenList.clear();
    g.CancelInvoke();
    g.waitNewBubbles = false;
  }
  // Puts a ball, a timer ball or a bonus on the board and lists it.
  engine::GameObject* Place(BallType kind, engine::Vec2 at, int timerMoves = 9) {
    BubbleGameManager& g = Game();
    SpawnManager& s = *g.spawnManager;
    if (IsTimerKind(kind)) {
      BallTimer* t = s.SpawnTimerBall(kind, timerMoves, {at.x, at.y, 0});
      g.ballTimersList.push_back(t);
      return &t->Object();
    }
    if (IsBonusKind(kind)) {
      IBoost* b = s.SpawnBonus(at, kind);
      g.bonusesOnScreenList.push_back(b);
      return &b->Object();
    }
    BallSelection* b = s.SpawnBallByType(kind, {at.x, at.y, 0});
    g.ballsOnScreenList.push_back(b);
    return &b->Object();
  }
  // A row of plain balls of one colour, 1.5 apart, from `from` to the right.
  void Row(BallType colour, engine::Vec2 from, int count) {
    for (int i = 0; i < count; ++i) Place(colour, from + engine::Vec2(1.5f * static_cast<float>(i), 0));
  }

  std::string At(engine::Vec3 world) const {
    const engine::Vec3 p = engine::Camera::Main()->WorldToScreen(world);
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
  }
  std::string At(const engine::GameObject& o) const { return At(o.Position()); }
  // Presses on the first, drags over the rest and lifts.
  void Draw(const std::vector<engine::GameObject*>& chain) {
    game->Press(At(*chain.front()));
    for (std::size_t i = 1; i < chain.size(); ++i) game->Move(At(*chain[i]));
    game->Release();
  }
  void TapOn(const engine::GameObject& o) { game->Tap(At(o)); }

  // Active balls and bonuses under the pools, counted from the objects themselves.
  int ActiveObjects() const {
    int n = 0;
    for (engine::GameObject* pool : Game().container->Children())
      if (pool->Get<ObjectPooler>())
        for (engine::GameObject* o : pool->Children()) n += o->ActiveSelf();
    return n;
  }
  int Listed() const {
    const BubbleGameManager& g = Game();
    return static_cast<int>(g.ballsOnScreenList.size() + g.ballTimersList.size() + g.bonusesOnScreenList.size());
  }

  std::unique_ptr<playtest::Driver> game;
};

}  // namespace MiniGames_Bubble
