/*
 * Chooses the bot's move by trying a list of tactics, set by the difficulty, until one names a
 * cell. Each Play function first rolls against SkipBelow, so a weaker bot sometimes overlooks a
 * win or a threat, and then asks its cell finder. An answer of -1, from a skip or for want of a
 * cell, passes the turn to the next tactic. The board is only read; placing the mark is up to the
 * caller.
 */
#include "minigames/board_reflex/tic_tac_toe/bot.h"

#include <array>

#include "engine/math/random.h"

namespace MiniGames_TicTacToe {
namespace {

constexpr std::array<Tactic, 3> kEasyTactics = {Tactic::Attack, Tactic::Defence, Tactic::Random};
constexpr std::array<Tactic, 4> kMediumTactics = {Tactic::Attack, Tactic::Defence, Tactic::Centre, Tactic::Random};
constexpr std::array<Tactic, 5> kExpertTactics = {Tactic::Attack, Tactic::Defence, Tactic::Centre, Tactic::Diagonal,
                                                  Tactic::Random};

// Attack and Defence look at rows and columns in turn, then the diagonals (indexes into kLines).
constexpr std::array<int, 8> kTacticLineOrder = {0, 3, 1, 4, 2, 5, 6, 7};

// The upper bound is exclusive, so rolls run from 0 to 99 and a skip value of 40 drops 40 rolls in
// 100.
int Roll() { return engine::Random::Range(0, 100); }

// The empty cell of the first line where `own` holds two cells and the third is empty.
int CompleteLine(const Board& board, Mark own) {
  for (int index : kTacticLineOrder) {
    int sum = 0;
    int empty = -1;
    for (int cell : kLines[index]) {
      if (board[cell] == own) {
        ++sum;
      } else if (board[cell] == Mark::None) {
        empty = cell;
      } else {
        // The other side's mark takes one away, so two own marks and a foreign one make 1. A sum
        // of 2 therefore means two own marks and an empty cell, and `empty` is set.
        --sum;
      }
    }
    if (sum == 2) return empty;
  }
  return -1;
}

int FirstEmpty(const Board& board, std::span<const int> order) {
  for (int cell : order) {
    if (board[cell] == Mark::None) return cell;
  }
  return -1;
}

}  // namespace

// Any value other than easy or medium plays as expert. The spans point at constants, so they stay
// valid after the return.
std::span<const Tactic> TacticsFor(int tezina) {
  if (tezina == kEasy) return kEasyTactics;
  if (tezina == kMedium) return kMediumTactics;
  return kExpertTactics;
}

int SkipBelow(Tactic tactic, int tezina) {
  const bool easy = tezina == kEasy;
  const bool medium = tezina == kMedium;
  switch (tactic) {
    case Tactic::Attack:
    case Tactic::Defence:
      return easy ? 40 : medium ? 20 : 0;
    case Tactic::Centre:
      return medium ? 30 : 10;
    case Tactic::Diagonal:
    case Tactic::Random:
      return 0;
  }
  return 0;
}

int Pobedi(const Board& board) { return CompleteLine(board, kBot); }

int Brani(const Board& board) { return CompleteLine(board, kPlayer); }

int CentreCell(const Board& board) { return board[kCentre] == Mark::None ? kCentre : -1; }

// With the player on two opposite corners, rolls from 31 to 99 take an edge and lower ones fall
// through to the corners.
int DiagonalCell(const Board& board, int roll) {
  const bool oppositeCorners =
      (board[0] == kPlayer && board[8] == kPlayer) || (board[2] == kPlayer && board[6] == kPlayer);
  if (oppositeCorners && roll >= 31) {
    constexpr std::array<int, 4> kEdges = {1, 3, 5, 7};
    return FirstEmpty(board, kEdges);
  }
  // With the player on cell 5, corner 8 is left out, so the answer can be -1 while 8 is still
  // empty.
  if (board[5] == kPlayer) {
    constexpr std::array<int, 3> kCornersBut8 = {2, 6, 0};
    return FirstEmpty(board, kCornersBut8);
  }
  constexpr std::array<int, 4> kCorners = {8, 2, 6, 0};
  return FirstEmpty(board, kCorners);
}

int RandomCell(const Board& board) {
  std::array<int, kCells> empty{};
  int count = 0;
  for (int cell = 0; cell < kCells; ++cell) {
    // Packs the empty cells at the front: with 2 and 7 free, the draw is between slots 0 and 1.
    if (board[cell] == Mark::None) empty[count++] = cell;
  }
  return count == 0 ? -1 : empty[engine::Random::Range(0, count)];
}

int PlayAttack(const Board& board, int tezina) {
  return Roll() < SkipBelow(Tactic::Attack, tezina) ? -1 : Pobedi(board);
}

int PlayDefence(const Board& board, int tezina) {
  return Roll() < SkipBelow(Tactic::Defence, tezina) ? -1 : Brani(board);
}

int PlayCenter(const Board& board, int tezina) {
  return Roll() < SkipBelow(Tactic::Centre, tezina) ? -1 : CentreCell(board);
}

int PlayDiagonal(const Board& board, int tezina) {
  // The skip roll also chooses between an edge and a corner.
  const int roll = Roll();
  return roll < SkipBelow(Tactic::Diagonal, tezina) ? -1 : DiagonalCell(board, roll);
}

// Attack stands before Defence, so a win is taken ahead of a block. Every list ends in Random,
// which has no skip roll, so the default BotMove comes back only for a full board.
BotMove ChooseBotMove(const Board& board, int tezina) {
  for (Tactic tactic : TacticsFor(tezina)) {
    int cell = -1;
    switch (tactic) {
      case Tactic::Attack:
        cell = PlayAttack(board, tezina);
        break;
      case Tactic::Defence:
        cell = PlayDefence(board, tezina);
        break;
      case Tactic::Centre:
        cell = PlayCenter(board, tezina);
        break;
      case Tactic::Diagonal:
        cell = PlayDiagonal(board, tezina);
        break;
      case Tactic::Random:
        cell = RandomCell(board);
        break;
    }
    if (cell >= 0) return {cell, tactic};
  }
  return {};
}

}  // namespace MiniGames_TicTacToe
