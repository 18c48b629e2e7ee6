/*
 * Checks the bot's choice of cell against all the boards it can be asked to answer, then against
 * hand-drawn boards with known answers. BotTurnBoards walks the whole game tree and feeds the
 * first two tests, while Shares asks for a move on one board many times to measure how often each
 * tactic decides. The bot draws from the engine's shared random generator, so it is seeded first
 * to keep results repeatable.
 */
#include "minigames/board_reflex/tic_tac_toe/bot.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "board_fixture.h"
#include "engine/math/random.h"

namespace MiniGames_TicTacToe {
namespace {

// Every board that play can reach with the bot to move and no line yet, whoever opened.
std::set<Board> BotTurnBoards() {
  std::set<Board> found;
  // The turn is part of the key because the same marks can arise with either side to move: one x
  // and one o leave the player to move if the player opened, the bot if the bot did.
  std::set<std::pair<Board, bool>> seen;
  auto visit = [&](auto& self, Board board, bool botNext) -> void {
    if (!seen.insert({board, botNext}).second) return;
    // A finished or full board ends the branch before it is recorded, so each board found has an
    // empty cell for the bot.
    if (ProveriKrajIgre(board, Mark::X) >= 0 || ProveriKrajIgre(board, Mark::O) >= 0 || EmptyCount(board) == 0) return;
    if (botNext) found.insert(board);
    for (int cell = 0; cell < kCells; ++cell) {
      if (board[cell] != Mark::None) continue;
      Board next = board;
      next[cell] = botNext ? kBot : kPlayer;
      self(self, next, !botNext);
    }
  };
  visit(visit, kEmptyBoard, false);
  visit(visit, kEmptyBoard, true);
  return found;
}

bool HasCompletion(const Board& board, Mark mark) {
  for (int cell = 0; cell < kCells; ++cell) {
    if (board[cell] == Mark::None && Completes(board, cell, mark)) return true;
  }
  return false;
}

TEST(TicTacToeBot, ExpertNeverMissesAWinNorABlock) {
  const std::set<Board> boards = BotTurnBoards();
  // Without this floor an empty set would let the loop below pass without checking anything.
  ASSERT_GT(boards.size(), 2000u);
  engine::Random::Seed(7);
  int wins = 0, blocks = 0;
  for (const Board& board : boards) {
    const BotMove move = ChooseBotMove(board, kExpert);
    ASSERT_TRUE(IsCell(move.cell));
    ASSERT_EQ(board[move.cell], Mark::None);
    // A win is tested before a block, so a board that offers both, such as "oo.xx....", must be
    // answered with the win at 2 and not the block at 5.
    if (HasCompletion(board, kBot)) {
      EXPECT_TRUE(Completes(board, move.cell, kBot)) << "missed a win on cell " << move.cell;
      ++wins;
    } else if (HasCompletion(board, kPlayer)) {
      EXPECT_TRUE(Completes(board, move.cell, kPlayer)) << "missed a block on cell " << move.cell;
      ++blocks;
    }
  }
  EXPECT_GT(wins, 100);
  EXPECT_GT(blocks, 100);
}

TEST(TicTacToeBot, EveryStrengthTakesOnlyEmptyCells) {
  const std::set<Board> boards = BotTurnBoards();
  for (int strength : {kEasy, kMedium, kExpert}) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      engine::Random::Seed(seed);
      for (const Board& board : boards) {
        const BotMove move = ChooseBotMove(board, strength);
        ASSERT_TRUE(IsCell(move.cell)) << strength;
        ASSERT_EQ(board[move.cell], Mark::None) << strength;
      }
    }
  }
  EXPECT_EQ(ChooseBotMove(ParseBoard("xoxxoooxx"), kExpert).cell, -1);
}

