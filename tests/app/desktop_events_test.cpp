// The desktop's events become the phone's: touches in logical pixels, keys, tilt, shake, text, focus
// and quit. Events are pushed into SDL's queue of a real (offscreen) window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "tests/temp_path.h"
using namespace engine;

namespace {

// Gives each test a freshly opened platform. The static helpers only put events in SDL's queue;
// Input sees nothing of them until Frame pumps.
class DesktopEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be set before Open, because SDL picks its video driver when video starts. The offscreen
    // driver needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    PlatformOptions options;
    // Half the logical 1080 by 1920 screen, so each window pixel counts as two logical units in
    // the expected values.
    options.windowSize = {540, 960};
    options.dataFolder = TestTempPath("velmora-desktop-events");
    platform = MakeDesktopPlatform();
    // Open answers with an error text; empty means it succeeded.
    ASSERT_EQ(platform->Open(options), "");
    // Input is shared by the whole process, so it is cleared before and after each test to keep
    // touches and keys from leaking into the next.
    Input::Reset();
  }
  void TearDown() override {
    platform.reset();
    Input::Reset();
  }
  // Pumps the pushed events into this frame's input.
  void Frame() {
    // Pumping comes first so that the events belong to the frame that BeginFrame starts.
    platform->PumpEvents();
    Input::BeginFrame();
  }
  static void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union: motion and button events have their own layouts, so the fields filled
    // must match the type.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    SDL_PushEvent(&e);
  }
  static void Key(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in
  // pixels.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  std::unique_ptr<Platform> platform;
};

TEST_F(DesktopEvents, TheLeftButtonIsTouchZeroInLogicalPixels) {
  EXPECT_EQ(Screen::PixelSize(), (Vec2i{540, 960}));
  Mouse(SDL_MOUSEMOTION, 10, 10);                                          // no hover
  Mouse(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_RIGHT);                    // other buttons do nothing
  // SDL marks mouse events it makes out of touches with this id; taking them too would count one
  // finger twice.
  Mouse(SDL_MOUSEBUTTONDOWN, 20, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a finger's copy
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);

  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Frame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 960}));
  Mouse(SDL_MOUSEMOTION, 54, 96);
  Frame();
  // Logical y runs upwards: 54 * 2 = 108 across, and 1920 - 96 * 2 = 1728 up. The centre, used
  // above, is the same either way.
  EXPECT_EQ(Input::PointerPosition(), (Vec2{108, 1728}));
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Moved);
  Mouse(SDL_MOUSEBUTTONUP, 54, 96);
  Frame();
  EXPECT_TRUE(Input::PointerUp());
}

// A quick hand presses and moves before the next frame: the press is still read where it came down.
// The wheel turns in notches, the desktop's "natural" direction undone.
TEST_F(DesktopEvents, AQuickPressAndMoveKeepsThePressPointAndTheWheelTurnsInNotches) {
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Mouse(SDL_MOUSEMOTION, 54, 96);
  Frame();
  EXPECT_TRUE(Input::PointerDown());
  EXPECT_EQ(Input::PointerPosition(), (Vec2{540, 960}));
  // Nothing new was pushed: the move held back by the press is delivered in this second frame.
  Frame();
  EXPECT_EQ(Input::PointerPosition(), (Vec2{108, 1728}));
  Mouse(SDL_MOUSEBUTTONUP, 54, 96);
  Frame();

  auto wheel = [](int y, Uint32 direction, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.which = which;
    SDL_PushEvent(&e);
  };
  wheel(-1, SDL_MOUSEWHEEL_NORMAL);
  wheel(-2, SDL_MOUSEWHEEL_NORMAL);
  Frame();
  // Notches within one frame add up: -1 and -2 give -3.
  EXPECT_EQ(Input::Wheel(), (Vec2{0, -3}));
  wheel(-1, SDL_MOUSEWHEEL_FLIPPED);
  wheel(5, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);  // a touch screen's copy
  Frame();
  // The flipped -1 becomes +1, and the 5 from the touch copy is dropped; had it counted, this
  // would be 6.
  EXPECT_EQ(Input::Wheel(), (Vec2{0, 1}));
  // The wheel is a per-frame amount and falls back to zero when no event comes.
  Frame();
  EXPECT_EQ(Input::Wheel(), (Vec2{0, 0}));
}

