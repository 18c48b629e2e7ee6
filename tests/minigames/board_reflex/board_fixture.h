#pragma once
// Boards written as nine characters in row order: 'x' the player, 'o' the bot, '.' empty.
#include <string_view>

#include "minigames/board_reflex/tic_tac_toe/board.h"

namespace MiniGames_TicTacToe {

inline Board ParseBoard(std::string_view text) {
  Board board = kEmptyBoard;
  for (int i = 0; i < kCells; ++i) board[i] = text[i] == 'x' ? Mark::X : text[i] == 'o' ? Mark::O : Mark::None;
  return board;
}

// Does marking `cell` with `mark` complete a line?
inline bool Completes(Board board, int cell, Mark mark) {
  board[cell] = mark;
  return ProveriKrajIgre(board, mark) >= 0;
}

}  // namespace MiniGames_TicTacToe
