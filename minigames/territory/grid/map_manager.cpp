/*
 * Keeps the grid's tile records and applies the rules of a step to them. CheckCurrentPos is the
 * centre: for each tile entered it settles trail hits and the hedge, then either lengthens the
 * trail or, back on own land, runs the capture. FullFillMap labels the regions, merges labels,
 * finds the open ones and takes the rest, using the parent_, open_ and wall_ tables that it
 * rebuilds each time. The records decide the rules; the tile layers hold pictures and must be
 * changed along with them.
 */
#include "minigames/territory/grid/map_manager.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "minigames/territory/grid/grid_match.h"
#include "minigames/territory/grid/players.h"

namespace MiniGames_Territory {

// The layers are sized before CreateMap, which writes the hedge into border. Coins go too, since
// their pictures share the trail layer.
void MapManager::ResetMap() {
  border.Resize(mapSize);
  worldField.Resize(mapSize);
  playersTail.Resize(mapSize);
  playersZone.clear();
  coinsPositions.clear();
  CreateMap();
}

void MapManager::CreateMap() {
  worldMap.clear();
  worldMap.reserve(static_cast<std::size_t>(mapSize) * mapSize);
  background.Resize(mapSize);
  if (border.Size() != mapSize) border.Resize(mapSize);
  // Records are added row by row, which is what makes Index valid: on a map 100 wide, (3, 2) is
  // record 203. Nothing may reorder worldMap afterwards.
  for (int y = 0; y < mapSize; ++y)
    for (int x = 0; x < mapSize; ++x) {
      const Int3 p{x, y, 0};
      worldMap.emplace_back(p, -1, -1, false, 0);
      background.Set(p, &backgroundTile);
      if (x == 0 || y == 0 || x == mapSize - 1 || y == mapSize - 1) border.Set(p, &borderTile);
    }
}

// The result holds copies, so changing them leaves the map as it is.
std::vector<GameTileData> MapManager::GetPlayerTiles(std::int8_t playerId) const {
  std::vector<GameTileData> tiles;
  for (const GameTileData& t : worldMap)
    if (t.playerID == playerId) tiles.push_back(t);
  return tiles;
}

int MapManager::CountPlayerTiles(std::int8_t playerId) const {
  return static_cast<int>(
      std::count_if(worldMap.begin(), worldMap.end(), [&](const GameTileData& t) { return t.playerID == playerId; }));
}

void MapManager::AddCoin(Int3 position) {
  // Coins are refused on owned land. Elsewhere the picture goes on the trail layer, where a trail
  // can later replace it.
  if (GetTileData(position).playerID != -1) return;
  coinsPositions.push_back(position);
  playersTail.Set(position, &coinTile);
}

void MapManager::PickUpCoin(Int3 position, PlayerController& player) {
  auto coin = std::find(coinsPositions.begin(), coinsPositions.end(), position);
  if (coin == coinsPositions.end()) return;
  coinsPositions.erase(coin);
  // This clears whatever the trail layer shows here, so CheckCurrentPos picks up the coin before
  // it draws the new trail.
  playersTail.Set(position, nullptr);
  player.AddCoin(1, false);
}

// The trail list is read before Death and the id is copied first, so the clean-up doesn't depend
// on what Death resets. The manager is told last, when the marks are off the map.
void MapManager::Kill(PlayerController& victim) {
  // Trail tiles that another's capture took keep their picture but lost the mark; with the player gone
  // nothing else would clear them.
  for (const GameTileData& t : victim.tails) {
    const GameTileData now = GetTileData(t.position);
    // A tile marked with a living trail keeps its picture, and so does a coin, because both are
    // drawn on this layer.
    if (now.trailID == -1 &&
        std::find(coinsPositions.begin(), coinsPositions.end(), t.position) == coinsPositions.end())
      playersTail.Set(t.position, nullptr);
  }
  const std::int8_t id = victim.PlayerID();
  victim.Death();
  ClearPlayerAreas(id);
  if (gameManager) gameManager->PlayerCleared(victim);
}

// Works on a copy of the entered tile and stores it at the end, so changes made to that record in
// between have to be carried into the copy. The position must lie on the map, as GetTileData does
// no range check.
StepResult MapManager::CheckCurrentPos(Int3 prePrevPos, Int3 prevPos, Int3 posToCheck, PlayerController& player) {
  const std::int8_t id = player.PlayerID();
  GameTileData tile = GetTileData(posToCheck);
  const std::int8_t ownerAtStart = tile.playerID;
  std::int8_t killed = -1;

  if (tile.trailID != -1) {
    if (tile.trailID == id) {
      if (!isTutorialComplete && gameManager && gameManager->events) gameManager->events->TutorialPlayerDie();
      Kill(player);
      return StepResult::Died;
    }
    if (PlayerController* victim = gameManager ? gameManager->GetPlayer(tile.trailID) : nullptr) {
      killed = tile.trailID;
      Kill(*victim);
      player.Kill();
      // A victim was found through gameManager, so it can't be null here.
      if (player.IsUser() && gameManager->events) gameManager->events->UserKilled();
    }
  }

  // Hedge tiles end the step before the trail branch below, so a step never adds one to a trail.
  if (ChackBorder(posToCheck)) {
    if (!isTutorialComplete && gameManager && gameManager->events) gameManager->events->TutorialPlayerDie();
    Kill(player);
    return StepResult::Died;
  }

  if (tile.playerID == id) {
    PickUpCoin(posToCheck, player);
    // Arriving from a tile with the player's own trail means the trail has come home. Walking
    // about inside own land doesn't start a capture.
    if (player.currentTile.trailID == id) {
      if (player.IsUser() && !isTutorialComplete && gameManager && gameManager->events)
        gameManager->events->TutorialOpen(3);
      // The length is taken now because FillPlayerTails empties the list. A trail of 6 around 4
      // free tiles adds 10 to the score.
      const int n = static_cast<int>(player.tails.size());
      const int c = FullFillMap(player);
      FillPlayerTails(player);
      // Owners of land under the trail may have lost their last tile to it.
      for (std::int8_t owner : formerOwners_) CheckOtherPlayerTiles(owner);
      if (gameManager && gameManager->events) gameManager->events->Captured(player, taken_);
      player.SetCurrentScore(player.CurrentScore() + n + c);
      if (CheckFillMap(id)) {
        if (gameManager) gameManager->PlayerFillAllMap(player);
        // This return leaves the copy unstored, so an old record isn't written over whatever
        // PlayerFillAllMap has done to the map.
        return StepResult::LevelChanged;
      }
      // The copy taken before the capture keeps its owner; its labels are the capture's.
      tile.Zone = 0, tile.colliderZone = false;
      if (player.playerParam)
        RedrawPlayerZone(id, &player.playerParam->fieldTile, &player.playerParam->fieldTile_DownZone);
    }
  } else {
    PickUpCoin(posToCheck, player);
    tile.trailID = id;
    // The list keeps a copy of the record, with the owner the land had when it was entered.
    player.tails.push_back(tile);
    DrawTailFromDirection(prePrevPos, prevPos, posToCheck, player, ownerAtStart);
  }

  // Reached when the player cuts a trail on its own land: the map's record is already cleared, but
  // the copy still carries the dead player's mark and would bring it back.
  if (killed != -1 && tile.trailID == killed) tile.trailID = -1;
  // The next step looks at this tile to tell whether the player is coming from its own trail.
  player.currentTile = tile;
  SetGameTileGata(tile);
  return StepResult::Moved;
}

// Draws the entered tile c and, once the way out of b is known, redraws b as a corner if the path
// turned there. On another player's land an arrow is drawn instead and b is left alone.
void MapManager::DrawTailFromDirection(Int3 a, Int3 b, Int3 c, const PlayerController& player, std::int8_t owner) {
  const PlayerParamSO* look = player.playerParam;
  if (!look) return;
  auto dir = [](Int3 from, Int3 to) { return to - from; };
  const Int3 out = dir(b, c);
  if (owner != -1) {
    const TileGraphic* arrow = out == kRight  ? &look->enemyZoneTailTile_Right
                               : out == kUp   ? &look->enemyZoneTailTile_Up
                               : out == kLeft ? &look->enemyZoneTailTile_Left
                               : out == kDown ? &look->enemyZoneTailTile_Down
                                              : nullptr;
    if (arrow) playersTail.Set(c, arrow);
    return;
  }
  playersTail.Set(c, b.y == c.y ? &look->tailTile_Hor : &look->tailTile_Ver);
  // A trail that starts from owned land gets no corner on that land, and positions off the map are
  // never looked up.
  if (b.x < 0 || b.y < 0 || b.x >= mapSize || b.y >= mapSize || GetTileData(b).playerID != -1) return;
  const Int3 in = dir(a, b);
  // Only whole steps count as turns: "up" is the same x and a larger y, and so on.
  auto is = [](Int3 d, Int3 unit) {
    return (unit.x == 0 ? d.x == 0 && d.y * unit.y > 0 : d.y == 0 && d.x * unit.x > 0);
  };
  const TileGraphic* corner = nullptr;
  // Each picture serves one bend walked either way: coming up and leaving left joins the same two
  // sides as coming from the left and leaving down. If a equals b there is no way in, and the
  // straight picture stays.
  if ((is(in, kUp) && is(out, kLeft)) || (is(in, kRight) && is(out, kDown))) corner = &look->ternTile_TopLeft;
  if ((is(in, kRight) && is(out, kUp)) || (is(in, kDown) && is(out, kLeft))) corner = &look->ternTile_DownLeft;
  if ((is(in, kLeft) && is(out, kDown)) || (is(in, kUp) && is(out, kRight))) corner = &look->ternTile_TopRight;
  if ((is(in, kLeft) && is(out, kUp)) || (is(in, kDown) && is(out, kRight))) corner = &look->ternTile_DownRight;
  if (corner) playersTail.Set(b, corner);
}

void MapManager::ClearPlayerAreas(std::int8_t playerId) {
  for (GameTileData& t : worldMap) {
    // Trail and land are cleared separately because one tile can carry marks of two players. If
    // player 2 goes, a tile of 2 with a trail of 5 loses its owner and keeps the trail.
    if (t.trailID == playerId) {
      playersTail.Set(t.position, nullptr);
      t = GameTileData(t.position, t.playerID, -1, false, 0);
    }
    if (t.playerID == playerId) {
      worldField.Set(t.position, nullptr);
      t = GameTileData(t.position, -1, t.trailID, false, 0);
    }
  }
}

bool MapManager::CheckPlayerTail(const std::vector<GameTileData>& trail, int x, int y) {
  return std::any_of(trail.begin(), trail.end(),
                     [&](const GameTileData& t) { return t.position.x == x && t.position.y == y; });
}

// Follows the parents to the label that is its own parent. With 5 pointing to 3 and 3 to 1,
// Find(5) points 5 straight at 1 and returns 1.
int MapManager::Find(int label) {
  while (parent_[static_cast<std::size_t>(label)] != label) {
    int& up = parent_[static_cast<std::size_t>(label)];
    up = parent_[static_cast<std::size_t>(up)];  // halve the path as we go
    label = up;
  }
  return label;
}

// The capture. Walls are the capturer's land and trail; every other tile, the ring included, belongs
// to a region. Regions are labelled in one scan, labels that meet are merged through a table, and every
// region that reaches the ring stays open. The rest is taken.
int MapManager::FullFillMap(PlayerController& player) {
  const std::int8_t id = player.PlayerID();
  const int n = mapSize;
  const std::size_t count = static_cast<std::size_t>(n) * n;
  wall_.assign(count, 0);
  for (const GameTileData& t : player.tails) wall_[static_cast<std::size_t>(Index(t.position))] = 1;
  for (std::size_t i = 0; i < count; ++i) {
    GameTileData& t = worldMap[i];
    if (t.playerID == id) wall_[i] = 1;
    t.Zone = 0;  // labels of an earlier capture say nothing about this one
    t.colliderZone = false;
  }

  // 1. Labelling, rows from the top, each from the left.
  playersZone.clear();
  // Label 0 means no label and is its own parent, so real labels start at 1.
  parent_.assign(1, 0);
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const std::size_t i = static_cast<std::size_t>(x + y * n);
      if (wall_[i]) continue;
      GameTileData& c = worldMap[i];
      // Column 0 isn't counted as a left neighbour, so column 1 is not joined to it here.
      // CheckPlayerBorder makes up for this by treating column 1 as the edge.
      const bool hasLeft = x - 1 >= 1 && !wall_[i - 1];
      const bool hasUp = y + 1 < n && !wall_[i + static_cast<std::size_t>(n)];
      // The tiles to the left and above have been scanned already, so their labels are final for
      // this pass.
      const int left = hasLeft ? worldMap[i - 1].Zone : 0;
      const int up = hasUp ? worldMap[i + static_cast<std::size_t>(n)].Zone : 0;
      if (!hasLeft && !hasUp) {
        c.Zone = static_cast<int>(parent_.size());
        parent_.push_back(c.Zone);
        playersZone.push_back(c);
      } else if (hasLeft != hasUp) {
        c.Zone = hasLeft ? left : up;
      } else if (left == up) {
        c.Zone = left;
      } else {
        // Two labels meet here, say 4 on the left and 2 above. The tile takes 2, and the mark
        // leaves the joining to CheckColliderZone.
        c.Zone = std::min(left, up);
        c.colliderZone = true;
      }
    }
  // The order matters: open_ is indexed by the merged labels, so merging has to come before the
  // search for open zones.
  CheckColliderZone();
  CheckPlayerBorder(player);

