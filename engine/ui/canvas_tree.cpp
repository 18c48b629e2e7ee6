#include "engine/ui/canvas_tree.h"

#include <algorithm>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"

namespace engine::ui {

namespace {

bool Shown(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroying(); }

const UiParts* PartsOf(const GameObject& o) {
  const RectTransform* rt = o.Get<RectTransform>();
  return rt ? &rt->Parts() : nullptr;
}

float OwnAlpha(const UiParts* p, float alpha) {
  if (CanvasGroup* g = p ? p->group.Get() : nullptr; g && g->Enabled()) alpha *= g->alpha;
  return alpha;
}

// Sizes come bottom up (a fitted column needs its fitted children), places top down. The fitters are
// few and the shown trees large (about a thousand objects in the house), so they are found from their
// list rather than by walking every object: those under a shown canvas fit, the deepest first.
void FitShown(const std::vector<Canvas*>& shown) {
  std::vector<std::pair<int, ContentSizeFitter*>> fitters;  // (-depth, fitter), in the list's order
  for (ContentSizeFitter* fitter : ContentSizeFitter::Enabled()) {
    int depth = 0;
    bool underCanvas = false, hidden = false;
    for (const GameObject* o = &fitter->Object(); o && !hidden; o = o->Parent(), ++depth) {
      hidden = !Shown(*o);
      if (const UiParts* p = underCanvas ? nullptr : PartsOf(*o); p && p->canvas)
        underCanvas = std::ranges::find(shown, p->canvas.Get()) != shown.end();
    }
    if (underCanvas && !hidden) fitters.emplace_back(-depth, fitter);
  }
  // Deepest first, and in the list's order at one depth (a stable sort warns in this library).
  std::vector<std::size_t> order(fitters.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
    return fitters[a].first != fitters[b].first ? fitters[a].first < fitters[b].first : a < b;
  });
  for (std::size_t i : order) fitters[i].second->Fit();
}

// `parent` is the rect that the object's anchors refer to: its parent's own rect, or the screen where the
// parent has none.
void LayoutNode(GameObject& o, const Rect& parent) {
  if (!Shown(o)) return;
  Rect own{0, 0, Screen::Width(), Screen::Height()};
  if (RectTransform* rt = o.Get<RectTransform>()) {
    own = rt->ApplyIn(parent);
    if (LayoutGroup* group = rt->Parts().layout.Get(); group && group->Enabled()) {
      group->Arrange();
      own = rt->LocalRect();
    }
  }
  for (GameObject* c : o.Children()) LayoutNode(*c, own);
}

void DrawNode(GameObject& o, float alpha, int order) {
  if (!Shown(o)) return;
  const UiParts* p = PartsOf(o);
  alpha = OwnAlpha(p, alpha);
  if (alpha <= 0) return;
  Mask* mask = p ? p->mask.Get() : nullptr;
  if (mask && !mask->Enabled()) mask = nullptr;
  Graphic* g = p ? p->graphic.Get() : nullptr;
  if (g && g->IsActiveAndEnabled() && (!mask || mask->showMaskGraphic)) g->Draw(alpha, order);
  if (mask) UiRenderer::Current().PushClip(RectOf(o).WorldRect());
  for (GameObject* c : o.Children()) DrawNode(*c, alpha, order);
  if (mask) UiRenderer::Current().PopClip();
}

GameObject* RaycastNode(GameObject& o, Vec2 point) {
  if (!Shown(o)) return nullptr;
  const UiParts* p = PartsOf(o);
  if (CanvasGroup* g = p ? p->group.Get() : nullptr; g && g->Enabled() && !g->blocksRaycasts) return nullptr;
  Mask* mask = p ? p->mask.Get() : nullptr;
  bool clipped = mask && mask->Enabled() && !RectOf(o).Contains(point);
  if (!clipped) {
    const auto& children = o.Children();
    for (GameObject* child : std::views::reverse(children))
      if (GameObject* hit = RaycastNode(*child, point)) return hit;
  }
  Graphic* g = p ? p->graphic.Get() : nullptr;
  if (g && g->IsActiveAndEnabled() && g->raycastTarget && g->Rect().Contains(point)) return &o;
  return nullptr;
}

}  // namespace

void LayoutCanvases() {
  const std::vector<Canvas*> shown = Canvas::Shown();
  FitShown(shown);
  for (Canvas* c : shown) {
    // A canvas at rest (the house fades most of its feature canvases out) keeps its last layout for
    // this screen: it is laid out again in the frame that starts to show it, before it draws.
    if (c->Resting() && c->laidOutFor == Screen::Size()) continue;
    LayoutNode(c->Object(), {0, 0, Screen::Width(), Screen::Height()});
    c->laidOutFor = Screen::Size();
  }
}

void DrawCanvases() {
  const std::vector<Canvas*> shown = Canvas::Shown();
  // From the frontmost canvas that covers the screen: what lies behind it would be painted over.
  std::size_t first = 0;
  for (std::size_t i = shown.size(); i-- > 0;)
    if (shown[i]->coversScreen && GroupAlpha(shown[i]->Object()) >= 1) {
      first = i;
      break;
    }
  for (std::size_t i = first; i < shown.size(); ++i) DrawNode(shown[i]->Object(), 1, shown[i]->sortOrder);
}

GameObject* RaycastUI(Vec2 screen) {
  auto canvases = Canvas::Shown();
  for (Canvas* canvas : std::views::reverse(canvases))
    if (GameObject* hit = RaycastNode(canvas->Object(), screen)) return hit;
  return nullptr;
}

}  // namespace engine::ui
