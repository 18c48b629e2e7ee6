#pragma once
// The match-one board: a grid of typed cells, where a cell's group is every cell of its type reachable
// through up, down, left and right steps. A group can be selected and removed for points; the game is
// over when no two neighbours share a type. Nothing in the game plays it: it is kept from the player.
#include <vector>

#include "engine/scene/object.h"

namespace MiniGames_MatchOne {

struct Cell {
  int Row = 0, Col = 0, Type = 0;
  bool operator==(const Cell&) const = default;
};

inline constexpr int kRemoved = -1;  // the type of a removed cell

class Board {
 public:
  int rows = 0, cols = 0;
  int types = 4;
  std::vector<std::vector<Cell>> board;  // by row, then column
  std::vector<Cell> selected;
  int totalScore = 0;

  explicit Board(int rowCount = 0, int colCount = 0);

  // Every cell at its place, with a type drawn from the game's seeded generator.
  void Initialize();
  // The live cells above, below, left and right of c, inside the grid.
  std::vector<Cell> Neighbours(const Cell& c) const;
  // Selects c and the whole group of its type that it belongs to.
  void Select(const Cell& c);
  // Removes the listed cells (their type becomes kRemoved); 10 points a call, however many cells.
  void Remove(const std::vector<Cell>& cells);
  // True when no live cell has a neighbour of its type (an empty grid too).
  bool GameFinished() const;
};

// The scene component: it owns a board and sets it up when the scene starts. The scene leaves the
// board at 0 by 0, draws nothing and takes no input.
class MOneGameManager : public engine::Behaviour {
 public:
  Board board;
  void Start() override { board.Initialize(); }
};

}  // namespace MiniGames_MatchOne
