#pragma once
// The rules of the two-player board: X and O take turns on one device, and the totals of X wins, O wins
// and draws are kept in the preferences from one run to the next. No score, coins or host.
#include "minigames/board_reflex/tic_tac_toe/board.h"

namespace MiniGames_TicTacToe {

// What one mark did on the two-player board.
struct TwoPlayerMove {
  int cell = -1;  // -1: refused (a used cell, or the board is finished)
  Mark winner = Mark::None;
  bool draw = false;
  int line = -1;  // the completed line's index in kLines, or -1

  bool Placed() const { return cell >= 0; }
  bool Ended() const { return winner != Mark::None || draw; }
};

class TwoPlayerGame {
 public:
  static constexpr const char* kXWinsKey = "brojPobedaXMulti";
  static constexpr const char* kOWinsKey = "brojPobedaOMulti";
  static constexpr const char* kDrawsKey = "brojNeresenoMulti";

  Board Stanje = kEmptyBoard;
  bool Igrac1 = true;     // X moves next
  int brojPoteza = 0;     // marks on the board
  bool KrajIgre = false;  // a result stands until the next board
  int brojPobedaX = 0;    // X wins, ever
  int brojPobedaO = 0;    // O wins, ever
  int brojNereseno = 0;   // draws, ever

  // The board is shown. The first time, the totals are loaded and a roll decides who opens; shown again
  // over a finished board, it lays out the next one (else that board would have no way on).
  void Show();
  // Reads the totals; the first run writes zeros under all three keys.
  void LoadTotals();
  void SaveTotals() const;
  // Who opens the first board: X when the roll (0 to 99) is 49 or less.
  void ChooseOpener(int roll) { Igrac1 = roll <= 49; }
  // A new board. The player to move stays, so the one who did not place the last mark opens it.
  void Resetuj();
  // The player to move marks `cell`.
  TwoPlayerMove Unesi(int cell);

  Mark ToMove() const { return Igrac1 ? Mark::X : Mark::O; }

 private:
  bool shown = false;
};

}  // namespace MiniGames_TicTacToe
