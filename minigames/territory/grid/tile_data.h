#pragma once
// The grid's records and drawing layers. A tile is a whole position (x, y, 0); the record of tile (x, y)
// is entry x + y * mapSize of the map, and the records are the truth: the layers only say what is drawn.
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "minigames/territory/player_param_so.h"

namespace MiniGames_Territory {

using Int3 = glm::ivec3;  // a tile position; z is always 0

inline constexpr Int3 kLeft{-1, 0, 0}, kRight{1, 0, 0}, kUp{0, 1, 0}, kDown{0, -1, 0};

// One tile's record, copied and never shared.
struct GameTileData {
  Int3 position{0, 0, 0};
  std::int8_t trailID = -1;   // whose trail lies here; -1 none
  std::int8_t playerID = -1;  // who owns the tile; -1 none
  // Region label of the capture pass that last labelled the tile; 0 none. Wider than a byte, so that
  // no capture runs out of labels.
  std::int32_t Zone = 0;
  bool colliderZone = false;  // two labels met here in the labelling pass; cleared by the same capture

  GameTileData() = default;
  GameTileData(Int3 position_, std::int8_t owner, std::int8_t trail, bool collision, std::int32_t label)
      : position(position_), trailID(trail), playerID(owner), Zone(label), colliderZone(collision) {}
};

// What one drawing layer shows in each cell: a tile picture or nothing. The view draws the cells in
// sight; `version` grows at every change, so that a view can tell when to look again.
class TileLayer {
 public:
  void Resize(int size) {
    size_ = size;
    cells_.assign(static_cast<std::size_t>(size) * size, nullptr);
    ++version;
  }
  void Clear() { Resize(size_); }
  const TileGraphic* Get(int x, int y) const {
    return Inside(x, y) ? cells_[static_cast<std::size_t>(x + y * size_)] : nullptr;
  }
  const TileGraphic* Get(Int3 p) const { return Get(p.x, p.y); }
  void Set(Int3 p, const TileGraphic* graphic) {
    if (!Inside(p.x, p.y)) return;
    cells_[static_cast<std::size_t>(p.x + p.y * size_)] = graphic;
    ++version;
  }
  int Size() const { return size_; }
  std::uint64_t version = 0;

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < size_ && y < size_; }
  int size_ = 0;
  std::vector<const TileGraphic*> cells_;
};

}  // namespace MiniGames_Territory
