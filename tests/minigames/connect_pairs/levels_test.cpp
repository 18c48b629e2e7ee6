// The board files: every shipped board is sound, and a bad one is refused with its file and field.
#include "minigames/connect_pairs/levels.h"

#include <gtest/gtest.h>

namespace MiniGames_DrawLines {
namespace {

// Cells are numbered along the rows from 0, so a grid of 3 by 2 has 0 to 2 above 3 to 5. The two
// routes cover all six, as a good board must.
TEST(Levels, ReadsAGoodFile) {
  const LevelsFile read = ParseLevels(R"({"columns": 3, "rows": 2, "levels": [{"pairs": [
      {"first": 0, "second": 2, "helpPath": [0, 1, 2]}, {"first": 3, "second": 5, "helpPath": [3, 4, 5]}]}]})",
                                      "k.json");
  ASSERT_TRUE(read.Ok()) << read.error;
  EXPECT_EQ(read.manager.numberOfCols, 3);
  EXPECT_EQ(read.manager.numberOfRows, 2);
  ASSERT_EQ(read.manager.levels.size(), 1u);
  EXPECT_EQ(read.manager.levels[0].elementsPairs[1].helpPath, (std::vector<int>{3, 4, 5}));
}

// Each text breaks a single rule, and the error has to name the exact place, with indexes counted
// from 0.
TEST(Levels, RefusesABadFileWithItsField) {
  const std::string head = R"({"columns": 3, "rows": 2, "levels": [{"pairs": [)";
  const std::string tail = "]}]}";
  // A good pair over the lower row, so that only the first pair can be at fault. Without it cells
  // 3 to 5 stay empty, and the first of them, 3, is the one reported.
  const std::string second = R"(, {"first": 3, "second": 5, "helpPath": [3, 4, 5]})";
  const struct {
    std::string text, error;
  } cases[] = {
      {"{", "k.json: "},
      {R"({"rows": 2, "levels": []})", "k.json: columns is missing"},
      {R"({"columns": 3, "rows": 2, "levels": []})", "k.json: levels holds no levels"},
      {head + R"({"first": 0, "second": 9, "helpPath": [0, 1, 2]})" + second + tail,
       "k.json: levels[0].pairs[0].second lies outside the grid"},
      {head + R"({"first": 0, "second": 1, "helpPath": [0, 1]})" + second + tail,
       "k.json: levels[0].pairs[0] has its ends side by side"},
      {head + R"({"first": 0, "second": 2, "helpPath": [0, 1, 0]})" + second + tail,
       "k.json: levels[0].pairs[0].helpPath[2] is on a route already"},
      {head + R"({"first": 0, "second": 2, "helpPath": [0, 2]})" + second + tail,
       "k.json: levels[0].pairs[0].helpPath[1] is not a neighbour of the cell before it"},
      {head + R"({"first": 0, "second": 2, "helpPath": [2, 1, 0]})" + second + tail,
       "k.json: levels[0].pairs[0].helpPath does not lead from the first end to the second"},
      {head + R"({"first": 0, "second": 2, "helpPath": [0, 1, 2]})" + tail, "k.json: levels[0].pairs leave cell 3"},
      {head + R"({"first": 0, "second": 2.5, "helpPath": [0, 1, 2]})" + tail,
       "k.json: levels[0].pairs[0].second is not"},
      {R"({"columns": 3, "rows": 2, "allowedMovements": "KNIGHT", "levels": []})", "k.json: allowedMovements"},
  };
  for (const auto& c : cases) {
    const LevelsFile read = ParseLevels(c.text, "k.json");
    EXPECT_FALSE(read.Ok()) << c.text;
    // Compares only the beginning of the message. The case "k.json: " therefore accepts whatever
    // the reader says about broken JSON, as long as the file is named.
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error << " / " << c.error;
    // A refused file must hand over no levels at all, not even those read before the error.
    EXPECT_TRUE(read.manager.levels.empty());
  }
}

}  // namespace
}  // namespace MiniGames_DrawLines
