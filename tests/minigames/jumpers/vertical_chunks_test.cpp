// The vertical jumper's chunk file: the game's own is sound and says what it should, and a bad file is
// refused with its chunk and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/platform/resources.h"
#include "minigames/jumpers/vertical/chunks.h"

namespace ej = MiniGames_EndlessJumper;

// Checks on the shipped data, so an edit to the chunk file can fail here without any change in the
// code.
TEST(VerticalChunks, TheGamesOwnAreSoundAndVaried) {
  ej::ChunkSet set = ej::LoadChunks();
  ASSERT_EQ(set.chunks.size(), 16u);
  ASSERT_EQ(set.tutorial.size(), 3u);
  std::set<ej::PartKind> platforms;
  int withEnemy = 0;
  for (const auto& chunk : set.chunks) {
    bool enemy = false;
    for (const auto& part : chunk.parts) {
      if (ej::IsPlatform(part.kind)) platforms.insert(part.kind);
      // Gathered into one flag per chunk, so a chunk with three enemies still adds 1 to the count.
      enemy |= ej::IsEnemy(part.kind);
    }
    withEnemy += enemy;
  }
  EXPECT_EQ(platforms.size(), 9u) << "every kind of platform appears";
  EXPECT_GE(withEnemy, 4);
  EXPECT_LE(withEnemy, 7);
  // The tutorial's steps come in order, one each, the last more than 20 under its top.
  std::vector<std::pair<float, int>> steps;
  // A part's y is measured from the bottom of its own chunk, so the heights of the chunks below
  // are added: a step at 5 above a first chunk 16 high stands at 21. After the loop this is the
  // height of the whole tutorial.
  float base = 0;
  for (const auto& chunk : set.tutorial) {
    for (const auto& part : chunk.parts)
      if (part.kind == ej::PartKind::Step) steps.push_back({base + part.y, part.step});
    base += chunk.height;
  }
  // Pairs sort by height first, so the parts may be listed in any order within a chunk. The lowest
  // step must then be number 1 and the highest number 5, with no number missing or repeated.
  std::sort(steps.begin(), steps.end());
  ASSERT_EQ(steps.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)].second, i + 1);
  EXPECT_GT(base - steps.back().first, 20);
}

TEST(VerticalChunks, ABadFileIsRefusedWithItsChunkAndField) {
  // A valid chunk, with rises of 3 and then 4 up to its top at 16. It fills the other places in
  // the cases, so that the planted fault is what gets refused.
  const std::string ok = R"({"name":"a","height":16,"parts":[{"kind":"plain","x":0,"y":1},{"kind":"plain","x":0,"y":4},
      {"kind":"plain","x":0,"y":8},{"kind":"plain","x":0,"y":12},{"kind":"plain","x":0,"y":16}]})";
  struct Case {
    std::string text;
    std::string says;
  };
  // Indices in the messages count from 0, so the second of two equal names is "chunks 1". In case
  // "d" the platforms stand at 1 and 16, which gives the rise of 15.0 that the message quotes.
  const Case cases[] = {
      {"[1]", "not a set of chunks"},
      {R"({"chunks":[)" + ok + R"(]})", "\"tutorial\" must be a list"},
      {R"({"chunks":[{"name":"a","height":40,"parts":[]}],"tutorial":[)" + ok + "]}",
       "chunks 0 \"a\": \"height\" must lie"},
      {R"({"chunks":[{"name":"b","height":16,"parts":[{"kind":"lava","x":0,"y":1}]}],"tutorial":[)" + ok + "]}",
       "chunks 0 \"b\": part 0: \"kind\" \"lava\" is not a kind"},
      {R"({"chunks":[{"name":"c","height":16,"parts":[{"kind":"plain","x":9,"y":1}]}],"tutorial":[)" + ok + "]}",
       "part 0: \"x\" must lie"},
      {R"({"chunks":[{"name":"d","height":16,"parts":[{"kind":"plain","x":0,"y":1},{"kind":"plain","x":0,"y":16}]}],"tutorial":[)" +
           ok + "]}",
       "\"parts\" leave a rise of 15.0 above y 1.0"},
      {R"({"chunks":[{"name":"e","height":16,"parts":[{"kind":"coin","x":0,"y":1,"step":2}]}],"tutorial":[)" + ok +
           "]}",
       "\"step\" belongs to a step only"},
      {R"({"chunks":[)" + ok + "," + ok + R"(],"tutorial":[)" + ok + "]}", "chunks 1: \"name\" a is taken"},
  };
  for (const Case& c : cases) {
    ej::ChunkSet set;
    std::string error;
    EXPECT_FALSE(ej::ParseChunks(c.text, "chunks.json", set, error)) << c.text;
    EXPECT_NE(error.find("chunks.json"), std::string::npos) << error;
    // Just a fragment is looked for, anywhere in the message, so the wording around it may change.
    EXPECT_NE(error.find(c.says), std::string::npos) << "said: " << error << "\nwanted: " << c.says;
  }
  // The counterpart to the refusals: the same chunk parses when nothing is wrong. It stands in
  // both lists under the name "a", so a name has to be unique only within its own list.
  ej::ChunkSet set;
  std::string error;
  EXPECT_TRUE(ej::ParseChunks(R"({"chunks":[)" + ok + R"(],"tutorial":[)" + ok + "]}", "chunks.json", set, error))
      << error;
}
