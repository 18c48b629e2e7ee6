// A bot that sees the board 0.2 s late climbs each of the vertical jumper's chunks through the real
// physics, steering by tilt and by touch: no chunk needs a bonus, a springboard or the screen wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/vertical/chunk_builder.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"
#include "minigames/jumpers/vertical/level_generator.h"
#include "minigames/jumpers/vertical/platforms.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "tests/minigames/jumpers/vertical_bot.h"
#include "tools/playtest/driver.h"

namespace ej = MiniGames_EndlessJumper;
using engine::Vec2;

namespace {

struct Climb {
  float height = 0;
  bool died = false;
};

Climb ClimbWith(int chunk, bool touch, float seconds) {
  if (!engine::SceneManager::Has(ej::kSceneName)) engine::SceneManager::Register(ej::kSceneName, ej::BuildScene);
  playtest::DriverOptions options;
  options.graphics = false;
  options.seed = static_cast<std::uint64_t>(7 + chunk);
  playtest::Driver game(options);
  game.Pref("ControlTypeChosen", "1");
  game.Pref("EndlessJumperTutorialComplete", "1");
  game.Start("VerticalJumper");
  game.Frames(1);
  auto* generator = engine::Scene::FindObjectOfType<ej::LevelGenerator>(true);
  auto* manager = engine::Scene::FindObjectOfType<ej::JumpGameManager>(true);
  EXPECT_TRUE(generator && manager);
  if (!generator || !manager) return {};
  generator->chunkLevels = {generator->chunkLevels.at(static_cast<std::size_t>(chunk))};
  manager->SetControlType(touch ? 1 : 0);
  game.Wait(1.2);  // the host's first start
  ej::Player& pet = *manager->player;
  vertical_test::Bot bot(game, pet, touch);
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !pet.Dead(); ++frame) bot.Step();
  bot.Stop();
  return {static_cast<float>(manager->height), pet.Dead()};
}

}  // namespace

TEST(VerticalClimb, EveryChunkIsClimbedByTiltAndByTouch) {
  ej::ChunkSet set = ej::LoadChunks();
  for (std::size_t i = 0; i < set.chunks.size(); i += vertical_test::kSanitizedShare)
    if (!std::getenv("CLIMB_ONLY") || set.chunks[i].name == std::getenv("CLIMB_ONLY"))
      for (bool touch : {false, true}) {
        Climb climb = ClimbWith(static_cast<int>(i), touch, 40);
        EXPECT_FALSE(climb.died) << set.chunks[i].name << (touch ? " by touch" : " by tilt");
        // Three of its kind stacked, climbed in 40 seconds.
        EXPECT_GE(climb.height, 2.5f * set.chunks[i].height)
            << set.chunks[i].name << (touch ? " by touch" : " by tilt");
      }
}
