/*
 * Steers the bots by writing the direction that the walk reads next. On each call ChoseDirection
 * starts a random straight run, follows a stored path home or, in the middle of a run, decides
 * whether to turn back. BackToBase gets that path from AStarSearch, and startMoveToBase,
 * pathToBaseTile and pathBaseId carry it from one arrival to the next. The pointers to the bot,
 * its movement and the map must be set first, as they are used unchecked.
 */
#include "minigames/territory/grid/sample_ai.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "minigames/territory/grid/map_manager.h"
#include "minigames/territory/grid/players.h"

namespace MiniGames_Territory {
namespace {

float Distance(Int3 a, Int3 b) {
  const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

std::string PositionText(Int3 p) { return fmt::format("({}, {}, {})", p.x, p.y, p.z); }

// The start's cameFrom entry points to itself, which marks it as reached. If the queue runs dry
// first, the goal's entry stays -1 and FindPath returns an empty path.
AStarSearch::AStarSearch(const std::vector<GameTileData>& graph, Int3 start_, Int3 goal_, Int3 inversDir, int mapSize_,
                         std::int8_t plID)
    : start(start_), goal(goal_), mapSize(mapSize_) {
  const std::size_t count = static_cast<std::size_t>(mapSize) * mapSize;
  cameFrom.assign(count, -1);
  costSoFar.assign(count, 0);
  auto inside = [&](Int3 p) { return p.x > 0 && p.y > 0 && p.x < mapSize - 1 && p.y < mapSize - 1; };
  if (start.x < 0 || start.y < 0 || start.x >= mapSize || start.y >= mapSize) return;
  const Int3 behind = start + inversDir;
  PriorityQueue<Int3> frontier;
  frontier.Enqueue(start, 0);
  cameFrom[static_cast<std::size_t>(Index(start))] = Index(start);
  int reached = 1;  // entries of cameFrom
  while (frontier.Count() > 0) {
    const Int3 current = frontier.Dequeue();
    ++expanded;
    if (current == goal) break;
    const float cost = costSoFar[static_cast<std::size_t>(Index(current))];
    for (const Int3& dir : DIRS) {
      const Int3 next = current + dir;
      if (!inside(next)) continue;
      const std::size_t i = static_cast<std::size_t>(Index(next));
      if (graph[i].trailID == plID) continue;
      // While the start is expanded, at most three other neighbours come before this test, so
      // reached is 4 at most and the first step can never be a reversal. Once a fifth tile is
      // reached, the tile behind may be entered by a way round.
      if (reached >= 1 && reached <= 4 && next == behind) continue;
      const float newCost = cost + 1;
      if (cameFrom[i] == -1 || newCost < costSoFar[i]) {
        if (cameFrom[i] == -1) ++reached;
        costSoFar[i] = newCost;
        cameFrom[i] = Index(current);
        frontier.Enqueue(next, newCost + static_cast<float>(Heuristic(next, goal)));
      }
    }
  }
}

// Follows cameFrom back from the goal and then reverses the list; the start itself is left out.
// With mapSize 100, index 5012 turns back into tile (12, 50).
std::vector<Int3> AStarSearch::FindPath() const {
  std::vector<Int3> path;
  if (goal == start) return path;
  auto at = [&](int index) { return Int3{index % mapSize, index / mapSize, 0}; };
  const bool goalInMap = goal.x >= 0 && goal.y >= 0 && goal.x < mapSize && goal.y < mapSize;
  int current = goalInMap ? Index(goal) : -1;
  const int from = Index(start);
  while (current != from) {
    if (current < 0 || cameFrom[static_cast<std::size_t>(current)] == -1) {
      engine::Log::Info("cameFrom does not contain current. {}", PositionText(current < 0 ? goal : at(current)));
      return {};
    }
    path.push_back(at(current));
    current = cameFrom[static_cast<std::size_t>(current)];
  }
  std::reverse(path.begin(), path.end());
  return path;
}

Int3 SampleAI::CodeDirection(int code) {
  switch (code) {
    case 0:
      return kLeft;
    case 1:
      return kRight;
    case 2:
      return kUp;
    default:
      return kDown;
  }
}

// A run point of (0, 0, 0) makes the next ChoseDirection begin a new run. pathBaseId must return
// to 0 with the path, since BackToBase uses it as the index into a fresh one.
void SampleAI::Reborn() {
  nextMovePoint = {0, 0, 0};
  startMoveToBase = false;
  closeTile = GameTileData();
  pathBaseId = 0;
  pathToBaseTile.clear();
  myBaseTiles.clear();
}

// Of equally near tiles the first in the list wins. An empty list gives a default record at (0, 0,
// 0), so callers check for land first.
GameTileData SampleAI::GetClosestTile(const std::vector<GameTileData>& tiles, Int3 position) {
  GameTileData best;
  float bestDistance = 9999;
  for (const GameTileData& t : tiles) {
    const float d = Distance(t.position, position);
    if (d < bestDistance) bestDistance = d, best = t;
  }
  return best;
}

void SampleAI::ChoseDirection(Int3 currentPos) {
  const std::int8_t id = player->PlayerID();
  Int3& direction = playerMovement->direction;
  myBaseTiles = mapManager->GetPlayerTiles(id);
  const bool runEnd = nextMovePoint == Int3{0, 0, 0} || nextMovePoint == currentPos;
  if (startMoveToBase) {
    if (runEnd && pathBaseId < static_cast<int>(pathToBaseTile.size())) {
      nextMovePoint = pathToBaseTile[static_cast<std::size_t>(pathBaseId)];
      direction = nextMovePoint - currentPos;
      ++pathBaseId;
      return;
    }
    // On the last path tile runEnd still holds, so the code below starts a new run at once.
    if (!pathToBaseTile.empty() && currentPos == pathToBaseTile.back()) {
      startMoveToBase = false;
      pathToBaseTile.clear();
      pathBaseId = 0;
    }
  }
  if (runEnd) {
    // Range leaves out its upper bound, so n is 2 to 4 and a run covers 3 to 5 tiles unless the
    // ring or the bot's own trail cuts it short.
    const int n = engine::Random::Range(2, 5);
    const Int3 d = GetRandomDirection(currentPos);
    for (int i = 1; i <= n + 1; ++i) {
      const Int3 p = currentPos + d * i;
      if (!Inside(p) || mapManager->GetTileData(p).trailID == id) break;
      nextMovePoint = p;
    }
    direction = d;
    return;
  }
  const float d1 = mainPlayer ? Distance(currentPos, mainPlayer->currentTile.position) : 9999.0f;
  if (myBaseTiles.empty()) return;  // no land left: the step check ends the bot
  closeTile = GetClosestTile(myBaseTiles, currentPos);
  const float d2 = Distance(currentPos, closeTile.position);
  if (startMoveToBase) return;
  // With distanceToRetreat at 5, a user within 5 tiles sends the bot home, and so does land more
  // than 5 tiles away.
  if (d1 <= distanceToRetreat || d2 > distanceToRetreat) BackToBase(currentPos);
}

void SampleAI::BackToBase(Int3 currentPos) {
  myBaseTiles = mapManager->GetPlayerTiles(player->PlayerID());
  if (myBaseTiles.empty()) return;
  closeTile = GetClosestTile(myBaseTiles, currentPos);
  AStarSearch search(mapManager->GetWorldMap(), currentPos, closeTile.position, -playerMovement->direction, mapSize,
                     player->PlayerID());
  pathToBaseTile = search.FindPath();
  // On its own land the bot's nearest tile is the one it stands on, so start equals goal, the path
  // is empty and the run goes on.
  if (pathToBaseTile.empty()) return;
  nextMovePoint = pathToBaseTile[static_cast<std::size_t>(pathBaseId)];
  playerMovement->direction = nextMovePoint - currentPos;
  ++pathBaseId;
  startMoveToBase = true;
}

// Tries the directions in shuffled order, without the reverse of the current one. If all three
// fail, the last one tried is returned even though its tile may be barred.
Int3 SampleAI::GetRandomDirection(Int3 currentPos) {
  std::array<int, 4> codes{0, 1, 2, 3};
  for (int i = 3; i >= 1; --i)
    std::swap(codes[static_cast<std::size_t>(i)], codes[static_cast<std::size_t>(engine::Random::Range(0, i + 1))]);
  directionQueueId %= 4;
  Int3 result = playerMovement->direction;
  for (int code : codes) {
    const Int3 d = CodeDirection(code);
    if (d == -playerMovement->direction) continue;
    result = d;
    // ChackRotation runs first, so it records even the candidates that the map then refuses.
    if (ChackRotation(code) && Inside(currentPos + d) &&
        mapManager->GetTileData(currentPos + d).trailID != player->PlayerID())
      return d;
  }
  return result;
}

// Refuses a candidate only when the four codes recorded before it go right round the cycle one
// way: a queue of 0, 2, 1, 3 gives c = 4 and so false. The new code is recorded after the test,
// whatever the answer.
bool SampleAI::ChackRotation(int code) {
  static constexpr std::array<int, 4> cycle{0, 2, 1, 3};  // left, up, right, down
  std::array<int, 4>& q = directionQueue;
  int& k = directionQueueId;
  int c = -1;
  const auto place = std::find(cycle.begin(), cycle.end(), q[0]);
  if (place != cycle.end()) {
    const int b = static_cast<int>(place - cycle.begin());
    if (k <= 0) {
      c = 0;
    } else {
      // Counts how many codes follow the cycle from b. For codes 2, 0 the forward walk stops after
      // one match and the backward one matches both; adding 4 keeps backward places from going
      // negative.
      auto follows = [&](int step) {
        int matched = 0;
        while (matched < k && q[static_cast<std::size_t>(matched)] ==
                                  cycle[static_cast<std::size_t>(((b + step * matched) % 4 + 4) % 4)])
          ++matched;
        return matched;
      };
      if (follows(1) == k) {
        c = k;
      } else {
        const int back = follows(-1);
        if (back == k) {
          c = k;
        } else {
          q = {-1, -1, -1, -1};
          k = 0;
          c = back;
        }
      }
    }
  }
  // A full queue starts again before it records, so that the code never lands past its end.
  if (k >= 4) {
    q = {-1, -1, -1, -1};
    k = 0;
  }
  q[static_cast<std::size_t>(k)] = code;
  ++k;
  return c < 4;
}

}  // namespace MiniGames_Territory
