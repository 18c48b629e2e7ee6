/*
 * Turns the state of a Board into UI objects and maps screen points back to cells. Build makes the
 * objects for one board and sizes the grid; Refresh then updates those same objects, so a board
 * has to go through Build before Refresh can show it. Covers are matched to cells by position, and
 * markers and path objects to pairs by line.index, so these lists must keep the board's order.
 * Suggest runs one endless pulse at a time through pulse_, and both Build and Refresh use it to
 * end a pulse that no longer applies.
 */
#include "minigames/connect_pairs/board_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/widgets/kit.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "minigames/connect_pairs/polygon_image.h"

namespace MiniGames_DrawLines {

using engine::Color;
using engine::GameObject;
using engine::Handle;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr std::array<const char*, kPairLooks> kColors = {"#F7609F", "#FFB93C", "#9263E8", "#4FB9F0",
                                                         "#3FC583", "#FF7A3D", "#F04F62"};
constexpr std::array<const char*, kPairLooks> kShapes = {"heart", "star", "flower", "drop", "leaf", "moon", "gem"};

// The loop counts up by index, so it needs Destroy to leave the child list unchanged until the
// loop is over.
void Clear(const Handle<GameObject>& parent) {
  if (!parent) return;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) parent->Child(i).Destroy();
}

// Turns raycastTarget off so that the pictures let presses through to whatever takes the touches
// on the grid.
ui::Image& Piece(GameObject& parent, std::string name, std::string_view sprite, Vec2 size, Vec2 at) {
  ui::Image& image = kit::Picture(parent, std::move(name), sprite, size);
  image.Rect().anchoredPosition = at;
  image.raycastTarget = false;
  return image;
}

}  // namespace

// Looks repeat after kPairLooks pairs: pair 8 gives 8 % 7 = 1, the second colour. The pair must
// not be negative, as the remainder would then become a huge index.
Color PairColor(int pair) { return Color::Hex(kColors[static_cast<std::size_t>(pair % kPairLooks)]); }

std::string MarkerSprite(int pair, bool joined) {
  return std::string("connect/marker_") + kShapes[static_cast<std::size_t>(pair % kPairLooks)] +
         (joined ? "_awake" : "_asleep");
}

// Measured from the middle of the grid with y pointing up, while rows count downwards from the
// top. On a 5 by 5 grid with cells of 180, cell 7 is row 1, column 2 and lies at (0, 180). The max
// keeps the division valid before a board has set columns_.
Vec2 BoardView::CellCentre(int cell) const {
  const int r = cell / std::max(1, columns_), c = cell % std::max(1, columns_);
  return {(static_cast<float>(c) + 0.5f - static_cast<float>(columns_) / 2) * cell_,
          (static_cast<float>(rows_) / 2 - static_cast<float>(r) - 0.5f) * cell_};
}

