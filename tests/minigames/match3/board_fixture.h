#pragma once
// Boards written as text for the match-3 rules: a level text, then the colours of its items row by
// row ('0'-'5' colours, 'i' an ingredient of kind 0, '.' no item, 'h' a horizontal and 'v' a vertical
// striped item of colour 0, 'b' a bomb of colour 0).
#include <string>
#include <string_view>

#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "minigames/match3/level_manager.h"

namespace Match3 {

inline std::vector<CollectedIngredients> TestKinds() {
  return {{"acorn", "connect3/ingredient_acorn"},
          {"cherry", "connect3/ingredient_cherry"},
          {"mushroom", "connect3/ingredient_mushroom"}};
}

// A manager playing `levelText` as level 1, its board filled as `colours` says.
inline void Load(LevelManager& m, const std::string& levelText, std::string_view colours = {}) {
  engine::Random::Seed(7);
  engine::Preferences::DeleteAll();
  m.collectedIngredients = TestKinds();
  m.readLevel = [levelText](const std::string&) { return std::optional<std::string>(levelText); };
  m.SceneStart();
  m.Update(0.5f);  // the fly-in
  m.Update(0.51f);
  if (colours.empty()) return;
  std::size_t k = 0;
  for (int r = 0; r < m.MaxRows(); ++r)
    for (int c = 0; c < m.MaxCols(); ++c) {
      while (k < colours.size() && (colours[k] == ' ' || colours[k] == '\n')) ++k;
      const char ch = k < colours.size() ? colours[k++] : '.';
      Square& s = *m.GetSquare(c, r);
      if (s.item >= 0) m.items.erase(s.item), s.item = -1;
      if (ch == '.') continue;
      Item* it = m.GenItem(s, false);
      if (!it) continue;
      it->COLOR = ch >= '0' && ch <= '5' ? ch - '0' : 0;
      if (ch == 'i') it->COLOR = kIngredientColour, it->CurrentType = ItemsTypes::INGREDIENT;
      if (ch == 'h') it->CurrentType = ItemsTypes::HORIZONTAL_STRIPPED;
      if (ch == 'v') it->CurrentType = ItemsTypes::VERTICAL_STRIPPED;
      if (ch == 'b') it->CurrentType = ItemsTypes::BOMB, it->bombTimer = m.settings.bombTimer;
    }
}

// Draws a chain through these (col, row) squares and releases it.
inline void Drag(LevelManager& m, std::initializer_list<std::pair<int, int>> path, bool release = true) {
  for (auto [c, r] : path) {
    Square* s = m.GetSquare(c, r);
    m.PointerHeld(s ? s->item : -1);
  }
  if (release) m.PointerReleased();
}

// Runs the game clock on in small steps.
inline void Advance(LevelManager& m, float seconds) {
  for (float t = 0; t < seconds; t += 0.02f) m.Update(0.02f);
}

inline std::string Plain(int cols, int rows) {
  std::string grid;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) grid += c ? " 11" : "11";
    grid += "\n";
  }
  return grid;
}

}  // namespace Match3
