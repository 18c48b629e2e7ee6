/*
 * Feeds level texts to ProcessGameDataFromString and checks both the LevelSettings it fills and
 * the string it returns, which is empty on success and otherwise starts with the given name and a
 * line number. The settings object is passed in by the caller and keeps earlier values for lines a
 * text leaves out, so tests use a fresh one unless that carry-over is what they check. The last
 * test applies random edits to a valid level and accepts either outcome as long as its form is
 * right.
 */
#include "minigames/match3/level_file.h"

#include <gtest/gtest.h>

#include "tests/minigames/match3/board_fixture.h"

namespace Match3 {
namespace {

// The cage, bomb and star lines are read although MODE 3 selects blocks, so settings for other
// targets do not depend on the mode.
TEST(LevelFile, ReadsEveryLineAndCountsBlocksAndCages) {
  LevelSettings s;
  const std::string text =
      "MODE 3\nSIZE 3/2\nLIMIT 0/25\nCOLOR LIMIT 4\nSTARS 100/200/300\nCAGE 4\nBOMBS 2/9\nGETSTARS 2\n"
      "61 21 23\n00 11\n";
  ASSERT_EQ(ProcessGameDataFromString(text, TestKinds(), s), "");
  EXPECT_EQ(s.target, Target::BLOCKS);
  EXPECT_EQ(s.maxCols, 3);
  EXPECT_EQ(s.maxRows, 2);
  EXPECT_EQ(s.Limit, 25);
  EXPECT_EQ(s.colorLimit, 4);  // not taken as a LIMIT line
  EXPECT_EQ(s.limitType, LIMIT::MOVES);
  EXPECT_EQ(s.star3, 300);
  EXPECT_EQ(s.cageHP, 4);
  EXPECT_EQ(s.bombTimer, 9);
  EXPECT_EQ(s.starsTargetCount, CollectStars::STARS_2);
  EXPECT_EQ(s.targetBlocks, 2 + 1 + 1);  // 61 twice, 21 and 23 once
  // The cell 23 adds to both totals: it is one of the blocks above and the only cage.
  EXPECT_EQ(s.TargetCages, 1);
  // Cell takes the column first: (0, 1) is the 00 that opens the second row.
  EXPECT_EQ(s.Cell(0, 1).block, SquareTypes::NONE);
  EXPECT_EQ(s.Cell(2, 1).block, SquareTypes::EMPTY);  // a short row leaves plain squares
  EXPECT_TRUE(s.levelLoaded);
}

TEST(LevelFile, ItemsLevelGivesColoursAndCounts) {
  LevelSettings s;
  ASSERT_EQ(ProcessGameDataFromString("MODE 2\nSIZE 2/2\nCOLOR LIMIT 5\nCOLLECT COUNT 20/10\nCOLLECT ITEMS 0/3\n",
                                      TestKinds(), s),
            "");
  ASSERT_EQ(s.ingrTarget.size(), 2u);
  EXPECT_EQ(s.ingrTarget[0].count, 20);
  EXPECT_EQ(s.collectItems[0], CollectItems::Item1);
  // File values count from zero and the enum names from one, so 3 reads as Item4. The slot after
  // the last value given stays None.
  EXPECT_EQ(s.collectItems[1], CollectItems::Item4);
  EXPECT_EQ(s.collectItems[2], CollectItems::None);
  // Six here follows neither the two entries collected nor the colour limit of 5.
  EXPECT_EQ(s.GetActualIngredients(), 6);
}

// Entries are copies: naming kind 1 for entry 0 changes neither the kinds nor the next level.
TEST(LevelFile, CollectItemsLeavesTheKindsAlone) {
  const std::vector<CollectedIngredients> kinds = TestKinds();
  LevelSettings s;
  ASSERT_EQ(ProcessGameDataFromString("MODE 1\nSIZE 2/2\nCOLOR LIMIT 4\nCOLLECT COUNT 5/5/5/5\nCOLLECT ITEMS 1/0\n",
                                      kinds, s),
            "");
  ASSERT_EQ(s.ingrTarget.size(), 3u);  // the fourth value has no kind
  EXPECT_EQ(s.ingrTarget[0].sprite, kinds[1].sprite);
  EXPECT_EQ(s.ingrTarget[1].sprite, kinds[0].sprite);
  // The order 1/0 exposes shared storage: if entry 0 were the kind itself, renaming it would
  // overwrite kind 0 before entry 1 copied it, and both would show the cherry.
  EXPECT_NE(s.ingrTarget[0].sprite, s.ingrTarget[1].sprite);
  EXPECT_EQ(kinds[0].name, "acorn");
  LevelSettings next;
  ASSERT_EQ(ProcessGameDataFromString("MODE 1\nSIZE 2/2\nCOLOR LIMIT 4\nCOLLECT COUNT 3\n", kinds, next), "");
  EXPECT_EQ(next.ingrTarget[0].name, "acorn");
}

TEST(LevelFile, LinesLeftOutKeepThePreviousLevel) {
  LevelSettings s;
  ASSERT_EQ(ProcessGameDataFromString("MODE 4\nSIZE 2/2\nCOLOR LIMIT 4\nCAGE 3\n", TestKinds(), s), "");
  // The same settings are read into again without the COLOR LIMIT and CAGE lines, so 4 and 3 must
  // survive from the first text. Neither text has grid rows, and both are still accepted.
  ASSERT_EQ(ProcessGameDataFromString("MODE 4\nSIZE 2/2\n", TestKinds(), s), "");
  EXPECT_EQ(s.cageHP, 3);
  EXPECT_EQ(s.colorLimit, 4);
}

TEST(LevelFile, MalformedFilesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"MODE 1\n11 11\n", "lvl:2: a grid row before SIZE"},
      {"SIZE 2/1\nCOLOR LIMIT 3\n11 11\n11 11\n", "lvl:4: more than 1 grid rows"},
      {"SIZE 2/2\nCOLOR LIMIT 3\n11 1\n", "lvl:3: the cell \"1\" is not two digits"},
      {"SIZE 2/2\nCOLOR LIMIT 3\n11 11 11\n", "lvl:3: a grid row of more than 2 cells"},
      {"SIZE 2\n", "lvl:1: SIZE needs 2 value(s)"},
      {"SIZE 20/2\n", "lvl:1: SIZE must be 1/1 to 9/9"},
      {"MODE x\n", "lvl:1: MODE: \"x\" is not a whole number"},
      {"MODE 9\n", "lvl:1: MODE must be 0 to 5"},
      {"MODE 1\nSIZE 2/2\nCOLLECT COUNT 2\nCOLLECT ITEMS 7\n", "lvl:4: COLLECT ITEMS names no ingredient 7"},
      {"MODE 2\nSIZE 2/2\nCOLLECT ITEMS 0/1/2/3/4/5/0\n", "lvl:3: COLLECT ITEMS takes at most 6 colours"},
      {"MODE 0\nGETSTARS 4\n", "lvl:2: GETSTARS must be 1, 2 or 3"},
      {"MODE 0\n", "lvl:2: no SIZE line"},
  };
  for (const Case& c : cases) {
    // Fresh settings for each case keep values left by an earlier text from masking the error
    // expected here.
    LevelSettings s;
    EXPECT_EQ(ProcessGameDataFromString(c.text, TestKinds(), s, "lvl"), c.error) << c.text;
    EXPECT_FALSE(s.levelLoaded);
  }
}

