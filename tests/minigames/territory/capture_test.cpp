// The capture: what it takes and scores, judged by an independent flood fill, and who dies of it.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "grid_fixture.h"

namespace MiniGames_Territory {
namespace {

std::set<int> Owned(const MapManager& map, int id) {
  std::set<int> s;
  for (const GameTileData& t : map.worldMap)
    if (t.playerID == id) s.insert(map.Index(t.position));
  return s;
}

struct CaptureCase {
  const char* name;
  std::vector<std::string> rows;
  Int3 from;  // a trail tile of player 0
  Int3 step;  // onto its land
};

// Player 0 comes home from its trail; it must take exactly what the flood fill finds, and score the
// trail's length plus that.
void ExpectCapture(GridFixture& f, Int3 from, Int3 step, const char* name) {
  PlayerController& p = f.P(0);
  f.Stand(0, from);
  ASSERT_EQ(p.currentTile.trailID, 0) << name;
  const std::set<int> expected = FloodFillTaken(f.Map(), p);
  std::set<int> land = Owned(f.Map(), 0);
  for (const GameTileData& t : p.tails) land.insert(f.Map().Index(t.position));
  const int trail = static_cast<int>(p.tails.size());
  const int before = p.CurrentScore();
  f.Step(0, step);
  const auto& taken = f.Map().LastTaken();
  EXPECT_EQ(std::set<int>(taken.begin(), taken.end()), expected) << name;
  EXPECT_EQ(p.CurrentScore() - before, trail + static_cast<int>(expected.size())) << name;
  land.insert(expected.begin(), expected.end());
  EXPECT_EQ(Owned(f.Map(), 0), land) << name;
  EXPECT_TRUE(p.tails.empty()) << name;
  for (const GameTileData& t : f.Map().worldMap) EXPECT_EQ(t.colliderZone, false) << name;
}

TEST(Capture, TakesWhatAFloodFillFindsOnDrawnMaps) {
  const std::vector<CaptureCase> cases = {
      {"one-tile excursion",
       {"#######", "#.....#", "#.0a0.#", "#.0.0.#", "#.000.#", "#.....#", "#######"},
       {3, 4, 0},
       kRight},
      {"spiral",
       {"###########", "#.........#", "#.aaaaaaa.#", "#.a.....a.#", "#.a.aaa.a.#", "#.a.a0a.a.#", "#.a.a...a.#",
        "#.a.aaaaa.#", "#.a.......#", "#.0000000.#", "###########"},
       {2, 2, 0},
       kDown},
      {"pockets next to each side of the ring",
       {"#########", "#1..0..1#", "#000a000#", "#0..a..0#", "#.0.a.0.#", "#0..a..0#", "#000a000#", "#..10..1#",
        "#########"},
       {4, 2, 0},
       kDown},
      {"a pocket whose only way out is column 1",
       {"#######", "#00000#", "#.aaa0#", "#0...0#", "#00000#", "#.....#", "#######"},
       {2, 4, 0},
       kUp},
      {"a nested enemy",
       {"#########", "#.......#", "#.aaaaa.#", "#.a...a.#", "#.a.1.a.#", "#.a...a.#", "#.00000.#", "#....2..#",
        "#########"},
       {2, 3, 0},
       kDown},
  };
  for (const CaptureCase& c : cases) {
    GridFixture f(3);
    f.Draw(c.rows);
    ExpectCapture(f, c.from, c.step, c.name);
  }
}

// Jagged land and scattered trail, drawn at random: every capture still matches the flood fill.
TEST(Capture, TakesWhatAFloodFillFindsOnRandomMaps) {
  engine::Random::Seed(11);
  for (int round = 0; round < 150; ++round) {
    GridFixture f(3);
    const int n = 12 + round % 20;
    std::vector<std::string> rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '#'));
    for (int r = 1; r < n - 1; ++r)
      for (int x = 1; x < n - 1; ++x) {
        const float v = engine::Random::Value();
        rows[r][x] = v < 0.25f ? '0' : v < 0.4f ? 'a' : v < 0.45f ? '1' : v < 0.48f ? '$' : '.';
      }
    rows[1][1] = 'a', rows[1][2] = '0';
    f.Draw(rows);
    // Half the rounds start from labels and marks that earlier passes could have left anywhere.
    if (round % 2)
      for (GameTileData& t : f.Map().worldMap) t.Zone = 1 + f.Map().Index(t.position) % 3, t.colliderZone = true;
    ExpectCapture(f, {1, n - 2, 0}, kRight, "random");
  }
}

// Player 1's capture labels the ground around it, player 0's land included; player 0's capture after it
// must not read those labels as its own.
TEST(Capture, LabelsOfAnEarlierCaptureDoNotCountAgain) {
  GridFixture f(2);
  f.Draw({"##########", "#........#", "#.1b1....#", "#.1.1....#", "#.111....#", "#...000..#", "#...0a0..#",
          "#...0.0..#", "#...000..#", "##########"});
  f.Stand(1, {3, 7, 0});
  f.Step(1, kRight);
  ASSERT_EQ(f.Map().LastTaken().size(), 1u);
  // Player 0 now closes its own pocket.
  PlayerController& p = f.P(0);
  f.Stand(0, {5, 3, 0});
  ASSERT_EQ(p.currentTile.trailID, 0);
  ExpectCapture(f, {5, 3, 0}, kRight, "after another player's capture");
}

