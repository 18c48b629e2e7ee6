/*
 * Checks the board rules of a group-removing game on small hand-laid grids, then by random play to
 * the end, and last starts the real scene without graphics. A move is Select, which gathers a
 * cell's group into `selected`, followed by Remove, which marks those cells dead and adds the
 * score; GameFinished tells when no group is left.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/math/random.h"
#include "minigames/board_reflex/match_one/board.h"
#include "minigames/board_reflex/match_one/match_one_scene.h"
#include "tools/playtest/driver.h"

namespace MiniGames_MatchOne {
namespace {

// A board laid out by hand: one row of text per row, a digit per cell, '-' for a removed cell.
Board Lay(const std::vector<std::string>& rows) {
  // The first row sets the column count, so every row must be as long as it.
  Board b(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (int r = 0; r < b.rows; ++r)
    for (int c = 0; c < b.cols; ++c) b.board[r][c] = {r, c, rows[r][c] == '-' ? kRemoved : rows[r][c] - '0'};
  return b;
}

TEST(MatchOneBoard, NeighboursAreTheFourSidesInsideTheGridAndLive) {
  const Board b = Lay({"012", "3-4", "567"});
  struct Case {
    int row, col;
    std::vector<int> types;
  };
  // Each digit occurs once, so a type names one cell. The removed centre still reports its own
  // four neighbours, while (0,1) above it gets only 0 and 2.
  for (const Case& c : {Case{0, 0, {3, 1}}, Case{1, 1, {1, 6, 3, 4}}, Case{2, 2, {4, 6}}, Case{0, 1, {0, 2}}}) {
    std::vector<int> got;
    for (const Cell& n : b.Neighbours(b.board[c.row][c.col])) got.push_back(n.Type);
    std::sort(got.begin(), got.end());
    std::vector<int> want = c.types;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << c.row << "," << c.col;
  }
}

TEST(MatchOneBoard, SelectTakesTheWholeGroupOnce) {
  Board b = Lay({"1120", "0120", "2211"});
  b.Select(b.board[0][0]);
  EXPECT_EQ(b.selected.size(), 3u);  // (0,0), (0,1), (1,1); not the 1s that touch only by a corner
  b.Select(b.board[1][1]);
  EXPECT_EQ(b.selected.size(), 3u) << "a cell already selected is not taken twice";
}

TEST(MatchOneBoard, RemoveMarksCellsDeadAndScoresOncePerCall) {
  Board b = Lay({"11", "23"});
  b.Remove({});
  EXPECT_EQ(b.totalScore, 0);
  EXPECT_FALSE(b.GameFinished());
  b.Select(b.board[0][0]);
  b.Remove(b.selected);
  // The score is 10 for the call, not for each of the two cells.
  EXPECT_EQ(b.totalScore, 10);
  EXPECT_EQ(b.board[0][0].Type, kRemoved);
  EXPECT_EQ(b.board[0][1].Type, kRemoved);
  EXPECT_TRUE(b.GameFinished()) << "removed cells form no group";
  EXPECT_TRUE(Board().GameFinished());
}

TEST(MatchOneBoard, PlayedBySelectAndRemoveItAlwaysFinishes) {
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    engine::Random::Seed(seed);
    Board b(engine::Random::Range(1, 9), engine::Random::Range(1, 9));
    b.Initialize();
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.cols; ++c) {
        ASSERT_EQ(b.board[r][c].Row, r);
        ASSERT_EQ(b.board[r][c].Col, c);
        ASSERT_TRUE(b.board[r][c].Type >= 0 && b.board[r][c].Type < b.types);
      }
    int moves = 0;
    while (!b.GameFinished()) {
      // Each move removes two cells or more, so an 8 by 8 board ends within 32 moves; the bound of
      // rows * cols stops a game that makes no progress.
      ASSERT_LT(++moves, b.rows * b.cols) << "seed " << seed;
      // A random cell of a group of two or more.
      std::vector<Cell> groups;
      for (const auto& row : b.board)
        for (const Cell& c : row)
          if (c.Type >= 0)
            for (const Cell& n : b.Neighbours(c))
              if (n.Type == c.Type) groups.push_back(c);
      // An unfinished board must have a group; an empty list would also give the pick below
      // nothing to index.
      ASSERT_FALSE(groups.empty());
      // Select passes over cells already in `selected`, so the list must be empty before each new
      // group.
      b.selected.clear();
      b.Select(groups[engine::Random::Range(0, static_cast<int>(groups.size()))]);
      ASSERT_GE(b.selected.size(), 2u);
      b.Remove(b.selected);
    }
    EXPECT_EQ(b.totalScore, 10 * moves);
  }
}

TEST(MatchOneScene, StartsWithAnEmptyBoardAndNoError) {
  if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
  playtest::DriverOptions options;
  options.graphics = false;
  playtest::Driver game(options);
  game.Start(kSceneName);
  game.Wait(1);
  auto* manager = game.Find("MOneGameManager")->Get<MOneGameManager>();
  EXPECT_EQ(manager->board.rows, 0);
  EXPECT_EQ(manager->board.cols, 0);
  EXPECT_TRUE(manager->board.GameFinished());
}

}  // namespace
}  // namespace MiniGames_MatchOne
