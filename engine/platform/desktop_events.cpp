// The desktop's events turned into the phone's: touches, keys, tilt, shake, text, focus and quit.
#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/platform/desktop_platform.h"
#include "engine/runtime.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// Several codes can share one key: the back key counts as Escape and the keypad's Enter as Return.
// A code outside the list gives nullopt, and HandleKey then feeds nothing.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_F2:
      return Key::F2;
    case SDLK_F12:
      return Key::F12;
    case SDLK_p:
      return Key::P;
    case SDLK_w:
      return Key::W;
    case SDLK_l:
      return Key::L;
    default:
      return std::nullopt;
  }
}

void FeedPointer(int id, TouchPhase phase, Vec2 logical) {
  if (phase == TouchPhase::Began && Runtime::Developer())
    Log::Info("touch {} down at {:.0f},{:.0f}", id, logical.x, logical.y);
  Input::FeedPointer(id, phase, logical);
}

}  // namespace

// Drains the whole SDL queue before returning, so a quit event does not stop the events behind it
// from being handled. The result is also false after a quit signal, which arrives outside the
// queue.
bool DesktopPlatform::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // SDL_TOUCH_MOUSEID marks mouse events that SDL makes up from touches; those already come
        // as finger events and would count twice. The mouseHeld_ check keeps a second Began from
        // following the first without an end between them.
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && !mouseHeld_) {
          mouseHeld_ = true;
          FeedPointer(0, TouchPhase::Began, ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouseHeld_ && e.motion.which != SDL_TOUCH_MOUSEID)
          FeedPointer(0, TouchPhase::Moved, ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        // Only the release of a held press is fed. If losing focus has already canceled the touch,
        // the late button-up finds mouseHeld_ false and does nothing.
        if (e.button.button == SDL_BUTTON_LEFT && mouseHeld_) {
          mouseHeld_ = false;
          FeedPointer(0, TouchPhase::Ended, ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEWHEEL:
        HandleWheel(e.wheel);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        HandleFinger(e.tfinger);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        HandleKey(e.key);
        break;
      case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
      default:
        break;
    }
  }
  return !QuitRequested();
}

void DesktopPlatform::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreen();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!focused_ && Runtime::Developer()) Log::Info("focus gained");
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (focused_ && Runtime::Developer()) Log::Info("focus lost");
      focused_ = false;
      // A button held when focus goes would otherwise stay down.
      if (mouseHeld_) {
        mouseHeld_ = false;
        Input::FeedPointer(0, TouchPhase::Canceled, Input::PointerPosition());
      }
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit_ = true;
      break;
    default:
      break;
  }
}

void DesktopPlatform::HandleKey(const SDL_KeyboardEvent& e) {
  // Without this a held key would be fed as pressed again and again, and a held F2 would shake on
  // every repeat.
  if (e.repeat) return;
  std::optional<Key> key = KeyOf(e.keysym.sym);
  if (!key) return;
  bool down = e.type == SDL_KEYDOWN;
  Input::FeedKey(*key, down);
  if (*key == Key::Left) leftHeld_ = down;
  if (*key == Key::Right) rightHeld_ = down;
  // Right alone gives 1, left alone -1, both or neither 0. Both states are kept so that letting go
  // of right while left is still down gives 0 - 1 = -1 rather than 0.
  if (*key == Key::Left || *key == Key::Right) Input::FeedTilt((rightHeld_ ? 1.0f : 0.0f) - (leftHeld_ ? 1.0f : 0.0f));
  if (*key == Key::F2 && down) Input::FeedShake();
}

void DesktopPlatform::HandleWheel(const SDL_MouseWheelEvent& e) {
  if (e.which == SDL_TOUCH_MOUSEID) return;
  // With reversed ("natural") scrolling SDL marks the amounts as flipped, and -1 turns them back:
  // a y of 1 becomes -1.
  const float flip = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  int x = 0, y = 0;
  SDL_GetMouseState(&x, &y);
  Input::FeedWheel(ToLogical(static_cast<float>(x), static_cast<float>(y)),
                   Vec2(static_cast<float>(e.x), static_cast<float>(e.y)) * flip);
}

// Finds the touch id of a finger, giving it one if it is new. With ids 1 and 2 down, lifting 1
// frees it, and the next finger gets 1 again. Id 0 is not handed out because the mouse uses it. On
// release the entry goes but the id is still returned, so the caller can feed the end of the
// touch.
int DesktopPlatform::FingerId(SDL_FingerID finger, bool release) {
  auto it = fingers_.find(finger);
  int id = 0;
  if (it != fingers_.end()) {
    id = it->second;
  } else {
    id = 1;  // the lowest free id, so that ids stay small
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
  }
  if (release) fingers_.erase(finger);
  return id;
}

void DesktopPlatform::HandleFinger(const SDL_TouchFingerEvent& e) {
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  // SDL gives finger positions as fractions of the window, so 0.5 across a window 540 wide is 270
  // before ToLogical.
  Vec2 logical = ToLogical(e.x * static_cast<float>(w), e.y * static_cast<float>(h));
  // Looked up before FingerId, which would add an unknown finger. A motion or release that had no
  // finger-down is dropped.
  bool known = fingers_.count(e.fingerId) > 0;
  if (e.type == SDL_FINGERDOWN) {
    FeedPointer(FingerId(e.fingerId, false), TouchPhase::Began, logical);
  } else if (e.type == SDL_FINGERMOTION && known) {
    Input::FeedPointer(FingerId(e.fingerId, false), TouchPhase::Moved, logical);
  } else if (e.type == SDL_FINGERUP && known) {
    Input::FeedPointer(FingerId(e.fingerId, true), TouchPhase::Ended, logical);
  }
}

}  // namespace engine
