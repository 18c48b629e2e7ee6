// A bot that sees the board 0.2 s late climbs each of the vertical jumper's chunks through the real
// physics, steering by tilt and by touch: no chunk needs a bonus, a springboard or the screen wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/vertical/chunk_builder.h"
#include "minigames/jumpers/vertical/jump_game_manager.h"
#include "minigames/jumpers/vertical/level_generator.h"
#include "minigames/jumpers/vertical/platforms.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "tools/playtest/driver.h"

namespace ej = MiniGames_EndlessJumper;
using engine::Vec2;

namespace {

struct Climb {
  float height = 0;
  bool died = false;
};

// The platform to aim for: a low whole one a little above the last landing, within a bounce, and near.
float AimX(float landedY, float petX) {
  float best = 1e9f, bestX = petX;
  for (auto* platform : engine::Scene::FindObjectsOfType<ej::Platform>()) {
    engine::GameObject& o = platform->Object();
    if (o.Name() == "Floor") continue;
    if (auto* d = dynamic_cast<ej::PlatformDestroyable*>(platform); d && d->currentHealth <= 0) continue;
    float y = o.Position().y;
    float cost = y + 0.4f * std::abs(o.Position().x - petX);
    if (y > landedY + 0.6f && y < landedY + 4.6f && cost < best) best = cost, bestX = o.Position().x;
  }
  return bestX;
}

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
  std::deque<float> seen;  // the aim as it was, 0.2 s ago
  float landedY = 0, lastVy = 0;
  bool pressed = false;
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !pet.Dead(); ++frame) {
    engine::Vec3 p = pet.Object().Position();
    float vy = pet.Body()->Velocity().y;
    if (lastVy <= 0.01f && vy > 5) landedY = p.y - 1.3f;  // a bounce began: it stood here
    lastVy = vy;
    seen.push_back(AimX(landedY, p.x));
    if (seen.size() < 12) continue;
    float aim = seen.front();
    seen.pop_front();
    if (touch) {
      engine::Vec3 screen = engine::Camera::Main()->WorldToScreen({aim, p.y, 0});
      std::string at = std::to_string(screen.x) + "," + std::to_string(screen.y);
      if (!pressed) game.Press(at), pressed = true;
      else game.Move(at);
    } else {
      game.Tilt(std::clamp((aim - p.x) * 1.5f, -1.0f, 1.0f));
    }
    if (std::getenv("CLIMB_TRACE") && frame % 15 == 0) std::fprintf(stderr, "t=%.2f x=%.2f y=%.2f vy=%.2f aim=%.2f landed=%.2f\n", frame / 60.0, p.x, p.y, vy, aim, landedY);
    game.Frames(1);
  }
  if (pressed) game.Release();
  game.Tilt(0);
  return {static_cast<float>(manager->height), pet.Dead()};
}

}  // namespace

TEST(VerticalClimb, EveryChunkIsClimbedByTiltAndByTouch) {
  ej::ChunkSet set = ej::LoadChunks();
  for (std::size_t i = 0; i < set.chunks.size(); ++i)
    if (!std::getenv("CLIMB_ONLY") || set.chunks[i].name == std::getenv("CLIMB_ONLY"))
    for (bool touch : {false, true}) {
      Climb climb = ClimbWith(static_cast<int>(i), touch, 40);
      EXPECT_FALSE(climb.died) << set.chunks[i].name << (touch ? " by touch" : " by tilt");
      // Three of its kind stacked, climbed in 40 seconds.
      EXPECT_GE(climb.height, 2.5f * set.chunks[i].height) << set.chunks[i].name << (touch ? " by touch" : " by tilt");
    }
}
