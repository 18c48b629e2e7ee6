// The widget kit: a translated button clicks, and a popup takes every touch until it is closed.
#include "core/widgets/kit.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/localisation/localisation.h"
#include "engine/input/input.h"
#include "engine/modules.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/introspection.h"
#include "tests/core/ui_scene_fixture.h"

namespace {

class KitTest : public UiSceneTest {
 protected:
  void SetUp() override {
    UiSceneTest::SetUp();
    Localisation::localeOverride = "ru_RU";
  }
};

TEST_F(KitTest, ATranslatedButtonClicksAndAPopupTakesEveryTouchUntilClosed) {
  int clicks = 0;
  kit::Popup* popup = nullptr;
  engine::ui::Button* button = nullptr;
  engine::SceneManager::Register("Kit", [&](engine::Scene&) {
    auto& canvas = engine::ui::MakeCanvas();
    button = &kit::Button(canvas.Object(), "Продолжить", kit::Tone::Mint, [&] { ++clicks; });
    popup = &kit::MakePopup(canvas.Object(), "Popup", "Продолжить");
  });
  engine::SceneManager::Load("Kit");
  engine::FrameLoop::RunFrame(0, false);
  EXPECT_EQ(button->Object().Require("Label").Get<engine::ui::Text>()->GetText(), "Продолжить");
  Tap(CentreOf(button->Object()));
  EXPECT_EQ(clicks, 1);
  popup->Open();
  engine::FrameLoop::RunFrame(1.0f / 60, false);
  Tap({20, 20});  // on the dimmed backdrop, over the button's corner of the screen: nothing behind reacts
  Tap(CentreOf(button->Object()));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(popup->IsOpen());
  for (int i = 0; i < 40; ++i) engine::FrameLoop::RunFrame(1.0f / 60, false);  // the spring settles
  Tap(CentreOf(popup->Object().Require("Panel/Close")));
  EXPECT_FALSE(popup->IsOpen());
  Tap(CentreOf(button->Object()));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
