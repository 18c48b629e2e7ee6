#pragma once
// Touches, keys, tilt, shake and typed text, as the game reads them each frame. The platform (or
// playtest) feeds events; BeginFrame turns them into this frame's state. A press and a release never
// share a frame: however short a click, "down" lasts one frame and "up" comes in the next. "Held" is true
// in the press frame and false in the release frame.
#include <deque>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class Key { Escape, Space, Left, Right, Up, Down, Return, Backspace, Tab, F2, F12, P, W, L, Count };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  Vec2 position{0, 0};  // logical pixels, origin bottom left
  Vec2 delta{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  // Active touches this frame, including those that ended this frame (the left button is touch 0).
  static const std::vector<Touch>& Touches() { return touches_; }
  static int TouchCount() { return static_cast<int>(touches_.size()); }
  static const Touch* FindTouch(int id);
  // The primary pointer (touch 0).
  static bool PointerDown() { return pointerDown_; }
  static bool PointerHeld() { return pointerHeld_; }
  static bool PointerUp() { return pointerUp_; }
  static Vec2 PointerPosition() { return pointer_; }

  static bool KeyDown(Key k) { return keyDown_[Index(k)]; }
  static bool KeyHeld(Key k) { return keyHeld_[Index(k)]; }
  static bool KeyUp(Key k) { return keyUp_[Index(k)]; }
  // Tilt as an accelerometer reading: x in -1..1 (arrow keys on the desktop), y -1 when upright. In the
  // frame of a shake the reading jolts by kShakeJolt along x, as a phone's does.
  static constexpr float kShakeJolt = 3;
  static Vec3 Acceleration() { return {tilt_ + (shaken_ ? kShakeJolt : 0.0f), -1, 0}; }
  static bool Shaken() { return shaken_; }
  // Text typed this frame (UTF-8) and backspaces pressed this frame, in order.
  static const std::string& Typed() { return typed_; }
  static int Backspaces() { return backspaces_; }
  // A mouse wheel's turn this frame, in notches (y up, x right), and the pointer's place when it turned.
  // Phones have none; the desktop's wheel scrolls the scroll view under the pointer.
  static Vec2 Wheel() { return wheel_; }
  static Vec2 WheelPosition() { return wheelPosition_; }

  // Event feed: pointer positions in logical pixels.
  static void FeedPointer(int id, TouchPhase phase, Vec2 position);
  static void FeedKey(Key k, bool down);
  static void FeedText(std::string utf8);
  static void FeedTilt(float x);
  static void FeedShake();
  static void FeedWheel(Vec2 position, Vec2 notches);
  // Moves queued events into this frame's state.
  static void BeginFrame();
  static void Reset();

 private:
  static int Index(Key k) { return static_cast<int>(k); }
  struct Event {
    enum Kind { Pointer, KeyEv, Text, Tilt, Shake, WheelEv } kind = Pointer;
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Key key = Key::Escape;
    bool down = false;
    std::string text;
    float value = 0;
    Vec2 notches{0, 0};
  };
  static inline std::deque<Event> queue_;
  static inline std::vector<Touch> touches_;
  static inline bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  static inline Vec2 pointer_{0, 0};
  static inline bool keyDown_[static_cast<int>(Key::Count)] = {};
  static inline bool keyHeld_[static_cast<int>(Key::Count)] = {};
  static inline bool keyUp_[static_cast<int>(Key::Count)] = {};
  static inline float tilt_ = 0;
  static inline bool shaken_ = false;
  static inline std::string typed_;
  static inline int backspaces_ = 0;
  static inline Vec2 wheel_{0, 0}, wheelPosition_{0, 0};
};

}  // namespace engine
