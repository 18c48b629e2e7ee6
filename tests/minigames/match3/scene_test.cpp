// The match-3 scene played by touches: a bot that reads the board wins levels, and stray taps and pauses
// never break a move.
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "minigames/match3/connect3_scene.h"
#include "tests/minigames/match3/bot.h"

namespace Match3 {
namespace {

// Under the sanitizers a frame costs ten times as much: the bot plays fewer seeds there, on the same paths.
// A whole run there stops after kRunLevels levels.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSeedShare = 4;
constexpr int kRunLevels = 3;
#else
constexpr int kSeedShare = 1;
constexpr int kRunLevels = 24;
#endif
#else
constexpr int kSeedShare = 1;
constexpr int kRunLevels = 24;
#endif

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

}  // namespace
}  // namespace Match3

namespace Match3 {
namespace {

// A whole run, banner taps included: how far the bot gets on each seed.
// The level the run ended on; one past the last level played when every one was won.
int PlayRun(std::uint64_t seed) {
  auto game = Open(seed);
  Bot bot(*game);
  while (true) {
    LevelManager& m = bot.Rules();
    if (m.endScreen) return 25;
    const int level = m.currentLevel;
    if (level > kRunLevels) return level;
    if (!bot.PlayLevel()) return level;
    for (int i = 0; i < 40 && !m.bannerShown && !m.endScreen; ++i) game->Wait(0.25);
    if (m.endScreen) return 25;
    game->Wait(0.3);
    if (m.bannerShown) game->Tap("PreCompleteBanner");
  }
}

TEST(Connect3Scene, BotWinsEveryLevelOnHalfTheSeeds) {
  int won = 0;
  const int seeds = 4 / kSeedShare;
  for (int seed = 1; seed <= seeds; ++seed) {
    won += PlayRun(static_cast<std::uint64_t>(seed) * 11) > kRunLevels;
  }
  EXPECT_GE(2 * won, seeds);
}

// Each of the first five levels, started straight away, is won without a continue on nine seeds in ten.
TEST(Connect3Scene, BotWinsEachOfTheFirstLevelsOnNineSeedsInTen) {
  for (int level = 1; level <= 5; ++level) {
    int won = 0;
    const std::uint64_t seeds = 10 / kSeedShare;
    for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
      auto game = Open(seed * 7 + static_cast<std::uint64_t>(level), level);
      Bot bot(*game);
      EXPECT_EQ(bot.Rules().currentLevel, level);
      won += bot.PlayLevel();
    }
    EXPECT_GE(10 * won, 9 * static_cast<int>(seeds)) << "level " << level;
  }
}

}  // namespace
}  // namespace Match3

