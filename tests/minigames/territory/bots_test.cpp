// The bots: the path search and its queue, the turn check, and the steering's choices.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "grid_fixture.h"

namespace MiniGames_Territory {
namespace {

// Shortest path length over tiles inside the ring that carry no trail of `id`, the first step not onto
// `behind`; -1 when there is none.
int BfsLength(const MapManager& map, Int3 start, Int3 goal, std::int8_t id, Int3 behind) {
  const int n = map.mapSize;
  // The distance doubles as the visited mark: -1 is unreached, and as the queue hands out tiles in
  // order of distance, the first value written is the shortest and stays.
  std::vector<int> dist(static_cast<std::size_t>(n * n), -1);
  std::queue<Int3> open;
  dist[static_cast<std::size_t>(map.Index(start))] = 0;
  open.push(start);
  while (!open.empty()) {
    const Int3 p = open.front();
    open.pop();
    if (p == goal) return dist[static_cast<std::size_t>(map.Index(p))];
    for (Int3 d : {kLeft, kRight, kUp, kDown}) {
      const Int3 q = p + d;
      if (!map.InsideRing(q) || map.GetTileData(q).trailID == id) continue;
      // Only the first step is barred from the tile behind; a longer way round may still pass
      // through it later.
      if (p == start && q == behind) continue;
      int& dq = dist[static_cast<std::size_t>(map.Index(q))];
      if (dq != -1) continue;
      dq = dist[static_cast<std::size_t>(map.Index(p))] + 1;
      open.push(q);
    }
  }
  return -1;
}

// Checks the A* search against a plain breadth-first count on random boards, where about three in
// ten tiles inside the ring carry the bot's own trail.
TEST(PathSearch, IsAsShortAsABreadthFirstSearchAndAvoidsItsOwnTrail) {
  engine::Random::Seed(21);
  int found = 0;
  for (int round = 0; round < 300; ++round) {
    GridFixture f(2, 16);
    MapManager& map = f.Map();
    for (GameTileData& t : map.worldMap)
      if (map.InsideRing(t.position) && engine::Random::Chance(0.3f)) t.trailID = 1;
    const Int3 start{engine::Random::Range(1, 15), engine::Random::Range(1, 15), 0};
    const Int3 goal{engine::Random::Range(1, 15), engine::Random::Range(1, 15), 0};
    const Int3 dir = SampleAI::CodeDirection(engine::Random::Range(0, 4));
    // The scatter may have covered either end. A goal left under trail 1 would be unreachable for
    // the reference count, so both are cleared before searching.
    map.worldMap[static_cast<std::size_t>(map.Index(start))].trailID = -1;
    map.worldMap[static_cast<std::size_t>(map.Index(goal))].trailID = -1;
    AStarSearch search(map.GetWorldMap(), start, goal, -dir, map.mapSize, 1);
    const std::vector<Int3> path = search.FindPath();
    // Zero (start is the goal) and -1 (no way) both call for an empty path, so the two cases share
    // one branch below.
    const int expected = start == goal ? 0 : BfsLength(map, start, goal, 1, start - dir);
    if (expected <= 0) {
      EXPECT_TRUE(path.empty());
      continue;
    }
    ++found;
    ASSERT_EQ(static_cast<int>(path.size()), expected);
    EXPECT_EQ(path.back(), goal);
    EXPECT_NE(path.front(), start - dir);  // never starts straight back
    // The path leaves out the start tile, so its size equals the number of steps. Walking it from
    // the start proves that each entry is a direct neighbour of the one before.
    Int3 at = start;
    for (Int3 p : path) {
      EXPECT_EQ(std::abs(p.x - at.x) + std::abs(p.y - at.y), 1);
      EXPECT_TRUE(map.InsideRing(p));
      EXPECT_NE(map.GetTileData(p).trailID, 1);
      at = p;
    }
  }
  // Rounds without a way skip the path checks, so this makes sure that enough of the 300 really
  // exercised them.
  EXPECT_GT(found, 100);
}

TEST(PathSearch, TiesGoToTheFirstQueued) {
  PriorityQueue<int> q;
  // Priorities repeat 0, 1, 2, so the lowest must come out first and in order of arrival: 0, 3,
  // ... 48, then 1, 4, ... 49, then 2, 5, ... 47.
  for (int i = 0; i < 50; ++i) q.Enqueue(i, static_cast<float>(i % 3));
  std::vector<int> order;
  while (q.Count() > 0) order.push_back(q.Dequeue());
  std::vector<int> expected;
  for (int k = 0; k < 3; ++k)
    for (int i = k; i < 50; i += 3) expected.push_back(i);
  EXPECT_EQ(order, expected);
}

TEST(PathSearch, AWalledInBotFindsNoWayAndRoamsOn) {
  GridFixture f(2);
  f.Draw({"#########", "#.......#", "#.bbbbb.#", "#.b...b.#", "#.b...b.#", "#.bbbbb.#", "#.1.....#", "#########"});
  AStarSearch search(f.Map().GetWorldMap(), {4, 4, 0}, {2, 2, 0}, kRight, f.Map().mapSize, 1);
  EXPECT_TRUE(search.FindPath().empty());
  // The search has to explore the pocket inside the closed loop of trail before giving up, not
  // refuse at the outset.
  EXPECT_GT(search.expanded, 0);
  // The bot asks for the way home, finds none, and keeps to its run.
  PlayerController& bot = f.P(1);
  f.Stand(1, {4, 4, 0});
  bot.playerMovement.direction = kLeft;
  SampleAI& ai = *bot.playerMovement.sampleAI;
  ai.nextMovePoint = {3, 4, 0};
  ai.BackToBase({4, 4, 0});
  EXPECT_FALSE(ai.startMoveToBase);
  EXPECT_EQ(bot.playerMovement.direction, kLeft);
}

TEST(Turns, FourTurnsOneWayAreRefusedAndTheQueueStaysInside) {
  GridFixture f(2);
  SampleAI& ai = *f.P(1).playerMovement.sampleAI;
  // Left, up, right, down follow the cycle: the fifth code is refused, and the queue starts again.
  for (int code : {0, 2, 1, 3}) EXPECT_TRUE(ai.ChackRotation(code));
  // Four accepted codes bring the count to 4. The refused fifth then leaves it at 1 with code 0 in
  // the first slot, so a new count begins from that code.
  EXPECT_EQ(ai.directionQueueId, 4);
  EXPECT_FALSE(ai.ChackRotation(0));
  EXPECT_EQ(ai.directionQueueId, 1);
  EXPECT_EQ(ai.directionQueue[0], 0);
  // Backwards round the cycle counts too; a break resets the count.
  SampleAI b;
  for (int code : {0, 3, 1, 2}) EXPECT_TRUE(b.ChackRotation(code));
  EXPECT_FALSE(b.ChackRotation(0));
  SampleAI c;
  // Left, up, then down breaks the cycle, which would have gone on to the right, so the fourth
  // code is accepted as well.
  for (int code : {0, 2, 3}) EXPECT_TRUE(c.ChackRotation(code));
  EXPECT_TRUE(c.ChackRotation(1));
  EXPECT_LE(c.directionQueueId, 4);
}

// A bot turning against the ring tries three codes in one choice, again and again.
TEST(Turns, ChoicesInACornerNeverWritePastTheQueue) {
  engine::Random::Seed(8);
  GridFixture f(2, 12);
  PlayerController& bot = f.P(1);
  SampleAI& ai = *bot.playerMovement.sampleAI;
  for (int i = 0; i < 2000; ++i) {
    // Heading and corner are set afresh on each pass: on this 12-wide board the corners lie at 1
    // and 10, so i = 3 faces code 3 at {10, 10}. The queue is not reset, so its count carries over
    // from choice to choice.
    bot.playerMovement.direction = SampleAI::CodeDirection(i % 4);
    const Int3 corner{1 + (i % 2) * 9, 1 + (i / 2 % 2) * 9, 0};
    ai.GetRandomDirection(corner);
    ASSERT_GE(ai.directionQueueId, 0);
    ASSERT_LE(ai.directionQueueId, 4);
  }
}

TEST(Steering, ARunStopsShortOfTheRingAndOfItsOwnTrail) {
  engine::Random::Seed(4);
  for (int round = 0; round < 200; ++round) {
    GridFixture f(2, 12);
    f.Draw({"############", "#..........#", "#..........#", "#...bbb....#", "#..........#", "#.....1....#",
            "#..........#", "#..........#", "#..........#", "#..........#", "#..........#", "############"});
    PlayerController& bot = f.P(1);
    const Int3 at{engine::Random::Range(1, 11), engine::Random::Range(1, 11), 0};
    if (f.Map().GetTileData(at).trailID == 1) continue;
    const Int3 before = SampleAI::CodeDirection(engine::Random::Range(0, 4));
    bot.playerMovement.direction = before;
    SampleAI& ai = *bot.playerMovement.sampleAI;
    // A corner of the ring stands for "no run chosen": if the value is unchanged after the choice,
    // the run checks below are skipped.
    ai.nextMovePoint = {0, 0, 0};
    ai.ChoseDirection(at);
    const Int3 d = bot.playerMovement.direction;
    EXPECT_NE(d, -before);
    if (ai.nextMovePoint != Int3{0, 0, 0}) {
      EXPECT_TRUE(f.Map().InsideRing(ai.nextMovePoint));
      // Checks from the first tile ahead up to and including the run's end. With d one step along
      // x, a run from x = 3 to x = 6 tests 4, 5 and 6. The loop ends only if that point lies
      // straight ahead along d.
      for (Int3 p = at + d; p != ai.nextMovePoint + d; p += d) EXPECT_NE(f.Map().GetTileData(p).trailID, 1);
    }
  }
}

TEST(Steering, ABotGoesHomeWhenTheUserIsNearOrHomeIsFar) {
  for (bool userNear : {true, false}) {
    GridFixture f(2, 20);
    f.Draw({"####################", "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#", "#..................#",
            "#..................#", "#..................#", "#..................#", "#..................#",
            "#..111............#",  "#..111............#",  "#..111............#",  "####################"});
    PlayerController& bot = f.P(1);
    SampleAI& ai = *bot.playerMovement.sampleAI;
    // In the near case the user stands two tiles away along x. In the other it is 6 and 10 tiles
    // off, so only the distance from home can send the bot back.
    const Int3 at = userNear ? Int3{7, 3, 0} : Int3{12, 8, 0};
    f.P(0).currentTile.position = userNear ? Int3{9, 3, 0} : Int3{18, 18, 0};
    bot.playerMovement.direction = kRight;
    // The run's end is still two tiles ahead, so the decision to go home has to interrupt a run in
    // progress.
    ai.nextMovePoint = at + kRight * 2;  // mid-run
    ai.ChoseDirection(at);
    EXPECT_TRUE(ai.startMoveToBase);
    ASSERT_FALSE(ai.pathToBaseTile.empty());
    EXPECT_EQ(f.Map().GetTileData(ai.pathToBaseTile.back()).playerID, 1);
    EXPECT_NE(bot.playerMovement.direction, kLeft);  // not straight back
    // Already going home: no new plan.
    const auto path = ai.pathToBaseTile;
    // Moving the run's end gives the second choice different input, so an unchanged path shows
    // that the plan under way was kept.
    ai.nextMovePoint = at + kUp * 3;
    ai.ChoseDirection(at);
    EXPECT_EQ(ai.pathToBaseTile, path);
  }
}

}  // namespace
}  // namespace MiniGames_Territory
