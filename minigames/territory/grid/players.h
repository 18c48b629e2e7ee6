#pragma once
// A grid player's rules, the user's and each bot's alike: its land, its trail, its score and its walk
// from tile to tile. The scene draws them; the match (grid_match.h) owns them.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "minigames/territory/grid/tile_data.h"
#include "minigames/territory/player_param_so.h"

namespace MiniGames_Territory {

class GridMatch;
class MapManager;
class PlayerController;
class SampleAI;

// Walks its player from tile to tile at moveSpeed, and runs the map's step check on every arrival.
class PlayerMovement {
 public:
  float moveSpeed = 5;  // tiles per second
  Int3 direction = kLeft;
  bool isBot = false;
  SampleAI* sampleAI = nullptr;  // bots only
  PlayerController* playerController = nullptr;
  Int3 prePrevPos{0, 0, 0}, prevPos{0, 0, 0}, currentPos{0, 0, 0}, nextPos{0, 0, 0};
  bool pause = false;
  glm::vec2 position{0, 0};      // world position, in tiles
  glm::vec2 lastPosition{0, 0};  // before the last step, to draw between steps

  // The three positions start at the player's place, rounded up.
  void Place(glm::vec2 at);
  // One physics step of `seconds`.
  void FixedStep(PlayerController& player, MapManager& map, float seconds);
  void PauseGame(bool active) { pause = active; }
  // After a respawn: stand on the tile, face left, and set off.
  void Reborn();
};

class PlayerController {
 public:
  int coinForKill = 3;
  int scoreForKill = 5;
  PlayerParamSO* playerParam = nullptr;
  PlayerMovement playerMovement;
  GameTileData currentTile;
  std::vector<GameTileData> tails;  // the current trail, in the order laid
  bool isDead = false;
  bool active = true;  // shown in the scene; a dead player is hidden
  GridMatch* gameManager = nullptr;

  std::int8_t PlayerID() const { return playerID_; }
  void SetPlayerID(std::int8_t id) { playerID_ = id; }
  bool IsUser() const { return playerID_ == 0; }

  int CurrentScore() const { return score; }
  // Stores the score; the user's rise is shown and reported.
  void SetCurrentScore(int value);
  void AddCoin(int count, bool withoutSound);
  void Kill();
  void Death();
  void Reborn();
  void PauseGame(bool active) { playerMovement.PauseGame(active); }

 private:
  std::int8_t playerID_ = 0;
  int score = 0;
};

}  // namespace MiniGames_Territory