  // 4. Taking, in index order.
  taken_.clear();
  std::vector<std::int8_t> victims;
  for (std::size_t i = 0; i < count; ++i) {
    GameTileData& t = worldMap[i];
    // Walls have no label and are skipped, so taken_ doesn't include the trail itself.
    if (t.Zone == 0 || open_[static_cast<std::size_t>(t.Zone)]) continue;
    if (t.playerID != -1 && t.playerID != id && std::find(victims.begin(), victims.end(), t.playerID) == victims.end())
      victims.push_back(t.playerID);
    // Taking also wipes other players' trail marks here but not their pictures, which Kill clears
    // if such a player dies.
    t = GameTileData(t.position, id, -1, false, 0);
    taken_.push_back(static_cast<int>(i));
  }
  // 5. Players left with no land die, with no reward for it.
  for (std::int8_t v : victims) CheckOtherPlayerTiles(v);
  // 6. Coins under the new land, as one silent award.
  int coins = 0;
  for (int i : taken_) {
    const Int3 p = worldMap[static_cast<std::size_t>(i)].position;
    auto coin = std::find(coinsPositions.begin(), coinsPositions.end(), p);
    // Most taken tiles may hold no coin, and they keep what the trail layer shows.
    if (coin == coinsPositions.end()) continue;
    coinsPositions.erase(coin);
    playersTail.Set(p, nullptr);
    ++coins;
  }
  if (coins > 0) player.AddCoin(coins, true);
  return static_cast<int>(taken_.size());
}

