// Dialog widths, the notch fix, edge pins, shifted UI items, the constant-width camera and text layers,
// on the screens that phones have.
#include <gtest/gtest.h>

#include "core/widgets/dialogs.h"
#include "core/widgets/screen_fit.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"

namespace {

using namespace engine;

class FitTest : public ::testing::Test {
 protected:
  void SetUp() override { FrameLoop::Reset(); }
  void TearDown() override {
    FrameLoop::Reset();
    Screen::Resize({540, 960}, Orientation::Portrait);
    Screen::SetSafeArea(std::nullopt);
    Screen::SetSdkLevel(Screen::kDesktopSdkLevel);
    Log::ClearAllowed();
  }
  // A window of `pixels` (half the logical size), and a scene built by `build` with its first frame run.
  static void Build(Vec2i pixels, const std::function<void()>& build, Orientation o = Orientation::Portrait) {
    Screen::Resize(pixels, o);
    SceneManager::Register("Fit", [build](Scene&) { build(); });
    SceneManager::Load("Fit");
    FrameLoop::RunFrame(1.0f / 60, false);
  }
  // A 600 x 800 panel in the middle of a canvas.
  static ui::RectTransform& Panel() {
    ui::Image& panel = ui::MakeImage(ui::MakeCanvas().Object(), "Dialog", {}, {600, 800});
    return ui::RectOf(panel.Object());
  }
};

TEST_F(FitTest, DialogsTakeTheirWidthFromTheScreenWithinTheirCaps) {
  struct Case {
    Vec2i window;
    Orientation orientation;
    bool instructions;
    float open, scaleFix;
  } cases[] = {
      {{540, 960}, Orientation::Portrait, false, 1074.75f, 1132},     // 1080 x 1920
      {{540, 1170}, Orientation::Portrait, false, 882.923f, 929.2f},  // 1080 x 2340
      {{960, 540}, Orientation::Landscape, false, 1100, 1132},        // 1920 x 1080
      {{540, 1170}, Orientation::Portrait, true, 916, 929.2f},        // instructions: fixed
  };
  for (const Case& c : cases) {
    ui::RectTransform *opened = nullptr, *fixed = nullptr;
    std::vector<std::string> triggers;
    Build(
        c.window,
        [&] {
          opened = &Panel();
          auto& anim = opened->Object().Add<DialogOpenAnimation>();
          anim.instructionsDialog = c.instructions;
          anim.setTrigger = [&](const char* t) { triggers.emplace_back(t); };
          fixed = &Panel();
          fixed->Object().Add<DialogScaleFix>();
        },
        c.orientation);
    EXPECT_NEAR(opened->Size().x, c.open, 0.01f) << Screen::Width() << " x " << Screen::Height();
    EXPECT_NEAR(fixed->Size().x, c.scaleFix, 0.05f) << Screen::Width() << " x " << Screen::Height();
    EXPECT_EQ(opened->Size().y, 800);
    EXPECT_EQ(fixed->Size().y, 800);
    EXPECT_EQ(triggers, std::vector<std::string>{"OpenSimpleDialog"});
  }
}

TEST_F(FitTest, ShowingADialogAgainOpensItAgainAndExpandingEasesItsHeightTo1682InHalfASecond) {
  ui::RectTransform* panel = nullptr;
  DialogOpenAnimation* anim = nullptr;
  std::vector<float> speeds;
  int opened = 0;
  Build({540, 960}, [&] {
    panel = &Panel();
    anim = &panel->Object().Add<DialogOpenAnimation>();
    anim->setAnimatorSpeed = [&](float s) { speeds.push_back(s); };
    anim->setTrigger = [&](const char*) { ++opened; };
  });
  panel->Object().SetActive(false);
  panel->Object().SetActive(true);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(speeds, (std::vector<float>{1, 1}));

  anim->ExpandDialog();
  std::vector<float> heights;
  for (int i = 0; i < 40; ++i) {
    FrameLoop::RunFrame(1.0f / 60, false);
    heights.push_back(panel->Size().y);
  }
  EXPECT_GT(heights[2] - heights[1], 0);
  EXPECT_LT(heights[2] - heights[1], heights[15] - heights[14]);  // eases in
  EXPECT_NEAR(heights[13], (800 + 1682) / 2.0f, 1);               // halfway at a quarter second
  EXPECT_EQ(heights[31], 1682);                                   // there after half a second
  EXPECT_EQ(heights.back(), 1682);
  EXPECT_NEAR(panel->Size().x, 1074.75f, 0.01f);
}

TEST_F(FitTest, APanelMovesItsTopDownBelowANotchOrOnAnOldTallPhone) {
  struct Case {
    Vec2i window;
    int sdk;
    bool notch;
    bool moved;
  } cases[] = {
      {{540, 960}, 34, true, true},     // a notch
      {{540, 1140}, 28, false, false},  // 1080 x 2280 on a recent system
      {{540, 1140}, 27, false, true},   // the same on an old one: taller than twice its width
      {{540, 960}, 27, false, false},   // old but not tall
      {{540, 960}, 34, false, false},   // the desktop
  };
  for (const Case& c : cases) {
    Screen::SetSdkLevel(c.sdk);
    Screen::Resize(c.window, Orientation::Portrait);
    Screen::SetSafeArea(c.notch ? std::optional(Rect{0, 0, Screen::Width(), Screen::Height() - 90}) : std::nullopt);
    ui::RectTransform* panel = nullptr;
    Build(c.window, [&] {
      panel = &ui::MakePanel(ui::MakeCanvas().Object(), "Top", {}, Color::White(), 20).Rect();
      panel->Object().Add<iPhoneFix>();
    });
    EXPECT_EQ(panel->OffsetMax(), c.moved ? Vec2(-20, -100) : Vec2(-20, -20)) << c.sdk << " " << Screen::Height();
  }
}

TEST_F(FitTest, EdgePinsFollowTheScreenEdgesWhenTheGameComesBack) {
  Camera* camera = nullptr;
  GameObject *right = nullptr, *left = nullptr, *loose = nullptr;
  Build({540, 960}, [&] {
    GameObject& c = GameObject::Create("Camera");
    c.SetPosition(Vec3(0, 0, -10));
    camera = &c.Add<Camera>();  // half height 9.6, so half width 5.4 at 1080 x 1920
    right = &GameObject::Create("Right");
    right->SetPosition(Vec3(1, 2, 3));
    right->Add<zalepiDesno>().GlavnaKameran = camera;
    left = &GameObject::Create("Left");
    left->SetPosition(Vec3(1, -2, 0));
    left->Add<zalepiLevo>().GlavnaKamera = camera;
    loose = &GameObject::Create("Loose");
    loose->SetPosition(Vec3(1, 0, 0));
    loose->Add<zalepiLevo>();
  });
  EXPECT_NEAR(right->Position().x, 5.4f, 1e-4);
  EXPECT_EQ(Vec2(right->Position().y, right->Position().z), Vec2(2, 3));
  EXPECT_NEAR(left->Position().x, -5.4f, 1e-4);
  EXPECT_NEAR(right->Get<zalepiDesno>()->xPoz, 5.4f, 1e-4);
  EXPECT_EQ(loose->Position().x, 1);

  Screen::Resize({540, 1080}, Orientation::Portrait);  // 1080 x 2160: half width 4.8
  FrameLoop::RunFrame(1.0f / 60, false);
  EXPECT_NEAR(right->Position().x, 5.4f, 1e-4);  // only on coming back
  FrameLoop::BroadcastFocus(false);
  FrameLoop::BroadcastFocus(true);
  EXPECT_NEAR(right->Position().x, 4.8f, 1e-4);
  EXPECT_NEAR(left->Position().x, -4.8f, 1e-4);
}

TEST_F(FitTest, ShiftedItemsMoveByTheHeightOverTheirScaleAndComeBack) {
  UIShiftingComponent* shifter = nullptr;
  ui::RectTransform *big = nullptr, *tiny = nullptr;
  Build({540, 960}, [&] {
    GameObject& canvas = ui::MakeCanvas().Object();
    auto item = [&](const char* name, float scaleY) {
      ui::RectTransform& rt = ui::RectOf(canvas.AddChild(name));
      rt.anchoredPosition = {30, 50};
      rt.Object().SetLocalScale(Vec3(1, scaleY, 1));
      return &rt;
    };
    big = item("Big", 2);
    tiny = item("Tiny", 0.3f);  // below 0.5: taken as 1
    shifter = &canvas.Add<UIShiftingComponent>();
    shifter->heightOffset = 10;
    shifter->itemsToShift = {big, tiny};
  });
  shifter->ShiftItemsHeight(100, false);
  EXPECT_EQ(big->anchoredPosition, Vec2(30, 110));
  EXPECT_EQ(tiny->anchoredPosition, Vec2(30, 160));
  shifter->ShiftItemsHeight(100, true);  // from where they were made, not from the last shift
  EXPECT_EQ(big->anchoredPosition, Vec2(30, -10));
  shifter->ResetShiftEdItemsPosition();
  EXPECT_EQ(big->anchoredPosition, Vec2(30, 50));
  EXPECT_EQ(tiny->anchoredPosition, Vec2(30, 50));
}

TEST_F(FitTest, TheCameraKeepsTheDesignedWidthOnATallScreen) {
  struct Case {
    Vec2i window;
    float widthOrHeight;
    float size;
  } cases[] = {
      {{540, 1080}, 0, 5.625f},  // 1080 x 2160, aspect 0.5
      {{540, 960}, 0, 5},        // the designed aspect
      {{540, 1080}, 1, 5},       // keeping the height
      {{540, 1080}, 0.5f, 5.3125f},
  };
  for (const Case& c : cases) {
    Camera *ortho = nullptr, *persp = nullptr;
    Build(c.window, [&] {
      ortho = &GameObject::Create("Ortho").Add<Camera>();
      ortho->orthographicSize = 5;
      ortho->Object().Add<CameraConstantWidth>().WidthOrHeight = c.widthOrHeight;
      persp = &GameObject::Create("Persp").Add<Camera>();
      persp->orthographic = false;
      persp->fieldOfView = 60;
      persp->Object().Add<CameraConstantWidth>().WidthOrHeight = c.widthOrHeight;
    });
    FrameLoop::RunFrame(1.0f / 60, false);
    EXPECT_NEAR(ortho->orthographicSize, c.size, 1e-4) << c.widthOrHeight;
    // The horizontal angle stays that of 60 degrees at 720 x 1280.
    float wide = CameraConstantWidth::CalcVerticalFov(60, 1 / 0.5625f);
    float keptWidth = CameraConstantWidth::CalcVerticalFov(wide, persp->Aspect());
    EXPECT_NEAR(persp->fieldOfView, 60 + (keptWidth - 60) * (1 - c.widthOrHeight), 1e-3);
  }
  EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(90, 1), 90, 1e-4);
  EXPECT_NEAR(CameraConstantWidth::CalcVerticalFov(90, 2), 53.1301f, 1e-3);
}

