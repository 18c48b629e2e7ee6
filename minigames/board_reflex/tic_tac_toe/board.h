#pragma once
// The tic-tac-toe board: nine cells in row order (cell i is row i / 3, column i % 3), the eight win lines
// and the line test. Shared by the one-player and the two-player boards.
#include <array>

namespace MiniGames_TicTacToe {

// What a cell holds; the values are the stored ones (-1 empty, 0 X, 1 O).
enum class Mark : int { None = -1, X = 0, O = 1 };

// The player against the bot plays X, the bot O.
inline constexpr Mark kPlayer = Mark::X;
inline constexpr Mark kBot = Mark::O;

inline constexpr int kCells = 9;
inline constexpr int kCentre = 4;

// The nine cells; the controllers keep theirs in a field named `Stanje`.
using Board = std::array<Mark, kCells>;

inline constexpr Board kEmptyBoard = {Mark::None, Mark::None, Mark::None, Mark::None, Mark::None,
                                      Mark::None, Mark::None, Mark::None, Mark::None};

using Line = std::array<int, 3>;

// The win lines in the order of their line objects: rows, columns, diagonal 0-4-8, diagonal 2-4-6.
inline constexpr std::array<Line, 8> kLines = {{
    {0, 1, 2},
    {3, 4, 5},
    {6, 7, 8},
    {0, 3, 6},
    {1, 4, 7},
    {2, 5, 8},
    {0, 4, 8},
    {2, 4, 6},
}};

// The index in kLines of the first line whose three cells all hold `mark`, or -1.
int ProveriKrajIgre(const Board& board, Mark mark);

// Cells that hold no mark.
int EmptyCount(const Board& board);

inline bool IsCell(int cell) { return cell >= 0 && cell < kCells; }

}  // namespace MiniGames_TicTacToe