// 2. Merging: every collision mark joins the two labels that met there; then each tile takes the
// representative of its label.
void MapManager::CheckColliderZone() {
  const int n = mapSize;
  for (int x = n - 1; x >= 0; --x)
    for (int y = 0; y < n; ++y) {
      GameTileData& c = worldMap[static_cast<std::size_t>(x + y * n)];
      if (!c.colliderZone) continue;
      c.colliderZone = false;
      const int left = x - 1 >= 1 ? worldMap[static_cast<std::size_t>(x - 1 + y * n)].Zone : 0;
      const int up = y + 1 < n ? worldMap[static_cast<std::size_t>(x + (y + 1) * n)].Zone : 0;
      // The stored labels stay as scanned until all marks are handled, so the tile still equals
      // one of its two neighbours. With 4 on the left and 2 above it holds 2, and 4 is merged into
      // 2.
      if (c.Zone == left)
        ChangeZone(c.Zone, up);
      else if (c.Zone == up)
        ChangeZone(c.Zone, left);
    }
  for (GameTileData& t : worldMap)
    if (t.Zone != 0) t.Zone = Find(t.Zone);
}

void MapManager::ChangeZone(int to, int from) {
  const int a = Find(to), b = Find(from);
  if (a == b || a == 0 || b == 0) return;
  // The larger root is pointed at the smaller, so parents never exceed their children and the
  // table can't form a loop. Label 0 is kept out, or walls would join a region.
  parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
}

