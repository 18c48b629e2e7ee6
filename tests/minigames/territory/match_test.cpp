// Long seeded matches of bots alone, checked as they run: the map stays whole, every capture takes
// what a flood fill finds, and the same seed plays the same match.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "grid_fixture.h"

namespace MiniGames_Territory {
namespace {

// Judges each capture as it happens: the capturer's land before it, trail included, is the wall.
struct CaptureJudge : Recorder {
  GridMatch* match = nullptr;
  int captures = 0, wrong = 0;
  // Runs after the map has been changed: the taken tiles already carry the capturer's id, and its
  // trail has become land. The state before the capture is therefore rebuilt from the new map and
  // the list of taken tiles.
  void Captured(const PlayerController& p, const std::vector<int>& taken) override {
    ++captures;
    const MapManager& map = match->mapManager;
    const std::set<int> takenSet(taken.begin(), taken.end());
    std::vector<char> wall(map.worldMap.size(), 0);
    for (const GameTileData& t : map.worldMap) {
      const int i = map.Index(t.position);
      // With 12 tiles of land, a trail of 5 and 3 tiles enclosed, the capturer now owns 20;
      // leaving out the 3 taken gives the wall of 17 that closed the pocket.
      if (t.playerID == p.PlayerID() && !takenSet.count(i)) wall[static_cast<std::size_t>(i)] = 1;
    }
    // Flood from the ring over what is not wall.
    const int n = map.mapSize;
    std::vector<char> seen(wall.size(), 0);
    std::vector<int> open;
    for (int i = 0; i < n * n; ++i)
      if (!map.InsideRing({i % n, i / n, 0})) seen[static_cast<std::size_t>(i)] = 1, open.push_back(i);
    // Taking from the back makes this depth first, which reaches the same tiles as any other
    // order.
    while (!open.empty()) {
      const int i = open.back();
      open.pop_back();
      for (Int3 d : {kLeft, kRight, kUp, kDown}) {
        const Int3 q = Int3{i % n, i / n, 0} + d;
        if (q.x < 0 || q.y < 0 || q.x >= n || q.y >= n) continue;
        const std::size_t j = static_cast<std::size_t>(map.Index(q));
        if (wall[j] || seen[j]) continue;
        seen[j] = 1;
        open.push_back(static_cast<int>(j));
      }
    }
    std::set<int> expected;
    for (int i = 0; i < n * n; ++i)
      if (!wall[static_cast<std::size_t>(i)] && !seen[static_cast<std::size_t>(i)]) expected.insert(i);
    // Only counted here, so the match plays on and the test compares the total with zero at the
    // end.
    if (expected != takenSet) ++wrong;
  }
};

// The judge points into f and f.match points back at the judge, so a BotMatch has to stay where it
// was built.
struct BotMatch {
  GridFixture f{7};
  CaptureJudge judge;
  explicit BotMatch(std::uint64_t seed) {
    // Seeding comes before StartGame so that the start is drawn from the seed too; f itself is
    // already built by then.
    engine::Random::Seed(seed);
    judge.match = &f.match;
    f.match.events = &judge;
    f.match.StartGame(true);
    // The user stays out: the bots play alone.
    f.Map().ClearPlayerAreas(0);
    f.P(0).isDead = true, f.P(0).active = false;
    f.P(0).currentTile.position = {-1000, -1000, 0};
    f.match.PauseGame(false);
  }
  // At 0.02 s a step, 50 steps are one second of play, so the check runs once a second and not at
  // all in a run shorter than 50 steps.
  void Run(int steps, const std::function<void()>& check = nullptr) {
    for (int s = 1; s <= steps; ++s) {
      f.match.FixedStep(0.02f);
      f.match.Update(0.02f);
      if (check && s % 50 == 0) check();
    }
  }
};

// A failed ASSERT leaves only this function; Run carries on, and the calling test has to ask for
// HasFatalFailure itself.
void CheckWhole(GridFixture& f) {
  const MapManager& map = f.Map();
  std::vector<int> counts(f.match.players.size(), 0);
  int free = 0;
  for (const GameTileData& t : map.worldMap) {
    if (t.playerID == -1) {
      ++free;
    } else {
      // Both bounds are checked before the id is used as an index into counts and players.
      ASSERT_GE(t.playerID, 0);
      ASSERT_LT(t.playerID, 7);
      ++counts[static_cast<std::size_t>(t.playerID)];
      ASSERT_TRUE(map.InsideRing(t.position)) << "the ring is owned";
      ASSERT_FALSE(f.P(t.playerID).isDead) << "a dead player owns land";
    }
    // Checked one way only: a tile in tails may have lost its mark to another player's capture.
    if (t.trailID != -1) {
      const PlayerController& p = f.P(t.trailID);
      ASSERT_FALSE(p.isDead);
      ASSERT_TRUE(MapManager::CheckPlayerTail(p.tails, t.position.x, t.position.y)) << "a trail mark not in tails";
    }
  }
  int sum = free;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    sum += counts[i];
    if (!f.P(static_cast<int>(i)).isDead) ASSERT_GT(counts[i], 0) << "a living player owns nothing";
  }
  // Each tile was counted once, as free or under its owner, so this holds only if worldMap has
  // exactly mapSize squared entries.
  ASSERT_EQ(sum, map.mapSize * map.mapSize);
  // No picture of a dead player's trail.
  std::vector<const TileGraphic*> dead;
  // Pictures are told apart by address, which works because each player has its own PlayerParamSO.
  for (auto& p : f.match.players) {
    if (!p->isDead) continue;
    const PlayerParamSO& look = *p->playerParam;
    dead.insert(dead.end(), {&look.tailTile_Hor, &look.tailTile_Ver, &look.ternTile_DownRight, &look.ternTile_DownLeft,
                             &look.ternTile_TopRight, &look.ternTile_TopLeft, &look.enemyZoneTailTile_Left,
                             &look.enemyZoneTailTile_Right, &look.enemyZoneTailTile_Up, &look.enemyZoneTailTile_Down});
  }
  for (const GameTileData& t : map.worldMap) {
    // Coins are drawn on this layer too; their tile is not in the list, so they pass.
    const TileGraphic* g = map.playersTail.Get(t.position);
    if (g) ASSERT_EQ(std::find(dead.begin(), dead.end(), g), dead.end()) << "a dead player's trail is drawn";
  }
}

TEST(BotMatch, TwentyMinutesKeepTheMapWhole) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    BotMatch m(seed);
    // 60,000 steps, with 1,200 checks along the way.
    m.Run(20 * 60 * 50, [&] { CheckWhole(m.f); });
    if (HasFatalFailure()) return;
    // Without a minimum of captures, zero wrong ones would also be true of a match in which nobody
    // captured anything.
    EXPECT_GT(m.judge.captures, 50) << seed;
    EXPECT_EQ(m.judge.wrong, 0) << seed;
  }
}

TEST(BotMatch, TheSameSeedPlaysTheSameMatch) {
  // Each call reseeds the shared generator and builds a new match, so earlier runs leave no trace;
  // only the final owners of the tiles are compared.
  auto play = [](std::uint64_t seed) {
    BotMatch m(seed);
    m.Run(3 * 60 * 50);
    std::vector<std::int8_t> owners;
    for (const GameTileData& t : m.f.Map().worldMap) owners.push_back(t.playerID);
    return owners;
  };
  EXPECT_EQ(play(9), play(9));
  // Guards against the equality above holding merely because the seed has no effect.
  EXPECT_NE(play(9), play(10));
}

}  // namespace
}  // namespace MiniGames_Territory
