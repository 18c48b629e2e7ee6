// The step check: trails, kills, the ring, coins and trail pictures; deaths; spawning.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "grid_fixture.h"

namespace MiniGames_Territory {
namespace {

TEST(Step, SteppingOnOwnTrailOrTheRingKillsAndClearsEverything) {
  for (Int3 into : {Int3{2, 3, 0}, Int3{0, 4, 0}}) {
    GridFixture f(2);
    f.Draw({"#######", "#.....#", "#.aaa.#", "#.a...#", "#.000.#", "#.....#", "#######"});
    f.Map().isTutorialComplete = false;
    f.Stand(0, into + (into.x == 0 ? kRight : kRight));
    f.P(0).currentTile.trailID = 0;
    f.P(0).playerMovement.currentPos = into + kRight;
    EXPECT_EQ(f.Step(0, kLeft), StepResult::Died);
    EXPECT_TRUE(f.P(0).isDead);
    EXPECT_FALSE(f.P(0).active);
    EXPECT_EQ(f.events.userDeaths, 1);
    EXPECT_EQ(f.events.tutorialDies, 1);
    for (const GameTileData& t : f.Map().worldMap) {
      EXPECT_NE(t.playerID, 0);
      EXPECT_NE(t.trailID, 0);
      EXPECT_EQ(f.Map().worldField.Get(t.position), nullptr);
      EXPECT_EQ(f.Map().playersTail.Get(t.position), nullptr);
    }
  }
}

TEST(Step, RunningOverAnotherTrailKillsItsPlayer) {
  GridFixture f(2);
  f.Draw({"#######", "#.....#", "#.bbb.#", "#.0.1.#", "#.0.1.#", "#.....#", "#######"});
  // From own land: the victim's mark leaves the tile; 3 coins without sound and 5 score.
  f.Stand(0, {2, 3, 0});
  f.P(0).SetCurrentScore(9);
  EXPECT_EQ(f.Step(0, kUp), StepResult::Moved);
  EXPECT_TRUE(f.P(1).isDead);
  EXPECT_EQ(f.events.kills, 1);
  EXPECT_EQ(f.events.coins, 3);
  EXPECT_EQ(f.P(0).CurrentScore(), 14);
  const GameTileData t = f.Map().GetTileData({2, 4, 0});
  EXPECT_EQ(t.trailID, 0);  // off its land, it lays its own trail there
  EXPECT_EQ(f.Map().GetTileData({3, 4, 0}).trailID, -1);
  EXPECT_EQ(f.Map().CountPlayerTiles(1), 0);
}

TEST(Step, CoinsAreTakenOnceAndABotGetsNothing) {
  GridFixture f(2);
  f.Draw({"#######", "#.....#", "#.$$..#", "#.00.1#", "#.....#", "#.....#", "#######"});
  f.Stand(0, {2, 3, 0});
  f.Step(0, kUp);
  EXPECT_EQ(f.events.coins, 1);
  f.Stand(1, {5, 3, 0});
  f.Step(1, kUp);
  f.Step(1, kLeft);
  f.Step(1, kLeft);
  EXPECT_EQ(f.events.coins, 1);
  EXPECT_TRUE(f.Map().coinsPositions.empty());
}

TEST(Step, TrailPiecesJoinIntoOneRibbon) {
  GridFixture f(2);
  f.Draw({"########", "#......#", "#......#", "#......#", "#..0...#", "#......#", "#......#", "########"});
  f.Stand(0, {3, 3, 0});
  const PlayerParamSO& look = *f.P(0).playerParam;
  // Up twice, right, down: a vertical piece, then corners where it turned.
  f.Step(0, kUp);
  f.Step(0, kUp);
  f.Step(0, kRight);
  f.Step(0, kDown);
  const TileLayer& tail = f.Map().playersTail;
  EXPECT_EQ(tail.Get(3, 4), &look.tailTile_Ver);
  EXPECT_EQ(tail.Get(3, 5), &look.ternTile_TopRight);  // up, then right
  EXPECT_EQ(tail.Get(4, 5), &look.ternTile_TopLeft);   // right, then down
  EXPECT_EQ(tail.Get(4, 4), &look.tailTile_Ver);
  // On another's land the trail is an arrow.
  GridFixture g(2);
  g.Draw({"#####", "#...#", "#.1.#", "#.0.#", "#####"});
  g.Stand(0, {2, 1, 0});
  g.Step(0, kUp);
  EXPECT_EQ(g.Map().playersTail.Get(2, 2), &g.P(0).playerParam->enemyZoneTailTile_Up);
}

// A trail tile taken by another's capture loses its mark but keeps its picture; the picture goes when
// its player dies.
TEST(Step, ADeadPlayersTrailIsNotLeftDrawn) {
  GridFixture f(3);
  f.Draw({"#########", "#.......#", "#.cccc..#", "#.c..c..#", "#.cbbc..#", "#.2..2..#", "#.2222..#", "#.....1.#",
          "#########"});
  f.Stand(2, {2, 4, 0});
  f.Step(2, kDown);  // player 2 encloses part of player 1's trail
  const GameTileData taken = f.Map().GetTileData({3, 4, 0});
  ASSERT_EQ(taken.playerID, 2);
  ASSERT_EQ(taken.trailID, -1);
  EXPECT_NE(f.Map().playersTail.Get(3, 4), nullptr);
  // Player 1 runs into the ring.
  f.Stand(1, {6, 1, 0});
  f.Step(1, kDown);
  ASSERT_TRUE(f.P(1).isDead);
  EXPECT_EQ(f.Map().playersTail.Get(3, 4), nullptr);
  EXPECT_EQ(f.Map().playersTail.Get(4, 4), nullptr);
}

TEST(Spawn, AStartSquareInsideTheRingScoresNine) {
  engine::Random::Seed(3);
  GridFixture f(2, 100);
  for (int i = 0; i < 200; ++i) {
    f.Map().ResetMap();
    PlayerController& p = f.P(1);
    p.SetCurrentScore(0);
    ASSERT_TRUE(f.Map().RespawnPlayer(p));
    const Int3 c = p.currentTile.position;
    EXPECT_GE(c.x, 3);
    EXPECT_LE(c.x, 96);
    EXPECT_GE(c.y, 3);
    EXPECT_LE(c.y, 96);
    EXPECT_EQ(p.CurrentScore(), 9);
    EXPECT_EQ(f.Map().CountPlayerTiles(1), 9);
    EXPECT_EQ(f.Map().worldField.Get(c.x, c.y - 1), &p.playerParam->fieldTile_DownZone);
    EXPECT_EQ(f.Map().worldField.Get(c.x, c.y), &p.playerParam->fieldTile);
  }
}

// A map with a single free 5 x 5 square: chance rarely finds it, the user's continue always does.
TEST(Spawn, TheUserFindsTheOnlyFreePlaceAndBotsMayNot) {
  engine::Random::Seed(5);
  GridFixture f(2, 40);
  auto fillAllBut = [&](Int3 centre) {
    for (GameTileData& t : f.Map().worldMap)
      if (f.Map().InsideRing(t.position) &&
          (std::abs(t.position.x - centre.x) > 2 || std::abs(t.position.y - centre.y) > 2))
        t.playerID = 1;
  };
  fillAllBut({30, 8, 0});
  EXPECT_TRUE(f.Map().RespawnPlayer(f.P(0)));
  EXPECT_EQ(f.P(0).currentTile.position, Int3(30, 8, 0));
  // None at all: no player, until a bot's death makes room.
  f.Map().ResetMap();
  fillAllBut({30, 8, 0});
  GameTileData blocker = f.Map().GetTileData({30, 8, 0});
  blocker.playerID = 1;
  f.Map().SetGameTileGata(blocker);
  f.match.isPause = false;
  f.match.ContinueGame();
  EXPECT_FALSE(f.match.mainPlayerRespawn);
  f.P(1).tails.clear();
  f.Stand(1, {1, 5, 0});
  f.Step(1, kLeft);  // into the ring
  EXPECT_TRUE(f.match.mainPlayerRespawn);
  EXPECT_FALSE(f.P(0).isDead);
}

}  // namespace
}  // namespace MiniGames_Territory

