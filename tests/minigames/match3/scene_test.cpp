// The match-3 scene played by touches: a bot that reads the board wins levels, and stray taps and pauses
// never break a move.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "minigames/match3/connect3_scene.h"
#include "tests/minigames/match3/bot.h"

namespace Match3 {
namespace {

std::unique_ptr<playtest::Driver> Open(std::uint64_t seed, int level = 0) {
  if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
  playtest::DriverOptions options;
  options.graphics = false;
  options.seed = seed;
  auto game = std::make_unique<playtest::Driver>(options);
  if (level > 0) game->Pref("OpenLevel", std::to_string(level));
  game->Start(kSceneName);
  game->Wait(1.5);
  return game;
}

TEST(Connect3Scene, BotWinsTheFirstLevelsByTouch) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    auto game = Open(seed);
    Bot bot(*game);
    const bool ok = bot.PlayLevel();
    EXPECT_TRUE(ok) << "seed " << seed << " level " << bot.Rules().currentLevel;
  }
}

}  // namespace
}  // namespace Match3

namespace Match3 {
namespace {

// A whole run, banner taps included: how far the bot gets on each seed.
int PlayRun(std::uint64_t seed) {
  auto game = Open(seed);
  Bot bot(*game);
  while (true) {
    LevelManager& m = bot.Rules();
    if (m.endScreen) return 25;
    const int level = m.currentLevel;
    if (!bot.PlayLevel()) return level;
    for (int i = 0; i < 40 && !m.bannerShown && !m.endScreen; ++i) game->Wait(0.25);
    if (m.endScreen) return 25;
    game->Wait(0.3);
    if (m.bannerShown) game->Tap("PreCompleteBanner");
  }
}

TEST(Connect3Scene, BotWinsEveryLevelOnHalfTheSeeds) {
  int won = 0;
  const int seeds = 4;
  for (int seed = 1; seed <= seeds; ++seed) {
    const int reached = PlayRun(static_cast<std::uint64_t>(seed) * 11);
    std::printf("seed %d reached %d\n", seed, reached);
    won += reached == 25;
  }
  EXPECT_GE(2 * won, seeds);
}

}  // namespace
}  // namespace Match3
