/*
 * Computes child positions for grids, rows and columns, and fits objects to their content. Arrange
 * measures the group's rect, then writes anchors, sizeDelta and anchoredPosition of the children
 * through Place; it does not touch their transforms, which follow when the RectTransforms are
 * applied. PreferredSize is the measuring half, used by ContentSizeFitter::Fit and by the
 * alignment of rows and columns. Inactive or dying children take no slot in either.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/text.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() {
  std::vector<RectTransform*> out;
  for (GameObject* c : Object().Children())
    if (c->ActiveSelf() && !c->IsDestroying()) out.push_back(&RectOf(*c));
  return out;
}

// Places a child's rect with its top left at `topLeft` (from the parent's top left, y down).
static void Place(RectTransform& child, Vec2 topLeft, Vec2 size) {
  // Both anchors sit at the parent's top left, so sizeDelta is the full size and y runs negative
  // going down. A 100x40 child with a centred pivot placed at (10, 20) gets anchoredPosition (60,
  // -40).
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {topLeft.x + size.x * child.pivot.x, -topLeft.y - size.y * (1 - child.pivot.y)};
}

Vec2i GridLayoutGroup::GridShape(int count) {
  // An empty grid counts as one cell, which keeps the divisions here and in Arrange away from
  // zero; its PreferredSize is therefore one cell plus padding.
  count = std::max(count, 1);
  int cols = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    cols = std::max(1, constraintCount);
  } else if (constraint == GridConstraint::FixedRowCount) {
    int rows = std::max(1, constraintCount);
    // Rounds up: 7 cells in 3 rows need (7 + 2) / 3 = 3 columns.
    cols = (count + rows - 1) / rows;
  } else {
    float width = RectOf(Object()).Size().x - padding.left - padding.right;
    // The last column has no gap after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit from
    // rounding down to one column less.
    cols = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
  }
  cols = std::min(cols, count);
  int rows = (count + cols - 1) / cols;
  // Keeps the fixed count even when fewer rows would do: 5 cells in 4 rows take 2 columns, for
  // which the division above gives only 3 rows.
  if (constraint == GridConstraint::FixedRowCount) rows = std::max(1, constraintCount);
  return {cols, rows};
}

void GridLayoutGroup::Arrange() {
  auto children = LaidOutChildren();
  Vec2i shape = GridShape(static_cast<int>(children.size()));
  Vec2 size = RectOf(Object()).Size();
  bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (std::size_t i = 0; i < children.size(); ++i) {
    int n = static_cast<int>(i);
    // In a grid of 3 columns and 2 rows, cell 4 lands at column 1, row 1 when rows fill first, and
    // at column 2, row 0 when columns do.
    int col = fillRowsFirst ? n % shape.x : n / shape.y;
    int row = fillRowsFirst ? n / shape.x : n % shape.y;
    Vec2 step = cellSize + spacing;
    // From a right or lower corner the steps are counted back from the far edge, less one cell,
    // because Place wants the cell's top left.
    Vec2 at{right ? size.x - padding.right - cellSize.x - col * step.x : padding.left + col * step.x,
            lower ? size.y - padding.bottom - cellSize.y - row * step.y : padding.top + row * step.y};
    Place(*children[i], at, cellSize);
  }
}

Vec2 GridLayoutGroup::PreferredSize() {
  Vec2i shape = GridShape(static_cast<int>(LaidOutChildren().size()));
  return {padding.left + padding.right + shape.x * cellSize.x + (shape.x - 1) * spacing.x,
          padding.top + padding.bottom + shape.y * cellSize.y + (shape.y - 1) * spacing.y};
}

void LinearLayoutGroup::Arrange() {
  auto children = LaidOutChildren();
  Vec2 size = RectOf(Object()).Size();
  Vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  // Padding is taken off again so that need compares with inner, which excludes it too.
  Vec2 need = PreferredSize() - Vec2(padding.left + padding.right, padding.top + padding.bottom);
  int n = static_cast<int>(children.size());
  // Space along the main axis that is left over moves the run by the alignment.
  float along = horizontal_ ? inner.x - need.x : inner.y - need.y;
  float lead = 0;
  // Children that share the main axis fill it, so only uncontrolled sizes leave a lead. When they
  // overflow, along is negative and a centred run sticks out equally at both ends.
  if (horizontal_ && !controlWidth) lead = hAlign == HAlign::Center ? along / 2 : hAlign == HAlign::Right ? along : 0;
  if (!horizontal_ && !controlHeight)
    lead = vAlign == VAlign::Middle ? along / 2 : vAlign == VAlign::Bottom ? along : 0;
  float cursor = lead;
  for (RectTransform* c : children) {
    Vec2 s = c->sizeDelta;
    if (horizontal_) {
      // Equal shares after the gaps: 3 children in 320 with spacing 10 get (320 - 20) / 3 = 100
      // each. Place stores the result in sizeDelta, which PreferredSize reads from then on.
      if (controlWidth) s.x = n ? (inner.x - spacing * (n - 1)) / n : 0;
      if (controlHeight) s.y = inner.y;
      float y = vAlign == VAlign::Middle ? (inner.y - s.y) / 2 : vAlign == VAlign::Bottom ? inner.y - s.y : 0;
      Place(*c, {padding.left + cursor, padding.top + y}, s);
      cursor += s.x + spacing;
    } else {
      if (controlHeight) s.y = n ? (inner.y - spacing * (n - 1)) / n : 0;
      if (controlWidth) s.x = inner.x;
      float x = hAlign == HAlign::Center ? (inner.x - s.x) / 2 : hAlign == HAlign::Right ? inner.x - s.x : 0;
      Place(*c, {padding.left + x, padding.top + cursor}, s);
      cursor += s.y + spacing;
    }
  }
}

Vec2 LinearLayoutGroup::PreferredSize() {
  Vec2 total{0, 0};
  auto children = LaidOutChildren();
  for (RectTransform* c : children) {
    if (horizontal_) {
      total.x += c->sizeDelta.x;
      total.y = std::max(total.y, c->sizeDelta.y);
    } else {
      total.y += c->sizeDelta.y;
      total.x = std::max(total.x, c->sizeDelta.x);
    }
  }
  // The empty case must be caught first, as size() - 1 is unsigned and would wrap around.
  float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  (horizontal_ ? total.x : total.y) += gaps;
  return total + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

namespace {
std::vector<ContentSizeFitter*>& Fitters() {
  static std::vector<ContentSizeFitter*> fitters;
  return fitters;
}
}  // namespace

void ContentSizeFitter::OnEnable() { Fitters().push_back(this); }

void ContentSizeFitter::OnDisable() { std::erase(Fitters(), this); }

const std::vector<ContentSizeFitter*>& ContentSizeFitter::Enabled() { return Fitters(); }

// A layout group takes precedence over a text; with neither, the size stays as it is. Only the
// flagged axes are written.
void ContentSizeFitter::Fit() {
  RectTransform& rt = RectOf(Object());
  Vec2 want;
  if (auto* group = Object().Get<LayoutGroup>()) {
    want = group->PreferredSize();
  } else if (auto* text = Object().Get<Text>()) {
    // Laid out unbounded on the fitted axes: one line when the width is free.
    Vec2 size = rt.Size();
    // A local copy, so measuring leaves the text's own style alone. With a fixed width the wrap
    // setting stays, and the height comes from the lines at that width.
    TextStyle style = text->Style();
    if (fitWidth) style.wrap = false;
    style.shrinkToFit = false;
    Vec2 box{fitWidth ? 1e6f : size.x, 1e6f};
    want = text->GetText().empty() ? Vec2(0) : UiRenderer::Current().Layout(text->GetText(), style, box).extent;
  } else {
    return;
  }
  if (fitWidth) rt.sizeDelta.x = want.x;
  if (fitHeight) rt.sizeDelta.y = want.y;
}

}  // namespace engine::ui
