#pragma once
// The bots' steering: short straight runs in random directions, and a shortest way home when the user
// comes near or home is far. Also the path search over the map and its priority queue.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "minigames/territory/grid/tile_data.h"

namespace MiniGames_Territory {

class MapManager;
class PlayerController;
class PlayerMovement;

// The lowest priority first; of equal priorities, the one queued first. A binary heap keyed by
// (priority, arrival), so that ties keep their order.
template <class T>
class PriorityQueue {
 public:
  struct Element {
    T item;
    float priority;
    std::uint64_t order;
  };
  std::vector<Element> elements;

  std::size_t Count() const { return elements.size(); }
  void Enqueue(T item, float priority) {
    elements.push_back({std::move(item), priority, next_++});
    std::size_t i = elements.size() - 1;
    while (i > 0) {
      std::size_t up = (i - 1) / 2;
      if (!Before(elements[i], elements[up])) break;
      std::swap(elements[i], elements[up]);
      i = up;
    }
  }
  T Dequeue() {
    T top = std::move(elements.front().item);
    elements.front() = std::move(elements.back());
    elements.pop_back();
    std::size_t i = 0;
    for (;;) {
      std::size_t l = 2 * i + 1, r = l + 1, best = i;
      if (l < elements.size() && Before(elements[l], elements[best])) best = l;
      if (r < elements.size() && Before(elements[r], elements[best])) best = r;
      if (best == i) break;
      std::swap(elements[i], elements[best]);
      i = best;
    }
    return top;
  }
  void Clear() { elements.clear(), next_ = 0; }

 private:
  static bool Before(const Element& a, const Element& b) {
    return a.priority < b.priority || (a.priority == b.priority && a.order < b.order);
  }
  std::uint64_t next_ = 0;
};

// A* from `start` to `goal` over the tiles inside the ring, every step costing 1. The bot's own trail
// is closed, and so, for the first steps, is the tile right behind the bot. Reads the map in place.
class AStarSearch {
 public:
  static constexpr std::array<Int3, 4> DIRS = {Int3{1, 0, 0}, Int3{0, -1, 0}, Int3{-1, 0, 0}, Int3{0, 1, 0}};
  Int3 start, goal;
  int mapSize;

  AStarSearch(const std::vector<GameTileData>& graph, Int3 start, Int3 goal, Int3 inversDir, int mapSize,
              std::int8_t plID);
  // First step first, the goal last; empty when the goal was not reached or is the start.
  std::vector<Int3> FindPath() const;
  static int Heuristic(Int3 a, Int3 b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }
  // Tiles taken from the open set (for the bench of the worst search).
  int expanded = 0;

 private:
  int Index(Int3 p) const { return p.x + p.y * mapSize; }
  std::vector<int> cameFrom;     // per tile: the index it was reached from; -1 none
  std::vector<float> costSoFar;  // per tile
};

class SampleAI {
 public:
  PlayerMovement* playerMovement = nullptr;
  PlayerController* player = nullptr;  // the bot itself
  float distanceToRetreat = 5;
  PlayerController* mainPlayer = nullptr;
  MapManager* mapManager = nullptr;
  int mapSize = 100;
  Int3 nextMovePoint{0, 0, 0};  // where the current run or path step ends; (0, 0, 0) none
  bool startMoveToBase = false;
  std::vector<Int3> pathToBaseTile;
  std::vector<GameTileData> myBaseTiles;
  GameTileData closeTile;
  int pathBaseId = 0;
  std::array<int, 4> directionQueue{-1, -1, -1, -1};  // codes of the recent candidate turns
  int directionQueueId = 0;

  void ChoseDirection(Int3 currentPos);  // (sic)
  void Reborn();
  static GameTileData GetClosestTile(const std::vector<GameTileData>& tiles, Int3 position);
  void BackToBase(Int3 currentPos);
  Int3 GetRandomDirection(Int3 currentPos);
  bool ChackRotation(int code);  // (sic)
  static Int3 CodeDirection(int code);

 private:
  bool Inside(Int3 p) const { return p.x > 0 && p.y > 0 && p.x < mapSize - 1 && p.y < mapSize - 1; }
};

std::string PositionText(Int3 p);

}  // namespace MiniGames_Territory
