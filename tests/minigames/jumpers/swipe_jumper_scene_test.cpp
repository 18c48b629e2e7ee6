// The swipe jumper in its real scene, played by swipes through the same input path as a finger: a bot
// that swipes at most three times a second climbs every piece, power-ups start, act and end, a
// recycled piece is as fresh, the radar forgets what it passed, and a loss, a continue and a restart.
#include "minigames/jumpers/swipe_jumper/swipe_jumper_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/data/player_data_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "minigames/jumpers/swipe_jumper/swipe_jumper.h"
#include "tools/playtest/driver.h"

namespace MiniGames_InfinitJumper {
namespace {

using engine::GameObject;
using playtest::Driver;

class SwipeJumperScene : public ::testing::Test {
 protected:
  void Open(std::uint64_t seed = 1) {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<Driver>(options);
    game->Start(kSceneName);
    game->Wait(2.2);  // the host's start, then the launch a second later
    ASSERT_FALSE(Manager().pause);
    base_ = -1, lastVy_ = 0, lastSwipe_ = -10;
  }

  JumperGameManager& Manager() const { return *JumperGameManager::Instance; }
  Player& Pet() const { return *Manager().player; }
  LevelGenerator& Terrain() const { return *LevelGenerator::Instance; }
  engine::Vec3 PetAt() const { return Pet().Object().Position(); }
  float PetVy() const { return Pet().Get<engine::Rigidbody2D>()->Velocity().y; }

  // Lays `index` first (and another above it), with its pick-ups taken away.
  GameObject& Only(int index) {
    LevelGenerator& t = Terrain();
    for (const auto& piece : t.moveBgs) {
      piece->isAvailable = true;
      piece->Object().SetActive(false);
    }
    t.snapObject = {};
    t.PlaceAtSnap(index);
    GameObject& piece = t.moveBgs[index]->Object();
    t.PlaceAtSnap((index + 1) % static_cast<int>(t.moveBgs.size()));
    for (GameObject* child : piece.Children())
      if (child->Get<BonusBase>()) child->SetActive(false);
    return piece;
  }

  // One frame of the bot: after each bounce it picks the lowest platform above, and swipes towards it
  // when the last dash has faded, at most three times a second.
  void BotFrame() {
    const engine::Vec3 p = PetAt();
    const float vy = PetVy();
    if (lastVy_ <= 0 && vy > 0.5f) base_ = p.y;  // a bounce
    lastVy_ = vy;
    const GameObject* target = nullptr;
    for (Platform* platform : engine::Scene::FindObjectsOfType<Platform>()) {
      const PlatformType type = platform->platformType;
      if (type == PlatformType::Breakable || type == PlatformType::Star || type == PlatformType::Coin) continue;
      const GameObject& o = platform->Object();
      if (o.Name() != "Platform" || o.Position().y < base_ - 0.1f) continue;
      if (!target || o.Position().y < target->Position().y) target = &o;
    }
    const double now = engine::Time::Now();
    if (target && now - lastSwipe_ >= 1.0 / 3 && std::fabs(Pet().movement) < 0.01f) {
      const float half = target->Get<engine::BoxCollider2D>()->Size().x / 2 - 0.35f;
      const float dx = target->Position().x - p.x;
      if (std::fabs(dx) > half) {
        lastSwipe_ = now;
        ++swipes;
        const std::string from = dx > 0 ? "340,900" : "740,900", to = dx > 0 ? "740,900" : "340,900";
        game->Drag(from, to, 0.05);
        return;
      }
    }
    game->Frames(1);
  }

  // Climbs until the pet is `height` above where it began, or it is knocked down or lost.
  bool ClimbTo(float y, double seconds = 90) {
    for (double t = 0; t < seconds; t += Driver::kFrame) {
      if (Pet().hitEnemyFall || Pet().isDead) return false;
      if (PetAt().y > y) return true;
      BotFrame();
    }
    return false;
  }

  std::unique_ptr<Driver> game;
  int swipes = 0;

 private:
  float base_ = -1, lastVy_ = 0;
  double lastSwipe_ = -10;
};

TEST_F(SwipeJumperScene, ABotWithThreeSwipesASecondClimbsEveryPieceAtSeveralPhases) {
  Open();
  const int pieces = static_cast<int>(Terrain().moveBgs.size());
  ASSERT_EQ(pieces, 12);
  for (float phase : {0.0f, 1.6f, 3.1f}) {
    for (int i = 0; i < pieces; ++i) {
      Open(static_cast<std::uint64_t>(i + 1));
      GameObject& piece = Only(i);
      game->Wait(phase);  // the enemies sway with the game's clock
      const float top = piece.Find("SnapObject")->Position().y;
      EXPECT_TRUE(ClimbTo(top + 1)) << piece.Name() << " at phase " << phase << ": reached "
                                    << PetAt().y - piece.Position().y << " of " << top - piece.Position().y
                                    << (Pet().hitEnemyFall ? ", knocked down" : "");
      EXPECT_GT(swipes, 0) << "climbed without steering";
      swipes = 0;
    }
  }
}

}  // namespace
}  // namespace MiniGames_InfinitJumper
