#pragma once
// Small grid maps drawn as text, a match to play them in, and an independent flood fill to judge each
// capture by. A map's rows run from the top: '#' the ring, '.' free, '0'-'6' land of that player,
// 'a'-'g' the trail of player 0-6 on free ground, '$' a coin on free ground.
#include <deque>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "minigames/territory/character_looks.h"
#include "minigames/territory/grid/grid_match.h"

namespace MiniGames_Territory {

struct Recorder : GridEvents {
  int userScore = 0, coins = 0, userDeaths = 0, levels = 0, tutorialDies = 0, kills = 0;
  std::vector<int> pages;
  std::vector<std::int8_t> died;
  void UpdateUserScore(int score, int) override { userScore = score; }
  void CollectCoin(int count, bool) override { coins += count; }
  void UserDead() override { ++userDeaths; }
  void PlayerDied(const PlayerController& p) override { died.push_back(p.PlayerID()); }
  void UserKilled() override { ++kills; }
  void LevelChanged(int) override { ++levels; }
  void TutorialPlayerDie() override { ++tutorialDies; }
  void TutorialOpen(int page) override { pages.push_back(page); }
};

class GridFixture {
 public:
  GridMatch match;
  Recorder events;
  std::deque<PlayerParamSO> looks;

  explicit GridFixture(int players = 2, int mapSize = 100) {
    match.events = &events;
    match.mapManager.mapSize = mapSize;
    for (int i = 0; i < players; ++i) {
      looks.push_back(MakePlayerParam(static_cast<Character>(i % kCharacterCount)));
      match.AddPlayer(&looks.back(), i > 0);
    }
    match.mapManager.ResetMap();
  }

  PlayerController& P(int id) { return *match.players[static_cast<std::size_t>(id)]; }
  MapManager& Map() { return match.mapManager; }

  // Lays the drawing over a fresh map of its own size; trail tiles join their players' tails in
  // reading order.
  void Draw(const std::vector<std::string>& rows) {
    MapManager& map = Map();
    map.mapSize = static_cast<int>(rows.size());
    map.ResetMap();
    for (auto& p : match.players) {
      p->tails.clear();
      p->active = true;
      p->isDead = false;
      if (p->playerMovement.sampleAI) p->playerMovement.sampleAI->mapSize = map.mapSize;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t x = 0; x < rows[r].size(); ++x) {
        const char c = rows[r][x];
        const Int3 p{static_cast<int>(x), map.mapSize - 1 - static_cast<int>(r), 0};
        GameTileData t = map.GetTileData(p);
        if (c >= '0' && c <= '6') {
          t.playerID = static_cast<std::int8_t>(c - '0');
          map.worldField.Set(p, &P(c - '0').playerParam->fieldTile);
        } else if (c >= 'a' && c <= 'g') {
          t.trailID = static_cast<std::int8_t>(c - 'a');
          P(c - 'a').tails.push_back(t);
          map.playersTail.Set(p, &P(c - 'a').playerParam->tailTile_Hor);
        } else if (c == '$') {
          map.AddCoin(p);
        }
        map.SetGameTileGata(t);
      }
  }

  // Puts a player on a tile, as if it had walked there.
  void Stand(int id, Int3 at) {
    PlayerController& p = P(id);
    p.currentTile = Map().GetTileData(at);
    p.playerMovement.Place({static_cast<float>(at.x), static_cast<float>(at.y)});
  }

  // The player steps from where it stands to the next tile.
  StepResult Step(int id, Int3 dir) {
    PlayerMovement& m = P(id).playerMovement;
    m.prePrevPos = m.prevPos;
    m.prevPos = m.currentPos;
    m.currentPos = m.currentPos + dir;
    return Map().CheckCurrentPos(m.prePrevPos, m.prevPos, m.currentPos, P(id));
  }
};

// Tiles that a capture by `id` must take: those that are neither its land nor on its trail and that
// no 4-connected way over such tiles links to the ring.
inline std::set<int> FloodFillTaken(const MapManager& map, const PlayerController& player) {
  const int n = map.mapSize;
  std::vector<char> wall(static_cast<std::size_t>(n * n), 0), seen(static_cast<std::size_t>(n * n), 0);
  for (const GameTileData& t : map.worldMap)
    if (t.playerID == player.PlayerID()) wall[static_cast<std::size_t>(map.Index(t.position))] = 1;
  for (const GameTileData& t : player.tails) wall[static_cast<std::size_t>(map.Index(t.position))] = 1;
  std::queue<Int3> open;
  for (int i = 0; i < n * n; ++i) {
    const Int3 p{i % n, i / n, 0};
    if (!map.InsideRing(p) && !wall[static_cast<std::size_t>(i)]) seen[static_cast<std::size_t>(i)] = 1, open.push(p);
  }
  while (!open.empty()) {
    const Int3 p = open.front();
    open.pop();
    for (Int3 d : {kLeft, kRight, kUp, kDown}) {
      const Int3 q = p + d;
      if (q.x < 0 || q.y < 0 || q.x >= n || q.y >= n) continue;
      const std::size_t i = static_cast<std::size_t>(map.Index(q));
      if (wall[i] || seen[i]) continue;
      seen[i] = 1;
      open.push(q);
    }
  }
  std::set<int> taken;
  for (int i = 0; i < n * n; ++i)
    if (!wall[static_cast<std::size_t>(i)] && !seen[static_cast<std::size_t>(i)]) taken.insert(i);
  return taken;
}

}  // namespace MiniGames_Territory
