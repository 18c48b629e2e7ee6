#pragma once
// The swipe jumper's rules, apart from frames and physics: what a swipe means, how a dash fades, where
// the pet wraps to, which enemies the radar keeps warning about, and the terrain pieces, read from data
// and checked on load.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace MiniGames_InfinitJumper {

enum class PlatformType { Normal = 0, Direction = 1, Unstable = 2, Breakable = 3, Trampoline = 4, Star = 5, Coin = 6 };
enum class EnemyType { Monster = 0, Cloud = 1 };

// The sideways direction of a finished swipe: -1, +1, or nothing for one that is short or steep.
std::optional<float> SwipeDirection(engine::Vec2 from, engine::Vec2 to, float minSwipeLength);
// One frame of a dash's fade: towards 0 by `slowSpeed` per second, stopping at 0.
float DecayMovement(float movement, float deltaTime, float slowSpeed);
// Where a pet at x wraps to when it has left a view `halfWidth` wide on either side: just inside the
// opposite edge. Nothing while it is inside.
std::optional<float> WrapX(float x, float halfWidth, float inset = 0.05f);

// The enemies the radar warns about. `hits` are the enemies the cast met this frame (ids and their
// height over the pet); an enemy is listed while it is more than `minDistance` above the pet, and one
// that the cast did not meet leaves the list.
void UpdateEnemyList(std::vector<int>& listed, const std::vector<std::pair<int, float>>& hits, float minDistance);

// What a terrain piece holds, in its own space (x across the view's middle, y up from its floor).
enum class ItemKind { Platform, Coin, Monster, Cloud, Thorns, Magnet, Magnifier, Kettlebell, Butterfly, Breeze };

struct PieceItem {
  ItemKind kind = ItemKind::Platform;
  PlatformType platform = PlatformType::Normal;
  engine::Vec2 at{0, 0};
  float width = 2.4f;       // platforms and thorns, world units
  engine::Vec2 sway{1, 0};  // enemies: the direction they sway in
  float speed = 1;          // enemies: how far they sway
  int look = 0;             // monsters: which of the two
};

struct Piece {
  std::string name;
  int level = 0;      // 0 easy .. 2 tricky
  float height = 20;  // world units from its floor to its joint
  std::vector<PieceItem> items;
};

inline constexpr float kPieceMinHeight = 19.2f;  // a piece is at least a view high
inline constexpr float kPieceHalfWidth = 4.6f;   // items keep inside this
inline constexpr float kMaxRise = 4.2f;          // the most one plain bounce climbs between platforms
inline constexpr float kMaxStep = 1.0f;          // the most two swipes carry the pet sideways, past overlap

// Reads and checks the pieces. A bad piece is refused with an error naming the file, the piece and the
// field (returned in `errors`, also logged); the good ones are returned in file order.
std::vector<Piece> ReadPieces(const std::string& text, const std::string& file,
                              std::vector<std::string>* errors = nullptr);
std::vector<Piece> LoadPieces(const std::string& resource = "data/swipe_jumper_pieces.json");

}  // namespace MiniGames_InfinitJumper
