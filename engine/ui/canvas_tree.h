#pragma once
// Walks of the shown canvases: layout (top down, before input and before drawing), drawing (back to
// front, children over parents) and hit-testing (front to back).
#include <functional>

#include "engine/ui/canvas.h"

namespace engine::ui {

// Fits, anchors and arranges every shown object of every shown canvas.
void LayoutCanvases();
// Submits every shown canvas; a subtree whose groups' alpha is 0 submits nothing.
void DrawCanvases();
// The front-most raycast target under a screen point, respecting groups that let touches through and
// masks; null when the point is over no UI.
GameObject* RaycastUI(Vec2 screen);
// Visits shown objects back to front with the groups' alpha; `visit` returns false to skip the subtree.
void WalkCanvases(const std::function<bool(GameObject&, float alpha)>& visit);

}  // namespace engine::ui
