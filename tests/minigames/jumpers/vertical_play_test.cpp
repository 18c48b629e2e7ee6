// The vertical jumper's rules in its real scene: pauses that leave the path alone, deaths that end what
// was under way, the rocket against killers and the kill zone, continues over air, enemies and broken
// platforms, the bonuses side by side, the magnet's reach, and the credit on quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/data/decipher.h"
#include "core/data/player_data.h"
#include "core/data/player_data_manager.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "minigames/jumpers/vertical/jump_tutorial.h"
#include "minigames/jumpers/vertical/level_generator.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "tests/minigames/jumpers/vertical_bot.h"

namespace {

namespace ej = MiniGames_EndlessJumper;
using engine::Vec2;
using engine::Vec3;

class VerticalPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(ej::kSceneName)) engine::SceneManager::Register(ej::kSceneName, ej::BuildScene);
    if (!engine::SceneManager::Has("MainMenuScene"))
      engine::SceneManager::Register("MainMenuScene", [](engine::Scene&) {});
    Open(3);
  }
  void Open(std::uint64_t seed) {
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<playtest::Driver>(options);
    game->Pref("ControlTypeChosen", "1");
    game->Pref("EndlessJumperTutorialComplete", "1");
    game->Start(ej::kSceneName);
    PlayerDataManager::Instance->playerData().goldCount = 200;
    game->Wait(1.2);  // the host's first start
  }
  // Out of every chunk's way: high over empty air, held there.
  void Float() {
    auto* generator = engine::Scene::FindObjectOfType<ej::LevelGenerator>(true);
    generator->chunkLevels.clear();  // nothing is placed up there
    Teleport(Vec3(0, 140, 0));
    Pet().Body()->SetGravityScale(0);
    game->Frames(2);
  }
  ej::JumpGameManager& Manager() const { return *engine::Scene::FindObjectOfType<ej::JumpGameManager>(true); }
  ej::Player& Pet() const { return *Manager().player; }
  ej::JumperAssets& Assets() const { return *engine::Scene::FindObjectOfType<ej::JumperAssets>(true); }
  ej::BonusesController& Bonuses() const { return *Pet().Get<ej::BonusesController>(); }
  // Frames until the pet has just landed (a jump is pending).
  void UntilLanded() {
    for (int i = 0; i < 300 && Pet().PendingJumps() == 0; ++i) game->Frames(1);
    ASSERT_GT(Pet().PendingJumps(), 0u);
  }
  void Teleport(Vec3 at) {
    Pet().Object().SetPosition(at);
    Pet().Body()->SetPosition({at.x, at.y});
    Pet().Body()->SetVelocity({0, 0});
  }
  std::unique_ptr<playtest::Driver> game;
};

TEST_F(VerticalPlay, APauseAtAnyFrameOfABounceLeavesThePathAsItIs) {
  // The same seed, the pet left alone on the floor: paused at frame k for a second (by the button or a
  // tutorial page), its path in unpaused frames is the path without the pause.
  std::vector<float> plain;
  for (int f = 0; f < 90; ++f) {
    game->Frames(1);
    plain.push_back(Pet().Object().Position().y);
  }
  for (int k : {3, 11, 16, 29, 47}) {
    for (bool byButton : {true, false}) {
      Open(3);
      std::vector<float> path;
      for (int f = 0; f < 90; ++f) {
        if (f == k) {
          if (byButton)
            Manager().host->PauseGame(true);
          else
            Manager().host->TutorialPauseGame(true);
          game->Wait(1);
          if (byButton)
            Manager().host->PauseGame(false);
          else
            Manager().host->TutorialPauseGame(false);
        }
        game->Frames(1);
        path.push_back(Pet().Object().Position().y);
      }
      for (int f = 0; f < 90; ++f)
        ASSERT_NEAR(path[static_cast<std::size_t>(f)], plain[static_cast<std::size_t>(f)], 0.05f)
            << "paused at frame " << k << (byButton ? " by the button" : " by a page") << ", frame " << f;
    }
  }
}

