// The board's press, drag and release rules, on small fixtures and on every shipped board.
#include "minigames/connect_pairs/board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "minigames/connect_pairs/connect_pairs_scene.h"

namespace MiniGames_DrawLines {
namespace {

// 4 x 3:      0  1  2  3
//             4  5  6  7
//             8  9 10 11
// Pair 0 joins 0 and 2 over 1; pair 1 joins 4 and 11 over 5 6 7 8 9 10... (route below).
Level SmallLevel() {
  // The three routes share no cell and together cover all twelve: 0 to 3, then 4 to 7 with 11,
  // then 8 to 10. Joining the pairs along them therefore also fills the grid, which a solved board
  // needs.
  Level level;
  level.elementsPairs.push_back({{0}, {3}, {0, 1, 2, 3}});
  level.elementsPairs.push_back({{4}, {11}, {4, 5, 6, 7, 11}});
  level.elementsPairs.push_back({{8}, {10}, {8, 9, 10}});
  return level;
}

// Tallies of the board's events. The handlers keep a reference to it, so a test declares it before
// the board and it outlives the board.
struct Counts {
  int steps = 0, joined = 0, solved = 0;
};

Board MakeBoard(const Level& level, int rows, int columns, Counts& counts, Movements m = Movements::FOUR_MOVEMENTS) {
  Board board;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
  // function that returns a board.
  EXPECT_TRUE(board.Build(level, rows, columns, m));
  board.events.step = [&counts] { ++counts.steps; };
  board.events.joined = [&counts](int) { ++counts.joined; };
  board.events.solved = [&counts] { ++counts.solved; };
  return board;
}

// One whole touch: press the first cell, move over the rest, lift. The route must not be empty,
// since front() is read first. The lift erases a path that falls short of its end, so tests that
// need a half-drawn path press and move by themselves.
void Draw(Board& board, const std::vector<int>& route) {
  board.GridCellClickBegan(route.front());
  for (std::size_t i = 1; i < route.size(); ++i) board.GridCellClickMoved(route[i]);
  board.Release();
}

TEST(Board, DrawsJoinsAndSolvesFromEitherEnd) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  Draw(board, {3, 2, 1, 0});  // from the second end
  EXPECT_TRUE(board.gridLines[0].completedLine);
  EXPECT_EQ(counts.joined, 1);
  EXPECT_EQ(counts.steps, 2);  // the two free cells; the joining step is heard as a join
  EXPECT_TRUE(board.gridCells[1].coverShown);
  Draw(board, {4, 5, 6, 7, 11});
  EXPECT_FALSE(board.IsSolved());
  EXPECT_EQ(counts.solved, 0);
  Draw(board, {8, 9, 10});
  EXPECT_TRUE(board.IsSolved());
  EXPECT_EQ(counts.solved, 1);
  // Every cell entered counts as one movement, the joining one included, and the press counts
  // none: routes of 4, 5 and 3 cells give 3, 4 and 2.
  EXPECT_EQ(board.movements, 3 + 4 + 2);
}

TEST(Board, PressesThatStartNothing) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  board.GridCellClickBegan(5);  // a free cell of no pair
  EXPECT_FALSE(board.clickMoving);
  board.GridCellClickBegan(0);
  EXPECT_TRUE(board.clickMoving);
  // The pressed end is already the first cell of the path, before any move.
  EXPECT_EQ(board.gridLines[0].path, (std::vector<int>{0}));
}

TEST(Board, ReleaseShortOfTheEndErasesThePath) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  Draw(board, {0, 1, 2});
  EXPECT_TRUE(board.gridLines[0].path.empty());
  EXPECT_FALSE(board.gridCells[1].currentlyUsed);
  EXPECT_EQ(board.gridCells[1].gridLineIndex, -1);
  EXPECT_FALSE(board.gridCells[0].currentlyUsed);
  EXPECT_EQ(board.gridCells[0].gridLineIndex, 0);  // an end keeps its pair
}

