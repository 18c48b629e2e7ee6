// The swipe jumper's rules: what counts as a swipe, how a dash ends, the wrap, the radar's list, and
// the terrain pieces as data.
#include "minigames/jumpers/swipe_jumper/swipe_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace MiniGames_InfinitJumper {
namespace {

// The side is the sign of the horizontal travel, and the threshold of 200 itself counts: 199
// across gives nothing, 200 gives 1. Two rows bracket the slope: with 300 across, 170 of vertical
// travel still steers and 175 does not, so the limit lies between 0.567 and 0.583. A vertical
// swipe or a mere touch has no side.
TEST(SwipeRules, OnlyLongFlatSwipesSteer) {
  struct Row {
    engine::Vec2 to;
    std::optional<float> side;
  };
  const Row rows[] = {
      {{300, 0}, 1.0f},      {{-300, 0}, -1.0f},         {{199, 0}, std::nullopt},     {{200, 0}, 1.0f},
      {{300, 170}, 1.0f},    {{300, 175}, std::nullopt}, {{-300, -180}, std::nullopt}, {{0, 400}, std::nullopt},
      {{0, 0}, std::nullopt}};
  for (const Row& row : rows) {
    const std::optional<float> side = SwipeDirection({500, 900}, engine::Vec2(500, 900) + row.to, 200);
    EXPECT_EQ(side, row.side) << row.to.x << "," << row.to.y;
  }
}

TEST(SwipeRules, ADashFadesToStillnessAtAnyFrameTime) {
  for (float dt : {1 / 60.0f, 1 / 30.0f, 0.1f, 0.0137f, 0.07f}) {
    for (float start : {1.0f, -1.0f}) {
      float m = start;
      float travelled = 0;
      // Even at the shortest step, 0.0137 s, 200 frames cover 2.7 s, so a dash that has not
      // stopped by then fails.
      for (int i = 0; i < 200; ++i) {
        m = DecayMovement(m, dt, 10);
        // The distance is summed from the value after the decay, so longer frames give a rougher
        // sum; the half unit is therefore checked just for the steps under 0.02 s.
        travelled += 10 * m * dt;
      }
      EXPECT_EQ(m, 0.0f) << "dt " << dt;
      if (dt < 0.02f) EXPECT_NEAR(std::fabs(travelled), 0.5f, 0.1f) << "a dash carries about half a unit";
    }
  }
  // A remainder as small as 0.005 must become exactly 0 in one step, not merely shrink.
  EXPECT_EQ(DecayMovement(0.005f, 0.016f, 10), 0.0f);
}

// The edge itself still counts as inside, so -5.4 does not wrap.
TEST(SwipeRules, TheWrapLandsJustInsideTheOtherEdge) {
  EXPECT_FALSE(WrapX(5.39f, 5.4f));
  EXPECT_FALSE(WrapX(-5.4f, 5.4f));
  for (float x : {5.41f, 6.0f, 9.0f}) {
    const std::optional<float> to = WrapX(x, 5.4f);
    ASSERT_TRUE(to);
    EXPECT_LT(*to, -5.3f);
    // Together with the bound above, this pins the landing between -5.4 and -5.3. A landing past
    // the edge would throw the pet from side to side on successive calls.
    EXPECT_FALSE(WrapX(*to, 5.4f)) << "a wrapped pet wraps again";
    EXPECT_EQ(WrapX(-x, 5.4f), -*to);
  }
}

// Each pair is an enemy's id and its distance, and 5.5 is the least distance worth listing. The
// same vector goes through the first three calls, so they check what is kept, added and dropped
// from one cast to the next.
TEST(SwipeRules, TheRadarListsOnlyEnemiesFarAboveThatTheCastMeets) {
  std::vector<int> listed;
  UpdateEnemyList(listed, {{1, 8}, {2, 3}, {3, 6}}, 5.5f);
  EXPECT_EQ(listed, (std::vector<int>{1, 3}));
  UpdateEnemyList(listed, {{1, 8}, {3, 6}, {1, 8}}, 5.5f);
  EXPECT_EQ(listed, (std::vector<int>{1, 3})) << "listed once";
  UpdateEnemyList(listed, {{3, 4}}, 5.5f);  // 1 passed to the side; 3 came close
  EXPECT_TRUE(listed.empty());
  // Refilled by hand, because the list is already empty and clearing it again would prove nothing.
  listed = {4};
  UpdateEnemyList(listed, {}, 5.5f);  // the cast met nothing
  EXPECT_TRUE(listed.empty());
}

TEST(SwipeRules, TheTwelvePiecesLoadAndUseEveryKind) {
  std::vector<std::string> errors;
  const std::vector<Piece> pieces = ReadPieces(*engine::Resources::ReadText("data/swipe_jumper_pieces.json"),
                                               "data/swipe_jumper_pieces.json", &errors);
  // Reading front() is sound here because gtest evaluates the streamed message only when the
  // expectation fails, which means there is at least one error.
  EXPECT_TRUE(errors.empty()) << errors.front();
  ASSERT_EQ(pieces.size(), 12u);
  std::set<PlatformType> types;
  std::set<ItemKind> kinds;
  std::set<int> looks, levels;
  for (const Piece& piece : pieces) {
    levels.insert(piece.level);
    for (const PieceItem& item : piece.items) {
      kinds.insert(item.kind);
      // The type is read from platforms and the look from monsters alone, so a field that has no
      // meaning for another kind cannot pad the counts.
      if (item.kind == ItemKind::Platform) types.insert(item.platform);
      if (item.kind == ItemKind::Monster) looks.insert(item.look);
    }
  }
  // Sets drop repeats, so these sizes count the distinct values the data uses. A piece that brings
  // in a further type, kind or look needs the number here raised as well.
  EXPECT_EQ(types.size(), 7u);
  EXPECT_EQ(kinds.size(), 10u);
  EXPECT_EQ(looks.size(), 2u) << "two monsters";
  EXPECT_EQ(levels, (std::set<int>{0, 1, 2}));
}

TEST(SwipeRules, AMalformedPieceIsRefusedWithItsFileAndField) {
  // A piece that passes every rule: it starts with a Normal platform in the middle and climbs by
  // at most 4, from 1 to 4.5, 8, 12 and 16.
  const std::string good = R"({"name": "ok", "height": 20, "items": [
      {"kind": "platform", "type": "Normal", "x": 0, "y": 1},
      {"kind": "platform", "type": "Normal", "x": 1, "y": 4.5},
      {"kind": "platform", "type": "Normal", "x": 0, "y": 8},
      {"kind": "platform", "type": "Normal", "x": 0, "y": 12},
      {"kind": "platform", "type": "Normal", "x": 0, "y": 16}]})";
  struct Row {
    std::string piece, says;
  };
  // Some pieces break more than one rule, and the text fixes which is reported: "far" has no
  // platform to start on, yet its x must be named. The last row has no name, so it goes by its
  // index, 1, as the good piece before it is 0.
  const Row rows[] = {
      {R"({"name": "short", "height": 10, "items": []})", "piece short: height is less than a view high"},
      {R"({"name": "odd", "height": 20, "items": [{"kind": "rocket", "x": 0, "y": 1}]})", "piece odd: items[0].kind"},
      {R"({"name": "typo", "height": 20, "items": [{"kind": "platform", "type": "Bouncy", "x": 0, "y": 1}]})",
       "piece typo: items[0].type"},
      {R"({"name": "nox", "height": 20, "items": [{"kind": "coin", "y": 1}]})", "piece nox: items[0].x is missing"},
      {R"({"name": "far", "height": 20, "items": [{"kind": "coin", "x": 7, "y": 1}]})", "piece far: items[0].x"},
      {R"({"name": "text", "height": 20, "items": [{"kind": "coin", "x": "left", "y": 1}]})",
       "piece text: items[0].x is not a number"},
      {R"({"name": "gap", "height": 20, "items": [{"kind": "platform", "type": "Normal", "x": 0, "y": 1},
          {"kind": "platform", "type": "Normal", "x": 0, "y": 9}, {"kind": "platform", "type": "Normal", "x": 0, "y": 17}]})",
       "piece gap: items has a platform too high"},
      {R"({"name": "edge", "height": 20, "items": [{"kind": "platform", "type": "Normal", "x": 2, "y": 1},
          {"kind": "platform", "type": "Normal", "x": 0, "y": 4}]})",
       "piece edge: items does not start with a Normal platform in the middle"},
      {R"({"height": 20, "items": []})", "piece #1: name"},
  };
  for (const Row& row : rows) {
    std::vector<std::string> errors;
    engine::Log::Allow("pieces.json");
    const std::vector<Piece> pieces =
        ReadPieces(R"({"pieces": [)" + good + "," + row.piece + "]}", "pieces.json", &errors);
    // Cleared before the assertions, since a failing ASSERT leaves the test at once and would skip
    // it.
    engine::Log::ClearAllowed();
    // The bad piece is dropped alone and its good neighbour still loads.
    ASSERT_EQ(pieces.size(), 1u) << row.says;
    EXPECT_EQ(pieces[0].name, "ok");
    ASSERT_EQ(errors.size(), 1u) << row.says;
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with" and leaves the rest of the message free.
    EXPECT_EQ(errors[0].rfind("pieces.json: " + row.says, 0), 0u) << errors[0];
  }
  // Text that is not JSON at all yields no pieces and a single error.
  std::vector<std::string> errors;
  engine::Log::Allow("pieces.json");
  EXPECT_TRUE(ReadPieces("{not json", "pieces.json", &errors).empty());
  engine::Log::ClearAllowed();
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace MiniGames_InfinitJumper
