#pragma once
// The grid map: the tile records, the step check every player runs on each tile it enters, trail
// drawing, the capture of enclosed land, clearing a dead player's marks, spawning, and the coins.
#include <cstdint>
#include <vector>

#include "minigames/territory/grid/tile_data.h"

namespace MiniGames_Territory {

class GridMatch;
class PlayerController;

// What a step check ended in.
enum class StepResult { Moved, Died, LevelChanged };

class MapManager {
 public:
  int mapSize = 100;             // tiles per side
  int startFillArea = 1;         // half-width of the start square (a 3 x 3 square)
  int playersRespawnRadius = 2;  // half-width of the square that must be free around a spawn centre
  TileLayer background, border, worldField, playersTail;
  TileGraphic backgroundTile{"territory_grid/meadow"}, borderTile{"territory_grid/hedge"},
      coinTile{"territory_grid/coin"};
  GridMatch* gameManager = nullptr;
  std::vector<GameTileData> worldMap;
  std::vector<GameTileData> playersZone;  // one record per label issued by the current capture
  std::vector<Int3> coinsPositions;
  bool isTutorialComplete = true;

  int Index(Int3 p) const { return p.x + p.y * mapSize; }
  bool InsideRing(Int3 p) const { return p.x > 0 && p.y > 0 && p.x < mapSize - 1 && p.y < mapSize - 1; }

  void ResetMap();
  void CreateMap();
  const std::vector<GameTileData>& GetWorldMap() const { return worldMap; }
  GameTileData GetTileData(Int3 position) const { return worldMap[static_cast<std::size_t>(Index(position))]; }
  void SetGameTileGata(const GameTileData& record) {  // (sic) stores a record at its own position
    worldMap[static_cast<std::size_t>(Index(record.position))] = record;
  }
  std::vector<GameTileData> GetPlayerTiles(std::int8_t playerId) const;
  int CountPlayerTiles(std::int8_t playerId) const;
  bool RespawnPlayer(PlayerController& player);
  void AddCoin(Int3 position);
  StepResult CheckCurrentPos(Int3 prePrevPos, Int3 prevPos, Int3 posToCheck, PlayerController& player);

  void DrawTailFromDirection(Int3 prePrevPos, Int3 prevPos, Int3 posToCheck, const PlayerController& player,
                             std::int8_t owner);
  void ClearPlayerAreas(std::int8_t playerId);
  bool ChackBorder(Int3 position) const { return border.Get(position) != nullptr; }  // (sic) on the ring
  int FullFillMap(PlayerController& player);
  static bool CheckPlayerTail(const std::vector<GameTileData>& trail, int x, int y);
  void CheckColliderZone();
  // Merges label `from` into label `to`: every tile of either now counts as one zone.
  void ChangeZone(int to, int from);
  void CheckPlayerBorder(const PlayerController& player);
  void CheckOtherPlayerTiles(std::int8_t playerId);
  void FillPlayerTails(PlayerController& player);
  bool CheckFillMap(std::int8_t playerId) const;
  void RedrawPlayerZone(std::int8_t playerId, const TileGraphic* fieldTile, const TileGraphic* downZoneTile);
  // One spawn attempt: the centre index, then the rest of its 3 x 3 square; one entry when it fails.
  std::vector<int> ChackRespawnBound();  // (sic)
  // The spawn test of one centre index: its 9 indices, or fewer when the centre does not pass.
  std::vector<int> SpawnSquare(int centre) const;

  // Indices taken by the last capture, in index order (for the shimmer over new land).
  const std::vector<int>& LastTaken() const { return taken_; }

 private:
  // A player dies: the trail cells that others' captures left bare go, then its marks.
  void Kill(PlayerController& victim);
  void PickUpCoin(Int3 position, PlayerController& player);
  int Find(int label);
  std::vector<int> parent_;  // label -> the label it was merged into
  std::vector<char> open_;   // per label: its zone touches the ring
  std::vector<char> wall_;   // per tile: a wall of the current capture
  std::vector<int> taken_;
  std::vector<std::int8_t> formerOwners_;
};

}  // namespace MiniGames_Territory