TEST(Board, DraggingBackCutsThePathAndCountsAMove) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(5);
  board.GridCellClickMoved(6);
  // The path was 4, 5, 6; returning to 5 drops what lies after it. The step back counts like a
  // step forward, so 5, 6, 5 makes three movements.
  board.GridCellClickMoved(5);
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4, 5}));
  EXPECT_FALSE(board.gridCells[6].currentlyUsed);
  EXPECT_EQ(board.movements, 3);
  board.GridCellClickMoved(4);  // back onto its own end
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4}));
}

TEST(Board, MovesThatAreRefused) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(6);  // not a neighbour
  board.GridCellClickMoved(9);  // a diagonal under four movements
  // 8 lies right below 4, so distance cannot refuse it; only its being an end of pair 2 does. All
  // three moves are judged from 4, as a refused move does not advance the path.
  board.GridCellClickMoved(8);  // another pair's end
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4}));
  EXPECT_EQ(board.movements, 0);
}

TEST(Board, EightMovementsTakeTheDiagonal) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts, Movements::EIGHT_MOVEMENTS);
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(9);
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4, 9}));
}

TEST(Board, DraggingIntoAnotherPathErasesItWhole) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  Draw(board, {0, 1, 2, 3});
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(5);
  // Cell 1 is right above 5. Taking that one cell costs pair 0 its whole path, so cell 2 loses its
  // cover although the drag never touched it.
  board.GridCellClickMoved(1);  // into the joined path of pair 0
  EXPECT_FALSE(board.gridLines[0].completedLine);
  EXPECT_TRUE(board.gridLines[0].path.empty());
  EXPECT_FALSE(board.gridCells[2].coverShown);
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4, 5, 1}));
  // Its refused end is erased too: pair 0's end is a wrong target for pair 1.
  board.Release();
  // The release has erased 4, 5, 1, which never reached 11, so cell 1 is free for pair 0 again.
  Draw(board, {0, 1, 2, 3});
  board.GridCellClickBegan(4);
  // 0 is right above 4. The move erases the joined path lying there but does not enter the cell,
  // so pair 1 stays at its own end.
  board.GridCellClickMoved(0);
  EXPECT_TRUE(board.gridLines[0].path.empty());
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4}));
}

TEST(Board, APressOnAJoinedPathOnlyErasesItAndRejoiningScoresAgain) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  Draw(board, {0, 1, 2, 3});
  // Cell 2 is in the middle of the joined path, not an end, so the press clears the path and
  // leaves nothing to drag.
  board.GridCellClickBegan(2);
  EXPECT_FALSE(board.clickMoving);
  EXPECT_TRUE(board.gridLines[0].path.empty());
  EXPECT_EQ(board.GetInCompletedLinesCount(), 0);
  Draw(board, {0, 1, 2, 3});
  // The event is raised at each join and the tally is not taken back on erasure, so one joined
  // pair can have been counted twice.
  EXPECT_EQ(counts.joined, 2);
}

TEST(Board, JoinedPairsWithAFreeCellAreNotSolved) {
  Level level;  // 3 x 3: two pairs on the top and bottom rows, the middle row free of routes
  level.elementsPairs.push_back({{0}, {2}, {}});
  level.elementsPairs.push_back({{6}, {8}, {}});
  Counts counts;
  Board board = MakeBoard(level, 3, 3, counts);
  Draw(board, {0, 1, 2});
  Draw(board, {6, 7, 8});
  EXPECT_EQ(board.GetInCompletedLinesCount(), 2);
  // Cells 3, 4 and 5 are still unused: solving takes every pair joined and every cell filled.
  EXPECT_FALSE(board.IsSolved());
  EXPECT_EQ(counts.solved, 0);
}

