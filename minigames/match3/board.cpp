// The board of squares: queries, building from the level's cells, gravity and refill, colour choice,
// obstacle hits and cage damage.
#include <algorithm>

#include "engine/math/random.h"
#include "minigames/match3/level_manager.h"

namespace Match3 {

// Keeps the squares in one row-major vector and the items in a map by id, joined by two links: a
// square's item id, -1 when empty, and an item's square index. Making, moving or removing an item
// has to change both links together. GenerateLevel lays out squares without items,
// GenerateNewItems fills the open ones through GenItem and GenColor, and FallOut and Slide move an
// item one step per call. DestroyBlock takes layers off a square's block stack, but a cage must
// first be worn down to 0 by the damage methods. Square pointers handed out here last until
// GenerateLevel reassigns the vector.
Square* LevelManager::GetSquare(int col, int row, bool safe) {
  if (safe) {
    col = std::clamp(col, 0, MaxCols() - 1);
    row = std::clamp(row, 0, MaxRows() - 1);
  }
  if (col < 0 || row < 0 || col >= MaxCols() || row >= MaxRows()) return nullptr;
  std::size_t i = static_cast<std::size_t>(col + row * MaxCols());
  return i < squares.size() ? &squares[i] : nullptr;
}

const Square* LevelManager::GetSquare(int col, int row) const {
  if (col < 0 || row < 0 || col >= MaxCols() || row >= MaxRows()) return nullptr;
  std::size_t i = static_cast<std::size_t>(col + row * MaxCols());
  return i < squares.size() ? &squares[i] : nullptr;
}

Item* LevelManager::FindItem(int id) {
  auto it = items.find(id);
  return it == items.end() ? nullptr : &it->second;
}

Item* LevelManager::ItemAt(int col, int row) {
  Square* s = GetSquare(col, row);
  return s ? FindItem(s->item) : nullptr;
}

std::vector<int> LevelManager::GetItems() const {
  std::vector<int> out;
  for (const Square& s : squares)
    if (s.item >= 0) out.push_back(s.item);
  return out;
}

// The centre square is part of the result, and clamping repeats edge squares instead of leaving
// gaps, so there are nine entries. Around corner (0,0) the corner itself comes four times, (1,0)
// and (0,1) twice, and (1,1) once.
std::vector<Square*> LevelManager::GetSquaresAround(const Square& square) {
  std::vector<Square*> out;
  for (int r = square.row - 1; r <= square.row + 1; ++r)
    for (int c = square.col - 1; c <= square.col + 1; ++c) out.push_back(GetSquare(c, r, true));
  return out;
}

// Scans each column upwards and stops at its first real square, so the squares found can lie in
// different rows. A column made up of NONE squares adds nothing.
std::vector<Square*> LevelManager::GetBottomRow() {
  std::vector<Square*> out;
  for (int c = 0; c < MaxCols(); ++c)
    for (int r = MaxRows() - 1; r >= 0; --r)
      if (Square* s = GetSquare(c, r); s && !s->IsNone()) {
        out.push_back(s);
        break;
      }
  return out;
}

// Draws without repeats by erasing each pick from the pool. Items with a special type now or
// pending, items being destroyed and caged items are left out, and the result is shorter than
// count when the pool runs dry.
std::vector<int> LevelManager::GetRandomItems(int count) {
  std::vector<int> plain;
  for (int id : GetItems()) {
    const Item& it = items.at(id);
    if (it.CurrentType == ItemsTypes::NONE && it.NextType == ItemsTypes::NONE && !it.destroying && it.COLOR >= 0 &&
        SquareOf(it).type != SquareTypes::WIREBLOCK)
      plain.push_back(id);
  }
  std::vector<int> out;
  while (count-- > 0 && !plain.empty()) {
    std::size_t k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(plain.size())));
    out.push_back(plain[k]);
    plain.erase(plain.begin() + static_cast<long>(k));
  }
  return out;
}

// Walks the item map rather than the squares, so items without a square are filtered out here. A
// negative kind matches all ingredients.
std::vector<int> LevelManager::GetIngredients(int kind) const {
  std::vector<int> out;
  for (const auto& [id, it] : items)
    if (it.IsIngredient() && it.square >= 0 && (kind < 0 || it.COLOR == kIngredientColour + kind)) out.push_back(id);
  return out;
}

