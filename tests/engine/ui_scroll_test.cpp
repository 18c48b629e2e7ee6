// Scroll views: dragging, inertia, elasticity, taps on buttons inside; and what DescribeScreen lists.
#include "engine/ui/introspection.h"
#include "tests/engine/ui_fixture.h"

namespace uitest {
namespace {

class ScrollTest : public UiTest {
 protected:
  ScrollRect* scroll = nullptr;
  std::vector<int> clicked;

  // A 600 x 800 vertical list of 20 buttons, 100 high, in the middle of the screen.
  void BuildList() {
    Build([&] {
      Image& frame = MakeImage(MakeCanvas().Object(), "Frame", {}, {600, 800});
      scroll = &MakeScrollView(frame.Object(), "List");
      GameObject& content = scroll->content->Object();
      auto& column = content.Add<VerticalLayoutGroup>();
      column.controlWidth = true;
      for (int i = 0; i < 20; ++i)
        MakeButton(content, "Row " + std::to_string(i), {}, [this, i] { clicked.push_back(i); }, {0, 100});
    });
  }
  float ContentY() { return scroll->content->anchoredPosition.y; }
  Vec2 RowCenter(int i) { return CenterOf(scroll->content->Object().Child(i)); }
};

TEST_F(ScrollTest, FlungContentGlidesOnAndSlowsDown) {
  BuildList();
  EXPECT_EQ(RectOf(scroll->content->Object()).Size().y, 2000);  // sized by its column
  Drag({540, 700}, {540, 1000}, 5);                             // 60 pixels a frame, upwards
  float atRelease = ContentY();
  EXPECT_GE(atRelease, 300 - 0.5f);  // the content kept under the finger
  std::vector<float> steps;
  float last = atRelease;
  for (int i = 0; i < 30; ++i) {
    Frame();
    steps.push_back(ContentY() - last);
    last = ContentY();
  }
  EXPECT_GT(steps.front(), 10);                   // still moving after the finger left
  EXPECT_LT(steps.back(), steps.front() * 0.6f);  // and slowing down
  for (float s : steps) EXPECT_GE(s, 0);
  for (int i = 0; i < 600; ++i) Frame();
  EXPECT_EQ(scroll->Velocity(), Vec2(0));
  EXPECT_LE(ContentY(), 1200 + 0.5f);  // never left past the end
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollTest, PulledPastTheTopItStretchesLessAndSpringsBack) {
  BuildList();
  Press({540, 900});
  for (int i = 1; i <= 4; ++i) MoveTo({540, 900 - 100.0f * i});
  float pulled = ContentY();
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -400);  // less than the finger moved
  Release({540, 500});
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_NEAR(ContentY(), 0, 0.5f);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 0.01f);  // at the top
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_NEAR(ContentY(), 1200, 0.01f);
}

TEST_F(ScrollTest, TapOnARowClicksItButADragOverItDoesNot) {
  BuildList();
  Tap(RowCenter(2));
  EXPECT_EQ(clicked, std::vector<int>{2});
  Vec2 from = RowCenter(3);
  Press(from);
  MoveTo(from + Vec2(0, 40));
  EXPECT_FALSE(scroll->content->Object().Child(3).Get<Button>()->IsHeld());  // it let go when the drag began
  Release(from + Vec2(0, 80));
  EXPECT_EQ(clicked, std::vector<int>{2});
  EXPECT_GT(ContentY(), 60);
}

// The desktop's wheel over the list steps it, never past its ends and with no spring back; over
// nothing it does nothing.
TEST_F(ScrollTest, AWheelOverTheListStepsItWithinItsEnds) {
  BuildList();
  auto turn = [this](Vec2 at, float notches) {
    Input::FeedWheel(at, {0, notches});
    Frame();
  };
  turn({540, 960}, -1);
  EXPECT_NEAR(ContentY(), ScrollRect::kWheelStep, 0.01f);
  for (int i = 0; i < 10; ++i) turn({540, 960}, -1);
  EXPECT_NEAR(ContentY(), 1200, 0.01f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(ContentY(), 1200, 0.01f);
  turn({540, 960}, 2);
  EXPECT_NEAR(ContentY(), 1200 - 2 * ScrollRect::kWheelStep, 0.01f);
  turn({100, 100}, 3);
  EXPECT_NEAR(ContentY(), 1200 - 2 * ScrollRect::kWheelStep, 0.01f);
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ScrollTest, DescribeScreenListsWhatIsShownWithTextsAndBoxes) {
  BuildList();
  GameObject& content = scroll->content->Object();
  content.Child(1).SetActive(false);
  Frame();
  auto nodes = DescribeScreen();
  auto find = [&](std::string_view path) -> const ScreenNode* {
    for (const ScreenNode& n : nodes)
      if (n.path == path) return &n;
    return nullptr;
  };
  const ScreenNode* row0 = find("Canvas/Frame/List/Viewport/Content/Row 0");
  ASSERT_NE(row0, nullptr);
  EXPECT_EQ(row0->text, "Row 0");
  EXPECT_TRUE(row0->control);
  EXPECT_TRUE(row0->touchable);
  ExpectRect(row0->box, 240, 1360 - 100, 600, 100);
  EXPECT_EQ(find("Canvas/Frame/List/Viewport/Content/Row 1"), nullptr);  // hidden
  EXPECT_NE(find("Canvas/Frame/List/Viewport/Content/Row 8"), nullptr);  // the last in view (row 1 is gone)
  EXPECT_EQ(find("Canvas/Frame/List/Viewport/Content/Row 9"), nullptr);  // scrolled out of the mask
  ASSERT_NE(find("Canvas/Frame/List"), nullptr);                         // the scroll view is a control
  // Labels come after their buttons: front-most last.
  auto index = [&](std::string_view path) { return find(path) - nodes.data(); };
  EXPECT_LT(index("Canvas/Frame/List/Viewport/Content/Row 0"), index("Canvas/Frame/List/Viewport/Content/Row 0/Label"));
  ExpectRect(*ScreenRectOf(content.Child(0)), 240, 1260, 600, 100);

  scroll->Object().Add<CanvasGroup>().alpha = 0;  // invisible: not on the screen
  nodes = DescribeScreen();
  EXPECT_EQ(find("Canvas/Frame/List/Viewport/Content/Row 0"), nullptr);
}

}  // namespace
}  // namespace uitest
