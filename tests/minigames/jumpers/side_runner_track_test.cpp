// The side runner's track data: the shipped track is sound, and a malformed chunk is refused with its
// file and the field at fault.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "minigames/jumpers/side_runner/track.h"

namespace MiniGames_SideRunner {
namespace {

using nlohmann::json;

// The file is read anew on each call, so no test sees another's edits.
std::string Shipped() { return engine::Resources::ReadText("data/side_runner/track.json").value_or(""); }

TEST(SideRunnerTrack, ShippedTrackIsSound) {
  std::string error;
  std::optional<Track> track = ParseTrack(Shipped(), "track.json", error);
  ASSERT_TRUE(track) << error;
  EXPECT_EQ(track->tutorial.size(), 3u);
  EXPECT_EQ(track->start.size(), 3u);
  EXPECT_EQ(track->main.size(), 15u);
  // The braces hold addresses, so the three lists are walked in place and not copied.
  for (const auto* list : {&track->tutorial, &track->start, &track->main})
    for (const Chunk& c : *list) {
      // Only a chunk of kind Start may come without recorded input.
      EXPECT_FALSE(c.input.empty() && c.kind != ChunkKind::Start) << c.name << " has no recorded input";
      int coins = 0;
      // Each comparison adds 0 or 1, so the check below needs at least four coins in every chunk.
      for (const Piece& p : c.pieces) coins += p.kind == PieceKind::Coin;
      EXPECT_GT(coins, 3) << c.name;
    }
}

// One fault per row, written into a copy of the shipped track; the error names the file and field.
TEST(SideRunnerTrack, MalformedChunksAreRefusedWithFileAndField) {
  // `what` labels a failure, `spoil` edits the parsed document in place, and `field` is text the
  // error must contain: a quoted key or a phrase.
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* field;
  };
  // The explicit `json&` return type matters: a deduced one would return a copy, and the fault
  // would never reach `doc`.
  auto firstMain = [](json& doc) -> json& {
    for (json& c : doc["chunks"])
      if (c["kind"] == "main") return c;
    throw std::runtime_error("no main chunk");
  };
  // The rows lean on the first main chunk's layout: piece 0 is taken to be floor, and piece 2 must
  // exist. The escaped quotes make "x" match only as a quoted key, not as a letter inside another
  // word.
  const Case cases[] = {
      {"too short", [&](json& d) { firstMain(d)["length"] = 40; }, "\"length\""},
      {"too long", [&](json& d) { firstMain(d)["length"] = 140; }, "\"length\""},
      {"no length", [&](json& d) { firstMain(d).erase("length"); }, "\"length\""},
      {"unknown piece", [&](json& d) { firstMain(d)["pieces"][2]["type"] = "lava"; }, "\"type\""},
      {"piece without x", [&](json& d) { firstMain(d)["pieces"][2].erase("x"); }, "\"x\""},
      {"gap in the floor", [&](json& d) { firstMain(d)["pieces"][0]["x2"] = 30; }, "ground has a gap"},
      {"obstacle in the opening", [&](json& d) { firstMain(d)["pieces"].push_back({{"type", "thorns"}, {"x", 5}}); },
       "safe opening"},
      {"teleport backwards",
       [&](json& d) { firstMain(d)["pieces"].push_back({{"type", "teleport"}, {"x", 30}, {"toX", 20}}); }, "\"toX\""},
      {"ends flipped", [&](json& d) { firstMain(d)["pieces"].push_back({{"type", "flipper"}, {"x", 30}}); }, "gravity"},
      {"ends as a flyer",
       [&](json& d) { firstMain(d)["pieces"].push_back({{"type", "portal"}, {"x", 58}, {"mode", "flyer"}}); },
       "another form"},
      {"a chunk too few", [&](json& d) { d["chunks"].erase(d["chunks"].size() - 1); }, "\"chunks\""},
      {"bad input span", [&](json& d) { firstMain(d)["input"] = json::array({json::array({5})}); }, "\"input\""},
  };
  for (const Case& c : cases) {
    // Parsed afresh for each row, so faults don't add up: the length of 40 from the first row is
    // gone before the second sets 140.
    json doc = json::parse(Shipped());
    c.spoil(doc);
    std::string error;
    EXPECT_FALSE(ParseTrack(doc.dump(), "track.json", error)) << c.what;
    // With a start position of 0, rfind can match only at index 0, which makes this a prefix test.
    EXPECT_EQ(error.rfind("track.json: ", 0), 0u) << c.what << ": " << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  // This text fails before any field can be looked at, so the whole message is compared.
  EXPECT_FALSE(ParseTrack("{not json", "broken.json", error));
  EXPECT_EQ(error, "broken.json: is not JSON");
}

// The logs of a mode outside the enumeration name it by its number.
TEST(SideRunnerTrack, ModesAreNamedAndAnUnknownOneByItsNumber) {
  EXPECT_EQ(ModeName(PlayerMode::Normal), "Normal");
  EXPECT_EQ(ModeName(PlayerMode::Umbrella), "Umbrella");
  EXPECT_EQ(ModeName(static_cast<PlayerMode>(7)), "7");
}

}  // namespace
}  // namespace MiniGames_SideRunner