TEST(Capture, EnclosedCoinsAreOneSilentAward) {
  GridFixture f(2);
  f.Draw({"#######", "#.....#", "#.aaa.#", "#.a$a.#", "#.a$a.#", "#.000.#", "#######"});
  f.Stand(0, {2, 2, 0});
  f.Step(0, kDown);
  EXPECT_EQ(f.events.coins, 2);
  EXPECT_TRUE(f.Map().coinsPositions.empty());
  EXPECT_EQ(f.Map().playersTail.Get(3, 3), nullptr);
}

TEST(Capture, APlayerLeftWithNoLandDiesWithoutReward) {
  GridFixture f(3);
  f.Draw({"#########", "#.......#", "#.aaaaa.#", "#.a.1.a.#", "#.a...a.#", "#.00000.#", "#....2..#", "#.......#",
          "#########"});
  f.Stand(0, {2, 4, 0});
  f.Step(0, kDown);
  EXPECT_TRUE(f.P(1).isDead);
  EXPECT_FALSE(f.P(2).isDead);
  EXPECT_EQ(f.events.coins, 0);  // no kill reward
  EXPECT_EQ(f.events.kills, 0);
}

// A player whose last land lies under the capturer's trail has no land once the trail becomes land.
TEST(Capture, APlayerWhoseLastTilesLayUnderTheTrailDies) {
  GridFixture f(3);
  f.Draw({"#######", "#.....#", "#.....#", "#.a1a.#", "#.0.0.#", "#.000.#", "#######"});
  // Player 1's only tile carries player 0's trail too.
  GameTileData t = f.Map().GetTileData({3, 3, 0});
  t.trailID = 0;
  f.Map().SetGameTileGata(t);
  f.P(0).tails = {f.Map().GetTileData({2, 3, 0}), t, f.Map().GetTileData({4, 3, 0})};
  f.Stand(0, {4, 3, 0});
  f.Step(0, kDown);
  EXPECT_EQ(f.Map().CountPlayerTiles(1), 0);
  EXPECT_TRUE(f.P(1).isDead);
}

// A map of 20 owned but for a pocket that the trail closes.
std::vector<std::string> NearlyFull(char owner, char trail) {
  std::vector<std::string> rows(20, std::string(20, owner));
  rows.front() = rows.back() = std::string(20, '#');
  for (auto& r : rows) r.front() = r.back() = '#';
  rows[5][5] = rows[5][6] = '.';
  rows[4][5] = rows[4][6] = trail;
  return rows;
}

TEST(Capture, FillingTheMapStartsTheNextLevel) {
  GridFixture f(3);
  f.Draw(NearlyFull('0', 'a'));
  f.Map().AddCoin({5, 14, 0});
  f.Map().coinsPositions.push_back({6, 14, 0});  // one that lies undrawn
  f.match.BotDead(f.P(2));                       // bot 2 died a moment ago
  f.P(2).isDead = true, f.P(2).active = false;
  f.Stand(0, {6, 15, 0});
  EXPECT_EQ(f.Step(0, kRight), StepResult::LevelChanged);
  EXPECT_EQ(f.match.currentLevel, 2);
  EXPECT_EQ(f.events.levels, 1);
  EXPECT_TRUE(f.Map().coinsPositions.empty());
  for (int id = 0; id < 3; ++id) EXPECT_EQ(f.Map().CountPlayerTiles(static_cast<std::int8_t>(id)), 9) << id;
  // Its own respawn, when its time comes, leaves the bot where the level change put it.
  const Int3 place = f.P(2).currentTile.position;
  f.match.PauseGame(false);
  f.match.Update(6);
  EXPECT_EQ(f.P(2).currentTile.position, place);
  EXPECT_EQ(f.Map().CountPlayerTiles(2), 9);
}

TEST(Capture, ABotFillingTheMapLeavesTheUsersGameOver) {
  GridFixture f(2);
  f.Draw(NearlyFull('1', 'b'));
  f.match.UserDead();
  f.P(0).isDead = true, f.P(0).active = false;
  f.Stand(1, {6, 15, 0});
  EXPECT_EQ(f.Step(1, kRight), StepResult::LevelChanged);
  EXPECT_EQ(f.match.currentLevel, 2);
  EXPECT_TRUE(f.P(0).isDead);
  EXPECT_TRUE(f.match.isGameOver);
  EXPECT_EQ(f.Map().CountPlayerTiles(0), 0);
  EXPECT_EQ(f.Map().CountPlayerTiles(1), 9);
}

}  // namespace
}  // namespace MiniGames_Territory
