/*
 * Tracks the enabled canvases in one shared list and works out what canvas groups do to an object.
 * OnEnable and OnDisable maintain the list, which Shown filters and sorts for layout, drawing and
 * touch. The group functions walk up the parent rectangles and skip disabled groups.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

namespace engine::ui {

namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
}  // namespace

void Canvas::OnEnable() {
  RectOf(Object());
  Registry().push_back(this);
}

void Canvas::OnDisable() {
  std::erase(Registry(), this);
  // Forces a fresh layout once it is shown again, even at rest.
  laidOutFor = {-1, -1};
}

bool Canvas::Resting() const {
  const CanvasGroup* group = RectOf(Object()).Parts().group.Get();
  // Alpha alone is not enough: a faded canvas that still takes touches needs its layout kept
  // current.
  return group && group->Enabled() && group->alpha <= 0 && !group->blocksRaycasts;
}

std::vector<Canvas*> Canvas::Shown() {
  // By sortOrder, then by when they were shown (std::stable_sort is unusable here: it warns).
  std::vector<std::pair<std::size_t, Canvas*>> shown;
  const auto& all = Registry();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i]->IsActiveAndEnabled() && !all[i]->Object().IsDestroying()) shown.emplace_back(i, all[i]);
  std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
    // Sort orders 0, 5, 0 come out as first, third, second.
    return a.second->sortOrder != b.second->sortOrder ? a.second->sortOrder < b.second->sortOrder : a.first < b.first;
  });
  std::vector<Canvas*> out;
  out.reserve(shown.size());
  for (auto& [index, canvas] : shown) out.push_back(canvas);
  return out;
}

float GroupAlpha(const GameObject& object) {
  // A group of 0.5 inside another of 0.5 gives 0.25; no group, or no RectTransform, gives 1.
  float alpha = 1;
  for (RectTransform* rt = object.Get<RectTransform>(); rt; rt = rt->Parts().parentRect.Get())
    if (CanvasGroup* g = rt->Parts().group.Get(); g && g->Enabled()) alpha *= g->alpha;
  return alpha;
}

bool GroupInteractable(const GameObject& object) {
  for (RectTransform* rt = object.Get<RectTransform>(); rt; rt = rt->Parts().parentRect.Get())
    if (CanvasGroup* g = rt->Parts().group.Get(); g && g->Enabled() && !g->interactable) return false;
  return true;
}

Canvas* CanvasOf(const GameObject& object) { return object.GetInParent<Canvas>(); }

}  // namespace engine::ui