// Keeps one entry per column, with -1 for an empty or absent square, so the position in the result
// is the column. GetRowSquare drops absent squares instead.
std::vector<int> LevelManager::GetRow(int row) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(std::max(MaxCols(), 0)));
  for (int c = 0; c < MaxCols(); ++c) out.push_back(GetSquare(c, row) ? GetSquare(c, row)->item : -1);
  return out;
}

std::vector<int> LevelManager::GetColumn(int col) {
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(std::max(MaxRows(), 0)));
  for (int r = 0; r < MaxRows(); ++r) out.push_back(GetSquare(col, r) ? GetSquare(col, r)->item : -1);
  return out;
}

std::vector<Square*> LevelManager::GetRowSquare(int row) {
  std::vector<Square*> out;
  for (int c = 0; c < MaxCols(); ++c)
    if (Square* s = GetSquare(c, row)) out.push_back(s);
  return out;
}

std::vector<Square*> LevelManager::GetColumnSquare(int col) {
  std::vector<Square*> out;
  for (int r = 0; r < MaxRows(); ++r)
    if (Square* s = GetSquare(col, r)) out.push_back(s);
  return out;
}

std::vector<Square*> LevelManager::GetSquares() {
  std::vector<Square*> out;
  out.reserve(squares.size());
  for (Square& s : squares) out.push_back(&s);
  return out;
}

std::vector<int> LevelManager::GetItemsAround(const Square& square) {
  std::vector<int> out;
  for (Square* s : GetSquaresAround(square)) out.push_back(s->item);
  return out;
}

std::vector<int> LevelManager::GetAllExtraItems() const {
  std::vector<int> out;
  for (int id : GetItems())
    if (items.at(id).CurrentType != ItemsTypes::NONE) out.push_back(id);
  return out;
}

std::vector<Square*> LevelManager::GetAllNeghbors(const Square& square) {
  std::vector<Square*> out;
  for (auto [dc, dr] : {std::pair{0, 1}, {0, -1}, {-1, 0}, {1, 0}})
    if (Square* n = GetSquare(square.col + dc, square.row + dr)) out.push_back(n);
  return out;
}

// The scan starts at the square itself, so a square that stops items counts as being under a solid
// too.
bool LevelManager::IsHaveSolidAbove(const Square& square) {
  for (int r = square.row; r >= 0; --r)
    if (const Square* s = GetSquare(square.col, r); s && s->Stops()) return true;
  return false;
}

void LevelManager::SetCage(Square& square, int hp) { square.cageHP = square.OldcageHP = hp; }

void LevelManager::SetActiveCage(Square& square, bool active) {
  if (active && square.type == SquareTypes::WIREBLOCK) square.OldcageHP = square.cageHP;
}

// Damage is taken from OldcageHP, not from the current value, so repeated calls replace one
// another instead of adding up. With OldcageHP 5, damage 2 shows 3, and a following damage 4 shows
// 1. SetActiveCage makes the current value the new base.
void LevelManager::AddDagame(Square& square, int damage) {
  events.push_back({Event::CageHit, square.col, square.row});
  square.cageHP = std::max(square.OldcageHP - damage, 0);
}

// Returns indices into squares for the lines that the current chain would clear, starting from its
// last item. One gathered type lights a row or a column; two or more light both.
std::vector<int> LevelManager::HighlightedSquares() {
  std::vector<int> lit;
  if (destroyAnyway.empty() || gatheredTypes.empty()) return lit;
  const Item* last = FindItem(destroyAnyway.back());
  if (!last || last->square < 0) return lit;
  std::vector<int> crossed = destroyAnyway;  // striped items of the chain are previewed once, as the chain's
  // The lambda receives itself as an argument so that it can recurse. A special item met on a lit
  // line lights its own line in turn: a horizontal one at (2,5) in a lit column 2 adds row 5.
  // Putting its id in crossed before recursing is what stops two such items from calling each
  // other forever.
  auto light = [&](auto& self, const Square& at, bool row) -> void {
    for (Square* s : row ? GetRowSquare(at.row) : GetColumnSquare(at.col)) {
      const int index = static_cast<int>(s - squares.data());
      if (std::find(lit.begin(), lit.end(), index) == lit.end()) lit.push_back(index);
      if (s->item < 0) continue;
      const Item& it = items.at(s->item);
      if (!it.IsExtraItem() || std::find(crossed.begin(), crossed.end(), it.id) != crossed.end()) continue;
      crossed.push_back(it.id);
      self(self, *s, it.CurrentType == ItemsTypes::HORIZONTAL_STRIPPED);
    }
  };
  const Square& at = SquareOf(*last);
  if (gatheredTypes.size() >= 2) {
    light(light, at, true);
    light(light, at, false);
  } else {
    light(light, at, gatheredTypes[0] == ItemsTypes::HORIZONTAL_STRIPPED);
  }
  return lit;
}