TEST_F(VerticalPlay, ADeathJustAfterALandingLaunchesNothingAndScoresNothing) {
  UntilLanded();
  const int height = Manager().height, best = Manager().maxScore;
  Pet().Die(engine::Scene::FindObjectOfType<ej::DeathCollider>(true)->Object(), nullptr, 1);
  EXPECT_EQ(Pet().PendingJumps(), 0u);
  game->Wait(0.6);
  EXPECT_LT(Pet().Body()->Velocity().y, 1) << "no bounce launched the dead pet";
  game->Wait(2);
  EXPECT_EQ(Manager().height, height);
  EXPECT_EQ(Manager().maxScore, best);
}

TEST_F(VerticalPlay, TheRocketKnocksOutKillersForACoinButNeverTheKillZone) {
  Bonuses().ActivateBonus(*Assets().bonuses.rocket);
  ASSERT_TRUE(Pet().usingRocket);
  // An enemy met under the rocket: gone, and 5 coins.
  ej::ChunkData one{"one", 16, {{ej::PartKind::EnemyStill, 0, 0}}};
  engine::GameObject& chunk = ej::MakeChunk(one, Assets().looks, nullptr);
  chunk.SetActive(true);
  engine::GameObject& enemy = *chunk.Find("enemy_spiky");
  Pet().Die(enemy, nullptr, 1);
  game->Frames(1);
  EXPECT_EQ(Manager().coins, 5);
  EXPECT_FALSE(chunk.Find("enemy_spiky"));
  EXPECT_FALSE(Pet().Dead());
  // The kill zone under the view saves the pet but stays; after the rocket a fall still ends the run.
  auto* zone = engine::Scene::FindObjectOfType<ej::DeathCollider>(true);
  Pet().Die(zone->Object(), nullptr, 1);
  game->Frames(2);
  ASSERT_TRUE(engine::Scene::FindObjectOfType<ej::DeathCollider>(true));
  EXPECT_EQ(Manager().coins, 5);
  game->Wait(3.2);  // the rocket's 3 seconds
  EXPECT_FALSE(Pet().usingRocket);
  for (int i = 0; i < 600 && !Pet().Dead(); ++i) {
    // Steered off every ledge: it falls out of the view.
    Teleport(Vec3(0, engine::Camera::Main()->Object().Position().y - 11.5f, 0));
    game->Frames(1);
  }
  EXPECT_TRUE(Pet().Dead());
}

TEST_F(VerticalPlay, AContinueLeavesThePetBouncingSafelyWithItsPlatformsWhole) {
  // High over empty air, an enemy near and a broken platform below: the pet dies and continues.
  Float();
  ASSERT_EQ(Manager().height, 140);
  ej::ChunkData near{"near", 16, {{ej::PartKind::EnemyStill, 2.5f, 3}, {ej::PartKind::Cracking, -3, 0}}};
  engine::GameObject& chunk = ej::MakeChunk(near, Assets().looks, nullptr);
  chunk.SetPosition(Vec3(0, 138, 0));
  chunk.SetActive(true);
  auto* cracked = chunk.GetInChildren<ej::PlatformDestroyable>();
  ASSERT_TRUE(cracked);
  game->Frames(1);
  cracked->currentHealth = 0;  // broken by two bounces, and gone
  cracked->Object().SetActive(false);
  Pet().Die(Pet().Object(), nullptr, 1);
  game->Until("ContinuePopup", 4);
  game->Tap("Continue");
  game->Frames(2);
  EXPECT_TRUE(cracked->Object().ActiveSelf()) << "broken platforms come back";
  EXPECT_EQ(cracked->currentHealth, 2);
  EXPECT_FALSE(chunk.Find("enemy_spiky")->ActiveSelf()) << "an enemy within 5 is hidden";
  bool placed = false;
  for (auto* p : engine::Scene::FindObjectsOfType<ej::Platform>())
    placed |= std::abs(p->Object().Position().y - 139) < 0.01f && std::abs(p->Object().Position().x) < 0.01f;
  EXPECT_TRUE(placed) << "a plain platform one below, over empty air";
  game->Wait(4);
  EXPECT_FALSE(Pet().Dead());
  EXPECT_GT(Pet().Object().Position().y, 138);
}

