// The snapping carousel, finite and infinite, driven by real touches: drags, flings, arrows and pins.
#include "core/widgets/snap_scrolling.h"
#include "tests/engine/ui_fixture.h"

namespace uitest {
namespace {

class CarouselTest : public UiTest, public ::testing::WithParamInterface<bool> {
 protected:
  SnapScrolling* snap = nullptr;
  std::vector<int> announced;
  const Vec2 centre{540, 960};

  // Four 400-wide pages 100 apart (a page every 500), in a 1000 x 500 view in the middle of the screen.
  void BuildCarousel(bool infinite) {
    for (const char* name : {"page0", "page1", "page2", "page3", "pinOn", "pinOff", "arrow"})
      renderer.sprites[std::string("t/") + name] = Sprite{std::string("t/") + name, nullptr, {0, 0, 1, 1}, {64, 64}};
    Build([this, infinite] {
      snap = &MakeSnapCarousel(MakeCanvas().Object(), "Carousel", {1000, 500}, "t/arrow");
      snap->panSprites = {"t/page0", "t/page1", "t/page2", "t/page3"};
      snap->panOffset = 100;
      snap->snapSpeed = 10;
      snap->scaleOffset = 1;
      snap->scaleSpeed = 10;
      snap->panPrefab = [](GameObject* parent) -> GameObject& {
        Image& page = MakeImage(*parent, "Pan", {}, {400, 400});
        page.Object().Add<Button>();
        return page.Object();
      };
      snap->needPins = true;
      snap->activePin = "t/pinOn";
      snap->unactivePin = "t/pinOff";
      snap->pinPrefab = [](GameObject* parent) -> GameObject& {
        Image& pin = MakeImage(*parent, "Pin", {}, {130, 130});
        pin.Object().Add<Button>();
        return pin.Object();
      };
      snap->infinityScroll = infinite;
      snap->pansQuantetyToAdd = 2;
      snap->OnSelect.Connect([this](int i) { announced.push_back(i); });
    });
    Frame();
  }
  void Settle() {
    for (int i = 0; i < 240; ++i) Frame();
  }
  int LastAnnounced() const { return announced.empty() ? 0 : announced.back(); }
  GameObject& Arrow(const char* name) { return snap->scrollRect->Object().Require(name); }
  Vec2 PinCentre(int i) { return CenterOf(snap->Pin(i).Object()); }
  // At rest on page `page`: centred on it, its pin alone lit, and the page at full size.
  void ExpectRestingOn(int page) {
    EXPECT_NEAR(snap->ContentX(), snap->PagePosition(page).x, 1.0f);
    EXPECT_EQ(snap->CurrentPanID(), page);
    for (int i = 0; i < snap->PageCount(); ++i)
      EXPECT_EQ(snap->Pin(i).GetSprite()->name, i == page ? "t/pinOn" : "t/pinOff") << "pin " << i;
    EXPECT_NEAR(snap->Page(page).LocalScale().x, 1, 0.01f);
  }
  // A slow drag by `dx`: the finger stops before it lets go, so nothing coasts.
  void SlowDrag(float dx) {
    Press(centre);
    for (int i = 1; i <= 30; ++i) MoveTo(centre + Vec2(dx * i / 30, 0));
    for (int i = 0; i < 20; ++i) MoveTo(centre + Vec2(dx, 0));
    Release(centre + Vec2(dx, 0));
  }
};

TEST_P(CarouselTest, DraggedFlungAndSteppedItAlwaysRestsOnThePageItLastAnnounced) {
  const bool infinite = GetParam();
  BuildCarousel(infinite);
  ExpectRestingOn(0);
  EXPECT_EQ(snap->Page(3).Name(), "Pan 3");
  // Halfway between pages 2 and 3, nearer 2: it snaps there and says so once.
  SlowDrag(-1150);
  Settle();
  EXPECT_EQ(announced, std::vector<int>{2});
  ExpectRestingOn(2);

  Tap(CenterOf(Arrow("Next")));
  Settle();
  ExpectRestingOn(LastAnnounced());
  EXPECT_EQ(LastAnnounced(), 3);

  // From the last page the arrow leads nowhere on a finite carousel and round to the start on an infinite one.
  EXPECT_EQ(Arrow("Next").Get<Button>()->IsInteractable(), infinite);
  Tap(CenterOf(Arrow("Next")));
  Settle();
  EXPECT_EQ(LastAnnounced(), infinite ? 0 : 3);
  ExpectRestingOn(LastAnnounced());

  // Back a step (round to the end on an infinite carousel), then a pin.
  Tap(CenterOf(Arrow("Previous")));
  Settle();
  EXPECT_EQ(LastAnnounced(), infinite ? 3 : 2);
  ExpectRestingOn(LastAnnounced());
  Tap(PinCentre(1));
  Settle();
  EXPECT_EQ(LastAnnounced(), 1);
  ExpectRestingOn(1);

  // A fling coasts on after the finger leaves, then snaps.
  Drag(centre, centre + Vec2(-450, 0), 3);
  float atRelease = snap->ContentX();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_LT(snap->ContentX(), atRelease - 50);
  Settle();
  EXPECT_GT(LastAnnounced(), 1);
  ExpectRestingOn(LastAnnounced());

  // Far past the first page: back to it, or on an infinite carousel onto the page whose copy was there.
  Tap(PinCentre(0));
  Settle();
  SlowDrag(1100);
  Settle();
  EXPECT_EQ(LastAnnounced(), infinite ? 2 : 0);
  ExpectRestingOn(LastAnnounced());
}

INSTANTIATE_TEST_SUITE_P(FiniteAndInfinite, CarouselTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Infinite" : "Finite"; });

TEST_F(CarouselTest, PinsSelectTheirPageButTheLitOneDoesNothing) {
  BuildCarousel(false);
  EXPECT_FALSE(Arrow("Previous").Get<Button>()->IsInteractable());
  Tap(PinCentre(0));
  Settle();
  EXPECT_TRUE(announced.empty());
  Tap(PinCentre(2));
  Settle();
  EXPECT_EQ(LastAnnounced(), 2);
  ExpectRestingOn(2);
  // Tapping the centred page announces it again.
  Tap(centre);
  EXPECT_EQ(LastAnnounced(), 2);
  EXPECT_EQ(announced.size(), 3u);  // 1 and 2 on the way, then the tap
}

TEST_F(CarouselTest, ResetScrollGoesToTheFirstPageAndLightsItsPinAloneWithoutAnnouncing) {
  BuildCarousel(false);
  Tap(PinCentre(2));
  Settle();
  announced.clear();
  snap->ResetScroll();
  EXPECT_EQ(snap->ContentX(), snap->PagePosition(0).x);
  Settle();
  EXPECT_TRUE(announced.empty());
  ExpectRestingOn(0);
  Tap(PinCentre(2));  // and the pins work as before
  Settle();
  ExpectRestingOn(2);
}

TEST_F(CarouselTest, InfiniteNextOnTheLastPageShowsItsCopyBeforeTheFirstAndGlidesOn) {
  BuildCarousel(true);
  GameObject& content = snap->Object();
  GameObject* copy = content.Find("Pan -0 Before");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Get<Image>()->GetSprite()->name, "t/page3");
  EXPECT_EQ(content.Find("Pan -1 After")->Get<Image>()->GetSprite()->name, "t/page1");
  EXPECT_NEAR(copy->LocalPosition().x, -500, 0.01f);
  Tap(PinCentre(3));
  Settle();
  announced.clear();
  Tap(CenterOf(Arrow("Next")));
  EXPECT_NEAR(snap->ContentX(), 500, 0.01f);  // on the copy of page 3
  EXPECT_NEAR(copy->LocalScale().x, 1, 0.01f);
  Settle();
  EXPECT_EQ(announced, std::vector<int>{0});
  ExpectRestingOn(0);
}

}  // namespace
}  // namespace uitest
