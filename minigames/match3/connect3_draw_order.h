#pragma once
// The drawing orders of the match-3 board's pieces, and the sprite suffix of an item's colour.
#include <algorithm>
#include <string>

#include "minigames/match3/connect3_game.h"

namespace Match3 {

inline constexpr int kOrderTile = -2, kOrderLayer = -1, kOrderItem = 2, kOrderCage = 4, kOrderEffect = 6;

inline std::string Colour(int c) { return std::to_string(std::clamp(c, 0, kColours - 1)); }

}  // namespace Match3
