/*
 * Looks for a finished line of one mark and counts the free cells; both functions only read the
 * board, and telling a draw is left to the caller.
 */
#include "minigames/board_reflex/tic_tac_toe/board.h"

#include <algorithm>

namespace MiniGames_TicTacToe {

int ProveriKrajIgre(const Board& board, Mark mark) {
  for (int i = 0; i < static_cast<int>(kLines.size()); ++i) {
    const Line& line = kLines[i];
    if (board[line[0]] == mark && board[line[1]] == mark && board[line[2]] == mark) return i;
  }
  return -1;
}

int EmptyCount(const Board& board) { return static_cast<int>(std::count(board.begin(), board.end(), Mark::None)); }

}  // namespace MiniGames_TicTacToe
