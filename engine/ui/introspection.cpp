/*
 * Flattens the shown UI into a list of nodes and finds the screen box of a single object.
 * DescribeScreen starts a recursive Walk per shown canvas with full alpha and the whole screen as
 * clip; Walk hands both down, reduced on the way, and appends to one shared vector. World objects
 * come in through optional EventSystem hooks.
 */
#include "engine/ui/introspection.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

using namespace ui;

// Boxes that miss each other give size 0, never a negative one: x spans 0..10 and 20..30 make x0 =
// 20 and x1 = 10, so the width is 0.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool IsControl(const GameObject& o) {
  for (const auto& b : o.Behaviours())
    if (b->IsActiveAndEnabled() && (dynamic_cast<Selectable*>(b.get()) || dynamic_cast<ScrollRect*>(b.get())))
      return true;
  return false;
}

bool IsTouchable(const GameObject& o) {
  for (const auto& b : o.Behaviours())
    if (b->IsActiveAndEnabled() && (dynamic_cast<PressHandler*>(b.get()) || dynamic_cast<ClickHandler*>(b.get()) ||
                                    dynamic_cast<DragHandler*>(b.get())))
      return true;
  return false;
}

std::string ShownText(const GameObject& o, bool control) {
  if (auto* field = o.Get<InputField>()) return field->GetText();
  if (auto* t = o.Get<Text>(); t && t->IsActiveAndEnabled()) return t->GetText();
  if (control)  // a control's label
    if (auto* t = o.GetInChildren<Text>()) return t->GetText();
  return {};
}

void Walk(GameObject& o, float alpha, Rect clip, std::vector<ScreenNode>& out) {
  if (!o.ActiveSelf() || o.IsDestroying()) return;
  alpha *= [&] {
    float a = 1;
    for (CanvasGroup* g : o.GetAll<CanvasGroup>())
      if (g->Enabled()) a *= g->alpha;
    return a;
  }();
  // Alpha is the product down the tree, so no child could be visible either and the whole branch
  // is dropped.
  if (alpha <= 0) return;  // invisible: not on the screen for a player
  Rect box = RectOf(o).WorldRect();
  Rect seen = Intersect(box, clip);
  bool control = IsControl(o), touchable = IsTouchable(o);
  std::string text = ShownText(o, control);
  // An object with a canvas gets no node itself, but its children are still walked.
  if ((control || touchable || !text.empty()) && seen.width > 0 && seen.height > 0 && !o.Get<Canvas>())
    out.push_back(ScreenNode{&o, o.Path(), std::move(text), seen, touchable, control});
  // Narrowed after the node is added, since a mask clips its children and not itself.
  if (auto* mask = o.Get<Mask>(); mask && mask->Enabled()) clip = Intersect(clip, box);
  for (GameObject* c : o.Children()) Walk(*c, alpha, clip, out);
}

}  // namespace

std::vector<ScreenNode> DescribeScreen() {
  std::vector<ScreenNode> out;
  // World nodes go in first because the list ends with what is in front.
  if (EventSystem::worldNodes) out = EventSystem::worldNodes();
  Rect screen{0, 0, Screen::Width(), Screen::Height()};
  for (Canvas* c : Canvas::Shown()) Walk(c->Object(), 1, screen, out);
  return out;
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
  if (auto* rt = object.Get<RectTransform>(); rt && CanvasOf(object)) return rt->WorldRect();
  if (EventSystem::worldBounds) return EventSystem::worldBounds(object);
  return std::nullopt;
}

}  // namespace engine
