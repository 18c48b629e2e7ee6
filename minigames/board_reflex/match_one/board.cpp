/*
 * Keeps a grid of typed cells, finds groups by spreading through equal neighbours, and removes
 * cells for points. Initialize must fill the grid first, as the constructor leaves every cell with
 * the default place and type.
 */
#include "minigames/board_reflex/match_one/board.h"

#include <algorithm>

#include "engine/math/random.h"

namespace MiniGames_MatchOne {

Board::Board(int rowCount, int colCount) : rows(std::max(rowCount, 0)), cols(std::max(colCount, 0)) {
  board.assign(static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(cols)));
}

void Board::Initialize() {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) board[r][c] = {r, c, engine::Random::Range(0, types)};
  selected.clear();
  totalScore = 0;
}

std::vector<Cell> Board::Neighbours(const Cell& c) const {
  std::vector<Cell> out;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : steps) {
    const int r = c.Row + s[0], col = c.Col + s[1];
    if (r < 0 || col < 0 || r >= rows || col >= cols) continue;
    if (board[r][col].Type >= 0) out.push_back(board[r][col]);
  }
  return out;
}

// Adds to the present selection without clearing it. Cells compare by row, column and type, so c
// must carry the type it has on the board.
void Board::Select(const Cell& c) {
  auto chosen = [this](const Cell& x) { return std::find(selected.begin(), selected.end(), x) != selected.end(); };
  std::vector<Cell> stack{c};
  if (!chosen(c)) selected.push_back(c);
  while (!stack.empty()) {
    const Cell at = stack.back();
    stack.pop_back();
    for (const Cell& n : Neighbours(at)) {
      if (n.Type != c.Type || chosen(n)) continue;
      selected.push_back(n);
      stack.push_back(n);
    }
  }
}

void Board::Remove(const std::vector<Cell>& cells) {
  if (cells.empty()) return;
  for (const Cell& c : cells) {
    if (c.Row < 0 || c.Col < 0 || c.Row >= rows || c.Col >= cols) continue;
    // A removed cell loses its own place too, which is why GameFinished passes r and c from its
    // loops.
    board[c.Row][c.Col] = {0, 0, kRemoved};
  }
  totalScore += 10;
}

bool Board::GameFinished() const {
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const Cell& cell = board[r][c];
      if (cell.Type == kRemoved) continue;
      for (const Cell& n : Neighbours({r, c, cell.Type}))
        if (n.Type == cell.Type) return false;
    }
  return true;
}

}  // namespace MiniGames_MatchOne
