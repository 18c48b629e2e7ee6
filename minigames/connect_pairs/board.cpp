/*
 * Holds the state of a connect-the-pairs board and changes it as paths are drawn, cut back, erased
 * or hinted. Build must succeed first; after that a press starts a drag, each move extends or
 * shortens the current line, and a join or a release ends it. Drags and hints both add cells
 * through OnNewGridCell and finish in OnCompletePath, which reports the join and then checks for a
 * solved board. Cells and lines refer to each other by index, so a cell's line and a line's path
 * have to change together.
 */
#include "minigames/connect_pairs/board.h"

#include <algorithm>

#include "engine/scene/log.h"

namespace MiniGames_DrawLines {

// Cell 0 of a 3 by 3 grid gets neighbours 1 and 3, and with eight movements also 4. For another
// movement kind the list stays empty, so no drag can leave the cell.
void GridCell::DefineAdjacents(int row, int column, Movements movements, int rows, int columns) {
  adjacents.clear();
  std::vector<std::pair<int, int>> candidates = {
      {row, column + 1}, {row, column - 1}, {row - 1, column}, {row + 1, column}};
  if (movements == Movements::EIGHT_MOVEMENTS)
    candidates.insert(candidates.end(),
                      {{row - 1, column + 1}, {row - 1, column - 1}, {row + 1, column + 1}, {row + 1, column - 1}});
  else if (movements != Movements::FOUR_MOVEMENTS)
    return;
  for (auto [r, c] : candidates) AddAdjacent(static_cast<float>(r), static_cast<float>(c), rows, columns);
}

bool GridCell::OneOfAdjacents(int cell) const {
  return std::find(adjacents.begin(), adjacents.end(), cell) != adjacents.end();
}

// An end cell keeps its partner and its line, which belong to the level; a free cell forgets both,
// as it got them from the path.
void GridCell::Reset() {
  currentlyUsed = false;
  if (isEmpty) tragetIndex = gridLineIndex = -1;
  coverShown = false;
}

void GridCell::AddAdjacent(float row, float column, int rows, int columns) {
  const int r = static_cast<int>(row), c = static_cast<int>(column);
  // Row and column are tested apart, not the finished index: on a 3 by 3 grid column 3 of row 0
  // would give index 3, which is the first cell of the next row.
  if (r >= 0 && c >= 0 && r < rows && c < columns) adjacents.push_back(r * columns + c);
}

// The old board is cleared before the checks, so after a false return Exists() is false and the
// input methods do nothing.
bool Board::Build(const Level& level, int rows, int columns, Movements movements) {
  gridCells.clear();
  gridLines.clear();
  clickMoving = false;
  currentLine = previousGridCell = -1;
  // The parameter of the same name is the kind of movement; this is the move count.
  this->movements = 0;
  numberOfRows = rows;
  numberOfColumns = columns;
  currentLevel = level;
  const int cells = rows * columns;
  if (rows <= 0 || columns <= 0) return false;
  if (level.elementsPairs.empty()) {
    engine::Log::Info("level is undefined");
    return false;
  }
  for (const ElementsPair& pair : level.elementsPairs)
    for (int end : {pair.firstElement.index, pair.secondElement.index})
      if (end < 0 || end >= cells) return false;
  BuildTheGrid(movements);
  SettingUpPairs();
  return true;
}

void Board::BuildTheGrid(Movements movements) {
  const int rows = numberOfRows, columns = numberOfColumns;
  gridCells.assign(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), GridCell{});
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      GridCell& cell =
          gridCells[(static_cast<std::size_t>(i) * static_cast<std::size_t>(columns)) + static_cast<std::size_t>(j)];
      cell.index = i * columns + j;
      cell.DefineAdjacents(i, j, movements, rows, columns);
    }
}

void Board::SettingUpPairs() {
  const Level& level = currentLevel;
  for (int k = 0; k < static_cast<int>(level.elementsPairs.size()); ++k) {
    const ElementsPair& pair = level.elementsPairs[static_cast<std::size_t>(k)];
    const int a = pair.firstElement.index, b = pair.secondElement.index;
    // Goes over the pair twice with the roles swapped, so each end names the other as its target
    // and a path can start from either.
    for (auto [end, other] : {std::pair{a, b}, std::pair{b, a}}) {
      GridCell& cell = gridCells[static_cast<std::size_t>(end)];
      cell.gridLineIndex = cell.elementPairIndex = k;
      cell.isEmpty = false;
      cell.tragetIndex = other;
    }
    Line line;
    line.index = k;
    line.firstGridCell = a;
    line.secondGridCell = b;
    gridLines.push_back(line);
  }
}

