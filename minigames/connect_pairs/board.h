#pragma once
// The rules of one connect-the-pairs board: a grid of cells with the two ends of every pair, and one path
// per pair drawn cell by cell from one of its ends. A path may not cross another: dragging into another
// path erases it whole. The board is solved when every pair is joined and every cell lies on a path.
// The scene shows what these rules hold and turns touches into Press, Drag and Release.
#include <functional>
#include <vector>

#include "minigames/connect_pairs/levels.h"

namespace MiniGames_DrawLines {

struct GridCell {
  bool currentlyUsed = false;  // on some path (an end counts once its path touches it)
  bool isEmpty = true;         // false for the two end cells of every pair
  bool coverShown = false;     // tinted: the cell lies on a joined path
  int index = 0;
  int tragetIndex = -1;    // an end: its partner; a path cell: the end its path heads for
  int gridLineIndex = -1;  // the path (= pair) the cell belongs to
  int elementPairIndex = -1;
  std::vector<int> adjacents;

  void DefineAdjacents(int row, int column, Movements movements, int rows, int columns);
  // Adds the cell at (row, column) when it lies on the grid.
  void AddAdjacent(float row, float column, int rows, int columns);
  bool OneOfAdjacents(int cell) const;
  void Reset();
};

struct Line {
  int index = 0;
  int firstGridCell = -1, secondGridCell = -1;  // the pair's end cells
  std::vector<int> path;                        // cells in drawing order, from the end where it began
  bool completedLine = false;

  int GetFirstPathElement() const { return path.empty() ? -1 : path.front(); }
  int GetLastPathElement() const { return path.empty() ? -1 : path.back(); }
};

// What the board tells its scene: the sounds and the run's rewards follow these.
struct BoardEvents {
  std::function<void()> step;            // a drawn path went one cell on
  std::function<void(int pair)> joined;  // a pair was joined (drawn or hinted)
  std::function<void()> solved;          // every pair joined and every cell used
};

class Board {
 public:
  std::vector<GridCell> gridCells;  // by cell index
  std::vector<Line> gridLines;      // by pair index
  int numberOfRows = 0, numberOfColumns = 0;
  int movements = 0;
  Level currentLevel;
  bool clickMoving = false;  // a drag is drawing `currentLine`
  int currentLine = -1;
  int previousGridCell = -1;
  BoardEvents events;

  // Lays out the grid and the pairs of a level; false (and an empty board) for a level without pairs
  // or with an end outside the grid.
  bool Build(const Level& level, int rows, int columns, Movements movements);
  bool Exists() const { return !gridLines.empty() && !gridCells.empty(); }

  // A press on a cell: a free end starts its path, a joined path is erased.
  void GridCellClickBegan(int cell);
  // The pointer is over `cell` while a drag is drawing.
  void GridCellClickMoved(int cell);
  // The drag ends: a path that does not join its pair is erased.
  void Release();
  // Erases every joined path and the move count.
  void RefreshGrid();
  // The pairs that a hint may draw: with a route and none of its cells used.
  std::vector<int> HintCandidates() const;
  // Draws pair `pair`'s route and joins it, as a drag would (moves are not counted).
  void DrawHint(int pair);

  int GetInCompletedLinesCount() const;
  bool IsSolved() const;
  // Tells `events.solved` when the board is solved.
  void CheckLevelComplete();
  // The first pair, in pair order, that is not joined; -1 when all are.
  int FirstUnjoined() const;

 private:
  void BuildTheGrid(Movements movements);
  void SettingUpPairs();
  void OnNewGridCell(int current, int previous, bool increaseMovements);
  void OnCompletePath(int line);
  void ClearPath(int line);
  void RemoveElements(int line, int cell);
  void EndDrag();
};

}  // namespace MiniGames_DrawLines
