// A whole run of tic-tac-toe in its real scene, by touches: a won board that earns the quest key, then
// losses to the expert, each continue taking back exactly two marks, until no offer is left; a restart,
// and home. What the save holds is worked out here by hand from the rules' figures and the run's clock.
#include <gtest/gtest.h>

#include <string>

#include "core/data/decipher.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/time.h"
#include "engine/storage/files.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_manager.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_scene.h"
#include "tests/minigames/board_reflex/board_fixture.h"
#include "tools/playtest/driver.h"

namespace MiniGames_TicTacToe {
namespace {

// The rules' figures: the host's needs per second of play, the loss's share of entertainment as
// experience, the paid continue and its limit.
constexpr float kFunPerSecond = 0.5f, kSleepPerSecond = 0.05f, kHungerPerSecond = 0.05f;
constexpr float kLossShare = 0.25f;
constexpr int kContinuePrice = 50;

class TicTacToeRun : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    if (!engine::SceneManager::Has("MainMenuScene"))
      engine::SceneManager::Register("MainMenuScene", [](engine::Scene&) {});
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 3;
    game = std::make_unique<playtest::Driver>(options);
    game->Start(kSceneName);
    sceneStart = engine::Time::Now();
  }

  Manager& One() const { return *game->Find("Singleplayer")->Get<Manager>(); }
  PlayerData& Record() const { return PlayerDataManager::Instance->playerData(); }
  void TapCell(int cell) { game->Tap("Board1P/Polje" + std::to_string(cell)); }
  // Waits frame by frame until the target is shown; answers the moment it was.
  double UntilShown(const std::string& target, double seconds = 10) {
    for (int i = 0; i < seconds * 60 && !game->Shown(target); ++i) game->Frames(1);
    EXPECT_TRUE(game->Shown(target)) << target;
    return engine::Time::Now();
  }
  // A cell for the player that wins nothing and leaves the bot's win open, if there is one.
  int LosingCell() const {
    const Board& b = One().game.Stanje;
    int fallback = -1;
    for (int cell = 0; cell < kCells; ++cell) {
      if (b[cell] != Mark::None || Completes(b, cell, Mark::X)) continue;
      if (!Completes(b, cell, Mark::O)) return cell;
      fallback = cell;
    }
    for (int cell = 0; cell < kCells && fallback < 0; ++cell)
      if (b[cell] == Mark::None) fallback = cell;
    return fallback;
  }
  // Plays to the bot's win: answers the board before the player's last mark. A draw on the way scores
  // and goes on to the next board.
  Board PlayToALoss() {
    Board beforeLast{};
    for (int turn = 0; turn < 60; ++turn) {
      if (One().game.Result() == BoardResult::BotWin) return beforeLast;
      if (One().game.Result() == BoardResult::Draw) {
        ++draws;
        game->Until("Next", 3);
        game->Tap("Next");
        game->Wait(1.1);
        continue;
      }
      EXPECT_TRUE(One().CanPlay()) << "turn " << turn;
      beforeLast = One().game.Stanje;
      TapCell(LosingCell());
      game->Wait(0.6);
    }
    ADD_FAILURE() << "the expert never won";
    return beforeLast;
  }

  std::unique_ptr<playtest::Driver> game;
  double sceneStart = 0;
  int draws = 0;
};