// A press during a drag is ignored, so a second finger cannot take over the line being drawn.
void Board::GridCellClickBegan(int c) {
  if (!Exists() || c < 0 || c >= static_cast<int>(gridCells.size()) || clickMoving) return;
  GridCell& cell = gridCells[static_cast<std::size_t>(c)];
  previousGridCell = c;
  if (!cell.currentlyUsed) {
    if (cell.isEmpty) {  // a free cell that no pair owns
      engine::Log::Info("Current grid cell of index {} is Ignored [Reason : Empty,Not Currently Used]", c);
      return;
    }
    clickMoving = true;
    // With no current line, OnNewGridCell takes it from the pressed end. The cell is passed as its
    // own previous cell, since the path has nothing before it.
    currentLine = -1;
    OnNewGridCell(c, c, false);
    return;
  }
  // A press on a joined path only erases it.
  if (cell.gridLineIndex < 0) return;
  Line& line = gridLines[static_cast<std::size_t>(cell.gridLineIndex)];
  if (!line.completedLine) return;
  line.completedLine = false;
  ClearPath(line.index);
  EndDrag();
}

void Board::GridCellClickMoved(int c) {
  if (!clickMoving || !Exists()) return;
  if (currentLine < 0) return engine::Log::Info("Current Line is undefined");
  if (previousGridCell < 0) return engine::Log::Info("Previous GridCell is undefined");
  if (c < 0 || c >= static_cast<int>(gridCells.size())) return engine::Log::Info("Current GridCell is undefined");
  GridCell& previous = gridCells[static_cast<std::size_t>(previousGridCell)];
  // A pointer that skips over cells adds nothing; the path waits until the pointer is on a
  // neighbour of its last cell.
  if (c == previousGridCell || !previous.OneOfAdjacents(c)) return;
  GridCell& current = gridCells[static_cast<std::size_t>(c)];
  if (current.currentlyUsed) {
    if (current.gridLineIndex < 0) return;
    if (current.gridLineIndex == previous.gridLineIndex) {
      // Back over its own path: cut it back to this cell.
      RemoveElements(current.gridLineIndex, c);
      previousGridCell = c;
      ++movements;
      return;
    }
    // Into another path: that path is erased whole, and the drag goes on into the freed cell.
    ClearPath(current.gridLineIndex);
  }
  // Another pair's end is refused even if its path was erased just above. previousGridCell stays
  // put, so the drag can go on from the same cell.
  if (!current.isEmpty && c != previous.tragetIndex) {  // another pair's end
    engine::Log::Info("Current grid cell of index {} is Ignored [Reason : Not the wanted Traget]", c);
    return;
  }
  OnNewGridCell(c, previousGridCell, true);
  // Returns before previousGridCell is set, because OnCompletePath has already ended the drag. The
  // step event is not sent for the joining cell.
  if (c == previous.tragetIndex) {
    OnCompletePath(currentLine);
    return;
  }
  if (events.step) events.step();
  previousGridCell = c;
}

// A joined path survives the release that follows it, because OnCompletePath has already set
// currentLine to -1.
void Board::Release() {
  if (currentLine >= 0 && !gridLines[static_cast<std::size_t>(currentLine)].completedLine) ClearPath(currentLine);
  EndDrag();
}

void Board::EndDrag() {
  clickMoving = false;
  currentLine = previousGridCell = -1;
}

// Hands the line and the target on from cell to cell. For a pair with ends 0 and 5 drawn through 1
// and 2, cells 1 and 2 both get target 5, while end 5 keeps its own target 0.
void Board::OnNewGridCell(int c, int p, bool increaseMovements) {
  GridCell& current = gridCells[static_cast<std::size_t>(c)];
  const GridCell& previous = gridCells[static_cast<std::size_t>(p)];
  // Read before gridLineIndex is overwritten below, since a starting end still holds its own line
  // there.
  if (currentLine < 0) currentLine = current.gridLineIndex;
  if (increaseMovements) ++movements;
  current.currentlyUsed = true;
  current.gridLineIndex = previous.gridLineIndex;
  if (current.gridLineIndex < 0 || currentLine < 0) return;
  if (current.isEmpty) current.tragetIndex = previous.tragetIndex;
  gridLines[static_cast<std::size_t>(currentLine)].path.push_back(c);
}