// Mutated copies of a real level give a level or an error, never a crash or a board outside its size.
TEST(LevelFile, MutatedFilesGiveALevelOrAnError) {
  const std::string base = "MODE 3\nSIZE 7/8\nLIMIT 0/25\nCOLOR LIMIT 5\nSTARS 1500/3000/4500\nCAGE 2\n" + Plain(7, 8);
  // The fixed seed repeats the same 3000 texts on every run, so a failure can be reproduced.
  engine::Random::Seed(3);
  // Digits, separators, newlines and keyword letters keep the edits close to the format, so they
  // split rows, join cells or bend keywords instead of merely adding noise.
  const std::string alphabet = "0123456789/ \nMODESIZLT";
  for (int n = 0; n < 3000; ++n) {
    std::string text = base;
    // The upper bound is exclusive, as the index draws below rely on, so a text gets 1 to 5 edits.
    // The base is far longer than five characters, so erasing never empties it.
    for (int k = engine::Random::Range(1, 6); k > 0; --k) {
      const std::size_t at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(text.size())));
      const char ch = alphabet[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(alphabet.size())))];
      switch (engine::Random::Range(0, 3)) {
        case 0:
          text[at] = ch;
          break;
        case 1:
          text.insert(at, 1, ch);
          break;
        default:
          text.erase(at, 1);
      }
    }
    LevelSettings s;
    const std::string error = ProcessGameDataFromString(text, TestKinds(), s, "m");
    if (error.empty()) {
      // An edit may change SIZE itself, so the cell count is checked against the size that was
      // read, not against 7 by 8.
      ASSERT_EQ(s.levelSquaresFile.size(), static_cast<std::size_t>(s.maxCols * s.maxRows));
      ASSERT_GE(s.colorLimit, 2);
    } else {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      ASSERT_EQ(error.rfind("m:", 0), 0u) << error;
    }
  }
}

}  // namespace
}  // namespace Match3
