/*
 * Turns anchors, pivot and sizeDelta into local rects and writes the matching local position to
 * the object. Sizes depend on the parent's rect, so queries climb the tree until they reach a
 * canvas or a parent without a RectTransform, where the screen takes over. ApplyIn does the
 * writing and remembers what it wrote, to tell moves made by other code from its own. Parts caches
 * the component lookups that all of this leans on.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"

namespace engine::ui {

RectTransform& RectOf(GameObject& object) { return object.GetOrAdd<RectTransform>(); }

void RectTransform::SetAnchor(Vec2 anchorAndPivot, Vec2 size, Vec2 position) {
  anchorMin = anchorMax = pivot = anchorAndPivot;
  sizeDelta = size;
  anchoredPosition = position;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // With inset 10 and a centred pivot, sizeDelta is -20 and the position 10 - 20 * 0.5 = 0 on both
  // axes.
  sizeDelta = {-2 * inset, -2 * inset};
  anchoredPosition = Vec2(inset) + sizeDelta * pivot;
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // The opposite edge is read before sizeDelta changes, since it is computed from it; that edge
  // then stays put while this one moves.
  Vec2 max = OffsetMax();
  sizeDelta = max - v;
  anchoredPosition = v + sizeDelta * pivot;
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 min = OffsetMin();
  sizeDelta = v - min;
  anchoredPosition = min + sizeDelta * pivot;
}

const UiParts& RectTransform::Parts() const {
  const GameObject& o = Object();
  UiParts& p = parts_;
  // The count starts at the largest size_t, so the first call does a full search. The first
  // behaviour of a kind wins.
  if (p.behaviourCount != o.Behaviours().size()) {
    p = UiParts{};
    p.behaviourCount = o.Behaviours().size();
    for (const auto& b : o.Behaviours()) {
      Behaviour* raw = b.get();
      if (!p.canvas) p.canvas = dynamic_cast<Canvas*>(raw);
      if (!p.group) p.group = dynamic_cast<CanvasGroup*>(raw);
      if (!p.graphic) p.graphic = dynamic_cast<Graphic*>(raw);
      if (!p.mask) p.mask = dynamic_cast<Mask*>(raw);
      if (!p.layout) p.layout = dynamic_cast<LayoutGroup*>(raw);
      if (!p.fitter) p.fitter = dynamic_cast<ContentSizeFitter*>(raw);
    }
  }
  // A parent without a RectTransform is asked again on each call, so one added later is picked up.
  if (p.parent != o.Parent() || (o.Parent() && !p.parentRect)) {
    p.parent = o.Parent();
    p.parentRect = p.parent ? p.parent->Get<RectTransform>() : nullptr;
  }
  return p;
}

Rect RectTransform::ParentRect() const {
  const UiParts& p = Parts();
  if (!p.canvas)
    if (RectTransform* rt = p.parentRect.Get()) return rt->LocalRect();
  return {0, 0, Screen::Width(), Screen::Height()};
}

Vec2 RectTransform::Size() const {
  if (Parts().canvas) return Screen::Size();
  Rect p = ParentRect();
  // A parent 400 wide with anchors 0.25 and 0.75 spans 200; a sizeDelta of 20 makes it 220.
  Vec2 span = Vec2(p.width, p.height) * (anchorMax - anchorMin);
  return span + sizeDelta;
}

Rect RectTransform::LocalRect() const {
  if (Parts().canvas) return {0, 0, Screen::Width(), Screen::Height()};
  Vec2 size = Size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Apply() { ApplyIn(ParentRect()); }

Rect RectTransform::ApplyIn(const Rect& p) {
  GameObject& o = Object();
  Vec3 local = o.LocalPosition();
  if (Parts().canvas) {
    // A canvas is pinned to the screen's origin and keeps only its depth.
    o.SetLocalPosition(Vec3(0, 0, local.z));
    return {0, 0, Screen::Width(), Screen::Height()};
  }
  Vec2 lo = p.Min() + anchorMin * Vec2(p.width, p.height);
  Vec2 hi = p.Min() + anchorMax * Vec2(p.width, p.height);
  Vec2 reference = lo + (hi - lo) * pivot;
  // Before the first write there is nothing to compare with, so the position found then is simply
  // replaced.
  bool moved = hasWritten_ && Vec2(local) != written_;
  if (moved && writtenParent_ != o.Parent())
    anchoredPosition = Vec2(local) - reference;  // re-parented keeping its place on the screen
  else if (moved)
    anchoredPosition += Vec2(local) - written_;  // someone moved the object
  // A move from a written x of 10 to 15 has added 5 to anchoredPosition by now, so this lands on
  // 15 again instead of undoing it.
  Vec2 at = reference + anchoredPosition;
  o.SetLocalPosition(Vec3(at, local.z));
  written_ = at;
  writtenParent_ = o.Parent();
  hasWritten_ = true;
  const Vec2 size = Vec2(p.width, p.height) * (anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::ApplyUp() {
  // Parents go first, because this position is computed from the parent's rect.
  if (RectTransform* rt = Parts().parentRect.Get()) rt->ApplyUp();
  Apply();
}

Rect RectTransform::WorldRect() const {
  // Positions may be stale, so the chain is written before LocalToWorld is read, even in this
  // const call.
  const_cast<RectTransform*>(this)->ApplyUp();
  Rect r = LocalRect();
  Mat4 m = Object().LocalToWorld();
  Vec2 lo(1e30f), hi(-1e30f);
  // All four corners are transformed, as under rotation any of them can be an extreme.
  for (Vec2 c : {r.Min(), Vec2(r.x + r.width, r.y), r.Max(), Vec2(r.x, r.y + r.height)}) {
    Vec2 w = Vec2(m * Vec4(c, 0, 1));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Uses the transform as it stands, without applying the anchors first.
Vec2 RectTransform::ScreenToLocal(Vec2 screen) const { return Vec2(Object().WorldToLocal() * Vec4(screen, 0, 1)); }

}  // namespace engine::ui