TEST(Board, RefreshErasesEveryJoinedPath) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  Draw(board, {0, 1, 2, 3});
  Draw(board, {8, 9, 10});
  // A second finger erases all while the first is drawing: the path being drawn goes too, and the
  // pair can be drawn again from either end.
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(5);
  board.RefreshGrid();
  EXPECT_EQ(board.GetInCompletedLinesCount(), 0);
  // Six movements were on the counter: three and two for the joined paths, one for the path in
  // progress.
  EXPECT_EQ(board.movements, 0);
  EXPECT_FALSE(board.clickMoving);
  EXPECT_TRUE(std::none_of(board.gridCells.begin(), board.gridCells.end(),
                           [](const GridCell& c) { return c.currentlyUsed || c.coverShown; }));
  EXPECT_TRUE(
      std::all_of(board.gridLines.begin(), board.gridLines.end(), [](const Line& l) { return l.path.empty(); }));
  Draw(board, {11, 7, 6, 5, 4});
  EXPECT_TRUE(board.gridLines[1].completedLine);
}

TEST(Board, HintsTakeOnlyUntouchedRoutes) {
  Counts counts;
  Board board = MakeBoard(SmallLevel(), 3, 4, counts);
  board.GridCellClickBegan(4);
  board.GridCellClickMoved(5);
  board.Release();
  Draw(board, {8, 9, 10});
  // Pair 1 is a candidate again because its release at 5 erased the path; pair 2 is joined and
  // drops out.
  EXPECT_EQ(board.HintCandidates(), (std::vector<int>{0, 1}));
  board.GridCellClickBegan(0);
  board.GridCellClickMoved(1);  // a drag in progress, then the hint gives way to it
  board.DrawHint(1);
  EXPECT_TRUE(board.gridLines[1].completedLine);
  EXPECT_EQ(board.gridLines[1].path, (std::vector<int>{4, 5, 6, 7, 11}));
  // Cells 0 and 1 are not on the hint's route, so this path went because the drag was ended, not
  // because it was crossed.
  EXPECT_TRUE(board.gridLines[0].path.empty());
  EXPECT_EQ(board.HintCandidates(), (std::vector<int>{0}));
}

// Random drags keep the board sound: every path is a run of neighbours from one of its own ends, no
// cell lies on two paths, and the used cells are exactly the paths' cells.
void ExpectSound(const Board& board, Movements m) {
  // The line that owns each cell, or -1 for none. It is filled from the paths first, then compared
  // with the flags the cells hold themselves.
  std::vector<int> owner(board.gridCells.size(), -1);
  for (const Line& line : board.gridLines) {
    if (line.path.empty()) continue;
    const int start = line.path.front();
    ASSERT_TRUE(start == line.firstGridCell || start == line.secondGridCell);
    for (std::size_t i = 0; i < line.path.size(); ++i) {
      const int c = line.path[i];
      ASSERT_EQ(owner[static_cast<std::size_t>(c)], -1) << "cell " << c << " on two paths";
      owner[static_cast<std::size_t>(c)] = line.index;
      if (i > 0) ASSERT_TRUE(Neighbours(line.path[i - 1], c, board.numberOfColumns, m));
      // Ends of pairs may stand only first or last in a path; whatever lies between must be a cell
      // without an end.
      if (i > 0 && i + 1 < line.path.size()) ASSERT_TRUE(board.gridCells[static_cast<std::size_t>(c)].isEmpty);
    }
    if (line.completedLine) {
      const int other = start == line.firstGridCell ? line.secondGridCell : line.firstGridCell;
      ASSERT_EQ(line.path.back(), other);
    }
  }
  for (std::size_t c = 0; c < owner.size(); ++c) {
    ASSERT_EQ(board.gridCells[c].currentlyUsed, owner[c] >= 0) << "cell " << c;
    // A cover belongs to the cells of a completed line and no others. The test for an owner comes
    // first, so that -1 never becomes an index.
    ASSERT_EQ(board.gridCells[c].coverShown,
              owner[c] >= 0 && board.gridLines[static_cast<std::size_t>(owner[c])].completedLine);
  }
}