void LevelManager::GenerateLevel() {
  items.clear();
  // This invalidates every Square pointer and leaves the squares without items, since the item map
  // was emptied as well.
  squares.assign(static_cast<std::size_t>(MaxCols() * MaxRows()), Square{});
  for (int row = 0; row < MaxRows(); ++row)
    for (int col = 0; col < MaxCols(); ++col) {
      Square& s = *GetSquare(col, row);
      s.col = col;
      s.row = row;
      s.type = SquareTypes::EMPTY;
      const SquareBlocks& cell = settings.Cell(col, row);
      bool readObstacle = false;
      switch (cell.block) {
        case SquareTypes::NONE:
          s.type = SquareTypes::NONE;
          break;
        case SquareTypes::EMPTY:
          readObstacle = true;
          break;
        case SquareTypes::BLOCK:
          s.block.push_back(SquareTypes::BLOCK);
          s.type = SquareTypes::BLOCK;
          readObstacle = true;
          break;
        case SquareTypes::DOUBLEBLOCK:
          // The block vector is a stack with the top layer last, and type mirrors that top. A
          // double block under a cage becomes {BLOCK, BLOCK, WIREBLOCK} with type WIREBLOCK, so
          // the blocks come to light once the cage is popped.
          s.block = {SquareTypes::BLOCK, SquareTypes::BLOCK};
          s.type = SquareTypes::BLOCK;
          readObstacle = true;
          break;
        default:
          break;
      }
      if (!readObstacle) continue;
      switch (cell.obstacle) {
        case SquareTypes::WIREBLOCK:
          s.block.push_back(SquareTypes::WIREBLOCK);
          s.type = SquareTypes::WIREBLOCK;
          SetCage(s, settings.cageHP);
          break;
        case SquareTypes::SOLIDBLOCK:
          s.block.push_back(SquareTypes::SOLIDBLOCK);
          s.type = SquareTypes::SOLIDBLOCK;
          break;
        case SquareTypes::DOUBLESOLIDBLOCK:
          s.block.push_back(SquareTypes::SOLIDBLOCK);
          s.block.push_back(SquareTypes::SOLIDBLOCK);
          s.type = SquareTypes::SOLIDBLOCK;
          break;
        case SquareTypes::UNDESTROYABLE:
        case SquareTypes::THRIVING:
          s.block.push_back(cell.obstacle);
          s.type = cell.obstacle;
          break;
        default:
          break;
      }
    }
}

// The square must be an element of squares, because its index comes from pointer subtraction. The
// item has no chosen colour yet; GenColor has to run after this, as it finds the neighbours
// through item.square.
Item* LevelManager::GenItem(Square& square, bool falling) {
  if (square.IsNone()) return nullptr;
  Item item;
  item.id = nextId_++;
  item.square = static_cast<int>(&square - squares.data());
  item.fallIn = falling;
  square.item = item.id;
  Item& made = items.emplace(item.id, item).first->second;
  return &made;
}

