#pragma once
// The tic-tac-toe bot: an ordered list of tactics per strength, each of which gives up on its own roll.
// The rolls come from the game's seeded engine::Random, so a seed replays the same bot.
#include <span>

#include "minigames/board_reflex/tic_tac_toe/board.h"

namespace MiniGames_TicTacToe {

// The strengths as stored: a request for 3 is stored as 4.
inline constexpr int kEasy = 1;
inline constexpr int kMedium = 2;
inline constexpr int kExpert = 4;

inline int StoredStrength(int request) { return request == 3 ? kExpert : request; }

enum class Tactic { Attack, Defence, Centre, Diagonal, Random };

// The tactics tried in order: easy Attack, Defence, Random; medium adds Centre; any other strength is
// the expert, which adds Diagonal.
std::span<const Tactic> TacticsFor(int tezina);

// A tactic gives up when its roll (0 to 99) is under this; 0 means it is never skipped.
int SkipBelow(Tactic tactic, int tezina);

// What each tactic would mark, or -1 when it places nothing.
// The empty cell of the first line, in the order row 0, column 0, row 1, ... diagonals, that holds two
// bot marks: the bot's win.
int Pobedi(const Board& board);
// The same for two player marks: the bot's block.
int Brani(const Board& board);
// The centre when it is free.
int CentreCell(const Board& board);
// Against opposite corners an edge when the roll is 31 or more, else a corner (8, 2, 6, 0; corner 8 is
// passed over while the player holds cell 5).
int DiagonalCell(const Board& board, int roll);
// Any empty cell, each equally likely.
int RandomCell(const Board& board);

// The tactics as the bot plays them: each draws its roll, gives up under its strength's threshold, and
// otherwise answers the cell above.
int PlayAttack(const Board& board, int tezina);
int PlayDefence(const Board& board, int tezina);
int PlayCenter(const Board& board, int tezina);
int PlayDiagonal(const Board& board, int tezina);

struct BotMove {
  int cell = -1;  // -1: the board was full
  Tactic tactic = Tactic::Random;
};

// The first cell that a tactic gives, trying them in order, and which tactic gave it.
BotMove ChooseBotMove(const Board& board, int tezina);

}  // namespace MiniGames_TicTacToe
