#pragma once
// Shows a connect-the-pairs board as the rules hold it: the checkered cells, the tinted covers of joined
// paths, the round-cornered paths, the end markers (asleep until their pair is joined), the dragging
// marker while a path is drawn, and the pulsing suggestion.
#include <array>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "minigames/connect_pairs/board.h"

namespace MiniGames_DrawLines {

inline constexpr int kPairLooks = 7;
// Each pair's look: its marker's shape and its colour (pair k uses look k).
engine::Color PairColor(int pair);
std::string MarkerSprite(int pair, bool joined);

class BoardView : public engine::Behaviour {
 public:
  float gridCellCoverAlpha = 0.45f;
  float lineWidthFactor = 0.3f;  // path width, of a cell
  float draggingElementScaleFactor = 0.8f;
  float maxCellSize = 200;       // px
  engine::Vec2 area{900, 1000};  // px the grid may take
  // The mission's marker settings: tinted with the pair's colour (else white), and the pair's number
  // shown on each end.
  bool applyColorOnSprite = false;
  bool enablePairsNumber = false;

  engine::Handle<engine::GameObject> gridCells, covers, lines, contents;
  engine::Handle<engine::ui::Image> draggingElement, cursorTarget;

  // Makes the objects of a new board and shows it.
  void Build(const Board& board);
  // Shows the board's state again.
  void Refresh(const Board& board);
  // The cell under a screen point, or -1.
  int CellAt(engine::Vec2 screen) const;
  // The dragging marker follows the pointer while a path is drawn.
  void ShowDragging(bool shown, engine::Vec2 screen, int pair);
  // The two markers of `pair` pulse; -1 stops them.
  void Suggest(int pair);
  int Suggested() const { return suggested_; }
  float CellSize() const { return cell_; }
  engine::Vec2 CellCentre(int cell) const;  // in the grid's own space

 private:
  engine::Sequence Pulse(int pair);
  int rows_ = 0, columns_ = 0;
  float cell_ = 0;
  int suggested_ = -1;
  std::vector<engine::Handle<engine::ui::Image>> cellCovers_;
  std::vector<std::array<engine::Handle<engine::ui::Image>, 2>> markers_;
  std::vector<engine::Handle<engine::GameObject>> lineObjects_;
  engine::SequenceHandle pulse_;
};

}  // namespace MiniGames_DrawLines
