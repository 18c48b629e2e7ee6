/*
 * Turns the text of a board file into a LevelsManager, or into one error line that names the file
 * and the field. ParseLevels reads the grid size and the movement rule first, because ReadLevel
 * checks each level against them. Any broken rule throws Refused from wherever it is found, and
 * ParseLevels catches it, so callers get a result and not that exception. An accepted level has
 * routes that cover each cell exactly once.
 */
#include "minigames/connect_pairs/levels.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace MiniGames_DrawLines {
namespace {

using nlohmann::json;

// Not derived from std::exception, so it needs its own catch; errors from the JSON library go to
// the other one.
struct Refused {
  std::string field, reason;
};

// With an empty path the field comes out as ".columns"; ParseLevels strips the leading dot.
int IntField(const json& object, const char* key, const std::string& path) {
  auto it = object.find(key);
  if (it == object.end()) throw Refused{path + "." + key, "is missing"};
  if (!it->is_number_integer()) throw Refused{path + "." + key, "is not a whole number"};
  return it->get<int>();
}

int CellIndex(const json& value, const std::string& path, int cells) {
  if (!value.is_number_integer()) throw Refused{path, "is not a cell index"};
  // Read wide and checked before narrowing: as an int, 4294967296 could turn into 0 and pass for a
  // valid cell.
  const long long index = value.get<long long>();
  if (index < 0 || index >= cells) throw Refused{path, "lies outside the grid"};
  return static_cast<int>(index);
}

Level ReadLevel(const json& object, const std::string& path, const LevelsManager& manager) {
  const int columns = manager.numberOfCols, cells = manager.numberOfRows * manager.numberOfCols;
  if (!object.is_object()) throw Refused{path, "is not an object"};
  auto pairs = object.find("pairs");
  if (pairs == object.end() || !pairs->is_array() || pairs->empty()) throw Refused{path + ".pairs", "holds no pairs"};
  Level level;
  // The pair whose route holds each cell, or -1 while the cell is free.
  std::vector<int> owner(static_cast<std::size_t>(cells), -1);
  for (std::size_t k = 0; k < pairs->size(); ++k) {
    const json& p = (*pairs)[k];
    const std::string at = path + ".pairs[" + std::to_string(k) + "]";
    if (!p.is_object()) throw Refused{at, "is not an object"};
    ElementsPair pair;
    // A missing key becomes a JSON null, which CellIndex refuses like any other value that is not
    // a whole number.
    pair.firstElement.index = CellIndex(p.value("first", json()), at + ".first", cells);
    pair.secondElement.index = CellIndex(p.value("second", json()), at + ".second", cells);
    if (pair.firstElement.index == pair.secondElement.index) throw Refused{at, "has both ends on one cell"};
    if (Neighbours(pair.firstElement.index, pair.secondElement.index, columns, manager.allowedMovements))
      throw Refused{at, "has its ends side by side"};
    auto route = p.find("helpPath");
    if (route == p.end() || !route->is_array()) throw Refused{at + ".helpPath", "is missing"};
    for (std::size_t i = 0; i < route->size(); ++i) {
      const std::string cellAt = at + ".helpPath[" + std::to_string(i) + "]";
      const int cell = CellIndex((*route)[i], cellAt, cells);
      // Catches a route that crosses itself as well as one that meets another pair's.
      if (owner[static_cast<std::size_t>(cell)] >= 0) throw Refused{cellAt, "is on a route already"};
      owner[static_cast<std::size_t>(cell)] = static_cast<int>(k);
      if (i > 0 && !Neighbours(pair.helpPath.back(), cell, columns, manager.allowedMovements))
        throw Refused{cellAt, "is not a neighbour of the cell before it"};
      pair.helpPath.push_back(cell);
    }
    // The length is tested first, so front() and back() are never called on an empty route.
    if (pair.helpPath.size() < 2 || pair.helpPath.front() != pair.firstElement.index ||
        pair.helpPath.back() != pair.secondElement.index)
      throw Refused{at + ".helpPath", "does not lead from the first end to the second"};
    level.elementsPairs.push_back(std::move(pair));
  }
  // No cell can be taken twice, so this check completes the rule that the routes fill the grid
  // exactly.
  for (int cell = 0; cell < cells; ++cell)
    if (owner[static_cast<std::size_t>(cell)] < 0)
      throw Refused{path + ".pairs", "leave cell " + std::to_string(cell) + " off every route"};
  return level;
}

}  // namespace

bool Neighbours(int a, int b, int columns, Movements movements) {
  // Compares rows and columns, not indices: with 4 columns, 3 and 4 are consecutive but lie at
  // opposite edges, so they are not neighbours. Cells 0 and 5 touch diagonally and count only with
  // eight movements. A cell is never its own neighbour.
  const int dr = std::abs(a / columns - b / columns), dc = std::abs(a % columns - b % columns);
  if (movements == Movements::EIGHT_MOVEMENTS) return (dr | dc) != 0 && dr <= 1 && dc <= 1;
  return dr + dc == 1;
}

LevelsFile ParseLevels(std::string_view text, const std::string& file) {
  LevelsFile result;
  try {
    const json root = json::parse(text);
    if (!root.is_object()) throw Refused{"(top)", "is not an object"};
    LevelsManager& m = result.manager;
    m.numberOfCols = IntField(root, "columns", "");
    m.numberOfRows = IntField(root, "rows", "");
    // Checked before any level is read, so the grid has at most 144 cells and the column count is
    // never zero as a divisor.
    if (m.numberOfCols < 2 || m.numberOfCols > 12) throw Refused{"columns", "must be 2 to 12"};
    if (m.numberOfRows < 2 || m.numberOfRows > 12) throw Refused{"rows", "must be 2 to 12"};
    const std::string movement = root.value("allowedMovements", std::string("FOUR_MOVEMENTS"));
    if (movement == "EIGHT_MOVEMENTS")
      m.allowedMovements = Movements::EIGHT_MOVEMENTS;
    else if (movement != "FOUR_MOVEMENTS")
      throw Refused{"allowedMovements", "is neither FOUR_MOVEMENTS nor EIGHT_MOVEMENTS"};
    m.applyColorOnSprite = root.value("applyColorOnSprite", false);
    m.enablePairsNumber = root.value("enablePairsNumber", false);
    auto levels = root.find("levels");
    if (levels == root.end() || !levels->is_array() || levels->empty()) throw Refused{"levels", "holds no levels"};
    for (std::size_t i = 0; i < levels->size(); ++i)
      m.levels.push_back(ReadLevel((*levels)[i], "levels[" + std::to_string(i) + "]", m));
  } catch (const Refused& refused) {
    std::string field = refused.field;
    if (!field.empty() && field[0] == '.') field.erase(0, 1);
    result.error = file + ": " + field + " " + refused.reason;
    // Drops everything read so far, so a failed file never yields half its levels.
    result.manager = {};
  } catch (const std::exception& e) {
    result.error = file + ": " + e.what();
    result.manager = {};
  }
  return result;
}

}  // namespace MiniGames_DrawLines