// 3. A zone is open when one of its tiles lies next to the ring or on it, or next to an unlabelled tile
// that is not a wall.
void MapManager::CheckPlayerBorder(const PlayerController& player) {
  const int n = mapSize;
  const std::int8_t id = player.PlayerID();
  open_.assign(parent_.size(), 0);
  auto bare = [&](int x, int y) {
    const GameTileData& t = worldMap[static_cast<std::size_t>(x + y * n)];
    return t.Zone == 0 && t.playerID != id && !wall_[static_cast<std::size_t>(x + y * n)];
  };
  for (const GameTileData& t : worldMap) {
    if (t.Zone == 0 || open_[static_cast<std::size_t>(t.Zone)]) continue;
    const int x = t.position.x, y = t.position.y;
    // Each edge test stands before its lookup, so the lookup stays on the map. On the right no
    // special column is needed: a region at n - 2 shares its label with the hedge tile beside it.
    if (x - 1 < 1 || bare(x - 1, y) || x + 1 >= n || bare(x + 1, y) || y - 1 < 1 || bare(x, y - 1) || y + 1 >= n ||
        bare(x, y + 1))
      open_[static_cast<std::size_t>(t.Zone)] = 1;
  }
}

void MapManager::CheckOtherPlayerTiles(std::int8_t playerId) {
  if (CountPlayerTiles(playerId) > 0) return;
  PlayerController* victim = gameManager ? gameManager->GetPlayer(playerId) : nullptr;
  // An owner can be named twice in one capture, for enclosed land and for land under the trail;
  // the dead are passed over.
  if (!victim || victim->isDead) return;
  Kill(*victim);
}