void Board::OnCompletePath(int l) {
  Line& line = gridLines[static_cast<std::size_t>(l)];
  line.completedLine = true;
  for (int c : line.path) gridCells[static_cast<std::size_t>(c)].coverShown = true;
  if (events.joined) events.joined(l);
  EndDrag();
  // Comes after EndDrag, so a solved handler finds no drag in progress.
  CheckLevelComplete();
}

void Board::CheckLevelComplete() {
  if (IsSolved() && events.solved) events.solved();
}

void Board::ClearPath(int l) {
  Line& line = gridLines[static_cast<std::size_t>(l)];
  for (int c : line.path) gridCells[static_cast<std::size_t>(c)].Reset();
  line.completedLine = false;
  line.path.clear();
}

// The given cell stays on the path: cutting 0, 1, 2, 3 back to 1 keeps two cells and resets 3,
// then 2. If the cell is not on the path, the whole path goes.
void Board::RemoveElements(int l, int cell) {
  Line& line = gridLines[static_cast<std::size_t>(l)];
  auto it = std::find(line.path.begin(), line.path.end(), cell);
  const std::size_t keep = it == line.path.end() ? 0 : static_cast<std::size_t>(it - line.path.begin()) + 1;
  while (line.path.size() > keep) {
    gridCells[static_cast<std::size_t>(line.path.back())].Reset();
    line.path.pop_back();
  }
}

void Board::RefreshGrid() {
  movements = 0;
  for (Line& line : gridLines)
    if (line.completedLine) ClearPath(line.index);
  // A path still being drawn (another finger erased all) goes as at a release, or its cells would stay
  // taken by a path that no drag ends.
  Release();
}

std::vector<int> Board::HintCandidates() const {
  std::vector<int> candidates;
  if (!Exists()) return candidates;
  for (int k = 0; k < static_cast<int>(currentLevel.elementsPairs.size()); ++k) {
    const auto& route = currentLevel.elementsPairs[static_cast<std::size_t>(k)].helpPath;
    if (route.empty()) continue;
    // The range test comes first and stops the check, so a route cell outside the grid is never
    // used as an index. A joined pair drops out because its ends are in use.
    const bool free = std::none_of(route.begin(), route.end(), [this](int c) {
      return c < 0 || c >= static_cast<int>(gridCells.size()) || gridCells[static_cast<std::size_t>(c)].currentlyUsed;
    });
    if (free) candidates.push_back(k);
  }
  return candidates;
}

// The route's cells must be free and on the grid, which HintCandidates tests and this method does
// not. The route must also start at an end of the pair, as each cell takes its line from the one
// before.
void Board::DrawHint(int pair) {
  if (!Exists() || pair < 0 || pair >= static_cast<int>(gridLines.size())) return;
  const ElementsPair& p = currentLevel.elementsPairs[static_cast<std::size_t>(pair)];
  if (p.helpPath.empty()) return;
  Release();  // a drag in progress gives way to the hint
  currentLine = gridCells[static_cast<std::size_t>(p.firstElement.index)].gridLineIndex;
  for (std::size_t i = 0; i < p.helpPath.size(); ++i)
    OnNewGridCell(p.helpPath[i], p.helpPath[i == 0 ? 0 : i - 1], false);
  OnCompletePath(currentLine);
}

// Counts the joined lines: with two of five joined it returns 2.
int Board::GetInCompletedLinesCount() const {
  return static_cast<int>(
      std::count_if(gridLines.begin(), gridLines.end(), [](const Line& l) { return l.completedLine; }));
}

// Joining all pairs is not enough: one unused cell keeps the board unsolved. Exists() is needed
// because all_of is true for an empty list.
bool Board::IsSolved() const {
  if (!Exists()) return false;
  return std::all_of(gridLines.begin(), gridLines.end(), [](const Line& l) { return l.completedLine; }) &&
         std::all_of(gridCells.begin(), gridCells.end(), [](const GridCell& c) { return c.currentlyUsed; });
}

int Board::FirstUnjoined() const {
  for (const Line& line : gridLines)
    if (!line.completedLine) return line.index;
  return -1;
}

}  // namespace MiniGames_DrawLines
