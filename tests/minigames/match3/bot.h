/*
 * Plays match-3 levels by searching the board for a high-scoring chain and drawing it as touch
 * input. PlayLevel repeats this while the level is in play: BestChain starts a depth-first search
 * at each item that is not an ingredient, Grow extends the path and Value scores it for the
 * level's target. Draw then turns the item ids into screen points. The search keeps its best path
 * and remaining budget in mutable members that BestChain resets, so searches on one bot must not
 * overlap.
 */
#pragma once
// A player for the match-3 scene: it reads the board, picks the chain that serves the level's target
// best, and draws it with real touches through the playtest driver.
#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/camera.h"
#include "minigames/match3/connect3_game.h"
#include "tools/playtest/driver.h"

namespace Match3 {

class Bot {
 public:
  explicit Bot(playtest::Driver& driver) : game_(driver) {}

  // Looked up on each call rather than stored, so the bot can be built before the scene is up. The
  // scene must hold this object with its component by the time a method uses it.
  Connect3Game& Game() const { return *game_.Find("LevelManager")->Get<Connect3Game>(); }
  LevelManager& Rules() const { return Game().rules; }

  // The best chain on the board now, as item ids in drawing order; empty when none has three.
  std::vector<int> BestChain() const {
    LevelManager& m = Rules();
    best_.clear();
    bestScore_ = 0;
    for (int id : m.GetItems()) {
      const Item& it = *m.FindItem(id);
      if (it.IsIngredient()) continue;
      std::vector<int> path{id};
      // Each starting item gets its own 400 calls of Grow, so a large patch of one colour cannot
      // use up the search for the starts after it.
      budget_ = 400;
      Grow(m, path);
    }
    return best_;
  }

  // Draws a chain: press on the first item, slide through the others, release.
  void Draw(const std::vector<int>& chain) {
    if (chain.empty()) return;
    game_.Press(Point(chain[0]));
    for (std::size_t i = 1; i < chain.size(); ++i) game_.Move(Point(chain[i]), 0.05);
    game_.Wait(0.05);
    game_.Release();
  }

  // Goes from the item's square to a world position, then to screen coordinates in the "x,y" text
  // the driver takes. The id must still be on the board.
  std::string Point(int id) const {
    LevelManager& m = Rules();
    const Square& s = m.SquareOf(*m.FindItem(id));
    engine::Vec3 w = Game().SquarePosition(s.col, s.row);
    engine::Vec3 p = engine::Camera::Main()->WorldToScreen(w);
    return fmt::format("{},{}", p.x, p.y);
  }

  // Plays on until the level is won (true) or lost (false), one move in 2 s at most.
  bool PlayLevel(double limitSeconds = 900) {
    LevelManager& m = Rules();
    const int level = m.currentLevel;
    double waited = 0;
    while (waited < limitSeconds) {
      if (m.endScreen) return true;
      // A win may already have moved on to the next level between two polls, so a changed level
      // number counts as won.
      if (m.currentLevel != level) return true;
      const GameState state = m.GameStatus();
      if (state == GameState::GameOver) return false;
      if (state == GameState::Playing && !m.dragBlocked && !m.bannerShown) {
        std::vector<int> chain = BestChain();
        if (!chain.empty()) {
          Draw(chain);
          game_.Wait(2);
          // A move is charged a flat 2.3 s, the 2 s wait plus an allowance for drawing, so the
          // limit is approximate.
          waited += 2.3;
          continue;
        }
      }
      // Also reached when no chain exists, which gives the board time to change before the next
      // search.
      game_.Wait(0.25);
      waited += 0.25;
    }
    // Running out of time gives the same answer as a loss.
    return false;
  }

 private:
  playtest::Driver& game_;
  mutable std::vector<int> best_;
  mutable double bestScore_ = 0;
  mutable int budget_ = 0;

  double Value(LevelManager& m, const std::vector<int>& path) const {
    const LevelSettings& s = m.settings;
    double v = static_cast<double>(path.size());
    for (int id : path) {
      const Item& it = *m.FindItem(id);
      const Square& sq = m.SquareOf(it);
      // A bomb gains urgency as its timer falls: at 3 it adds 12 + 9 * 3 = 39, at 12 or more just
      // 12.
      if (it.CurrentType == ItemsTypes::BOMB) v += 12 + std::max(0, 12 - it.bombTimer) * 3;
      if (it.IsExtraItem()) v += 2;
      if (s.target == Target::BLOCKS) {
        for (SquareTypes t : sq.block) v += t == SquareTypes::BLOCK ? 2 : 0;
        for (auto [dc, dr] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}})
          if (const Square* n = m.GetSquare(sq.col + dc, sq.row + dr); n && n->IsHaveDestroybleObstacle()) v += 1.5;
      }
      if (s.target == Target::CAGES && sq.type == SquareTypes::WIREBLOCK)
        v += sq.cageHP <= static_cast<int>(path.size()) ? 6 : 2;
      if (s.target == Target::ITEMS)
        for (std::size_t i = 0; i < s.ingrTarget.size(); ++i)
          if (s.ingrTarget[i].count > 0 && it.COLOR + 1 == static_cast<int>(s.collectItems[i])) v += 1.5;
      if (s.target == Target::COLLECT)
        for (int r = sq.row - 1; r >= 0; --r)
          if (const Square* up = m.GetSquare(sq.col, r); up && up->item >= 0 && m.FindItem(up->item)->IsIngredient())
            v += 3;
    }
    return v;
  }

  void Grow(LevelManager& m, std::vector<int>& path) const {
    // The budget is shared by the whole recursion from one start; once spent, pending branches
    // return at once and the best path so far stands.
    if (--budget_ < 0) return;
    if (path.size() >= 3) {
      const double v = Value(m, path);
      if (v > bestScore_) bestScore_ = v, best_ = path;
    }
    if (path.size() >= 14) return;
    const Item& last = *m.FindItem(path.back());
    const Square& at = m.SquareOf(last);
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        const Square* n = m.GetSquare(at.col + dc, at.row + dr);
        if (!n || n->item < 0 || n == &at) continue;
        const Item& next = *m.FindItem(n->item);
        if (next.IsIngredient() || next.COLOR != last.COLOR) continue;
        // An item may appear only once in a chain, which also stops the search from going round in
        // circles.
        if (std::find(path.begin(), path.end(), next.id) != path.end()) continue;
        path.push_back(next.id);
        Grow(m, path);
        path.pop_back();
      }
  }
};

}  // namespace Match3
