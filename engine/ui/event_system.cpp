/*
 * Turns each frame's touches into handler calls, keeping one record per touch id from press to
 * release. The press looks up the receivers once and stores them; later moves and the release go
 * to those stored objects, wherever the touch has gone since. Update lays out the canvases first,
 * since hit-testing needs current rects, then routes the touches, drops the finished ones and
 * handles the wheel last. The static queries at the end read the same records.
 */
#include "engine/ui/event_system.h"

#include <map>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

namespace {

using Callback = void (Behaviour::*)(const PointerEvent&);

// The press, click and drag handlers are found separately and may be three different objects. They
// are handles, so one destroyed in mid-touch reads as null.
struct PointerState {
  PointerEvent event;
  Handle<GameObject> hit, press, click, dragCandidate, drag;
  bool world = false;
};

std::map<int, PointerState>& States() {
  static std::map<int, PointerState> states;
  return states;
}

// The nearest object from `from` up to its canvas with a behaviour marked `M`.
template <class M>
GameObject* FindHandler(GameObject* from) {
  for (GameObject* o = from; o; o = o->Parent()) {
    for (const auto& b : o->Behaviours())
      if (b->IsActiveAndEnabled() && dynamic_cast<M*>(b.get())) return o;
    if (o->Get<Canvas>()) break;
  }
  return nullptr;
}

template <class M>
void Send(const Handle<GameObject>& target, Callback fn, const PointerEvent& e, bool world, const char* where) {
  GameObject* o = target.Get();
  if (!o || !o->ActiveInHierarchy()) return;
  // Receivers are gathered before the first call because a handler may add or destroy behaviours
  // on this object. Each is checked again just before its turn. For a world object the handler
  // type is ignored and all its behaviours are gathered.
  std::vector<Handle<Behaviour>> receivers;
  for (const auto& b : o->Behaviours())
    if (world || dynamic_cast<M*>(b.get())) receivers.emplace_back(b.get());
  for (auto& h : receivers)
    if (Behaviour* b = h.Get(); b && b->IsActiveAndEnabled()) Dispatch(where, [&] { (b->*fn)(e); });
}

void Press(PointerState& s, const Touch& t) {
  s = PointerState{};
  s.event.pointerId = t.id;
  s.event.position = s.event.pressPosition = t.position;
  GameObject* hit = RaycastUI(t.position);
  if (hit) {
    s.hit = hit;
    s.press = FindHandler<PressHandler>(hit);
    s.click = FindHandler<ClickHandler>(hit);
    s.dragCandidate = FindHandler<DragHandler>(hit);
  } else if (EventSystem::worldPicker) {
    if (GameObject* w = EventSystem::worldPicker(t.position)) {
      s.world = true;
      // One world object fills every role, so a drag on it does not take the press away.
      s.hit = s.press = s.click = s.dragCandidate = w;
    }
  }
  // Where nothing takes the press, the click handler's object is reported instead.
  s.event.pressed = s.press ? s.press : s.click;
  Send<PressHandler>(s.press, &Behaviour::OnPointerEnter, s.event, s.world, "OnPointerEnter");
  Send<PressHandler>(s.press, &Behaviour::OnPointerDown, s.event, s.world, "OnPointerDown");
}

void Move(PointerState& s, const Touch& t) {
  s.event.position = t.position;
  s.event.delta = t.delta;
  // Distance is measured from the press, not summed over moves: 9 across and 9 up is about 12.7
  // and starts a drag, 8 and 8 is about 11.3 and does not. Once set, the flag stays even if the
  // touch comes back.
  if (!s.event.dragging && glm::length(t.position - s.event.pressPosition) >= EventSystem::kDragThreshold) {
    s.event.dragging = true;
    if (s.dragCandidate) {
      // Taken as a drag, the touch is no longer a tap; with nothing to drag, a sloppy tap still clicks.
      s.click = nullptr;
      s.drag = s.dragCandidate;
      if (s.press.Get() != s.drag.Get()) {
        // The drag belongs to something else (a scroll view): the pressed control lets go.
        Send<PressHandler>(s.press, &Behaviour::OnPointerUp, s.event, s.world, "OnPointerUp");
        Send<PressHandler>(s.press, &Behaviour::OnPointerExit, s.event, s.world, "OnPointerExit");
        // Cleared so that Release does not send a second up and exit.
        s.press = nullptr;
      }
      Send<DragHandler>(s.drag, &Behaviour::OnBeginDrag, s.event, s.world, "OnBeginDrag");
    }
  }
  // The frame that begins a drag also gets OnDrag if the touch moved in it.
  if (s.event.dragging && s.drag && t.delta != Vec2(0))
    Send<DragHandler>(s.drag, &Behaviour::OnDrag, s.event, s.world, "OnDrag");
}

void Release(PointerState& s, const Touch& t) {
  s.event.position = t.position;
  Send<PressHandler>(s.press, &Behaviour::OnPointerUp, s.event, s.world, "OnPointerUp");
  GameObject* click = t.phase == TouchPhase::Canceled ? nullptr : s.click.Get();  // a cancelled touch never clicks
  if (click) {
    GameObject* over =
        s.world ? (EventSystem::worldPicker ? EventSystem::worldPicker(t.position) : nullptr) : RaycastUI(t.position);
    // The release point is hit-tested anew, so a touch that slid off the control without being
    // taken as a drag does not click.
    if (over && over->IsChildOf(*click))
      Send<ClickHandler>(s.click, &Behaviour::OnPointerClick, s.event, s.world, "OnPointerClick");
  }
  if (s.drag) Send<DragHandler>(s.drag, &Behaviour::OnEndDrag, s.event, s.world, "OnEndDrag");
  Send<PressHandler>(s.press, &Behaviour::OnPointerExit, s.event, s.world, "OnPointerExit");
}

}  // namespace

