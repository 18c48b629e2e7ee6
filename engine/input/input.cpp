/*
 * Queues platform events and turns them into one frame's input state. The Feed calls only append
 * to queue_, so nothing the getters return changes until BeginFrame clears the per-frame values
 * and drains the queue in arrival order. Draining stops early at an event that would give one
 * touch or key two opposite edges in the same frame, and the remainder waits for the next call.
 * All state is static, so the whole program shares one input.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

// The result points into touches_, so it holds only until the next BeginFrame or Reset changes
// that vector; null when no touch has this id.
const Touch* Input::FindTouch(int id) {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::FeedPointer(int id, TouchPhase phase, Vec2 position) {
  Event e;
  e.kind = Event::Pointer;
  e.id = id;
  e.phase = phase;
  e.position = position;
  queue_.push_back(e);
}

void Input::FeedKey(Key k, bool down) {
  Event e;
  e.kind = Event::KeyEv;
  e.key = k;
  e.down = down;
  queue_.push_back(e);
}

void Input::FeedText(std::string utf8) {
  Event e;
  e.kind = Event::Text;
  e.text = std::move(utf8);
  queue_.push_back(e);
}

void Input::FeedTilt(float x) {
  Event e;
  e.kind = Event::Tilt;
  e.value = x;
  queue_.push_back(e);
}

void Input::FeedShake() {
  Event e;
  e.kind = Event::Shake;
  queue_.push_back(e);
}

void Input::FeedWheel(Vec2 position, Vec2 notches) {
  Event e;
  e.kind = Event::WheelEv;
  e.position = position;
  e.notches = notches;
  queue_.push_back(e);
}

void Input::BeginFrame() {
  // Ended touches leave; the others become stationary until they move.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = {0, 0};
  }
  // pointerHeld_, keyHeld_ and tilt_ are not cleared here: they carry over between frames until an
  // event or Reset changes them.
  pointerDown_ = pointerUp_ = false;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);
  shaken_ = false;
  typed_.clear();
  backspaces_ = 0;
  wheel_ = {0, 0};

  std::vector<int> begun, ended;  // touches that began or ended this frame
  bool keyChanged[static_cast<int>(Key::Count)] = {};
  while (!queue_.empty()) {
    Event& e = queue_.front();
    if (e.kind == Event::Pointer) {
      bool isBegin = e.phase == TouchPhase::Began;
      bool isEnd = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
      // A move or a release in the frame of its press, or a press in the frame of a release, waits: the
      // press frame reads where the finger came down (a quick mouse is often moved before the frame).
      if (!isBegin && std::count(begun.begin(), begun.end(), e.id)) break;
      // The break leaves this event and everything behind it queued, which keeps the order. Press,
      // release and press queued together show as down, up and down over three frames.
      if (isBegin && std::count(ended.begin(), ended.end(), e.id)) break;
      Touch* t = nullptr;
      for (Touch& x : touches_)
        if (x.id == e.id) t = &x;
      if (isBegin) {
        if (!t) {
          touches_.push_back(Touch{e.id, e.position, {0, 0}, TouchPhase::Began});
          t = &touches_.back();
        }
        t->phase = TouchPhase::Began;
        t->position = e.position;
        begun.push_back(e.id);
      } else if (t) {
        // Moves within one frame add up: x going from 10 to 13 to 18 gives a delta of 8, while
        // position keeps the last value.
        t->delta += e.position - t->position;
        t->position = e.position;
        if (isEnd) {
          t->phase = e.phase;
          ended.push_back(e.id);
        } else if (t->phase != TouchPhase::Began) {
          t->phase = TouchPhase::Moved;
        }
      }
      if (e.id == 0) {
        pointer_ = e.position;
        if (isBegin) pointerDown_ = pointerHeld_ = true;
        if (isEnd && pointerHeld_) {
          pointerUp_ = true;
          pointerHeld_ = false;
        }
      }
    } else if (e.kind == Event::KeyEv) {
      int k = Index(e.key);
      if (keyChanged[k]) break;  // the other half of a quick press waits for the next frame
      // A repeated down for a key already held matches neither branch and is dropped, so key
      // repeat raises no second keyDown_.
      if (e.down && !keyHeld_[k]) {
        keyDown_[k] = keyHeld_[k] = true;
        keyChanged[k] = true;
      } else if (!e.down && keyHeld_[k]) {
        keyUp_[k] = true;
        keyHeld_[k] = false;
        keyChanged[k] = true;
      }
    } else if (e.kind == Event::Text) {
      typed_ += e.text;
    } else if (e.kind == Event::Tilt) {
      tilt_ = std::clamp(e.value, -1.0f, 1.0f);
    } else if (e.kind == Event::Shake) {
      shaken_ = true;
    } else if (e.kind == Event::WheelEv) {
      wheel_ += e.notches;
      wheelPosition_ = e.position;
    }
    queue_.pop_front();
  }
  if (keyDown_[Index(Key::Backspace)]) ++backspaces_;
}

// Forgets held keys and the held pointer as well, so a release arriving afterwards raises no "up".
void Input::Reset() {
  queue_.clear();
  touches_.clear();
  pointerDown_ = pointerHeld_ = pointerUp_ = false;
  std::fill(std::begin(keyDown_), std::end(keyDown_), false);
  std::fill(std::begin(keyHeld_), std::end(keyHeld_), false);
  std::fill(std::begin(keyUp_), std::end(keyUp_), false);
  tilt_ = 0;
  shaken_ = false;
  typed_.clear();
  backspaces_ = 0;
  wheel_ = {0, 0};
}

}  // namespace engine