void BoardView::Build(const Board& board) {
  // Pulse indexes markers_ on each frame, so it has to stop before that list is cleared.
  Suggest(-1);
  for (const auto& parent : {gridCells, covers, lines, contents}) Clear(parent);
  cellCovers_.clear();
  markers_.clear();
  lineObjects_.clear();
  rows_ = board.numberOfRows;
  columns_ = board.numberOfColumns;
  // For a board that does not exist, the former objects are already gone and the view stays empty.
  if (!board.Exists() || !gridCells) return;
  // The tightest limit wins: 5 by 5 in 900 x 1000 gives min(200, 180, 200) = 180, and 6 columns by
  // 7 rows gives 1000 / 7, floored to 142.
  cell_ =
      std::floor(std::min({maxCellSize, area.x / static_cast<float>(columns_), area.y / static_cast<float>(rows_)}));
  const Vec2 size{cell_ * static_cast<float>(columns_), cell_ * static_cast<float>(rows_)};
  // The root takes exactly the size of the grid because CellAt measures against this rectangle.
  // The layers stretch over it, so one CellCentre position fits all of them.
  ui::RectOf(Object()).sizeDelta = size;
  for (const auto& parent : {gridCells, covers, lines, contents})
    if (parent) ui::RectOf(*parent).Stretch(0);

  for (const GridCell& cell : board.gridCells) {
    const int r = cell.index / columns_, c = cell.index % columns_;
    const std::string name = "GridCell-" + std::to_string(cell.index);
    Piece(*gridCells, name, (r + c) % 2 == 0 ? "connect/cell_light" : "connect/cell_dark",
          {cell_ * 0.98f, cell_ * 0.98f}, CellCentre(cell.index));
    ui::Image& cover =
        Piece(*covers, name + " Cover", "connect/cell_cover", {cell_ * 0.98f, cell_ * 0.98f}, CellCentre(cell.index));
    cover.Object().SetActive(false);
    cellCovers_.emplace_back(cover);
  }
  const float markerSize = cell_ * 0.86f;
  for (const Line& line : board.gridLines) {
    GameObject& object =
        lines->AddChild("Line " + std::to_string(line.secondGridCell) + "-" + std::to_string(line.firstGridCell));
    ui::RectOf(object).Stretch(0);
    lineObjects_.emplace_back(object);
    std::array<Handle<ui::Image>, 2> ends;
    const std::array<int, 2> cells = {line.firstGridCell, line.secondGridCell};
    for (int e = 0; e < 2; ++e) {
      ui::Image& marker = Piece(
          *contents, "Pair" + std::to_string(line.index + 1) + (e == 0 ? "-FirstElement" : "-SecondElement"),
          MarkerSprite(line.index, false), {markerSize, markerSize}, CellCentre(cells[static_cast<std::size_t>(e)]));
      marker.Object().Add<PolygonImage>();  // the atlas keeps whole rectangles, which it leaves as they are
      marker.color = applyColorOnSprite ? PairColor(line.index) : Color::White();
      if (enablePairsNumber) {
        engine::TextStyle style = kit::OutlinedStyle(markerSize * 0.45f);
        style.wrap = false;
        ui::Text& number = ui::MakeText(marker.Object(), "Number", std::to_string(line.index + 1), style);
        number.Rect().Stretch(0);
        number.raycastTarget = false;
      }
      ends[static_cast<std::size_t>(e)] = marker;
    }
    // Refresh finds this entry and the one in lineObjects_ by line.index, so each line's index
    // must equal its place in gridLines.
    markers_.push_back(ends);
  }
  if (draggingElement) {
    draggingElement->Rect().sizeDelta = {cell_ * draggingElementScaleFactor, cell_ * draggingElementScaleFactor};
    draggingElement->Object().SetActive(false);
  }
  if (cursorTarget) {
    cursorTarget->Rect().sizeDelta = {cell_, cell_};
    cursorTarget->Object().SetActive(false);
  }
  Refresh(board);
}

void BoardView::Refresh(const Board& board) {
  // Covers that do not match the board's cells in number mean Build has not run for this board,
  // and indexing them would go out of range.
  if (!board.Exists() || cellCovers_.size() != board.gridCells.size()) return;
  for (std::size_t i = 0; i < board.gridCells.size(); ++i) {
    const GridCell& cell = board.gridCells[i];
    if (!cellCovers_[i]) continue;
    cellCovers_[i]->Object().SetActive(cell.coverShown);
    // A cover without a pair has index -1 or lower, which PairColor cannot take, so it keeps its
    // former tint.
    if (cell.coverShown && cell.gridLineIndex >= 0) {
      Color tint = PairColor(cell.gridLineIndex);
      tint.a = gridCellCoverAlpha;
      cellCovers_[i]->color = tint;
    }
  }
  const float width = cell_ * lineWidthFactor;
  for (const Line& line : board.gridLines) {
    const auto k = static_cast<std::size_t>(line.index);
    for (auto& marker : markers_[k])
      if (marker) marker->SetSprite(MarkerSprite(line.index, line.completedLine));
    GameObject& object = *lineObjects_[k];
    // Dots at the cells and bars between them: together a path with round corners.
    const std::size_t needed = line.path.empty() ? 0 : line.path.size() * 2 - 1;
    // Pieces are only added at the end, so an even child is a dot and an odd one a bar for good. A
    // path of 3 cells needs 5 pieces; if it shrinks to 2 cells, the last two are hidden below and
    // kept for reuse.
    while (object.ChildCount() < needed) {
      const bool dot = object.ChildCount() % 2 == 0;
      Piece(object, dot ? "Dot" : "Bar", dot ? "connect/path_dot" : "connect/path_bar", {width, width}, {0, 0});
    }
    const Color color = PairColor(line.index);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      GameObject& piece = object.Child(i);
      if (piece.IsDestroying()) continue;
      const bool shown = i < needed;
      piece.SetActive(shown);
      if (!shown) continue;
      auto* image = piece.Get<ui::Image>();
      if (image) image->color = color;
      ui::RectTransform& rect = ui::RectOf(piece);
      if (i % 2 == 0) {
        rect.anchoredPosition = CellCentre(line.path[i / 2]);
        rect.sizeDelta = {width, width};
        piece.SetLocalEuler({0, 0, 0});
      } else {
        // Bar i joins cells i / 2 and i / 2 + 1 of the path: bar 3 lies between the second and
        // third cells. It is centred between them, as long as their distance, and turned to their
        // direction, so a step downwards gives -90 degrees.
        const Vec2 a = CellCentre(line.path[i / 2]), b = CellCentre(line.path[i / 2 + 1]);
        const Vec2 d = b - a;
        rect.anchoredPosition = (a + b) * 0.5f;
        rect.sizeDelta = {std::sqrt(d.x * d.x + d.y * d.y), width};
        piece.SetLocalEuler({0, 0, std::atan2(d.y, d.x) * 180 / 3.14159265f});
      }
    }
  }
  // A suggestion ends once its pair is joined or the board has no such pair.
  if (suggested_ >= 0 && (suggested_ >= static_cast<int>(board.gridLines.size()) ||
                          board.gridLines[static_cast<std::size_t>(suggested_)].completedLine))
    Suggest(-1);
}

