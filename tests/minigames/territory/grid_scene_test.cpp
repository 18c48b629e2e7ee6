// The grid behaviours in their real scene, driven through the same input path as a finger.
#include <gtest/gtest.h>

#include "minigames/territory/grid/grid_behaviours.h"
#include "minigames/territory/grid/territory_grid_scene.h"
#include "tools/playtest/driver.h"

namespace MiniGames_Territory {
namespace {

class GridScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kGridSceneName)) engine::SceneManager::Register(kGridSceneName, BuildGridScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 3;
    game = std::make_unique<playtest::Driver>(options);
    game->Pref("GridTutorialComplete", "1");
    game->Start(kGridSceneName);
  }
  GridGameManager& Manager() const { return *GridGameManager::Instance; }
  PlayerMovement& User() const { return Manager().match.User().playerMovement; }
  std::unique_ptr<playtest::Driver> game;
};

TEST_F(GridScene, EveryStartHoldsTheGameForASecond) {
  game->Wait(1.5);  // the host's start came at 1 s
  const glm::vec2 at = User().position;
  EXPECT_FALSE(Manager().CanPlay());
  game->Wait(0.7);
  EXPECT_TRUE(Manager().CanPlay());
  EXPECT_NE(User().position, at);
  EXPECT_EQ(Manager().match.players.size(), 7u);
  for (auto& p : Manager().match.players) EXPECT_TRUE(p->active);  // bots play once the tutorial is done
}

TEST_F(GridScene, SwipesAndKeysSteerButNotFromTheHud) {
  game->Wait(2.5);
  ASSERT_EQ(User().direction, kLeft);
  game->Drag("Pause", "540,300", 0.1);  // begins on a HUD control
  game->Wait(0.1);
  EXPECT_EQ(User().direction, kLeft);
  EXPECT_TRUE(Manager().CanPlay());
  game->Drag("540,1100", "540,700", 0.1);
  game->Wait(0.1);
  EXPECT_EQ(User().direction, kDown);
  game->Drag("540,900", "740,700", 0.1);  // diagonal: nothing
  game->Wait(0.1);
  EXPECT_EQ(User().direction, kDown);
  game->Key("Right");
  game->Wait(0.1);
  EXPECT_EQ(User().direction, kRight);
}

}  // namespace
}  // namespace MiniGames_Territory
