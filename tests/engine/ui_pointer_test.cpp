// Touches reaching buttons, blocking, the press dip, world objects and "is the pointer over UI".
#include "engine/scene/time.h"
#include "tests/engine/ui_fixture.h"

namespace uitest {
namespace {

class PointerTest : public UiTest {
 protected:
  Button* button = nullptr;
  int clicks = 0, anyClicks = 0;
  Vec2 center{540, 960};

  // Whatever `more` adds to the canvas comes after the button, so it lies over it. The button
  // covers x 390 to 690 and y 910 to 1010.
  void BuildButton(const std::function<void(Canvas&)>& more = {}) {
    Build([&] {
      Canvas& canvas = MakeCanvas();
      button = &MakeButton(canvas.Object(), "Play", {}, [this] { ++clicks; }, {300, 100});
      if (more) more(canvas);
    });
    // anyClicked is shared by all buttons. SetUp clears it, so the count holds this test's clicks
    // only.
    Button::anyClicked.Connect([this] { ++anyClicks; });
  }
};

TEST_F(PointerTest, TapClicksOnceAndOnlyWhenPressAndReleaseAreOnTheButton) {
  BuildButton();
  Tap(center);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(anyClicks, 1);
  Frame();
  EXPECT_EQ(clicks, 1);

  Press({100, 100});  // outside, then released over it
  MoveTo(center);
  Release(center);
  EXPECT_EQ(clicks, 1);

  Press(center);  // on it, then released outside
  Release({100, 100});
  EXPECT_EQ(clicks, 1);

  Press(center);  // a sloppy tap that slides but stays on it
  MoveTo(center + Vec2(40, 20));
  Release(center + Vec2(60, 20));
  EXPECT_EQ(clicks, 2);

  Press(center);  // a touch the system cancels
  // The position is still over the button, so only the phase tells this from a release that would
  // click.
  Input::FeedPointer(0, TouchPhase::Canceled, center);
  Frame();
  EXPECT_EQ(clicks, 2);

  button->Click();  // from code
  EXPECT_EQ(clicks, 3);
  // Two taps and the call from code: Click() reaches the shared signal just as a touch does.
  EXPECT_EQ(anyClicks, 3);
}

TEST_F(PointerTest, TapOnTheLabelBubblesToTheButton) {
  BuildButton();
  // As a raycast target the label is hit in place of the button. It has no click handler, so the
  // click must climb to its parent.
  button->Object().Require("Label").Get<Text>()->raycastTarget = true;
  Tap(center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, BlockingGroupAndFrontCanvasKeepTouchesOffTheButtonUnder) {
  CanvasGroup* cover = nullptr;
  BuildButton([&](Canvas& canvas) {
    // The veil is fully transparent by colour, yet it takes touches: what blocks is the graphic
    // and its group, not what can be seen.
    Image& veil = MakePanel(canvas.Object(), "Veil", {}, Color::Clear());
    cover = &veil.Object().Add<CanvasGroup>();
  });
  Tap(center);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(EventSystem::IsPointerOverUI());

  cover->blocksRaycasts = false;
  Tap(center);
  EXPECT_EQ(clicks, 1);

  // A group that is not interactable leaves its buttons dead, yet still covering.
  button->Object().Add<CanvasGroup>().interactable = false;
  Frame();
  Tap(center);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, CanvasInFrontTakesTheTouch) {
  BuildButton([&](Canvas&) {
    // The popup has no button to receive the tap. It must still stop there and not fall through to
    // the canvas behind.
    Canvas& popup = MakeCanvas("Popup", 10);
    MakePanel(popup.Object(), "Dim", {}, Color(0, 0, 0, 0.5f));
  });
  Tap(center);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, ButtonDipsWhileHeldAndSpringsBack) {
  BuildButton();
  Press(center);
  // The scale eases over several frames, so the test waits a third of a second for the dip, and
  // twice that below for the return.
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(button->Object().LocalScale().x, 0.92f, 0.01f);
  Release(center);
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_NEAR(button->Object().LocalScale().x, 1.0f, 0.005f);
}

// Writes down the pointer callbacks in the order they arrive, so that whole sequences can be
// compared.
struct WorldRecorder : Behaviour {
  std::vector<std::string> calls;
  void OnPointerEnter(const PointerEvent&) override { calls.push_back("enter"); }
  void OnPointerDown(const PointerEvent&) override { calls.push_back("down"); }
  void OnPointerUp(const PointerEvent&) override { calls.push_back("up"); }
  void OnPointerClick(const PointerEvent&) override { calls.push_back("click"); }
  void OnPointerExit(const PointerEvent&) override { calls.push_back("exit"); }
  void OnBeginDrag(const PointerEvent&) override { calls.push_back("begin"); }
  void OnEndDrag(const PointerEvent&) override { calls.push_back("end"); }
};

TEST_F(PointerTest, WorldObjectGetsTouchesThatMissTheUi) {
  WorldRecorder* pet = nullptr;
  int picks = 0;
  BuildButton([&](Canvas&) { pet = &GameObject::Create("Pet").Add<WorldRecorder>(); });
  // The picker refers to locals of this test, so it must not outlive it; TearDown resets it. It
  // answers only for the part of the screen below y 500.
  EventSystem::worldPicker = [&](Vec2 p) -> GameObject* {
    ++picks;
    return p.y < 500 ? &pet->Object() : nullptr;
  };
  Tap({300, 300});
  EXPECT_EQ(pet->calls, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
  EXPECT_FALSE(EventSystem::IsPointerOverUI());

  pet->calls.clear();
  Drag({300, 300}, {300, 450});
  // Once the drag begins, the release no longer counts as a click, even though it is still over
  // the pet. "up" comes before "end".
  EXPECT_EQ(pet->calls, (std::vector<std::string>{"enter", "down", "begin", "up", "end", "exit"}));

  pet->calls.clear();
  picks = 0;
  Tap(center);  // over the button: the world is not asked
  EXPECT_TRUE(pet->calls.empty());
  EXPECT_EQ(picks, 0);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, TwoTouchesAreRoutedApart) {
  BuildButton();
  Press(center, 0);
  Press({100, 100}, 1);
  EXPECT_EQ(EventSystem::PressedObject(0), &button->Object());
  // The second touch hits neither UI nor a world object, as no picker is set. Its release must not
  // end the press that touch 0 still holds.
  EXPECT_EQ(EventSystem::PressedObject(1), nullptr);
  Release({100, 100}, 1);
  Release(center, 0);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
