// The menus that the level run never opens still answer their buttons.
#include "minigames/match3/menus.h"

#include <gtest/gtest.h>

#include "core/localisation/localisation.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text.h"
#include "minigames/match3/connect3_scene.h"
#include "tests/minigames/match3/bot.h"

namespace Match3 {
namespace {

// Each test gets a fresh driver running the scene without graphics, already 1.5 seconds in. The
// tests find menus by object name and mostly call their methods directly instead of tapping
// buttons, so a status read right after a call shows what that call did before another frame ran.
class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registration outlives a single test, so later tests in the same process find the name
    // taken and skip this step.
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    game = std::make_unique<playtest::Driver>(options);
    game->Start(kSceneName);
    game->Wait(1.5);
  }
  AnimationManager& Menu(const char* name) { return *game->Find(name)->Get<AnimationManager>(); }
  // Returns a reference into the running game, so a write such as Rules().stars = 2 changes the
  // level in play.
  LevelManager& Rules() { return game->Find("LevelManager")->Get<Connect3Game>()->rules; }
  std::unique_ptr<playtest::Driver> game;
};

TEST_F(Menus, TheLevelCompleteMenuRevealsItsStarsAndStartsTheNextLevel) {
  AnimationManager& complete = Menu("MenuComplete");
  Rules().stars = 2;
  complete.Object().SetActive(true);
  // Activating the menu must not show the stars by itself; they appear only after OnFinished, and
  // the wait below gives them time to do so.
  EXPECT_FALSE(game->Find("MenuComplete/Panel/Content/Image/Star1/Star")->ActiveSelf());
  complete.OnFinished();
  game->Wait(1.2);
  EXPECT_TRUE(game->Find("MenuComplete/Panel/Content/Image/Star2/Star")->ActiveSelf());
  EXPECT_FALSE(game->Find("MenuComplete/Panel/Content/Image/Star3/Star")->ActiveSelf());
  complete.CloseMenu();
  EXPECT_FALSE(complete.Object().ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitForPopup);  // the next level is being built
}

// The level-complete menu counts the run's score up, 500 a frame, and both it and the reward menu end in
// two bursts that play ten times, half a second apart, and then go.
TEST_F(Menus, TheScoreCountsUpAndTheFireworksPlayAndGo) {
  AnimationManager& complete = Menu("MenuComplete");
  complete.Object().SetActive(true);
  LevelManager::GlobalScore = 1700;
  complete.OnFinished();
  auto* score = game->Find("MenuComplete/Panel/Content/Image/Score")->Get<engine::ui::Text>();
  // No frame has run since OnFinished, so the first step of 500 belongs to that call. The count
  // then goes 1000, 1500 and stops at 1700 instead of overshooting to 2000.
  EXPECT_EQ(score->GetText(), "500");
  game->Wait(0.2);
  EXPECT_EQ(score->GetText(), "1700");

  AnimationManager& reward = Menu("Reward");
  reward.Object().SetActive(true);
  reward.OnFinished();
  // Counts the children afresh on each call, so bursts that have been removed drop out of the
  // total.
  auto bursts = [&] {
    int n = 0;
    for (engine::GameObject* child : reward.Object().Children()) n += child->Name() == "Firework";
    return n;
  };
  game->Wait(0.1);
  EXPECT_EQ(bursts(), 2);
  // Ten plays half a second apart take about 5 seconds: at 5.3 seconds both bursts must still
  // exist, and by 6.5 seconds both must be gone.
  game->Wait(5.2);
  EXPECT_EQ(bursts(), 2);
  game->Wait(1.2);
  EXPECT_EQ(bursts(), 0);
}

