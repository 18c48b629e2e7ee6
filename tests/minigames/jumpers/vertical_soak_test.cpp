// Twenty minutes of climbing in the vertical jumper: the objects, the continue's reset list and the
// warning markers stay flat, and the camera rises without judder.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/player_data_manager.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "tests/minigames/jumpers/vertical_bot.h"

namespace {

namespace ej = MiniGames_EndlessJumper;

// Drives the real scene through the playtest driver without graphics and with a fixed seed,
// letting the bot climb while the loop samples sizes and camera height. The limits are checked
// after the loop, apart from the marker count, which is compared at each sample.
TEST(VerticalSoak, TwentyMinutesOfClimbingStayFlat) {
  if (!engine::SceneManager::Has(ej::kSceneName)) engine::SceneManager::Register(ej::kSceneName, ej::BuildScene);
  playtest::DriverOptions options;
  options.graphics = false;
  options.seed = 21;
  playtest::Driver game(options);
  game.Pref("ControlTypeChosen", "1");
  game.Pref("EndlessJumperTutorialComplete", "1");
  game.Start(ej::kSceneName);
  PlayerDataManager::Instance->playerData().goldCount = 1'000'000;
  PlayerDataManager::Instance->playerData().sleepCurrent = 100;
  game.Wait(1.2);
  auto& manager = *engine::Scene::FindObjectOfType<ej::JumpGameManager>(true);
  manager.SetControlType(1);
  ej::Player& pet = *manager.player;
  vertical_test::Bot bot(game, pet, true);

  std::size_t maxObjects = 0, maxReset = 0, firstObjects = 0;
  int deaths = 0;
  float lastCamera = engine::Camera::Main()->Object().Position().y, biggestRise = 0;
  // The whole minutes left after the division also scale the score limit below. At 20 minutes the
  // loop makes 72000 passes; waiting out a death takes extra frames within a single pass.
  const int minutes = 20 / vertical_test::kSanitizedShare;
  for (int frame = 0; frame < minutes * 60 * 60; ++frame) {
    if (pet.Dead()) {
      bot.Stop();
      ++deaths;
      for (int i = 0; i < 300 && !game.Shown("Continue") && !game.Shown("PlayAgain"); ++i) game.Frames(1);
      game.Tap(game.Shown("Continue") ? "Continue" : "PlayAgain");
      game.Frames(2);
      // The restart moves the camera, so the height is read afresh; otherwise that jump could
      // count as a rise in play.
      lastCamera = engine::Camera::Main()->Object().Position().y;
      continue;
    }
    bot.Step();
    float camera = engine::Camera::Main()->Object().Position().y;
    biggestRise = std::max(biggestRise, camera - lastCamera);
    lastCamera = camera;
    if (frame % 600 == 0) {
      std::size_t objects = engine::Scene::FindObjectsOfType<engine::Behaviour>(true).size();
      // The baseline is taken two minutes in. 7200 is a multiple of 600, so it falls on a sampling
      // pass.
      if (frame == 2 * 60 * 60) firstObjects = objects;
      maxObjects = std::max(maxObjects, objects);
      maxReset = std::max(maxReset, manager.platformsToReset.size());
      // One marker for each enemy there is, never more.
      EXPECT_EQ(engine::Scene::FindObjectsOfType<ej::EnemyDanger>(true).size(),
                engine::Scene::FindObjectsOfType<ej::Enemy>(true).size());
    }
  }
  EXPECT_GT(manager.maxScore, 75 * minutes) << "it climbed";
  // Multiplying before dividing keeps the 30% margin in whole numbers: a baseline of 200 allows
  // 260.
  EXPECT_LE(maxObjects, firstObjects * 13 / 10) << "objects stay flat";
  EXPECT_LE(maxReset, 4u * 12) << "the reset list holds only the four chunks' platforms";
  EXPECT_LT(biggestRise, 0.6f) << "no frame jumps the view";
  RecordProperty("deaths", deaths);
}

}  // namespace