void EventSystem::Update() {
  // Touches find what they hit by the rects as laid out now. A frame that is drawn lays out again
  // before drawing, so without a touch or the wheel its rects can wait for that.
  if (!FrameLoop::Drawing() || !Input::Touches().empty() || Input::Wheel() != Vec2(0)) LayoutCanvases();
  auto& states = States();
  // Drops touches that are no longer reported; their handlers get no up or exit call.
  std::erase_if(states, [](const auto& kv) { return !Input::FindTouch(kv.first); });
  // Loops over a copy, so a handler that changes the input's touch list cannot invalidate the
  // loop.
  for (const Touch& t : std::vector<Touch>(Input::Touches())) {
    // A touch still down after Reset gets an empty record here, so its moves and release reach
    // nobody.
    PointerState& s = states[t.id];
    switch (t.phase) {
      case TouchPhase::Began:
        Press(s, t);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(s, t);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // Movement in the lifting frame counts first, so a quick flick that crosses the threshold
        // as it ends becomes a drag, not a click.
        if (t.delta != Vec2(0)) Move(s, t);
        Release(s, t);
        break;
    }
  }
  std::erase_if(states, [](const auto& kv) {
    const Touch* t = Input::FindTouch(kv.first);
    return !t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
  });
  // A mouse wheel scrolls the nearest scroll view up from the front-most UI under the pointer.
  if (Input::Wheel() != Vec2(0)) {
    for (GameObject* o = RaycastUI(Input::WheelPosition()); o; o = o->Parent()) {
      if (auto* view = o->Get<ScrollRect>(); view && view->IsActiveAndEnabled()) {
        view->Scroll(Input::Wheel());
        break;
      }
      if (o->Get<Canvas>()) break;
    }
  }
}

bool EventSystem::IsPointerOverUI(int touchId) {
  if (const Touch* t = Input::FindTouch(touchId)) return RaycastUI(t->position) != nullptr;
  return touchId == 0 && RaycastUI(Input::PointerPosition()) != nullptr;
}

// For a press over no UI this is the world picker's object, so a non-null result alone does not
// mean UI. Finished touches give null once Update has returned.
GameObject* EventSystem::HitAtPress(int touchId) {
  auto it = States().find(touchId);
  return it == States().end() ? nullptr : it->second.hit.Get();
}

// Still names the first pressed object after a drag has taken the press away.
GameObject* EventSystem::PressedObject(int touchId) {
  auto it = States().find(touchId);
  return it == States().end() ? nullptr : it->second.event.pressed.Get();
}

void EventSystem::Reset() { States().clear(); }

}  // namespace engine::ui