// The level-start menu shows the boxes of the level "OpenLevel" names, side by side 200 apart, and its
// goal, without touching the level being played; closing it takes the boxes away.
TEST_F(Menus, TheLevelStartMenuShowsTheNextLevelsTargets) {
  // Read before the menu opens, to prove later that showing level 15 left the goal of level 1
  // alone.
  const int wanted = Rules().settings.GetRestIngredients();
  // Must be set before the menu is activated, since that is when the boxes for this level are
  // expected to appear.
  engine::Preferences::SetInt("OpenLevel", 15);
  AnimationManager& play = Menu("MenuPlay");
  play.Object().SetActive(true);
  engine::GameObject* holder = game->Find("MenuPlay/Panel/Content/Image/TargetIngr/TargetIngr");
  ASSERT_EQ(holder->Children().size(), 3u);
  float last = -1000;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* box = holder->Find("Ingr" + std::to_string(i));
    ASSERT_NE(box, nullptr) << i;
    EXPECT_EQ(box->Find("CountIngrForMenu")->Get<engine::ui::Text>()->GetText(), "18");
    const float x = engine::ui::RectOf(*box).anchoredPosition.x;
    // The first box has no neighbour to its left, so the spacing is checked from the second one
    // on.
    if (i > 0) EXPECT_FLOAT_EQ(x - last, 200);
    last = x;
  }
  EXPECT_EQ(game->Find("MenuPlay/Panel/Content/Image/TargetDescription1")->Get<engine::ui::Text>()->GetText(),
            Localisation::GetString("Собери фигурки этих цветов"));
  EXPECT_EQ(Rules().currentLevel, 1);
  EXPECT_EQ(Rules().settings.GetRestIngredients(), wanted);
  play.CloseMenu();
  // The boxes may outlast the CloseMenu call itself, so the check allows a moment for them to go.
  game->Wait(0.1);
  EXPECT_TRUE(holder->Children().empty());
}

TEST_F(Menus, TheOlderButtonsAndTheWinButtonsWidth) {
  auto* events = game->Find("Canvas")->Get<GUIEvents>();
  ASSERT_NE(events, nullptr);
  engine::GameObject& panel = *game->Find("CanvasGlobal/Settings");
  // The same call opens the panel when it is hidden and hides it when it is open.
  events->Settings(panel);
  EXPECT_TRUE(panel.ActiveSelf());
  events->Settings(panel);
  EXPECT_FALSE(panel.ActiveSelf());
  events->Pause();
  game->Wait(0.2);
  EXPECT_EQ(Rules().GameStatus(), GameState::Pause);

  struct Case {
    float aspect;
    bool leaderboard;
    float width;
  } cases[] = {{0.5625f, false, 503.65f}, {0.5f, false, 487.4f}, {0.5625f, true, 296.27f}, {0.75f, true, 366.27f}};
  // The width depends on both inputs: at aspect 0.5625 the leaderboard takes it from 503.65 down
  // to 296.27, and without one a narrower 0.5 gives 487.4.
  for (const Case& c : cases)
    EXPECT_NEAR(YouWonDialogButtonFix::Width(c.aspect, c.leaderboard), c.width, 0.01f) << c.aspect;
}

TEST_F(Menus, AMenuClosedInAPauseLeavesTheGameWaiting) {
  game->Key("escape");
  game->Wait(0.2);
  ASSERT_EQ(Rules().GameStatus(), GameState::Pause);
  AnimationManager& play = Menu("MenuPlay");
  play.Object().SetActive(true);
  play.Next();
  // Closing the menu does not return straight to Playing; the test presses escape once more before
  // it expects play to go on.
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitAfterClose);
  game->Wait(0.2);
  game->Key("escape");
  game->Wait(0.2);
  EXPECT_EQ(Rules().GameStatus(), GameState::Playing);
}

TEST_F(Menus, BackClosesTheLevelStartMenuAndTheGameOverMenusChain) {
  AnimationManager& play = Menu("MenuPlay");
  play.Object().SetActive(true);
  // With no menu open this key pauses the game, as in the test above; here the open menu takes it
  // instead.
  game->Key("escape");
  game->Wait(0.1);
  EXPECT_FALSE(play.Object().ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::Playing);  // closing it paused nothing

  AnimationManager& pre = Menu("MenuPreGameOver");
  pre.Object().SetActive(true);
  pre.CloseMenu();
  EXPECT_TRUE(game->Find("MenuGameOver")->ActiveSelf());
  // A score other than 0 is needed for the check below to show that Again resets it.
  LevelManager::GlobalScore = 900;
  Menu("MenuGameOver").Again();
  EXPECT_EQ(LevelManager::GlobalScore, 0);
  EXPECT_FALSE(game->Find("MenuGameOver")->ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitForPopup);
}

TEST_F(Menus, TheFailMenuWaitsAndGivesUp) {
  AnimationManager& failed = Menu("MenuFailed");
  failed.WaitForGiveUp();
  // The speed is 0 while the menu waits and 1 once the player gives up.
  EXPECT_EQ(failed.bannerFailedSpeed, 0);
  failed.GiveUp();
  EXPECT_EQ(failed.bannerFailedSpeed, 1);
  failed.Play();
  EXPECT_EQ(Rules().GameStatus(), GameState::Map);
}

}  // namespace
}  // namespace Match3
