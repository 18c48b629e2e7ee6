/*
 * Plays the two-player board as a small state machine. Show() prepares a board, Unesi() takes one
 * tap at a time and reports its effect in a TwoPlayerMove, and KrajIgre blocks further marks until
 * Resetuj() clears it. The totals are saved as soon as a board ends.
 */
#include "minigames/board_reflex/tic_tac_toe/two_player.h"

#include "engine/math/random.h"
#include "engine/storage/preferences.h"

namespace MiniGames_TicTacToe {

using engine::Preferences;

void TwoPlayerGame::Show() {
  if (!shown) {
    shown = true;
    LoadTotals();
    ChooseOpener(engine::Random::Range(0, 100));
    Resetuj();
  } else if (KrajIgre) {
    Resetuj();
  }
}

void TwoPlayerGame::LoadTotals() {
  // One key stands for all three, because SaveTotals writes them together.
  if (Preferences::HasKey(kXWinsKey)) {
    brojPobedaX = Preferences::GetInt(kXWinsKey);
    brojPobedaO = Preferences::GetInt(kOWinsKey);
    brojNereseno = Preferences::GetInt(kDrawsKey);
  } else {
    brojPobedaX = brojPobedaO = brojNereseno = 0;
    SaveTotals();
  }
}

void TwoPlayerGame::SaveTotals() const {
  Preferences::SetInt(kXWinsKey, brojPobedaX);
  Preferences::SetInt(kOWinsKey, brojPobedaO);
  Preferences::SetInt(kDrawsKey, brojNereseno);
}

void TwoPlayerGame::Resetuj() {
  Stanje = kEmptyBoard;
  brojPoteza = 0;
  KrajIgre = false;
}

TwoPlayerMove TwoPlayerGame::Unesi(int cell) {
  TwoPlayerMove move;
  if (KrajIgre || !IsCell(cell) || Stanje[cell] != Mark::None) return move;
  const Mark mark = ToMove();
  Stanje[cell] = mark;
  // The turn passes even on the mark that ends the board, which is how the other player comes to
  // open the next one.
  Igrac1 = mark == Mark::O;
  ++brojPoteza;
  move.cell = cell;
  // Lines are tested for X first, as the board always has.
  if (const int x = ProveriKrajIgre(Stanje, Mark::X); x >= 0) {
    move.winner = Mark::X;
    move.line = x;
    ++brojPobedaX;
  } else if (const int o = ProveriKrajIgre(Stanje, Mark::O); o >= 0) {
    move.winner = Mark::O;
    move.line = o;
    ++brojPobedaO;
  } else if (brojPoteza == kCells) {
    // Reached only when no line was found, so a ninth mark that completes a line counts as a win.
    move.draw = true;
    ++brojNereseno;
  }
  if (move.Ended()) {
    KrajIgre = true;
    SaveTotals();
  }
  return move;
}

}  // namespace MiniGames_TicTacToe
