#pragma once
#include "engine/platform/screen.h"
#include "engine/scene/object.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class Mask;
class RectTransform;

// The UI parts of one object, found once and again whenever its behaviours or its parent change: the
// canvas walks run every frame and should not search behaviours by type each time.
struct UiParts {
  Handle<Canvas> canvas;
  Handle<CanvasGroup> group;
  Handle<Graphic> graphic;
  Handle<Mask> mask;
  Handle<LayoutGroup> layout;
  Handle<ContentSizeFitter> fitter;
  Handle<RectTransform> parentRect;  // the parent's, if it has one
  std::size_t behaviourCount = static_cast<std::size_t>(-1);
  const GameObject* parent = nullptr;
};

// A UI element's rectangle, anchored to its parent's: the anchors are fractions of the parent's rect,
// the pivot a fraction of its own, and sizeDelta what the size adds to the anchors' span. It writes the
// object's local position (the pivot's place in the parent), so that the object's transform, rotation
// and scale included, stays true for drawing and for code that reads it.
class RectTransform : public Behaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};  // pivot from the anchors' reference point, logical pixels
  Vec2 sizeDelta{100, 100};     // logical pixels

  // Anchors at one point of the parent with a fixed size.
  void SetAnchor(Vec2 anchorAndPivot, Vec2 size, Vec2 position = {0, 0});
  // Anchors spanning the parent, inset by `inset` on every side.
  void Stretch(float inset = 0);
  void SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  // Edges relative to the anchors: bottom left and top right.
  Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  Vec2 Size() const;
  // In the object's own space: the pivot is at the origin.
  Rect LocalRect() const;
  // The bounding box on the screen, in logical pixels.
  Rect WorldRect() const;
  // A screen point in the object's own space, and whether it lies in the rect.
  Vec2 ScreenToLocal(Vec2 screen) const;
  bool Contains(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

  // Writes the local position from the anchors; a move made to the local position since the last write
  // is kept by moving anchoredPosition with it.
  void Apply();
  // Apply() in a parent rect already known (the layout pass hands each child its parent's, so that no
  // node walks up the tree again); returns this object's own local rect, for its children.
  Rect ApplyIn(const Rect& parent);
  // Applies this object and every parent, top down (before reading world positions).
  void ApplyUp();

  // This object's UI parts (kept up to date).
  const UiParts& Parts() const;

 private:
  Rect ParentRect() const;
  Vec2 written_{0, 0};  // the local position last written, and under which parent
  const GameObject* writtenParent_ = nullptr;
  bool hasWritten_ = false;
  mutable UiParts parts_;
};

// The RectTransform of an object, added if missing.
RectTransform& RectOf(GameObject& object);

}  // namespace engine::ui
