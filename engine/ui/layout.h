#pragma once
#include "engine/render/draw.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Insets from a layout group's edges, in logical pixels.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Layout groups place their shown children each frame before drawing: in a grid, a row or a column.
class LayoutGroup : public Behaviour {
 public:
  Padding padding;
  // Places the shown children inside the object's rect.
  virtual void Arrange() = 0;
  // The size the children need, padding included.
  virtual Vec2 PreferredSize() = 0;

 protected:
  std::vector<RectTransform*> LaidOutChildren();
};

enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Cells of one size in rows (or columns), from a start corner, with a fixed count of columns or rows
// or as many columns as fit.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  bool fillRowsFirst = true;  // false: down the columns first
  GridConstraint constraint = GridConstraint::Flexible;
  int constraintCount = 2;

  void Arrange() override;
  Vec2 PreferredSize() override;
  // Columns and rows for `count` cells in the current rect.
  Vec2i GridShape(int count);
};

// A row (horizontal) or a column of children, from the left or from the top.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlWidth = false;  // children are stretched across (a column) or share the width (a row)
  bool controlHeight = false;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;

  void Arrange() override;
  Vec2 PreferredSize() override;

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

// Children in a row, left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};
// Children in a column, top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Sizes its object to what its layout group or its text needs (a scroll view's content, a speech bubble).
class ContentSizeFitter : public Behaviour {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
  // Sets sizeDelta from the layout group on the same object, else from its text (anchors should not
  // stretch on a fitted axis).
  void Fit();
  void OnEnable() override;
  void OnDisable() override;
  // The enabled ones on shown objects, in the order of enabling.
  static const std::vector<ContentSizeFitter*>& Enabled();
};

}  // namespace engine::ui
