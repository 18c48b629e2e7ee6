/*
 * Plays whole boards through Unesi and checks marks, turns, totals and the next opener. Show comes
 * first on a new game: it picks the opener and brings in the stored totals. Unesi then places
 * marks until KrajIgre is set, and Resetuj, or another Show, clears the finished board. The totals
 * also live in Preferences, which outlast a single game object, so the fixture empties them around
 * each test.
 */
#include "minigames/board_reflex/tic_tac_toe/two_player.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "tests/temp_path.h"
namespace MiniGames_TicTacToe {
namespace {

using engine::Preferences;

class TwoPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Removing the folder before creating it drops files left by an interrupted run, and DeleteAll
    // after Load drops values still held in memory.
    root = TestTempPath("velmora_two_player_test");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Files::SetDataFolder(root);
    Preferences::Load();
    Preferences::DeleteAll();
  }
  void TearDown() override {
    Preferences::DeleteAll();
    std::filesystem::remove_all(root);
  }
  // A shown board that `opener` opens.
  static TwoPlayerGame Shown(Mark opener) {
    TwoPlayerGame game;
    game.Show();
    // Set after Show, because Show rolls the opener of a new game and would overwrite it.
    game.Igrac1 = opener == Mark::X;
    return game;
  }
  static void Play(TwoPlayerGame& game, std::initializer_list<int> cells) {
    // A failed ASSERT leaves only Play, not the test that called it.
    for (int cell : cells) ASSERT_TRUE(game.Unesi(cell).Placed()) << cell;
  }
  std::filesystem::path root;
};

TEST_F(TwoPlayerTest, FirstRunWritesZeroTotals) {
  TwoPlayerGame game;
  game.Show();
  // The fallback of -1 tells a missing key from a stored zero.
  EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kXWinsKey, -1), 0);
  EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kOWinsKey, -1), 0);
  EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kDrawsKey, -1), 0);
  EXPECT_EQ(game.brojPobedaX + game.brojPobedaO + game.brojNereseno, 0);
}

TEST_F(TwoPlayerTest, TheRollDecidesWhoOpensFirst) {
  int xOpens = 0;
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    // Seeded before Show, where the roll happens, so each run gives the same count.
    engine::Random::Seed(seed);
    TwoPlayerGame game;
    game.Show();
    xOpens += game.ToMove() == Mark::X;
  }
  // Allows 920 to 1080 openings by X out of 2000.
  EXPECT_NEAR(xOpens / 2000.0, 0.5, 0.04);
  TwoPlayerGame game;
  // 49 and 50 are the two sides of the even split: the last roll for X and the first for O.
  game.ChooseOpener(49);
  EXPECT_EQ(game.ToMove(), Mark::X);
  game.ChooseOpener(50);
  EXPECT_EQ(game.ToMove(), Mark::O);
}