TEST_P(TicTacToeRun, ContinuesTakeBackTwoMarksAndTheSaveHoldsTheRunsFigures) {
  const bool twice = GetParam();
  const int factor = twice ? 2 : 1;
  const float fun0 = 20, sleep0 = 60, hunger0 = 60, xp0 = 5, boost = 1.5f;
  PlayerData& r = Record();
  r.goldCount = 200;
  r.is2X = twice;
  r.intertainmentCurrent = fun0;
  r.sleepCurrent = sleep0;
  r.hungryCurrent = hunger0;
  r.petExperienceCurrent = xp0;
  r.boostXP = boost;
  r.currentQuestData = DailyQuest(One().currentMinigameData.id);
  const double runStart = sceneStart + 1;  // the host starts the run a second after the scene opens
  game->Wait(2.5);

  // A won board at expert strength: 50 points, 5 coins, and today's key.
  game->Tap("Expert");
  game->Wait(1.1);
  TicTacToeGame& rules = One().game;
  rules.Stanje = ParseBoard("xx.oo....");
  rules.moves = {0, 3, 1, 4};
  rules.brojPoteza = 4;
  TapCell(2);
  ASSERT_EQ(rules.Result(), BoardResult::PlayerWin);
  EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentKeysCount, 1);
  EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentMinigameId, -1);
  EXPECT_TRUE(game->Shown("KeyInfoPopup/Panel"));
  EXPECT_TRUE(game->Shown("Keys/Key0/Collected"));
  EXPECT_EQ(r.goldCount, 200) << "coins are paid at the game over, not before";
  game->Until("Next", 3);
  game->Tap("Next");
  game->Wait(1.1);

  // Three losses; the first two are continued for 50 gold each, the third finds no offer left.
  double played = 0, fun = fun0, xp = xp0, resumed = runStart;
  int gold = 200;
  for (int loss = 1; loss <= 3; ++loss) {
    SCOPED_TRACE("loss " + std::to_string(loss));
    const Board before = PlayToALoss();
    xp += kLossShare * boost * static_cast<float>(fun);  // at the losing move, before this stretch is counted
    const bool offered = loss < 3;
    const double over = UntilShown(offered ? "ContinuePopup" : "FinalStats", 5);
    played += over - resumed;
    fun = fun0 + kFunPerSecond * played;
    if (loss == 1) gold += 5 * factor;  // the won board's coins, once
    EXPECT_EQ(r.goldCount, gold);
    if (!offered) break;
    EXPECT_FALSE(game->Shown("FinalStats"));
    game->Wait(3);  // the countdown's seconds are no play time
    game->Tap("Content/Continue");
    gold -= kContinuePrice;
    resumed = engine::Time::Now();
    EXPECT_EQ(r.goldCount, gold);
    EXPECT_EQ(rules.Stanje, before) << "a continue takes back the bot's winning mark and the player's last";
    EXPECT_EQ(static_cast<int>(rules.moves.size()), rules.brojPoteza);
    EXPECT_EQ(EmptyCount(rules.Stanje), EmptyCount(before));
    for (int line = 0; line < 8; ++line) EXPECT_FALSE(game->Shown("Board1P/Line" + std::to_string(line)));
    EXPECT_FALSE(rules.BotToMove());
    game->Wait(1.1);
    EXPECT_TRUE(One().CanPlay());
  }
  EXPECT_EQ(One().host->finalLevelCount, -1) << "the game over reports no level";
  EXPECT_EQ(game->TextOf("CoinsRow/Amount"), "+" + std::to_string(5 * factor)) << "the run's total";
  const int best = 50 + 9 * draws;
  EXPECT_EQ(game->TextOf("ScorePanel/Score"), std::to_string(best));

  // Play again: the bot opens the new run's board, since it won the last one; then home by the exit
  // popup, which pays nothing for the unfinished run.
  game->Wait(2);
  game->Tap("PlayAgain");
  resumed = engine::Time::Now();
  EXPECT_EQ(EmptyCount(rules.Stanje), kCells - 1);
  game->Wait(4);
  game->Tap("Exit");
  game->Until("ExitPopup/Panel/Content/Yes", 3);
  const double left = engine::Time::Now();
  played += left - resumed;
  game->Wait(2);  // exit popup time is no play time
  game->Tap("ExitPopup/Panel/Content/Yes");

  const std::optional<std::string> saved =
      engine::Files::Read((game->DataFolder() / PlayerDataManager::kSaveFileName).string());
  ASSERT_TRUE(saved);
  const std::optional<PlayerData> file =
      FromJson(Dravik::Utility::Encryptor::Decipher::Decrypt_text(*saved), PlayerData{});
  ASSERT_TRUE(file);
  const float tolerance = 0.05f;  // a frame or two of the clock, and the save's rounding
  EXPECT_EQ(file->goldCount, 200 + 5 * factor - 2 * kContinuePrice);
  EXPECT_NEAR(file->intertainmentCurrent, fun0 + kFunPerSecond * played, tolerance);
  EXPECT_NEAR(file->sleepCurrent, sleep0 - kSleepPerSecond * played, tolerance);
  EXPECT_NEAR(file->hungryCurrent, hunger0 - kHungerPerSecond * played, tolerance);
  EXPECT_NEAR(file->petExperienceCurrent, xp, tolerance);
  EXPECT_EQ(file->currentQuestData.currentKeysCount, 1);
  int storedBest = -1;
  for (const MinigameData& stat : file->minigamesStat)
    if (stat.gameID == One().currentMinigameData.id) storedBest = stat.hightScore;
  EXPECT_EQ(storedBest, best);
}

INSTANTIATE_TEST_SUITE_P(Coins, TicTacToeRun, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DoubleCoins" : "PlainCoins"; });

}  // namespace
}  // namespace MiniGames_TicTacToe
