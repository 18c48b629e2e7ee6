#pragma once
// The rules of tic-tac-toe against the bot: a game is a series of boards; a won or drawn board scores
// (a win also earns coins) and waits for the next board, and the bot's win ends the game, whose continue
// takes back the last two marks. The scene times, shows and sounds what these rules decide.
#include <vector>

#include "minigames/board_reflex/tic_tac_toe/bot.h"

namespace MiniGames_TicTacToe {

enum class BoardResult { None, PlayerWin, Draw, BotWin };

// What one mark did to the board.
struct MoveOutcome {
  int cell = -1;  // -1: no mark was placed (the move was not allowed)
  BoardResult result = BoardResult::None;
  int line = -1;         // the completed line's index in kLines, or -1
  int scoreAdded = 0;    // the board's score, on a player win or a draw
  int coinsAdded = 0;    // the board's coins, on a player win
  bool newBest = false;  // the score passed the best score

  bool Placed() const { return cell >= 0; }
};

// Score and coins of a board, per strength; the scene may set other values.
struct TicTacToeScoring {
  int scorePerEasyWin = 10;
  int scorePerEasyDraw = 3;
  int scorePerMediumWin = 25;
  int scorePerMediumDraw = 6;
  int scorePerHardWin = 50;
  int scorePerHardDraw = 9;
  int coinsPerEasyWin = 2;
  int coinsPerMediumWin = 3;
  int coinsPerExpertWin = 5;

  int WinScore(int tezina) const;
  int DrawScore(int tezina) const;
  int WinCoins(int tezina) const;
};

class TicTacToeGame {
 public:
  Board Stanje = kEmptyBoard;
  std::vector<int> moves;   // cells in the order their marks were placed on this board
  int brojPoteza = 0;       // marks on this board
  int movesToClear = 2;     // marks that a continue takes back
  bool BotPobedio = false;  // the bot completed a line on this board
  bool draw = false;
  int Tezina = kEasy;  // bot strength: 1, 2 or 4
  int tab = 0;         // the strength tab shown as chosen: 0, 1, 2
  int currentScore = 0;
  int maxScore = 0;       // best score, raised as soon as it is passed
  int startMaxScore = 0;  // best score when the game started
  int userCoinsCount = 0;
  int currentLevel = -1;  // the host shows no level for this
  TicTacToeScoring scoring;

  // The stored best score, read at scene start.
  void LoadBestScore(int best);

  // A new game: counters zeroed and the first board laid out. Answers the bot's opening mark or -1.
  int StartGame();
  // The next board after a player win or a draw, at the same strength.
  int ResetGame() { return StartGameTicTacToe(); }
  // A fresh board with the tab of the strength selected.
  int StartGameTicTacToe();
  // A new board at strength `tez` (3 is stored as 4). The bot opens it in 30 % of cases, and always
  // after it won the last board. Answers the bot's opening mark or -1.
  int Resetuj(int tez);

  // The player's mark on `cell`; refused on a used cell, in the bot's turn and after a result.
  MoveOutcome Unesi(int cell);
  // The bot's reply; it moves only when it is its turn.
  MoveOutcome BotIgra();
  // After the bot's win: its winning mark and the player's last mark are taken back, and the player
  // moves. Answers the number of marks taken back.
  int ContinueGame();

  // Strength tabs. Each answers whether a new board was laid out: not while the player may not move,
  // and (but for the hard request) not for the strength already set.
  bool SetEasyDifficulty();
  bool SetMediumDifficulty();
  bool SetExpertDifficulty();
  bool SetHardDifficulty();
  // Selects the first tab without changing the strength.
  void PodesiMarker() { tab = 0; }
  // Selects the tab of strength `k`.
  void SetDifficulty(int k);

  // Adds to the score; answers whether it passed the best score.
  bool AddScore(int value);

  bool BotToMove() const { return botToMove; }
  // A result stands on the board: it waits for the next board, a continue or a restart.
  bool BoardOver() const { return result != BoardResult::None; }
  BoardResult Result() const { return result; }
  // The player may touch a cell or a tab, as far as the board goes.
  bool PlayerToMove() const { return !botToMove && !BoardOver(); }

 private:
  void Place(int cell, Mark mark);
  // Scores a finished board.
  void SacekajIResetuj(MoveOutcome& outcome);
  bool ChangeStrength(int tez);

  bool botToMove = false;
  BoardResult result = BoardResult::None;
};

// The tab of strength k: 0 for 1, 1 for 2, 2 for any other.
int TabIndex(int k);

}  // namespace MiniGames_TicTacToe