TEST_F(TwoPlayerTest, ResultsCountAndDecideTheNextOpener) {
  struct Case {
    Mark opener;
    std::initializer_list<int> cells;
    Mark winner;
    // Index of the completed line, or -1 for a draw: 0 is cells 0, 1, 2; 6 is 0, 4, 8; 7 is 2, 4,
    // 6.
    int line;
    // The loser opens after a win, even if that side opened before, as in the second case; after a
    // draw the opener changes.
    Mark nextOpener;
  };
  const Case cases[] = {
      {Mark::X, {0, 3, 1, 4, 2}, Mark::X, 0, Mark::O},
      {Mark::X, {0, 2, 3, 4, 8, 6}, Mark::O, 7, Mark::X},
      {Mark::O, {4, 0, 2, 6, 3, 5, 1, 7, 8}, Mark::None, -1, Mark::X},  // a draw O opened: X opens next
      {Mark::X, {0, 1, 2, 4, 3, 5, 7, 6, 8}, Mark::None, -1, Mark::O},
      // The ninth mark completes a line: a win, not a draw.
      {Mark::X, {0, 1, 2, 3, 4, 6, 7, 5, 8}, Mark::X, 6, Mark::O},
  };
  for (const Case& c : cases) {
    TwoPlayerGame game = Shown(c.opener);
    // Different starting totals show up a result added to the wrong counter; they sum to 18, so
    // one result makes 19.
    game.brojPobedaX = 5;
    game.brojPobedaO = 6;
    game.brojNereseno = 7;
    TwoPlayerMove last;
    for (int cell : c.cells) {
      ASSERT_FALSE(game.KrajIgre);
      last = game.Unesi(cell);
      ASSERT_TRUE(last.Placed());
    }
    EXPECT_TRUE(game.KrajIgre);
    EXPECT_EQ(last.winner, c.winner);
    EXPECT_EQ(last.draw, c.winner == Mark::None);
    EXPECT_EQ(last.line, c.line);
    EXPECT_EQ(game.brojPobedaX, 5 + (c.winner == Mark::X));
    EXPECT_EQ(game.brojPobedaO, 6 + (c.winner == Mark::O));
    EXPECT_EQ(game.brojNereseno, 7 + (c.winner == Mark::None));
    EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kXWinsKey), game.brojPobedaX);
    EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kOWinsKey), game.brojPobedaO);
    EXPECT_EQ(Preferences::GetInt(TwoPlayerGame::kDrawsKey), game.brojNereseno);

    // After a win some cells are still empty, such as 5 to 8 in the first case, so the refusal
    // there comes from the finished board.
    for (int cell = 0; cell < kCells; ++cell) EXPECT_FALSE(game.Unesi(cell).Placed()) << "a finished board";
    EXPECT_EQ(game.brojPobedaX + game.brojPobedaO + game.brojNereseno, 19) << "counted once";
    game.Resetuj();
    EXPECT_EQ(game.ToMove(), c.nextOpener);
    EXPECT_EQ(game.Stanje, kEmptyBoard);
    EXPECT_EQ(game.brojPoteza, 0);
  }
}

TEST_F(TwoPlayerTest, UsedCellsAreRefused) {
  TwoPlayerGame game = Shown(Mark::X);
  Play(game, {4});
  EXPECT_FALSE(game.Unesi(4).Placed());
  EXPECT_EQ(game.ToMove(), Mark::O) << "a refused mark keeps the turn";
  EXPECT_FALSE(game.Unesi(-1).Placed());
  EXPECT_EQ(game.brojPoteza, 1);
}

TEST_F(TwoPlayerTest, ShownAgainKeepsAPlayedBoardAndReplacesAFinishedOne) {
  TwoPlayerGame game = Shown(Mark::X);
  Play(game, {0, 4});
  game.Show();  // back from the one-player board in mid-board
  EXPECT_EQ(game.brojPoteza, 2);
  EXPECT_EQ(game.ToMove(), Mark::X);
  // X completes 0, 1, 2 here, so O, the loser, opens the board that the next Show brings.
  Play(game, {1, 3, 2});
  ASSERT_TRUE(game.KrajIgre);
  game.Show();  // back after a result
  EXPECT_FALSE(game.KrajIgre);
  EXPECT_EQ(game.Stanje, kEmptyBoard);
  EXPECT_EQ(game.ToMove(), Mark::O);
  EXPECT_EQ(game.brojPobedaX, 1) << "the totals stay";
}

TEST_F(TwoPlayerTest, TotalsSurviveARestart) {
  {
    TwoPlayerGame game = Shown(Mark::X);
    Play(game, {0, 3, 1, 4, 2});
    game.Resetuj();
    Play(game, {0, 3, 1, 4, 2});  // O opens after X's win, and wins
    game.Resetuj();
    Play(game, {0, 1, 2, 4, 3, 5, 7, 6, 8});
  }
  Preferences::Save();
  // Clears the values in memory after the save, so the totals read below can only come from what
  // Load reads back.
  Preferences::DeleteAll();
  Preferences::Load();
  TwoPlayerGame later;
  later.Show();
  EXPECT_EQ(later.brojPobedaX, 1);
  EXPECT_EQ(later.brojPobedaO, 1);
  EXPECT_EQ(later.brojNereseno, 1);
}

}  // namespace
}  // namespace MiniGames_TicTacToe
