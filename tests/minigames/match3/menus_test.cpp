// The menus that the level run never opens still answer their buttons.
#include "minigames/match3/menus.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "minigames/match3/connect3_scene.h"
#include "tests/minigames/match3/bot.h"

namespace Match3 {
namespace {

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    game = std::make_unique<playtest::Driver>(options);
    game->Start(kSceneName);
    game->Wait(1.5);
  }
  AnimationManager& Menu(const char* name) { return *game->Find(name)->Get<AnimationManager>(); }
  LevelManager& Rules() { return game->Find("LevelManager")->Get<Connect3Game>()->rules; }
  std::unique_ptr<playtest::Driver> game;
};

TEST_F(Menus, TheLevelCompleteMenuRevealsItsStarsAndStartsTheNextLevel) {
  AnimationManager& complete = Menu("MenuComplete");
  Rules().stars = 2;
  complete.Object().SetActive(true);
  EXPECT_FALSE(game->Find("MenuComplete/Panel/Content/Image/Star1/Star")->ActiveSelf());
  complete.OnFinished();
  game->Wait(1.2);
  EXPECT_TRUE(game->Find("MenuComplete/Panel/Content/Image/Star2/Star")->ActiveSelf());
  EXPECT_FALSE(game->Find("MenuComplete/Panel/Content/Image/Star3/Star")->ActiveSelf());
  complete.CloseMenu();
  EXPECT_FALSE(complete.Object().ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitForPopup);  // the next level is being built
}

TEST_F(Menus, AMenuClosedInAPauseLeavesTheGameWaiting) {
  game->Key("escape");
  game->Wait(0.2);
  ASSERT_EQ(Rules().GameStatus(), GameState::Pause);
  AnimationManager& play = Menu("MenuPlay");
  play.Object().SetActive(true);
  play.Next();
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitAfterClose);
  game->Wait(0.2);
  game->Key("escape");
  game->Wait(0.2);
  EXPECT_EQ(Rules().GameStatus(), GameState::Playing);
}

TEST_F(Menus, BackClosesTheLevelStartMenuAndTheGameOverMenusChain) {
  AnimationManager& play = Menu("MenuPlay");
  play.Object().SetActive(true);
  game->Key("escape");
  game->Wait(0.1);
  EXPECT_FALSE(play.Object().ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::Playing);  // closing it paused nothing

  AnimationManager& pre = Menu("MenuPreGameOver");
  pre.Object().SetActive(true);
  pre.CloseMenu();
  EXPECT_TRUE(game->Find("MenuGameOver")->ActiveSelf());
  LevelManager::GlobalScore = 900;
  Menu("MenuGameOver").Again();
  EXPECT_EQ(LevelManager::GlobalScore, 0);
  EXPECT_FALSE(game->Find("MenuGameOver")->ActiveSelf());
  EXPECT_EQ(Rules().GameStatus(), GameState::WaitForPopup);
}

TEST_F(Menus, TheFailMenuWaitsAndGivesUp) {
  AnimationManager& failed = Menu("MenuFailed");
  failed.WaitForGiveUp();
  EXPECT_EQ(failed.bannerFailedSpeed, 0);
  failed.GiveUp();
  EXPECT_EQ(failed.bannerFailedSpeed, 1);
  failed.Play();
  EXPECT_EQ(Rules().GameStatus(), GameState::Map);
}

}  // namespace
}  // namespace Match3
