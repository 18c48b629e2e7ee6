#pragma once
// The match-3 level files: the shared enumerations, the level settings that a file fills, and the
// reader. A level is one text file of keyword lines ("MODE 3", "SIZE 7/8", ...) and grid rows of
// two-digit cells (block digit, obstacle digit).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Match3 {

enum class Target { SCORE = 0, COLLECT = 1, ITEMS = 2, BLOCKS = 3, CAGES = 4, BOMBS = 5 };
enum class LIMIT { MOVES = 0, TIME = 1 };
enum class SquareTypes {
  NONE = 0,
  EMPTY = 1,
  BLOCK = 2,
  WIREBLOCK = 3,  // cage
  SOLIDBLOCK = 4,
  DOUBLESOLIDBLOCK = 5,
  DOUBLEBLOCK = 6,
  UNDESTROYABLE = 7,
  THRIVING = 8,
};
enum class CollectItems { None = 0, Item1, Item2, Item3, Item4, Item5, Item6 };
enum class CollectStars { STAR_1 = 1, STARS_2 = 2, STARS_3 = 3 };

inline constexpr int kMaxCols = 9;  // the largest board a file may ask for
inline constexpr int kMaxRows = 9;
inline constexpr int kColours = 6;  // item colours drawn

// One parsed grid cell.
struct SquareBlocks {
  SquareTypes block = SquareTypes::EMPTY;
  SquareTypes obstacle = SquareTypes::NONE;
};

// One target entry of a level: what is collected and how many are still wanted.
struct CollectedIngredients {
  std::string name;
  std::string sprite;
  bool check = false;  // a "COLLECT ITEMS" value named the kind
  int count = 0;
};

// Everything a level file sets. A line that a file leaves out keeps the value of the level before it.
struct LevelSettings {
  Target target = Target::SCORE;
  int maxCols = 7, maxRows = 8;
  std::vector<SquareBlocks> levelSquaresFile;  // index column + row * maxCols, row 0 at the top
  LIMIT limitType = LIMIT::MOVES;
  int Limit = 30;  // moves or seconds left
  int colorLimit = 0;
  int star1 = 0, star2 = 0, star3 = 0;
  CollectStars starsTargetCount = CollectStars::STAR_1;
  std::vector<CollectedIngredients> ingrTarget;
  std::array<CollectItems, 6> collectItems{};
  int cageHP = 0;
  int bombsCollect = 0;
  int bombTimer = 0;
  int targetBlocks = 0;  // block layers still to break
  int TargetCages = 0;   // cages on the board
  int NumIngredients = 4;
  bool levelLoaded = false;

  int GetScoresOfTargetStars() const;
  int GetRestIngredients() const;
  int GetActualIngredients() const;
  const SquareBlocks& Cell(int col, int row) const { return levelSquaresFile[col + row * maxCols]; }
};

// Reads a level text into `settings`. Entries of ingrTarget are copies of `kinds`, so a level never
// changes the kinds for later ones. A malformed file gives an error "file:line: what" and leaves
// levelLoaded false; an empty result means the level is ready.
std::string ProcessGameDataFromString(std::string_view text, const std::vector<CollectedIngredients>& kinds,
                                      LevelSettings& settings, std::string_view fileName = "level");

// The resource path of level `n`.
std::string LevelPath(int n);

}  // namespace Match3