// Prefers a colour that differs from the left, right and lower neighbours. With colorLimit 5 and
// neighbours 0, 2 and 2, the draw is among 1, 3 and 4; -1 stands for a neighbour that does not
// count and excludes nothing. If no colour is left, any within the limit may come.
void LevelManager::GenColor(Item& item) {
  const Square& sq = SquareOf(item);
  std::vector<int> candidates;
  auto colourOf = [&](const Square* s) { return s && s->item >= 0 ? items.at(s->item).COLOR : -1; };
  const Square* left = sq.col >= 2 ? GetSquare(sq.col - 1, sq.row) : nullptr;
  const Square* right = sq.col < MaxCols() - 1 ? GetSquare(sq.col + 1, sq.row) : nullptr;
  const Square* below = GetSquare(sq.col, sq.row + 1);
  const int l = left && left->CanGoInto() ? colourOf(left) : -1;
  const int r = right && right->CanGoOut() ? colourOf(right) : -1;
  const int b = below && below->CanGoOut() ? colourOf(below) : -1;
  for (int c = 0; c < settings.colorLimit; ++c)
    if (c != l && c != r && c != b) candidates.push_back(c);
  int colour =
      candidates.empty()
          ? engine::Random::Range(0, settings.colorLimit)
          : candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
  if (item.NextType != ItemsTypes::NONE) return;  // a replacement keeps the colour it was given
  if (settings.target == Target::COLLECT) {
    const int onBoard = static_cast<int>(GetIngredients(-1).size());
    for (int i = 0; i < settings.NumIngredients; ++i) {
      // The more ingredients lie on the board, the rarer a new one is: the chance per kind is 1 in
      // 10 with none there and 1 in 30 with two. The bottom row gets none, and a kind stops
      // appearing once its count on the board reaches its target.
      const int r0 = engine::Random::Range(0, 10 * onBoard + 10);
      if (r0 == 0 && sq.row + 1 < MaxRows() && settings.ingrTarget[static_cast<std::size_t>(i)].count >= 1 &&
          static_cast<int>(GetIngredients(i).size()) < settings.ingrTarget[static_cast<std::size_t>(i)].count) {
        item.COLOR = kIngredientColour + i;
        item.CurrentType = ItemsTypes::INGREDIENT;
        return;
      }
    }
  }
  item.COLOR = colour;
}

bool LevelManager::FallOut(Square& square) {
  if (square.item < 0 || square.type == SquareTypes::WIREBLOCK) return false;
  Square* below = GetSquare(square.col, square.row + 1);
  if (!below) return false;
  if (below->IsNone()) {
    // Holes in the board are jumped over: from row 3, with rows 4 and 5 NONE, the item lands in
    // row 6. If only holes follow, below stays NONE and the next test refuses the move.
    for (int r = square.row + 2; r < MaxRows(); ++r)
      if (Square* s = GetSquare(square.col, r); s && !s->IsNone()) {
        below = s;
        break;
      }
  }
  if (below->IsNone() || below->Stops() || below->item >= 0) return false;
  Item& item = items.at(square.item);
  below->item = item.id;
  square.item = -1;
  item.square = static_cast<int>(below - squares.data());
  return true;
}

bool LevelManager::Slide(Item& item) {
  Square& sq = SquareOf(item);
  if (!sq.CanGoOut() || item.destroying) return false;
  // The right side is tried before the left, so an item with both diagonals free goes right.
  for (int dc : {1, -1}) {
    if (sq.row >= MaxRows() - 1) return false;
    if (dc > 0 ? sq.col >= MaxCols() - 1 : sq.col < 1) continue;
    Square* t = GetSquare(sq.col + dc, sq.row + 1);
    if (t && t->CanFallInto() && t->item < 0) {
      t->item = item.id;
      sq.item = -1;
      item.square = static_cast<int>(t - squares.data());
      return true;
    }
  }
  return false;
}

void LevelManager::GenerateNewItems(bool falling) {
  for (int c = 0; c < MaxCols(); ++c)
    for (int r = MaxRows() - 1; r >= 0; --r) {
      Square* s = GetSquare(c, r);
      if (!s || s->IsNone() || !s->CanGoInto() || s->item >= 0) continue;
      // A refill comes from above, so squares shut off by a solid stay empty; the non-falling fill
      // ignores that and reaches them too.
      if (falling && IsHaveSolidAbove(*s)) continue;
      if (Item* item = GenItem(*s, falling)) GenColor(*item);
    }
}

