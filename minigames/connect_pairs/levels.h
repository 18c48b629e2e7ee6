#pragma once
// The boards of connect the pairs: one file per board kind (its grid and its levels), each level a list
// of pairs with their two ends and the route that joins them. The reader checks every field against the
// grid, so a bad board is refused with its file and field instead of being played.
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames_DrawLines {

enum class Movements { FOUR_MOVEMENTS = 0, EIGHT_MOVEMENTS = 1 };

struct Element {
  int index = 0;  // the cell index: row x columns + column, row 0 at the top
};

struct ElementsPair {
  Element firstElement;
  Element secondElement;
  std::vector<int> helpPath;  // the hint route, from the first end to the second
};

struct Level {
  std::vector<ElementsPair> elementsPairs;  // pair k is shown with the number k + 1 and owns path k
};

// One mission's board settings and levels.
struct LevelsManager {
  int numberOfRows = 5;
  int numberOfCols = 5;
  bool applyColorOnSprite = false;
  bool enablePairsNumber = false;
  Movements allowedMovements = Movements::FOUR_MOVEMENTS;
  std::vector<Level> levels;
};

// A board file read, or the reason it was refused ("kind_3.json: levels[4].pairs[1].helpPath: ...").
struct LevelsFile {
  LevelsManager manager;
  std::string error;
  bool Ok() const { return error.empty(); }
};

// Reads and checks one board file's text; `file` names it in the error.
LevelsFile ParseLevels(std::string_view text, const std::string& file);
// Whether two cells are neighbours under the movement rule.
bool Neighbours(int a, int b, int columns, Movements movements);

}  // namespace MiniGames_DrawLines