int BoardView::CellAt(Vec2 screen) const {
  if (rows_ <= 0 || columns_ <= 0 || cell_ <= 0) return -1;
  const ui::RectTransform& rect = ui::RectOf(Object());
  const Vec2 local = rect.ScreenToLocal(screen);
  const engine::Rect box = rect.LocalRect();
  if (!box.Contains(local)) return -1;
  // A point 200 px from the left and 400 px below the top, with cells of 180, gives column 1 and
  // row 2. The clamp keeps a point on the far edge, where 900 / 180 is 5, in the last column, 4.
  const int c = std::clamp(static_cast<int>((local.x - box.x) / cell_), 0, columns_ - 1);
  const int r = std::clamp(static_cast<int>((box.y + box.height - local.y) / cell_), 0, rows_ - 1);
  return r * columns_ + c;
}

void BoardView::ShowDragging(bool shown, Vec2 screen, int pair) {
  if (!draggingElement) return;
  draggingElement->Object().SetActive(shown);
  if (!shown) return;
  const ui::RectTransform& rect = ui::RectOf(Object());
  draggingElement->Rect().anchoredPosition = rect.ScreenToLocal(screen);
  // Callers that only hide the marker pass -1; here a negative pair falls back to look 0, since
  // PairColor needs an index from 0 up.
  Color tint = PairColor(std::max(0, pair));
  tint.a = gridCellCoverAlpha;
  draggingElement->color = tint;
}

void BoardView::Suggest(int pair) {
  pulse_.Stop();
  // A stopped pulse leaves its markers at whatever size they had reached, so all of them go back
  // to 1.
  for (auto& ends : markers_)
    for (auto& marker : ends)
      if (marker) marker->Object().SetLocalScale(1);
  suggested_ = pair;
  // suggested_ is set even when no pulse starts, for instance while the view is inactive.
  if (pair >= 0 && pair < static_cast<int>(markers_.size()) && Object().ActiveInHierarchy()) pulse_ = Run(Pulse(pair));
}

engine::Sequence BoardView::Pulse(int pair) {
  float t = 0;
  while (true) {
    t += engine::Time::Delta();
    // The squared sine swings between 0 and 1 twice per 0.9 s, so the scale goes from 1 to 1.12
    // and back every 0.45 s. The loop has no exit of its own: Suggest stops it through pulse_.
    const float s = 1 + 0.12f * std::sin(t * 6.2831853f / 0.9f) * std::sin(t * 6.2831853f / 0.9f);
    for (auto& marker : markers_[static_cast<std::size_t>(pair)])
      if (marker) marker->Object().SetLocalScale(s);
    co_await engine::NextFrame();
  }
}

}  // namespace MiniGames_DrawLines
