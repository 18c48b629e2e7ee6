// Items: destruction, line blasts, type changes, bombs, and the resolution of a move.
#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "minigames/match3/level_manager.h"

namespace Match3 {

// Empties the square, scores and counts the item, hits the square's block, fires a striped item if
// directly is set, and removes the item last. A missing item, one without a square or one already
// being destroyed is ignored.
void LevelManager::DestroyItem(int id, bool showScore, bool directly) {
  Item* it = FindItem(id);
  if (!it || it->destroying || it->square < 0) return;
  // Set before anything else runs, because Blast ends by calling DestroyItem on the same id; the
  // flag makes that inner call return at once.
  it->destroying = true;
  Square& sq = SquareOf(*it);
  sq.item = -1;
  // A cage with at least 1 cageHP undoes the two steps above and leaves before any score or event.
  // Ingredients are not held this way.
  if (!it->IsIngredient() && sq.type == SquareTypes::WIREBLOCK && sq.cageHP >= 1) {
    it->destroying = false;  // the cage holds it
    sq.item = id;
    return;
  }
  if (it->IsExtraItem()) CoinsWonREAL += 1;
  events.push_back({Event::Pop, sq.col, sq.row, static_cast<int>(it->CurrentType), it->COLOR});
  if (showScore) PopupScore(scoreForItem, sq.col, sq.row, it->COLOR);
  CheckCollectedTarget(*it);
  DestroyBlock(sq);
  it = FindItem(id);
  if (directly && it->IsExtraItem()) Blast(it->square, it->CurrentType == ItemsTypes::HORIZONTAL_STRIPPED, id);
  // The blast destroys other items in turn, so the pointer is fetched again and tested before use.
  it = FindItem(id);
  // An item with a pending type leaves a successor of the same colour in its square, provided that
  // nothing else has taken the square meanwhile.
  if (it && it->NextType != ItemsTypes::NONE && sq.item < 0) {
    const ItemsTypes next = it->NextType;
    const int colour = it->COLOR;
    if (Item* made = GenItem(sq, true)) {
      made->COLOR = colour;
      made->NextType = next;
      // The successor appears in place, so it must not be shown falling in from above.
      made->fallIn = false;
      ChangeType(*made);
    }
  }
  RemoveItem(id);
}

void LevelManager::DestroyHorizontal(int id) {
  if (Item* it = FindItem(id); it && it->square >= 0) Blast(it->square, true, id);
}
void LevelManager::DestroyVertical(int id) {
  if (Item* it = FindItem(id); it && it->square >= 0) Blast(it->square, false, id);
}

// A line blast along the item's row or column, then the item itself goes (a striped one fires again).
void LevelManager::Blast(int square, bool horizontal, int id) {
  const int col = squares[static_cast<std::size_t>(square)].col, row = squares[static_cast<std::size_t>(square)].row;
  events.push_back({Event::Blast, col, row, horizontal ? 1 : 0});
  const int n = horizontal ? MaxCols() : MaxRows();
  for (int k = 0; k < n; ++k) {
    Square* s = horizontal ? GetSquare(k, row) : GetSquare(col, k);
    if (!s) continue;
    // The blast's own item is passed over here and destroyed after the loop, so that the whole
    // line is handled first.
    if (s->item >= 0 && s->item != id) {
      Item& other = items.at(s->item);
      if (other.IsIngredient()) continue;
      if (!CheckDamage(*s, 5) || other.extraChecked) continue;
      if (other.IsExtraItem()) {
        // Marked before the recursion: two striped items in each other's line would otherwise set
        // each other off without end.
        other.extraChecked = true;
        Blast(other.square, other.CurrentType == ItemsTypes::HORIZONTAL_STRIPPED, other.id);
      } else {
        DestroyItem(other.id, true, true);
      }
    } else if (s->item < 0 && (s->type == SquareTypes::BLOCK || s->type == SquareTypes::SOLIDBLOCK ||
                               s->type == SquareTypes::THRIVING)) {
      // Squares that hold an item get their block hit through DestroyItem; this covers obstacles
      // on empty squares.
      DestroyBlock(*s);
    }
  }
  DestroyItem(id, true, true);
}

void LevelManager::FireGathered(int id) {
  // Works on its own copy of the list, as the blasts below run the whole destruction code.
  const std::vector<ItemsTypes> types = gatheredTypes;
  Item* it = FindItem(id);
  if (types.empty() || !it || it->square < 0) return;
  // Every blast starts from the chain's last square, even after the first has removed its item.
  const int sq = it->square;
  // Two or more gathered striped items add a full cross to their own lines. A chain with one
  // horizontal and one vertical fires four blasts, a chain with a single vertical just one.
  if (types.size() >= 2) {
    Blast(sq, true, id);
    Blast(sq, false, id);
  }
  for (ItemsTypes t : types) Blast(sq, t == ItemsTypes::HORIZONTAL_STRIPPED, id);
}

// Makes the pending type current and clears it, so a second call does nothing. An item without a
// square changes without an event.
void LevelManager::ChangeType(Item& item) {
  const ItemsTypes next = item.NextType;
  if (next == ItemsTypes::NONE) return;
  if (next == ItemsTypes::BOMB) SetupBomb(item);
  if (next == ItemsTypes::VERTICAL_STRIPPED || next == ItemsTypes::HORIZONTAL_STRIPPED || next == ItemsTypes::BOMB)
    if (item.square >= 0) events.push_back({Event::Striped, SquareOf(item).col, SquareOf(item).row});
  item.CurrentType = next;
  item.NextType = ItemsTypes::NONE;
}

void LevelManager::SetupBomb(Item& item) {
  // A timer that is already running is kept; only 0 or less is replaced by the level's value.
  if (item.bombTimer <= 0) item.bombTimer = settings.bombTimer;
}

void LevelManager::BombTick() {
  for (auto& [id, it] : items) {
    // Every item counts down, not just bombs. One that starts at 0 is therefore at 0 or below when
    // it turns into a bomb, and SetupBomb then fills in the timer.
    it.bombTimer -= 1;
    if (it.bombTimer > 0 || it.CurrentType != ItemsTypes::BOMB || state_ != GameState::Playing) continue;
    if (it.square >= 0) {
      events.push_back({Event::BombFail, SquareOf(it).col, SquareOf(it).row});
      // The item is detached but stays in items while this loop walks the map, so other code must
      // test square before calling SquareOf.
      SquareOf(it).item = -1;
      it.square = -1;
    }
    SetGameStatus(GameState::PreFailedBomb);
    it.awaken = true;
    bombFailTimer_ = 2.4f;
  }
}

void LevelManager::InitBombs() {
  if (settings.target != Target::BOMBS) return;
  bombsTimer_ = 1;
}

bool LevelManager::CheckFlowerStillFly() const {
  // Tests shown and not flying, so a flower still waiting at its start counts too.
  return std::any_of(flowers.begin(), flowers.end(), [](const Flower& f) { return f.shown; });
}

void LevelManager::StartFlower(float col, float row, bool directFly) {
  // Takes the first free flower; when the whole pool is in use, nothing starts and no event is
  // sent.
  for (int i = 0; i < kFlowers; ++i) {
    Flower& f = flowers[static_cast<std::size_t>(i)];
    if (f.shown) continue;
    // Clears the target and progress left from the flower's last use.
    f = Flower{};
    f.shown = true;
    f.fromX = f.x = col;
    f.fromY = f.y = row;
    f.directFly = directFly;
    events.push_back({Event::FlowerStart, static_cast<int>(std::lround(col)), static_cast<int>(std::lround(row)), i});
    return;
  }
}

// The move: destroy the chain, fire its striped items, release flowers, then settle the board pass by
// pass (gravity, ingredients at the bottom, refill, diagonal slides) until nothing moves.
void LevelManager::FallingDown() {
  extraCageAddItem = 0;
  // The board is about to change: the hint found on it no longer holds.
  gotTip = false;
  nextMoveItems.clear();
  tipTimer_ = -1;
  resolving = true;
  dragBlocked = true;
  bool nearEmpty = false;
  // The cap ends the move even if the board never comes to rest.
  for (int pass = 0; pass < 200; ++pass) {
    combo = static_cast<int>(destroyAnyway.size());
    const std::vector<int> list = destroyAnyway;
    const std::size_t N = list.size();
    for (std::size_t i = 1; i <= N; ++i) {
      Item* it = FindItem(list[i - 1]);
      // An earlier step of this loop may already have removed a listed item.
      if (!it || it->destroying || it->square < 0) continue;
      if (it->NextType != ItemsTypes::NONE) continue;
      Square& sq = SquareOf(*it);
      const bool letGo = IsCageGoingToBroke(sq, 0);
      // The last item fires the chain's striped items first; a flower then needs a plain item left.
      if (i == N) FireGathered(it->id);
      // i counts places in the chain from 1, so a chain of 13 earns flowers at places 6 and 12, if
      // those items are let go and a random item is available.
      if (letGo && std::fmod(static_cast<float>(i), kExtraItemEvery) == 0 && !GetRandomItems(1).empty())
        StartFlower(static_cast<float>(sq.col), static_cast<float>(sq.row), false);
      it = FindItem(list[i - 1]);
      if (!it) continue;
      if (letGo) {
        DestroyItem(it->id, true, false);
      } else {
        // A caged item stays on the board and only loses its chain mark and glow.
        it->awaken = false;
        it->light = false;
      }
    }
    // Must come before CheckIngredient, which fills the list for the next pass.
    destroyAnyway.clear();
    for (int sweep = 0; sweep < 20; ++sweep) {
      bool moved = false;
      for (int c = 0; c < MaxCols(); ++c)
        for (int r = MaxRows() - 1; r >= 0; --r)
          if (Square* s = GetSquare(c, r)) moved |= FallOut(*s);
      if (!moved) break;
    }
    CheckIngredient();
    GenerateNewItems(true);
    nearEmpty = false;
    // An item that has just slid is still falling, so it slides once a pass.
    std::vector<int> slid;
    for (int c = 0; c < MaxCols(); ++c)
      for (int r = MaxRows() - 1; r >= 0; --r)
        if (Square* s = GetSquare(c, r); s && !s->IsNone() && s->item >= 0) {
          const int id = s->item;
          // The search in slid comes first, so Slide is not called again for an item that has
          // moved in this pass.
          if (std::find(slid.begin(), slid.end(), id) != slid.end() || !Slide(items.at(id))) continue;
          slid.push_back(id);
          nearEmpty = true;
        }
    if (!destroyAnyway.empty()) nearEmpty = true;
    // Nothing slid and no ingredient waits to be collected, so the board is settled.
    if (!nearEmpty) break;
    combo = 0;
  }
  moveTimer_ = 0.6f;
  events.push_back({Event::Drop});
}

// Ingredients on the lowest square of their column are collected in the next pass.
void LevelManager::CheckIngredient() {
  for (Square* s : GetBottomRow())
    if (s->item >= 0 && items.at(s->item).IsIngredient()) destroyAnyway.push_back(s->item);
}

void LevelManager::FinishMove() {
  ThrivingSpread();
  // Reset only after the spread, which still sees what this move did.
  thrivingBlockDestroyed = false;
  // A move that ends during a pause is judged on resuming instead of now.
  if (state_ == GameState::Playing && !IngredientFly())
    CheckWinLose();
  else if (state_ == GameState::Pause || state_ == GameState::WaitAfterClose)
    judgeOnResume_ = true;
  if (state_ == GameState::Playing && combo >= 6)
    events.push_back({Event::Praise, 0, 0, combo >= 12 ? 2 : combo >= 9 ? 1 : 0});
  gatheredTypes.clear();
  dragBlocked = false;
  resolving = false;
  if (state_ != GameState::GameOver) BombTick();
  // Rebuilt after the tick, so the list holds the counts already lowered.
  bombTimers.clear();
  for (int id : GetItems())
    if (items.at(id).CurrentType == ItemsTypes::BOMB) bombTimers.push_back(items.at(id).bombTimer);
  hintTimer_ = 0;
  tipTimer_ = -1;
}

void LevelManager::ReGenLevel() {
  dragBlocked = true;
  gotTip = false;
  nextMoveItems.clear();
  // GetItems returns a separate list, so removing items inside the loop does not disturb it.
  // Ingredients keep their places.
  for (int id : GetItems())
    if (!items.at(id).IsIngredient()) {
      // Sent before RemoveItem, while the item still knows its square and colour.
      events.push_back({Event::Pop, SquareOf(items.at(id)).col, SquareOf(items.at(id)).row, -1, items.at(id).COLOR});
      RemoveItem(id);
    }
  GenerateNewItems(false);
  InitBombs();
  dragBlocked = false;
  SetGameStatus(GameState::Playing);
  OnLevelLoaded();
}

}  // namespace Match3
