/*
 * Turns the text of a level into LevelSettings and answers simple questions about its goals. The
 * reader walks the text line by line, matches each line against a keyword table, and treats what
 * matches no keyword as a grid row. Small helpers trim, split and convert the values, and the
 * first error ends the read with a message giving file and line. Line order matters: SIZE must
 * precede the grid, MODE the COLLECT lines, and COLLECT COUNT the COLLECT ITEMS line of a collect
 * level. Totals derived from the grid are counted at the end, just before the level is marked as
 * loaded.
 */
#include "minigames/match3/level_file.h"

#include <charconv>
#include <optional>

#include "engine/scene/log.h"

namespace Match3 {
namespace {

// Returns a view into the same text, so the caller's string must outlive it. Dropping '\r' lets
// files with Windows line ends read like the others.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find(separator, start);
    if (end == std::string_view::npos) end = s.size();
    // Empty pieces are dropped, so "7//8" gives 7 and 8, and several spaces between grid cells
    // count as one.
    if (end > start) pieces.push_back(s.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::optional<int> Number(std::string_view s) {
  s = Trim(s);
  int value = 0;
  auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole piece must be a number: "12a" stops early, a value too large for int reports an
  // error, and an empty piece is refused.
  if (s.empty() || error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// A keyword line's values, or an error text.
struct Values {
  std::vector<int> numbers;
  std::string error;
};

// Reads values separated by slashes, so " 7/8" gives 7 and 8. It stops at the first bad piece, and
// callers must look at error before using numbers.
Values ReadValues(std::string_view rest) {
  Values v;
  for (std::string_view piece : Split(Trim(rest), '/')) {
    if (Trim(piece).empty()) continue;
    std::optional<int> n = Number(piece);
    if (!n) {
      v.error = "\"" + std::string(Trim(piece)) + "\" is not a whole number";
      return v;
    }
    v.numbers.push_back(*n);
  }
  return v;
}

// substr shortens itself to the line's length, so a line shorter than the word simply does not
// match.
bool StartsWith(std::string_view line, std::string_view word) { return line.substr(0, word.size()) == word; }

}  // namespace

int LevelSettings::GetScoresOfTargetStars() const {
  switch (starsTargetCount) {
    case CollectStars::STAR_1:
      return star1;
    case CollectStars::STARS_2:
      return star2;
    case CollectStars::STARS_3:
      return star3;
  }
  return star1;
}

int LevelSettings::GetRestIngredients() const {
  int rest = 0;
  // Adds up the counts still wanted, not the number of entries.
  for (const CollectedIngredients& entry : ingrTarget) rest += entry.count;
  return rest;
}

int LevelSettings::GetActualIngredients() const {
  if (target == Target::COLLECT) return static_cast<int>(ingrTarget.size());
  // collectItems is a fixed array, so an items level gives 6 however many colours it names.
  if (target == Target::ITEMS) return static_cast<int>(collectItems.size());
  return 0;
}

std::string LevelPath(int n) { return "data/Connect3/Levels/" + std::to_string(n) + ".txt"; }

std::string ProcessGameDataFromString(std::string_view text, const std::vector<CollectedIngredients>& kinds,
                                      LevelSettings& s, std::string_view fileName) {
  // Cleared first, so that each error return below leaves it false.
  s.levelLoaded = false;
  // COLLECT COUNT appends entries, so those of the level before must go. Other settings are kept
  // on purpose when a line is absent.
  s.ingrTarget.clear();
  bool sized = false;
  int gridRow = 0;
  int lineNumber = 0;
  // Reads lineNumber when called, so the message names the line being handled, as in "level:4:
  // STARS must rise".
  auto fail = [&](const std::string& what) {
    return std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what;
  };
  // Each keyword with the number of values it takes (0: one or more).
  struct Keyword {
    // test is what a line must begin with, and removed is the part whose length is cut off before
    // the values are read.
    std::string_view test, removed;
    std::size_t values;
  };
  static constexpr Keyword kKeywords[] = {
      {"MODE", "MODE", 1},
      {"SIZE ", "SIZE", 2},
      {"LIMIT", "LIMIT", 2},
      {"COLOR LIMIT ", "COLOR LIMIT", 1},
      {"STARS", "STARS", 3},
      {"COLLECT COUNT ", "COLLECT COUNT", 0},
      {"COLLECT ITEMS ", "COLLECT ITEMS", 0},
      {"CAGE ", "CAGE ", 1},
      {"BOMBS ", "BOMBS ", 2},
      {"GETSTARS ", "GETSTARS ", 1},
  };

  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // The last line may lack a newline.
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    std::string_view line = Trim(raw);
    if (line.empty()) continue;

    const Keyword* keyword = nullptr;
    for (const Keyword& k : kKeywords)
      if (StartsWith(line, k.test)) {
        keyword = &k;
        break;
      }
    if (!keyword) {
      // A grid row of two-digit cells.
      if (!sized) return fail("a grid row before SIZE");
      if (gridRow >= s.maxRows) return fail("more than " + std::to_string(s.maxRows) + " grid rows");
      std::vector<std::string_view> cells = Split(line, ' ');
      // A shorter row is accepted, and its missing cells keep the EMPTY default set by SIZE.
      if (static_cast<int>(cells.size()) > s.maxCols)
        return fail("a grid row of more than " + std::to_string(s.maxCols) + " cells");
      for (std::size_t j = 0; j < cells.size(); ++j) {
        std::string_view cell = Trim(cells[j]);
        if (cell.empty()) continue;
        if (cell.size() != 2 || cell[0] < '0' || cell[0] > '9' || cell[1] < '0' || cell[1] > '9')
          return fail("the cell \"" + std::string(cell) + "\" is not two digits");
        // With 7 columns, the fourth cell (j = 3) of the third row (gridRow = 2) is entry 17.
        SquareBlocks& b = s.levelSquaresFile[j + static_cast<std::size_t>(gridRow) * s.maxCols];
        // The cell "13" becomes an EMPTY square with a WIREBLOCK obstacle, and "20" a BLOCK
        // without one.
        b.block = static_cast<SquareTypes>(cell[0] - '0');
        b.obstacle = static_cast<SquareTypes>(cell[1] - '0');
      }
      ++gridRow;
      continue;
    }

    Values v = ReadValues(line.substr(keyword->removed.size()));
    if (!v.error.empty()) return fail(std::string(Trim(keyword->test)) + ": " + v.error);
    // The branches below index n without further tests and rely on this count.
    if (keyword->values ? v.numbers.size() != keyword->values : v.numbers.empty())
      return fail(std::string(Trim(keyword->test)) + " needs " +
                  (keyword->values ? std::to_string(keyword->values) : std::string("at least one")) + " value(s)");
    const std::vector<int>& n = v.numbers;
    const std::string_view word = keyword->test;
    if (word == "MODE") {
      // The range matches the enumerators of Target, so the cast gives a named value.
      if (n[0] < 0 || n[0] > 5) return fail("MODE must be 0 to 5");
      s.target = static_cast<Target>(n[0]);
    } else if (word == "SIZE ") {
      if (n[0] < 1 || n[0] > kMaxCols || n[1] < 1 || n[1] > kMaxRows)
        return fail("SIZE must be 1/1 to " + std::to_string(kMaxCols) + "/" + std::to_string(kMaxRows));
      s.maxCols = n[0];
      s.maxRows = n[1];
      // Resets every cell, and gridRow with it, so a second SIZE line starts the grid afresh.
      s.levelSquaresFile.assign(static_cast<std::size_t>(s.maxCols * s.maxRows), SquareBlocks{});
      sized = true;
      gridRow = 0;
    } else if (word == "LIMIT") {
      if (n[0] < 0 || n[0] > 1 || n[1] < 1) return fail("LIMIT must be 0 or 1, then a count of 1 or more");
      s.limitType = static_cast<LIMIT>(n[0]);
      s.Limit = n[1];
    } else if (word == "COLOR LIMIT ") {
      if (n[0] < 2 || n[0] > kColours) return fail("COLOR LIMIT must be 2 to " + std::to_string(kColours));
      s.colorLimit = n[0];
    } else if (word == "STARS") {
      // Equal values pass; a negative first value or a falling one is refused.
      if (n[0] < 0 || n[1] < n[0] || n[2] < n[1]) return fail("STARS must rise");
      s.star1 = n[0];
      s.star2 = n[1];
      s.star3 = n[2];
    } else if (word == "COLLECT COUNT ") {
      for (std::size_t j = 0; j < n.size(); ++j) {
        if (n[j] < 0) return fail("COLLECT COUNT values must not be negative");
        CollectedIngredients entry;
        // A collect level copies the kind at the same index and drops counts beyond the known
        // kinds: with two kinds, "3/2/1" keeps 3 and 2. Other modes store every count without a
        // name.
        if (j < kinds.size()) {
          if (s.target == Target::COLLECT) entry = kinds[j];
        } else if (s.target == Target::COLLECT) {
          break;
        }
        entry.count = n[j];
        s.ingrTarget.push_back(entry);
      }
    } else if (word == "COLLECT ITEMS ") {
      if (s.target == Target::ITEMS) {
        if (n.size() > s.collectItems.size()) return fail("COLLECT ITEMS takes at most 6 colours");
        for (std::size_t j = 0; j < n.size(); ++j) {
          if (n[j] < 0 || n[j] >= kColours) return fail("COLLECT ITEMS colours are 0 to 5");
          // CollectItems starts with None at 0, so colour 0 is stored as Item1.
          s.collectItems[j] = static_cast<CollectItems>(n[j] + 1);
        }
      } else if (s.target == Target::COLLECT) {
        // Works on entries that COLLECT COUNT has already made. "1/0" gives the first entry the
        // name and sprite of kind 1 and the second those of kind 0, while the counts stay.
        for (std::size_t j = 0; j < n.size() && j < s.ingrTarget.size(); ++j) {
          if (n[j] < 0 || n[j] >= static_cast<int>(kinds.size()))
            return fail("COLLECT ITEMS names no ingredient " + std::to_string(n[j]));
          s.ingrTarget[j].check = true;
          s.ingrTarget[j].name = kinds[n[j]].name;
          s.ingrTarget[j].sprite = kinds[n[j]].sprite;
        }
      }
    } else if (word == "CAGE ") {
      if (n[0] < 0) return fail("CAGE must not be negative");
      s.cageHP = n[0];
    } else if (word == "BOMBS ") {
      if (n[0] < 0 || n[1] < 1) return fail("BOMBS needs a count and a timer of 1 or more");
      s.bombsCollect = n[0];
      s.bombTimer = n[1];
    } else if (word == "GETSTARS ") {
      if (n[0] < 1 || n[0] > 3) return fail("GETSTARS must be 1, 2 or 3");
      s.starsTargetCount = static_cast<CollectStars>(n[0]);
    }
  }
  ++lineNumber;
  if (!sized) return fail("no SIZE line");
  if (s.colorLimit < 2) return fail("no COLOR LIMIT line");

  // Counted afresh from the finished grid. A double block has two layers, so three single blocks
  // and one double make 5.
  s.targetBlocks = 0;
  s.TargetCages = 0;
  for (const SquareBlocks& b : s.levelSquaresFile) {
    if (b.block == SquareTypes::BLOCK) s.targetBlocks += 1;
    if (b.block == SquareTypes::DOUBLEBLOCK) s.targetBlocks += 2;
    if (b.obstacle == SquareTypes::WIREBLOCK) s.TargetCages += 1;
  }
  s.NumIngredients = static_cast<int>(s.ingrTarget.size());
  // Set last, once all checks have passed.
  s.levelLoaded = true;
  return {};
}

}  // namespace Match3