struct Quad : Renderer {
  Bounds WorldBounds() const override { return {}; }
  void Submit() override {}
};

TEST_F(FitTest, AWorldTextIsDrawnInItsNamedLayer) {
  TextLayer::sortingLayers["Front"] = 3;
  Quad *front = nullptr, *unknown = nullptr;
  Log::Allow("no sorting layer named \"Nowhere\"");
  Build({540, 960}, [&] {
    front = &GameObject::Create("Front").Add<Quad>();
    auto& layer = front->Object().Add<TextLayer>();
    layer.NazivLayera = "Front";
    layer.sortingOrder = 5;
    unknown = &GameObject::Create("Unknown").Add<Quad>();
    unknown->orderInLayer = 2;
    unknown->Object().Add<TextLayer>().NazivLayera = "Nowhere";
  });
  EXPECT_EQ(front->sortingLayer, 3);
  EXPECT_EQ(front->orderInLayer, 5);
  EXPECT_EQ(unknown->sortingLayer, 0);
  EXPECT_EQ(unknown->orderInLayer, 2);
  front->Object().Get<TextLayer>()->sortingOrder = 7;
  front->Object().Get<TextLayer>()->RefreshText();
  EXPECT_EQ(front->orderInLayer, 7);
  TextLayer::sortingLayers.erase("Front");
}

}  // namespace
