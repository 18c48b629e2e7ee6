/*
 * Plays a series of boards against the bot as plain state changes, without timing or drawing.
 * Unesi places the player's mark and, if the board goes on, sets botToMove; the caller then has to
 * call BotIgra, which answers and gives the turn back. Both pass their outcome to SacekajIResetuj,
 * which scores the board and stores the result that blocks further moves until Resetuj or
 * ContinueGame clears it.
 */
#include "minigames/board_reflex/tic_tac_toe/one_player.h"

#include <algorithm>

#include "engine/math/random.h"

namespace MiniGames_TicTacToe {

int TicTacToeScoring::WinScore(int tezina) const {
  return tezina == kEasy ? scorePerEasyWin : tezina == kMedium ? scorePerMediumWin : scorePerHardWin;
}

int TicTacToeScoring::DrawScore(int tezina) const {
  return tezina == kEasy ? scorePerEasyDraw : tezina == kMedium ? scorePerMediumDraw : scorePerHardDraw;
}

int TicTacToeScoring::WinCoins(int tezina) const {
  return tezina == kEasy ? coinsPerEasyWin : tezina == kMedium ? coinsPerMediumWin : coinsPerExpertWin;
}

int TabIndex(int k) { return k == kEasy ? 0 : k == kMedium ? 1 : 2; }

void TicTacToeGame::LoadBestScore(int best) {
  maxScore = best;
  startMaxScore = best;
}

int TicTacToeGame::StartGame() {
  currentScore = 0;
  userCoinsCount = 0;
  startMaxScore = maxScore;
  return StartGameTicTacToe();
}

int TicTacToeGame::StartGameTicTacToe() {
  SetDifficulty(Tezina);
  const int opening = Resetuj(Tezina);
  draw = false;
  return opening;
}

int TicTacToeGame::Resetuj(int tez) {
  Stanje = kEmptyBoard;
  moves.clear();
  brojPoteza = 0;
  Tezina = StoredStrength(tez);
  botToMove = false;
  result = BoardResult::None;
  // The roll is drawn even when the bot's win alone decides, so a seed replays the same boards.
  const bool botOpens = engine::Random::Range(0, 100) < 30 || BotPobedio;
  int opening = -1;
  if (botOpens) {
    // BotIgra places nothing unless this is set, and it reads the board and strength stored above.
    // A single mark completes no line, so the result stays None.
    botToMove = true;
    opening = BotIgra().cell;
  }
  // Cleared only after the roll above has read it, so one bot win gives the bot one certain
  // opening.
  BotPobedio = false;
  return opening;
}

void TicTacToeGame::Place(int cell, Mark mark) {
  Stanje[cell] = mark;
  moves.push_back(cell);
  ++brojPoteza;
}

MoveOutcome TicTacToeGame::Unesi(int cell) {
  MoveOutcome outcome;
  if (!IsCell(cell) || Stanje[cell] != Mark::None || !PlayerToMove()) return outcome;
  Place(cell, kPlayer);
  outcome.cell = cell;
  outcome.line = ProveriKrajIgre(Stanje, kPlayer);
  // The line is tested before the full board, so a ninth mark that completes a line is a win and
  // not a draw.
  if (outcome.line >= 0) {
    outcome.result = BoardResult::PlayerWin;
  } else if (brojPoteza == kCells) {
    outcome.result = BoardResult::Draw;
  } else {
    botToMove = true;
  }
  SacekajIResetuj(outcome);
  return outcome;
}

MoveOutcome TicTacToeGame::BotIgra() {
  MoveOutcome outcome;
  if (!botToMove) return outcome;
  // The turn is given back before the cell is chosen, so a second call in a row places nothing.
  botToMove = false;
  const BotMove move = ChooseBotMove(Stanje, Tezina);
  if (move.cell < 0) return outcome;
  Place(move.cell, kBot);
  outcome.cell = move.cell;
  outcome.line = ProveriKrajIgre(Stanje, kBot);
  if (outcome.line >= 0) {
    outcome.result = BoardResult::BotWin;
  } else if (brojPoteza == kCells) {
    outcome.result = BoardResult::Draw;
  }
  SacekajIResetuj(outcome);
  return outcome;
}

void TicTacToeGame::SacekajIResetuj(MoveOutcome& outcome) {
  result = outcome.result;
  switch (outcome.result) {
    case BoardResult::PlayerWin:
      outcome.scoreAdded = scoring.WinScore(Tezina);
      outcome.coinsAdded = scoring.WinCoins(Tezina);
      outcome.newBest = AddScore(outcome.scoreAdded);
      userCoinsCount += outcome.coinsAdded;
      break;
    case BoardResult::Draw:
      draw = true;
      outcome.scoreAdded = scoring.DrawScore(Tezina);
      outcome.newBest = AddScore(outcome.scoreAdded);
      break;
    case BoardResult::BotWin:
      BotPobedio = true;
      movesToClear = 2;
      break;
    case BoardResult::None:
      break;
  }
}

int TicTacToeGame::ContinueGame() {
  // If the bot wins with the fifth mark, count is 2 and three marks stay. The two removed are the
  // bot's and the player's, so it is the player's turn again.
  const int count = std::min(movesToClear, static_cast<int>(moves.size()));
  for (int i = 0; i < count; ++i) {
    Stanje[moves.back()] = Mark::None;
    moves.pop_back();
  }
  brojPoteza -= count;
  BotPobedio = false;
  draw = false;
  botToMove = false;
  result = BoardResult::None;
  return count;
}

// A change in the middle of a board drops its marks unscored, while the score and coins of earlier
// boards stay.
bool TicTacToeGame::ChangeStrength(int tez) {
  if (!PlayerToMove()) return false;
  SetDifficulty(tez);
  Resetuj(tez);
  return true;
}

bool TicTacToeGame::SetEasyDifficulty() { return Tezina != kEasy && ChangeStrength(kEasy); }

bool TicTacToeGame::SetMediumDifficulty() { return Tezina != kMedium && ChangeStrength(kMedium); }

bool TicTacToeGame::SetExpertDifficulty() { return Tezina != kExpert && ChangeStrength(kExpert); }

bool TicTacToeGame::SetHardDifficulty() {
  // No tab change for this request.
  if (!PlayerToMove()) return false;
  Resetuj(3);
  return true;
}

void TicTacToeGame::SetDifficulty(int k) { tab = TabIndex(k); }

bool TicTacToeGame::AddScore(int value) {
  currentScore += value;
  // Equalling the best is not a new best: with a best of 50, reaching 50 answers false and a draw
  // to 53 answers true. From then on maxScore moves along with currentScore, so each further gain
  // answers true.
  if (currentScore <= maxScore) return false;
  maxScore = currentScore;
  return true;
}

}  // namespace MiniGames_TicTacToe