namespace Match3 {
namespace {

void ExpectSound(LevelManager& m) {
  for (std::size_t i = 0; i < m.squares.size(); ++i)
    if (m.squares[i].item >= 0) {
      const Item* it = m.FindItem(m.squares[i].item);
      ASSERT_NE(it, nullptr);
      ASSERT_EQ(it->square, static_cast<int>(i));
    }
  for (const auto& [id, it] : m.items)
    if (it.square >= 0) ASSERT_EQ(m.squares[static_cast<std::size_t>(it.square)].item, id);
  if (m.gotTip && m.nextMoveItems.size() == 3) {
    for (std::size_t k = 0; k < 3; ++k) {
      const Item* it = m.FindItem(m.nextMoveItems[k]);
      if (!it || it->square < 0) return;  // gone since: the hint is dropped
    }
    for (std::size_t k = 1; k < 3; ++k) {
      const Item& a = *m.FindItem(m.nextMoveItems[k - 1]);
      const Item& b = *m.FindItem(m.nextMoveItems[k]);
      const Square &sa = m.SquareOf(a), &sb = m.SquareOf(b);
      ASSERT_EQ(a.COLOR, b.COLOR);
      ASSERT_LT((sa.col - sb.col) * (sa.col - sb.col) + (sa.row - sb.row) * (sa.row - sb.row), 4);
    }
  }
}

// Moves drawn among stray taps, quick re-releases and pauses: every move ends, costs one move at most,
// and the board stays sound.
TEST(Connect3Scene, StrayTapsAndPausesNeverBreakAMove) {
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(6 / kSeedShare); ++seed) {
    auto game = Open(seed, static_cast<int>(seed * 3 % 12 + 1));
    Bot bot(*game);
    LevelManager& m = bot.Rules();
    engine::Random::Seed(seed);
    for (int step = 0; step < 40 && m.GameStatus() != GameState::GameOver && !m.endScreen; ++step) {
      if (m.bannerShown) game->Tap("PreCompleteBanner");
      if (m.GameStatus() != GameState::Playing || m.dragBlocked) {
        game->Wait(0.5);
        continue;
      }
      const int before = m.settings.Limit;
      const int moves = m.moveID;
      std::vector<int> chain = bot.BestChain();
      if (chain.empty()) {
        game->Wait(1);
        continue;
      }
      const bool pauseMidway = engine::Random::Range(0, 4) == 0;
      game->Press(bot.Point(chain[0]));
      for (std::size_t i = 1; i < chain.size(); ++i) {
        game->Move(bot.Point(chain[i]), 0.03);
        if (pauseMidway && i == 1) {
          game->Key("escape");
          game->Wait(0.3);
        }
      }
      game->Release();
      if (m.GameStatus() == GameState::Pause) game->Key("escape");
      // Stray taps while the move resolves, on the board and beside it.
      for (int k = 0; k < 3; ++k) {
        game->Tap(fmt::format("{},{}", engine::Random::Range(20, 520), engine::Random::Range(200, 760)));
        game->Wait(0.05);
      }
      if (engine::Random::Range(0, 3) == 0) {
        game->Key("escape");
        game->Wait(0.8);
        if (m.GameStatus() == GameState::Pause) game->Key("escape");
      }
      if (m.GameStatus() == GameState::Pause) game->Key("escape");
      game->Wait(2.5);
      ExpectSound(m);
      EXPECT_FALSE(m.resolving) << "seed " << seed << " step " << step;
      if (m.settings.limitType == LIMIT::MOVES && m.GameStatus() == GameState::Playing && !pauseMidway)
        EXPECT_GE(m.settings.Limit, before - 1 - (m.moveID - moves - 1));
      EXPECT_LE(m.moveID - moves, 4);  // the drawn chain and at most the stray taps' own chains of one
    }
  }
}

// The dialogs' controls say in the log what was pressed: the pause dialog's on the press, the banner
// and the end screen's restart on the tap.
TEST(Connect3Scene, DialogControlsAreNamedInTheLog) {
  std::vector<std::string> lines;
  engine::Log::SetQuiet(false);
  engine::Log::SetSink([&lines](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
    lines.emplace_back(text);
  });
  auto logged = [&lines](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  auto game = Open(3);
  Bot bot(*game);
  LevelManager& m = bot.Rules();
  game->Key("escape");
  game->Wait(0.5);
  ASSERT_EQ(m.GameStatus(), GameState::Pause);
  game->Press("ResumeButton");
  EXPECT_TRUE(logged("KLIK NA ResumeButton"));
  game->Release();
  game->Wait(0.5);
  EXPECT_EQ(m.GameStatus(), GameState::Playing);

  m.SetGameStatus(GameState::PreWinAnimations);
  for (int i = 0; i < 60 && !m.bannerShown; ++i) game->Wait(0.25);
  ASSERT_TRUE(m.bannerShown);
  game->Tap("PreCompleteBanner");
  EXPECT_TRUE(logged("KlikaNaBaner"));

  game->Wait(1.5);
  m.endScreen = true;
  game->Wait(0.5);
  game->Tap("KrajIgriceConnect/Panel/Content/RestartButton");
  EXPECT_TRUE(logged("Klik na restart"));
  engine::Log::SetQuiet(true);
  engine::Log::SetSink([](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) ADD_FAILURE() << "error logged: " << text;
  });
}

// The widest board and its rim fit the screen at 9:16, 9:18 and 9:21.
TEST(Connect3Scene, TheWidestBoardFitsTallScreens) {
  if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
  for (engine::Vec2i size : {engine::Vec2i{540, 960}, engine::Vec2i{540, 1080}, engine::Vec2i{540, 1260}}) {
    playtest::DriverOptions options;
    options.graphics = false;
    options.size = size;
    playtest::Driver game(options);
    game.Start(kSceneName);
    game.Wait(1.5);
    Bot bot(game);
    LevelManager& m = bot.Rules();
    ASSERT_EQ(m.MaxCols(), 7);
    for (auto [c, r] : {std::pair{0, 0}, {m.MaxCols() - 1, m.MaxRows() - 1}}) {
      engine::Vec3 centre = bot.Game().SquarePosition(c, r);
      for (float dx : {-0.8f, 0.8f}) {
        const engine::Vec3 p = engine::Camera::Main()->WorldToScreen(centre + engine::Vec3{dx, 0, 0});
        EXPECT_GE(p.x, 0) << size.x << "x" << size.y;
        EXPECT_LE(p.x, engine::Screen::Width()) << size.x << "x" << size.y;
      }
    }
  }
}

}  // namespace
}  // namespace Match3