void MapManager::FillPlayerTails(PlayerController& player) {
  const std::int8_t id = player.PlayerID();
  formerOwners_.clear();
  for (const GameTileData& t : player.tails) {
    // The owner is read from the map, not from the trail's copy, because the land may have changed
    // hands since the step. Each former owner is listed once for the check that follows.
    GameTileData& record = worldMap[static_cast<std::size_t>(Index(t.position))];
    if (record.playerID != -1 && record.playerID != id &&
        std::find(formerOwners_.begin(), formerOwners_.end(), record.playerID) == formerOwners_.end())
      formerOwners_.push_back(record.playerID);
    record = GameTileData(t.position, id, -1, false, 0);
    playersTail.Set(t.position, nullptr);
  }
  player.tails.clear();
}

bool MapManager::CheckFillMap(std::int8_t playerId) const {
  for (const GameTileData& t : worldMap)
    if (InsideRing(t.position) && t.playerID != playerId) return false;
  return true;
}

// Paints all the land plain, then puts the lower-edge picture on the lowest tile of each column.
// For owned rows 3, 4 and 8 in one column, only row 3 gets it.
void MapManager::RedrawPlayerZone(std::int8_t playerId, const TileGraphic* fieldTile, const TileGraphic* downZoneTile) {
  for (const GameTileData& t : worldMap)
    if (t.playerID == playerId) worldField.Set(t.position, fieldTile);
  // The index order meets each column's lowest tile first.
  std::vector<char> seen(static_cast<std::size_t>(mapSize), 0);
  for (const GameTileData& t : worldMap)
    if (t.playerID == playerId && !seen[static_cast<std::size_t>(t.position.x)]) {
      seen[static_cast<std::size_t>(t.position.x)] = 1;
      worldField.Set(t.position, downZoneTile);
    }
}

