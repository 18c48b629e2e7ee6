// The splash: Continue waits for both the logo's delay and the held load, and the load goes to the
// tutorial until it is done.
#include <gtest/gtest.h>

#include "core/splash/splash_scene_ui.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "record_fixture.h"

namespace {

TEST(SplashRules, NextSceneAndFill) {
  EXPECT_EQ(splash::NextSceneName(false), "Tutorial");
  EXPECT_EQ(splash::NextSceneName(true), "MainMenuScene");
  const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.45f, 0.5f}, {0.9f, 1}, {1, 1}};
  for (auto [progress, fill] : cases) EXPECT_FLOAT_EQ(splash::FillOf(progress), fill) << progress;
}

class SplashTest : public RecordFixture {
 protected:
  SplashSceneUI* ui = nullptr;
  std::string loaded;
  void Build(bool tutorialDone) {
    engine::SceneManager::Register("Tutorial", [this](engine::Scene&) { loaded = "Tutorial"; });
    engine::SceneManager::Register("MainMenuScene", [this](engine::Scene&) { loaded = "MainMenuScene"; });
    engine::SceneManager::Register("SplashUnderTest", [this](engine::Scene&) {
      auto& record = engine::GameObject::Create("Record").Add<PlayerDataManager>();
      record.neverSaves = true;
      auto& o = engine::GameObject::Create("Splash");
      ui = &o.Add<SplashSceneUI>();
      ui->continueButton = &o.AddChild("Continue");
      ui->loadingBar = &o.AddChild("Bar");
      ui->tips = {"Tip1"};
    });
    engine::SceneManager::Load("SplashUnderTest");
    engine::FrameLoop::RunFrame(0, false);
    PlayerDataManager::Instance->SetIsCompleteTutorial(tutorialDone);  // as the loaded record says
  }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) engine::FrameLoop::RunFrame(1.0f / 60, false);
  }
};

TEST_F(SplashTest, ContinueWaitsForTheDelayAndTheHeldLoadThenActivatesIt) {
  Build(false);
  EXPECT_FALSE(ui->continueButton->ActiveSelf());
  EXPECT_TRUE(ui->loadingBar->ActiveSelf());
  Run(2.9f);
  EXPECT_FALSE(ui->async) << "loading starts after the logo's delay";
  EXPECT_FALSE(ui->continueButton->ActiveSelf());
  for (int i = 0; i < 600 && !ui->continueButton->ActiveSelf(); ++i) {
    if (ui->async) EXPECT_LT(ui->async->progress, 0.9f + 1e-6f);
    Run(1.0f / 60);
  }
  ASSERT_TRUE(ui->continueButton->ActiveSelf());
  EXPECT_GE(ui->async->progress, 0.9f);
  EXPECT_FALSE(ui->loadingBar->ActiveSelf());
  Run(1);
  EXPECT_EQ(loaded, "") << "the load is held until Continue";
  ui->Continue();
  Run(1);
  EXPECT_EQ(loaded, "Tutorial");
}

TEST_F(SplashTest, AFinishedTutorialLeadsToTheHouse) {
  Build(true);
  Run(5);
  ui->Continue();
  Run(1);
  EXPECT_EQ(loaded, "MainMenuScene");
}

}  // namespace
