#include "engine/ui/canvas_tree.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

bool Shown(const GameObject& o) { return o.ActiveSelf() && !o.IsDestroying(); }

void LayoutNode(GameObject& o) {
  if (!Shown(o)) return;
  if (auto* fitter = o.Get<ContentSizeFitter>(); fitter && fitter->Enabled()) fitter->Fit();
  if (auto* rt = o.Get<RectTransform>()) rt->Apply();
  if (auto* group = o.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange();
  for (GameObject* c : o.Children()) LayoutNode(*c);
}

float OwnAlpha(const GameObject& o, float alpha) {
  for (CanvasGroup* g : o.GetAll<CanvasGroup>())
    if (g->Enabled()) alpha *= g->alpha;
  return alpha;
}

Graphic* DrawnGraphic(const GameObject& o) {
  for (Graphic* g : o.GetAll<Graphic>())
    if (g->IsActiveAndEnabled()) return g;
  return nullptr;
}

void DrawNode(GameObject& o, float alpha, int order) {
  if (!Shown(o)) return;
  alpha = OwnAlpha(o, alpha);
  if (alpha <= 0) return;
  Mask* mask = o.Get<Mask>();
  if (mask && !mask->Enabled()) mask = nullptr;
  if (Graphic* g = DrawnGraphic(o); g && (!mask || mask->showMaskGraphic)) g->Draw(alpha, order);
  if (mask) UiRenderer::Current().PushClip(RectOf(o).WorldRect());
  for (GameObject* c : o.Children()) DrawNode(*c, alpha, order);
  if (mask) UiRenderer::Current().PopClip();
}

GameObject* RaycastNode(GameObject& o, Vec2 p) {
  if (!Shown(o)) return nullptr;
  for (CanvasGroup* g : o.GetAll<CanvasGroup>())
    if (g->Enabled() && !g->blocksRaycasts) return nullptr;
  Mask* mask = o.Get<Mask>();
  bool clipped = mask && mask->Enabled() && !RectOf(o).Contains(p);
  if (!clipped) {
    const auto& children = o.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
      if (GameObject* hit = RaycastNode(**it, p)) return hit;
  }
  for (Graphic* g : o.GetAll<Graphic>())
    if (g->IsActiveAndEnabled() && g->raycastTarget && g->Rect().Contains(p)) return &o;
  return nullptr;
}

void WalkNode(GameObject& o, float alpha, const std::function<bool(GameObject&, float)>& visit) {
  if (!Shown(o)) return;
  alpha = OwnAlpha(o, alpha);
  if (!visit(o, alpha)) return;
  for (GameObject* c : o.Children()) WalkNode(*c, alpha, visit);
}

}  // namespace

void LayoutCanvases() {
  for (Canvas* c : Canvas::Shown()) LayoutNode(c->Object());
}

void DrawCanvases() {
  for (Canvas* c : Canvas::Shown()) DrawNode(c->Object(), 1, c->sortOrder);
}

GameObject* RaycastUI(Vec2 screen) {
  auto canvases = Canvas::Shown();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (GameObject* hit = RaycastNode((*it)->Object(), screen)) return hit;
  return nullptr;
}

void WalkCanvases(const std::function<bool(GameObject&, float)>& visit) {
  for (Canvas* c : Canvas::Shown()) WalkNode(c->Object(), 1, visit);
}

}  // namespace engine::ui