// The centre comes first, then the square row by row from the bottom, so entries 1 to 3 are its
// lowest row. On a map 100 wide, centre 505 gives 505, 404, 405, 406, 504, 506, 604, 605, 606.
std::vector<int> MapManager::SpawnSquare(int centre) const {
  std::vector<int> result{centre};
  if (worldMap[static_cast<std::size_t>(centre)].playerID != -1) return result;
  const int cx = centre % mapSize, cy = centre / mapSize;
  const int r = playersRespawnRadius;
  for (int y = cy - r; y <= cy + r; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      if (x < 1 || y < 1 || x >= mapSize - 1 || y >= mapSize - 1) return {centre};
      if (x == cx && y == cy) continue;
      const GameTileData& t = worldMap[static_cast<std::size_t>(x + y * mapSize)];
      // With the default radius of 2, all 25 tiles around and including the centre must be free of
      // land and trails, though only the inner 9 are handed out.
      if (t.playerID != -1 || t.trailID != -1) return {centre};
      if (std::abs(x - cx) <= startFillArea && std::abs(y - cy) <= startFillArea) result.push_back(x + y * mapSize);
    }
  return result;
}

std::vector<int> MapManager::ChackRespawnBound() {
  // The range leaves out the lowest and highest rows but not the side columns; SpawnSquare turns
  // those down.
  const int centre = engine::Random::Range(mapSize + 3, mapSize * mapSize - mapSize - 3);
  return SpawnSquare(centre);
}

// Nothing about the player changes until a square is found, so a false result leaves it as it was.
// The 9 used here matches a startFillArea of 1, that is 3 x 3; another value needs these numbers
// changed too.
bool MapManager::RespawnPlayer(PlayerController& player) {
  std::vector<int> square;
  for (int attempt = 0; attempt < 20 && square.size() < 9; ++attempt) square = ChackRespawnBound();
  // The user, whose continue is paid for, gets the first free place in index order if chance found none.
  if (square.size() < 9 && player.IsUser())
    for (int c = 0; c < mapSize * mapSize && square.size() < 9; ++c) square = SpawnSquare(c);
  if (square.size() < 9) {
    engine::Log::Info("No tile for spawn");
    return false;
  }
  const GameTileData centre = worldMap[static_cast<std::size_t>(square[0])];

  player.active = true;
  player.playerMovement.position = {static_cast<float>(centre.position.x), static_cast<float>(centre.position.y)};
  // Both positions are set alike, so PlayerView::Follow doesn't slide the player in from where it
  // died.
  player.playerMovement.lastPosition = player.playerMovement.position;
  // The centre was free of trails, so the first step can't be mistaken for a trail coming home.
  player.currentTile = centre;
  player.tails.clear();
  player.SetCurrentScore(player.CurrentScore() + 9);
  for (std::size_t i = 0; i < square.size(); ++i) {
    GameTileData& t = worldMap[static_cast<std::size_t>(square[i])];
    t = GameTileData(t.position, player.PlayerID(), -1, false, 0);
    if (player.playerParam)
      worldField.Set(t.position,
                     i >= 1 && i <= 3 ? &player.playerParam->fieldTile_DownZone : &player.playerParam->fieldTile);
  }
  player.Reborn();
  return true;
}

}  // namespace MiniGames_Territory