TEST(Board, RandomDragsKeepTheBoardSound) {
  for (Movements m : {Movements::FOUR_MOVEMENTS, Movements::EIGHT_MOVEMENTS}) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
      std::mt19937 rng(seed);
      Level level;
      level.elementsPairs = {{{0}, {14}, {}}, {{2}, {20}, {}}, {{4}, {10}, {}}, {{24}, {12}, {}}, {{6}, {18}, {}}};
      Counts counts;
      Board board = MakeBoard(level, 5, 5, counts, m);
      for (int drag = 0; drag < 40; ++drag) {
        board.GridCellClickBegan(static_cast<int>(rng() % 25));
        // A negative cell here skips the steps, and the drag is only a press and a release.
        int at = board.previousGridCell;
        for (int step = 0; step < 12 && at >= 0; ++step) {
          // Row and column each shift by -1, 0 or 1: from 7 (row 1, column 2), shifts of 1 and -1
          // lead to 11. Diagonals and standing still come up under four movements too, so refused
          // moves are exercised.
          const int r = at / 5 + static_cast<int>(rng() % 3) - 1, c = at % 5 + static_cast<int>(rng() % 3) - 1;
          // Without this check column 5 would wrap round to the next row.
          if (r < 0 || c < 0 || r >= 5 || c >= 5) continue;
          // The finger moves on even if the board refuses the cell, so later moves can also come
          // from cells that are not neighbours of the path's last one.
          at = r * 5 + c;
          board.GridCellClickMoved(at);
          ExpectSound(board, m);
          if (!board.clickMoving) break;
        }
        board.Release();
        ExpectSound(board, m);
      }
    }
  }
}

// Every shipped board, by its stored routes through the press and drag rules from either end, and by
// hints alone.
TEST(Board, EveryShippedBoardIsSolvedByItsRoutesAndByHints) {
  // The grid size of each kind, in the order of the missions, and the fewest and most pairs its
  // boards may have.
  const struct {
    int columns, rows, low, high;
  } kinds[] = {{3, 4, 3, 3}, {4, 4, 3, 4}, {4, 5, 4, 4}, {5, 5, 4, 5}, {5, 6, 5, 5}, {6, 6, 6, 6}, {6, 7, 7, 7}};
  const std::vector<LevelsManager> missions = LoadMissions();
  ASSERT_EQ(missions.size(), 7u);
  for (int kind = 0; kind < 7; ++kind) {
    const LevelsManager& mission = missions[static_cast<std::size_t>(kind)];
    EXPECT_EQ(mission.numberOfCols, kinds[kind].columns);
    EXPECT_EQ(mission.numberOfRows, kinds[kind].rows);
    EXPECT_EQ(mission.allowedMovements, Movements::FOUR_MOVEMENTS);
    EXPECT_EQ(mission.levels.size(), 20u) << "kind " << kind;
    for (std::size_t l = 0; l < mission.levels.size(); ++l) {
      const Level& level = mission.levels[l];
      const int pairs = static_cast<int>(level.elementsPairs.size());
      EXPECT_GE(pairs, kinds[kind].low);
      EXPECT_LE(pairs, kinds[kind].high);
      for (bool reversed : {false, true}) {
        Counts counts;
        Board board = MakeBoard(level, mission.numberOfRows, mission.numberOfCols, counts);
        // Pairs are drawn one after another on the same board. A route crossing an earlier one
        // would erase it, so the single solved event also shows that the stored routes are
        // disjoint and fill the grid.
        for (const ElementsPair& pair : level.elementsPairs) {
          std::vector<int> route = pair.helpPath;
          if (reversed) std::reverse(route.begin(), route.end());
          Draw(board, route);
        }
        EXPECT_EQ(counts.solved, 1) << "kind " << kind << " level " << l << (reversed ? " backwards" : "");
      }
      // A fresh board, as hints alone must solve it.
      Counts counts;
      Board board = MakeBoard(level, mission.numberOfRows, mission.numberOfCols, counts);
      for (int k = 0; k < pairs; ++k) {
        // Asked anew each round, since every hint removes its pair from the list. Taking the last
        // joins the pairs in another order than the routes above, and a list that ran empty early
        // would fail before back() is read.
        const std::vector<int> candidates = board.HintCandidates();
        ASSERT_FALSE(candidates.empty());
        board.DrawHint(candidates.back());
      }
      EXPECT_EQ(counts.solved, 1) << "kind " << kind << " level " << l << " by hints";
    }
  }
}

}  // namespace
}  // namespace MiniGames_DrawLines
