// Taps by name go through the real screen description to the UI's own event path, so whatever covers
// a button gets the touch.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/ui/builders.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/hooks.h"

using namespace playtest;

namespace {

int clicks = 0;

void BuildMenu(engine::Scene&) {
  auto& canvas = engine::ui::MakeCanvas();
  engine::ui::MakeButton(canvas.Object(), "Play", "", [] { ++clicks; });
  engine::ui::MakePanel(canvas.Object(), "Cover", "", engine::Color::Hex("#4A2C6B")).Object().SetActive(false);
}

class UiTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneManager::Register("UiTap", BuildMenu);
    Hooks::Reset();
    clicks = 0;
  }
};

TEST_F(UiTapTest, ATapByNameClicksTheButtonUnlessSomethingCoversIt) {
  DriverOptions o;
  o.graphics = false;
  o.firstScene = "UiTap";
  Driver d(o);
  d.Start();
  EXPECT_NE(d.Tree().find("Canvas/Play"), std::string::npos) << d.Tree();
  d.Tap("Play");
  d.ExpectText("Play", "Play");
  EXPECT_EQ(clicks, 1);
  d.Find("Cover")->SetActive(true);
  d.Tap("Play");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