TEST_F(VerticalPlay, BonusesRestartRunTogetherAndEndAtADeath) {
  Float();
  auto& b = Assets().bonuses;
  Bonuses().ActivateBonus(*b.multiplier);
  game->Wait(5);
  Bonuses().ActivateBonus(*b.multiplier);  // a second pick-up restarts its 8 seconds
  Bonuses().ActivateBonus(*b.magnet);
  EXPECT_EQ(Bonuses().activatedBonuses.size(), 2u);
  EXPECT_EQ(Pet().JumpMultiplier(), 2);
  game->Wait(5);
  EXPECT_EQ(Pet().JumpMultiplier(), 2) << "10 s after the first, 5 after the second";
  ASSERT_TRUE(b.magnet->magnetCollider);
  // An enemy inside the magnet's reach but clear of the pet does no harm.
  ej::ChunkData one{"one", 16, {{ej::PartKind::EnemyStill, 0, 0}}};
  engine::GameObject& chunk = ej::MakeChunk(one, Assets().looks, nullptr);
  Vec3 at = Pet().Object().Position();
  chunk.SetPosition(Vec3(at.x + 2.4f, at.y, 0));
  chunk.SetActive(true);
  game->Frames(10);
  EXPECT_FALSE(Pet().Dead());
  Pet().Die(Pet().Object(), nullptr, 1);
  EXPECT_TRUE(Bonuses().activatedBonuses.empty());
  EXPECT_EQ(Pet().JumpMultiplier(), 1);
  EXPECT_FALSE(b.magnet->magnetCollider);
  EXPECT_FALSE(Bonuses().activeBonusAudioSource->IsPlaying());
}

// The first step's hand shows the scheme in force: it rocks under tilt, and taps under touch.
TEST_F(VerticalPlay, TheFirstStepsHandRocksUnderTiltAndTapsUnderTouch) {
  ej::JumpTutorialManager& tutorial = *ej::JumpTutorialManager::_instace;
  engine::GameObject& hand = tutorial.handImage->Object();
  for (bool tilt : {true, false}) {
    SCOPED_TRACE(tilt ? "tilt" : "touch");
    engine::Preferences::SetInt("EndlessJumpTutorial1", 0);
    tutorial.SetControlType(tilt);
    tutorial.ShowTutorialById(1, nullptr, true);
    ASSERT_TRUE(tutorial.IsOpen());
    float turn = 0, pulse = 0;
    for (int frame = 0; frame < 60; ++frame) {
      game->Frames(1);
      const float z = std::fmod(hand.LocalEuler().z + 360, 360.0f);
      turn = std::max(turn, std::min(z, 360 - z));
      pulse = std::max(pulse, std::fabs(hand.LocalScale().x - 1));
    }
    tutorial.CompleteTutorialStep();
    EXPECT_EQ(turn > 10, tilt) << "turned " << turn;
    EXPECT_EQ(pulse > 0.05f, !tilt) << "pulsed " << pulse;
  }
}

TEST_F(VerticalPlay, QuittingInARunPaysItsCoinsOnceAndAfterTheLossNothingMore) {
  auto gold = [this] {
    auto saved = engine::Files::Read((game->DataFolder() / PlayerDataManager::kSaveFileName).string());
    auto file = saved ? FromJson(Dravik::Utility::Encryptor::Decipher::Decrypt_text(*saved), PlayerData{})
                      : std::optional<PlayerData>{};
    return file ? file->goldCount : -1;
  };
  for (bool lost : {false, true}) {
    Open(3);
    Float();
    PlayerDataManager::Instance->playerData().goldCount = 10;
    Manager().GetCoins(Vec3(0, 0, 0), 5);
    Manager().GetCoins(Vec3(0, 0, 0), 5);
    if (lost) {
      Pet().Die(Pet().Object(), nullptr, 1);
      game->Until("FinalStats", 4);  // too poor to continue; the game over has paid the run's 10 coins
      PlayerDataManager::Instance->SaveData();
    }
    game->Quit();
    EXPECT_EQ(gold(), 20) << (lost ? "quit after the loss" : "quit in the run");
  }
}

}  // namespace
