#pragma once
// One grid game's rules, without the scene: the map, the user and the bots, their steps, the coin drops
// near the user, bot respawns, continues and level changes. The scene's game manager owns one and
// answers its events with sounds, popups, effects and the host; tests and seeded matches run it alone.
#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/territory/grid/map_manager.h"
#include "minigames/territory/grid/players.h"
#include "minigames/territory/grid/sample_ai.h"
#include "minigames/territory/player_param_so.h"

namespace MiniGames_Territory {

// What the rules tell the scene. Every hook does nothing unless overridden.
class GridEvents {
 public:
  virtual ~GridEvents() = default;
  virtual void UpdateUserScore(int /*score*/, int /*gain*/) {}
  virtual void CollectCoin(int /*count*/, bool /*withoutSound*/) {}
  virtual void UserDead() {}
  virtual void PlayerDied(const PlayerController&) {}  // for the death burst
  // A capture: the new land, trail excluded, in index order.
  virtual void Captured(const PlayerController&, const std::vector<int>& /*takenIndices*/) {}
  virtual void UserKilled() {}
  virtual void LevelChanged(int /*level*/) {}
  virtual void TutorialPlayerDie() {}
  virtual void TutorialOpen(int /*page*/) {}
};

class GridMatch {
 public:
  MapManager mapManager;
  int coinSpawnRange = 10;
  float coinSpawnRate = 10;                                // seconds between coin drops
  float botRespawnTime = 5;                                // seconds before a dead bot comes back
  std::vector<std::unique_ptr<PlayerController>> players;  // the user first, then the bots
  std::vector<std::unique_ptr<SampleAI>> bots;
  int currentLevel = 1;
  float timer = 0;
  bool isPause = true;
  bool mainPlayerRespawn = false;
  bool isGameOver = false;
  GridEvents* events = nullptr;

  GridMatch();
  GridMatch(const GridMatch&) = delete;
  GridMatch& operator=(const GridMatch&) = delete;

  // Adds a player with this look: the first added is the user, the rest are bots. Numbers them.
  PlayerController& AddPlayer(PlayerParamSO* look, bool bot);
  PlayerController& User() { return *players.front(); }
  PlayerController* GetPlayer(std::int8_t playerID);

  // A new game on a fresh map: with bots, or the user alone for the first-run tutorial.
  void StartGame(bool withBots);
  void ContinueGame();
  void PauseGame(bool active);
  // One physics step: every player walks, one after another.
  void FixedStep(float seconds);
  // One frame: the coin timer and the bots' respawns.
  void Update(float seconds);

  void UserDead();
  void BotDead(PlayerController& bot);
  void PlayerFillAllMap(PlayerController& player);
  // The map has cleared a dead player's land and trail.
  void PlayerCleared(PlayerController& player);

 private:
  struct Respawn {
    PlayerController* bot;
    int death;  // the bot's death this respawn answers; a later one replaces it
    float wait;
  };
  void DropCoin();
  std::vector<Respawn> respawns_;
  std::vector<int> deaths_;  // per player
  bool withBots_ = true;
};

}  // namespace MiniGames_Territory
