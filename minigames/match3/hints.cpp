// The hint search: a fixed list of three-square shapes and a cross, tried for every colour from every
// square, as the player would see a move at a glance.
#include <algorithm>
#include <array>

#include "minigames/match3/level_manager.h"

namespace Match3 {
namespace {

// The offsets count from the scanned square (r, c), so shape 1 means the square below it and the
// two squares to its left.
struct Shape {
  int guard;                                // which guard of the table below applies
  std::array<std::array<int, 2>, 3> cells;  // (row, column) offsets; the first is tested as the one to move
};

// In shapes 1 to 8 the scanned square is a gap beside the three matching items; from 9 on it holds
// one of them. The order matters, as the search returns the first shape that fits.
constexpr Shape kShapes[] = {
    {1, {{{1, 0}, {0, -1}, {0, -2}}}},  {2, {{{-1, 0}, {0, -1}, {0, -2}}}}, {3, {{{1, 0}, {0, 1}, {0, 2}}}},
    {4, {{{-1, 0}, {0, 1}, {0, 2}}}},   {5, {{{0, 1}, {-1, 0}, {-2, 0}}}},  {6, {{{0, 1}, {1, 0}, {2, 0}}}},
    {7, {{{0, -1}, {-1, 0}, {-2, 0}}}}, {8, {{{0, -1}, {1, 0}, {2, 0}}}},   {9, {{{0, 0}, {0, 1}, {0, 2}}}},
    {10, {{{0, 0}, {0, -1}, {0, -2}}}}, {11, {{{0, 0}, {1, 0}, {2, 0}}}},   {12, {{{0, 0}, {-1, 0}, {-2, 0}}}},
    {13, {{{1, 0}, {0, 0}, {0, -1}}}},  {14, {{{-1, 0}, {0, 0}, {0, -1}}}}, {15, {{{1, 0}, {0, 0}, {0, 1}}}},
    {16, {{{-1, 0}, {0, 0}, {0, 1}}}},  {17, {{{0, 1}, {0, 0}, {-1, 0}}}},  {18, {{{0, 1}, {0, 0}, {1, 0}}}},
    {19, {{{0, -1}, {0, 0}, {-1, 0}}}}, {20, {{{0, -1}, {0, 0}, {1, 0}}}},  {21, {{{0, 0}, {1, 1}, {2, 2}}}},
    {22, {{{0, 0}, {-1, 1}, {-2, 2}}}},
};

// r and c are the scanned square, R and C the row and column counts. A number without a case gives
// false, so a new shape needs its own case here before it can be found.
bool Guard(int g, int r, int c, int R, int C) {
  switch (g) {
    case 1:
      // On a board of 7 columns and 8 rows this passes columns 2 to 6 and rows 0 to 6, so c - 2
      // and r + 1 both stay on the board.
      return c > 1 && r < R - 1;
    case 2:
      return c > 1 && r != 0;
    case 3:
      return c < C - 2 && r < R - 1;
    case 4:
      return r != 0 && c < C - 2;
    case 5:
      return r > 1 && c < C - 1;
    case 6:
      return c < C - 1 && r < R - 2;
    case 7:
      return c != 0 && r > 1;
    case 8:
      return c != 0 && r < R - 2;
    case 9:
      return c <= C - 2;
    case 10:
      return c > 1;
    case 11:
      return r <= R - 2;
    case 12:
      return r > 1;
    case 13:
      return c != 0 && r < R - 1;
    case 14:
      return c > 1 && r != 0;
    case 15:
      return c < C - 2 && r < R - 1;
    case 16:
      return r != 0 && c < C - 2;
    case 17:
      return r > 1 && c < C - 1;
    case 18:
      return c < C - 1 && r < R - 2;
    case 19:
      return c != 0 && r > 1;
    case 20:
      return c != 0 && r < R - 2;
    case 21:
      return c < C - 2 && r < R - 2;
    case 22:
      return r > 1 && c < C - 2;
    default:
      return false;
  }
  return false;
}

}  // namespace

// Puts the three items in an order that a finger can draw, each touching the next; false when none.
static bool OrderForDrawing(LevelManager& m, std::vector<int>& ids) {
  // next_permutation reaches all six orders only when it starts from the sorted one. The order
  // that passes stays in ids for the caller.
  std::sort(ids.begin(), ids.end());
  do {
    bool ok = true;
    for (std::size_t i = 1; i < ids.size() && ok; ++i) {
      const Square& a = m.SquareOf(*m.FindItem(ids[i - 1]));
      const Square& b = m.SquareOf(*m.FindItem(ids[i]));
      const int dc = a.col - b.col, dr = a.row - b.row;
      // The squared distance is 1 for side neighbours and 2 for diagonal ones, while two squares
      // apart gives 4 and fails.
      ok = dc * dc + dr * dr < 4;
    }
    if (ok) return true;
  } while (std::next_permutation(ids.begin(), ids.end()));
  return false;
}

// On true nextMoveItems holds three ids in drawing order. Lower colours are tried first, then
// columns from the left, then rows from the top.
bool LevelManager::CheckPossibleCombines() {
  const int R = MaxRows(), C = MaxCols();
  auto squareAt = [&](int r, int c) { return GetSquare(c, r); };
  // Adds the item's id only if it has the colour and is not being destroyed, so a list of three
  // proves that all three squares passed. An item that has to move must not sit in a cage.
  auto check = [&](Square* s, int colour, bool moveThis) {
    if (!s || s->item < 0) return;
    const Item& it = items.at(s->item);
    if (it.COLOR != colour || it.destroying) return;
    if (moveThis && s->type == SquareTypes::WIREBLOCK) return;
    nextMoveItems.push_back(it.id);
  };
  for (int k = 0; k < kColours; ++k)
    for (int c = 0; c < C; ++c)
      for (int r = 0; r < R; ++r) {
        Square* here = squareAt(r, c);
        if (!here || here->type == SquareTypes::WIREBLOCK || here->item < 0) continue;
        for (const Shape& shape : kShapes) {
          if (!Guard(shape.guard, r, c, R, C)) continue;
          nextMoveItems.clear();
          for (int j = 0; j < 3; ++j) check(squareAt(r + shape.cells[j][0], c + shape.cells[j][1]), k, j == 0);
          if (nextMoveItems.size() == 3 && here->CanGoInto() && OrderForDrawing(*this, nextMoveItems)) return true;
          nextMoveItems.clear();
        }
        // The cross around (r, c): three of the four side squares, drawn through a side item.
        nextMoveItems.clear();
        int v = 0, h = 0;
        std::vector<Square*> found;
        auto side = [&](int dr, int dc, bool ok, int& count) {
          if (!ok) return;
          Square* s = squareAt(r + dr, c + dc);
          // The list's growth tells whether check accepted the square, which keeps found in step
          // with nextMoveItems.
          const std::size_t before = nextMoveItems.size();
          check(s, k, false);
          if (nextMoveItems.size() > before) ++count, found.push_back(s);
        };
        side(1, 0, r < R - 1, v);
        side(-1, 0, r != 0, v);
        side(0, -1, c != 0, h);
        side(0, 1, c < C - 1, h);
        if (nextMoveItems.size() == 3 && here->CanGoInto() && here->type != SquareTypes::WIREBLOCK) {
          // Three hits split two to one between the vertical and horizontal pairs. With v = 2 and
          // h = 1 the lone side item is found[2], after below and above; with v = 1 and h = 2 it
          // is found[0]. That lone item must not be caged.
          const bool show = (h < v && found[2]->type != SquareTypes::WIREBLOCK) ||
                            (v < h && found[0]->type != SquareTypes::WIREBLOCK);
          if (show && OrderForDrawing(*this, nextMoveItems)) return true;
        }
        nextMoveItems.clear();
      }
  return false;
}

}  // namespace Match3