// SDL's finger ids are arbitrary numbers, here 77 and 99; they map to touches 1 and 2 in order of
// arrival, since 0 belongs to the mouse.
TEST_F(DesktopEvents, FingersAreTouchesFromOneUpAndTheirIdsAreReused) {
  Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f);
  Frame();
  ASSERT_NE(Input::FindTouch(1), nullptr);
  EXPECT_EQ(Input::FindTouch(1)->position, (Vec2{540, 960}));
  ASSERT_NE(Input::FindTouch(2), nullptr);
  EXPECT_EQ(Input::FindTouch(2)->position, (Vec2{108, 1728}));
  Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  Finger(SDL_FINGERMOTION, 12345, 0.5f, 0.5f);  // a finger never put down
  Frame();
  // The first frame reports the lifted finger as ended; by the second it is gone and its number is
  // free.
  Frame();
  Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f);
  Frame();
  // The new finger 55 takes the freed number 1, while 99 is still down as touch 2, which makes two
  // touches.
  EXPECT_EQ(Input::FindTouch(1)->phase, TouchPhase::Began);
  EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(DesktopEvents, ArrowsTiltWhileHeldF2JoltsAndRepeatsAreIgnored) {
  Key(SDLK_LEFT, true);
  Frame();
  EXPECT_EQ(Input::Acceleration().x, -1);
  EXPECT_TRUE(Input::KeyHeld(Key::Left));
  Key(SDLK_RIGHT, true);
  Frame();
  // Both arrows held cancel out, -1 + 1 = 0; letting go of the left one leaves the right one's +1.
  EXPECT_EQ(Input::Acceleration().x, 0);
  Key(SDLK_LEFT, false);
  Frame();
  EXPECT_EQ(Input::Acceleration().x, 1);
  Key(SDLK_RIGHT, false);
  Frame();
  EXPECT_EQ(Input::Acceleration().x, 0);

  Key(SDLK_SPACE, true);
  Frame();
  EXPECT_TRUE(Input::KeyDown(Key::Space));
  // The third argument marks the keyboard's auto-repeat, which must keep the key held without
  // reporting a new press.
  Key(SDLK_SPACE, true, true);
  Frame();
  EXPECT_FALSE(Input::KeyDown(Key::Space));
  EXPECT_TRUE(Input::KeyHeld(Key::Space));

  Key(SDLK_F2, true);
  Key(SDLK_ESCAPE, true);
  Key(SDLK_a, true);  // not one of the phone's keys
  Frame();
  EXPECT_TRUE(Input::Shaken());
  EXPECT_TRUE(Input::KeyDown(Key::Escape));
  Key(SDLK_F2, true, true);  // holding F2 gives one jolt, not one a repeat
  Frame();
  EXPECT_FALSE(Input::Shaken());
}

TEST_F(DesktopEvents, TextFocusCloseAndSigtermArrive) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  // One letter of two UTF-8 bytes, which shows that typed text arrives as whole characters and not
  // as key codes.
  std::strcpy(text.text.text, "Ж");
  SDL_PushEvent(&text);
  Frame();
  EXPECT_EQ(Input::Typed(), "Ж");

  EXPECT_TRUE(platform->Focused());
  // Pressed and never released, so that the loss of focus is what has to end the touch.
  Mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  Frame();
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_FALSE(platform->Focused());
  EXPECT_FALSE(Input::PointerHeld());  // a press cut short by the focus going is not left down
  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Frame();
  EXPECT_TRUE(platform->Focused());

  EXPECT_FALSE(platform->QuitRequested());
  // The platform must have its own handler in place: by default SIGTERM would end the test
  // process. The request is visible with no frame pumped in between.
  std::raise(SIGTERM);
  EXPECT_TRUE(platform->QuitRequested());
}

TEST_F(DesktopEvents, TheWindowCloseAsksToQuitAndTurningSwapsTheWindowsSides) {
  Window(SDL_WINDOWEVENT_CLOSE);
  // Pumped directly rather than through Frame, because the return value matters: false once the
  // window has been closed.
  EXPECT_FALSE(platform->PumpEvents());
  EXPECT_TRUE(platform->QuitRequested());
  platform->SetOrientation(Orientation::Landscape);
  // Turning swaps both sizes: 540 by 960 pixels become 960 by 540, and the logical screen becomes
  // 1920 by 1080.
  EXPECT_EQ(Screen::PixelSize(), (Vec2i{960, 540}));
  EXPECT_EQ(Screen::Size(), (Vec2{1920, 1080}));
}

}  // namespace