namespace MiniGames_Territory {
namespace {

TEST(Coins, DropEveryTenSecondsNearTheUserAndNeverOnLand) {
  engine::Random::Seed(12);
  GridFixture f(1, 40);
  f.match.StartGame(true);
  f.match.PauseGame(false);
  PlayerController& user = f.P(0);
  user.currentTile.position = {3, 36, 0};  // near a corner, so that drops are clamped
  for (GameTileData& t : f.Map().worldMap)
    if (t.position.x >= 1 && t.position.x <= 8 && t.position.y >= 30 && t.position.y <= 38) t.playerID = 0;
  int drops = 0, placed = 0;
  for (int i = 0; i < 400; ++i) {
    const std::size_t before = f.Map().coinsPositions.size();
    for (int s = 0; s < 20; ++s) f.match.Update(0.5f);
    ++drops;
    ASSERT_LE(f.Map().coinsPositions.size(), before + 1);
    if (f.Map().coinsPositions.size() == before) continue;
    ++placed;
    const Int3 c = f.Map().coinsPositions.back();
    EXPECT_TRUE(f.Map().InsideRing(c));
    EXPECT_LE(std::abs(c.x - 3), 10);
    EXPECT_LE(std::abs(c.y - 36), 10);
    EXPECT_EQ(f.Map().playersTail.Get(c), &f.Map().coinTile);
    EXPECT_EQ(f.Map().GetTileData(c).playerID, -1);
  }
  EXPECT_GT(placed, 0);
  EXPECT_LT(placed, drops);  // those that fell on the user's land were skipped
  // Paused, no coin falls.
  f.match.PauseGame(true);
  const std::size_t now = f.Map().coinsPositions.size();
  for (int s = 0; s < 100; ++s) f.match.Update(0.5f);
  EXPECT_EQ(f.Map().coinsPositions.size(), now);
}

}  // namespace
}  // namespace MiniGames_Territory