TEST(TicTacToeBot, Tactics) {
  struct Case {
    const char* board;
    int attack, defence, centre;
  };
  // -1 stands for no such cell. In "o..o..x.x" the x on 6 spoils column 0 for the bot, and x on 6
  // and 8 leaves 7 to block.
  const Case cases[] = {
      {".........", -1, -1, 4},
      // Row i comes before column i: both complete, the row wins.
      {"oo.o.....", 2, -1, 4},
      // Column 0 comes before row 1.
      {"o..oo....", 6, -1, -1},
      {"o..o..x.x", -1, 7, 4},
      {"o.x.o.x..", 8, -1, -1},
      // Rows and columns before the diagonals.
      {"x...x..x.", -1, 1, -1},
      // A line with a mark of the other side is no completion.
      {"oox......", -1, -1, 4},
  };
  for (const Case& c : cases) {
    const Board board = ParseBoard(c.board);
    EXPECT_EQ(Pobedi(board), c.attack) << c.board;
    EXPECT_EQ(Brani(board), c.defence) << c.board;
    EXPECT_EQ(CentreCell(board), c.centre) << c.board;
  }
}

TEST(TicTacToeBot, DiagonalAnswersOppositeCornersAndPassesOverCornerEight) {
  struct Case {
    const char* board;
    int roll, cell;
  };
  // With opposite corners held by the player, a roll of 31 gives the first free side cell (1, or 3
  // once 1 is taken), while 30 still gives a corner.
  const Case cases[] = {
      {"x...o...x", 31, 1},  {"x...o...x", 99, 1}, {"x...o...x", 30, 2},  // corner 8 is taken
      {"xo..o...x", 31, 3},  {"..x.o.x..", 50, 1}, {"..x.o.x..", 0, 8},
      {".........", 0, 8},   {".........", 99, 8},  // no opposite corners: a corner whatever the roll
      {".....x...", 0, 2},                          // corner 8 passed over while the player holds 5
      {"xxooxxxoo", 99, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(DiagonalCell(ParseBoard(c.board), c.roll), c.cell) << c.board << " " << c.roll;
}

// Over many seeds, how often each tactic makes the move on one board.
std::map<Tactic, double> Shares(const char* text, int strength) {
  const Board board = ParseBoard(text);
  constexpr int kTrials = 20000;
  std::map<Tactic, double> shares;
  engine::Random::Seed(12345);
  for (int i = 0; i < kTrials; ++i) {
    const BotMove move = ChooseBotMove(board, strength);
    EXPECT_EQ(board[move.cell], Mark::None);
    shares[move.tactic] += 1.0 / kTrials;
  }
  return shares;
}

TEST(TicTacToeBot, WeakerStrengthsSkipAtTheirRates) {
  using enum Tactic;
  // A tactic that is skipped passes the move to the next, so the shares multiply: at easy the win
  // is taken 0.6 of the time, the block 0.4 * 0.6 = 0.24, and 0.4 * 0.4 = 0.16 is left for a
  // random cell.
  struct Case {
    const char* board;
    int strength;
    std::map<Tactic, double> expected;
  };
  // "oo.xx...." offers both a win (2) and a block (5), with the centre taken.
  const Case cases[] = {
      {"oo.xx....", kEasy, {{Attack, 0.6}, {Defence, 0.24}, {Random, 0.16}}},
      {"oo.xx....", kMedium, {{Attack, 0.8}, {Defence, 0.16}, {Random, 0.04}}},
      {"oo.xx....", kExpert, {{Attack, 1.0}}},
      {".........", kEasy, {{Random, 1.0}}},
      {".........", kMedium, {{Centre, 0.7}, {Random, 0.3}}},
      {".........", kExpert, {{Centre, 0.9}, {Diagonal, 0.1}}},
  };
  for (const Case& c : cases) {
    std::map<Tactic, double> shares = Shares(c.board, c.strength);
    for (auto [tactic, share] : shares) {
      const double expected = c.expected.contains(tactic) ? c.expected.at(tactic) : 0.0;
      // With 20000 trials the standard deviation of a share is at most about 0.0035, so 0.015
      // leaves a margin of over four of them.
      EXPECT_NEAR(share, expected, 0.015)
          << c.board << " strength " << c.strength << " tactic " << static_cast<int>(tactic);
    }
  }
}

TEST(TicTacToeBot, StrengthThreeIsExpert) {
  EXPECT_EQ(StoredStrength(3), kExpert);
  EXPECT_EQ(StoredStrength(1), kEasy);
  EXPECT_EQ(TacticsFor(kEasy).size(), 3u);
  EXPECT_EQ(TacticsFor(kMedium).size(), 4u);
  EXPECT_EQ(TacticsFor(kExpert).size(), 5u);
}

}  // namespace
}  // namespace MiniGames_TicTacToe
