#pragma once
// Walks of the shown canvases: layout (top down, before input and before drawing), drawing (back to
// front, children over parents) and hit-testing (front to back).
#include "engine/ui/canvas.h"

namespace engine::ui {

// Fits, anchors and arranges every shown object of every shown canvas.
void LayoutCanvases();
// Submits every shown canvas; a subtree whose groups' alpha is 0 submits nothing.
void DrawCanvases();
// The front-most raycast target under a screen point, respecting groups that let touches through and
// masks; null when the point is over no UI.
GameObject* RaycastUI(Vec2 screen);

}  // namespace engine::ui