void LevelManager::DestroyBlock(Square& square) {
  if (square.type == SquareTypes::UNDESTROYABLE) return;
  // A square without an obstacle of its own passes the hit to its four neighbours that have one.
  // Those skip this branch, so the hit spreads one square and no further.
  if (!square.IsHaveDestroybleObstacle()) {
    for (auto [dc, dr] : {std::pair{0, 1}, {0, -1}, {-1, 0}, {1, 0}})
      if (Square* n = GetSquare(square.col + dc, square.row + dr); n && n->IsHaveDestroybleObstacle()) DestroyBlock(*n);
  }
  if (square.block.empty()) return;
  const SquareTypes top = square.type;
  switch (top) {
    case SquareTypes::BLOCK:
      if (settings.target == Target::BLOCKS && settings.targetBlocks > 0) {  // only a blocks level has their box
        const float seconds = FlightSeconds();
        events.push_back({Event::Flight, square.col, square.row, 0, -1, SquareTypes::BLOCK, seconds});
        flights.push_back({0, seconds, false});
      }
      PopupScore(scoreForBlock, square.col, square.row, 0);
      settings.targetBlocks -= 1;
      break;
    case SquareTypes::WIREBLOCK:
      // A cage with strength left keeps its layer and reports no BlockHit, so the damage has to be
      // applied before this call.
      if (square.cageHP > 0) return;
      settings.TargetCages -= 1;
      PopupScore(scoreForWireBlock, square.col, square.row, 0);
      break;
    case SquareTypes::SOLIDBLOCK:
      PopupScore(scoreForSolidBlock, square.col, square.row, 0);
      break;
    case SquareTypes::THRIVING:
      PopupScore(scoreForThrivingBlock, square.col, square.row, 0);
      break;
    default:
      break;
  }
  events.push_back({Event::BlockHit, square.col, square.row, 0, 0, top});
  square.block.pop_back();
  square.type = square.block.empty() ? SquareTypes::EMPTY : square.block.back();
}

// A cage takes the chain's length (plus extra) as damage; it lets its item go only when it breaks.
bool LevelManager::IsCageGoingToBroke(Square& square, int extraDamage) {
  return CheckDamage(square, static_cast<int>(destroyAnyway.size()) + extraDamage);
}

// Unlike AddDagame, this moves the base along, so successive hits add up. A cage of 5 hit for 4 is
// left with 1 and returns false; the next hit brings it to 0 and returns true. Squares without a
// cage return true at once, as nothing holds their item.
bool LevelManager::CheckDamage(Square& square, int damage) {
  if (square.type != SquareTypes::WIREBLOCK || square.cageHP < 0) return true;
  square.OldcageHP = square.cageHP;
  events.push_back({Event::CageHit, square.col, square.row});
  square.cageHP = std::max(square.OldcageHP - damage, 0);
  return square.cageHP == 0;
}

void LevelManager::ThrivingSpread() {
  if (thrivingBlockDestroyed) return;
  for (int c = 0; c < MaxCols(); ++c)
    for (int r = MaxRows() - 1; r >= 0; --r) {
      Square* s = GetSquare(c, r);
      if (!s || s->type != SquareTypes::THRIVING) continue;
      // At most one square turns per call. Each listed neighbour that can be fallen into gets a
      // one in five draw, and the first winner that is a plain EMPTY square with an ordinary item
      // is taken. Near an edge a neighbour can be listed twice and so draw twice.
      for (Square* n : GetSquaresAround(*s)) {
        if (!n->CanFallInto()) continue;
        const bool draw = engine::Random::Range(0, 5) == 0;
        if (!draw || n->type != SquareTypes::EMPTY || n->item < 0) continue;
        const Item& it = items.at(n->item);
        if (it.CurrentType != ItemsTypes::NONE) continue;
        // The square turns thriving and loses its item, without score.
        RemoveItem(n->item);
        n->block.push_back(SquareTypes::THRIVING);
        n->type = SquareTypes::THRIVING;
        return;
      }
    }
}

void LevelManager::RemoveItem(int id) {
  auto it = items.find(id);
  if (it == items.end()) return;
  // The square is cleared only if it still names this item, so one that has already been given
  // another item keeps it.
  if (it->second.square >= 0 && squares[static_cast<std::size_t>(it->second.square)].item == id)
    squares[static_cast<std::size_t>(it->second.square)].item = -1;
  items.erase(it);
}

}  // namespace Match3
