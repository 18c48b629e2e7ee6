// A first visit to the vertical jumper by touch, with fresh preferences: the scheme is chosen, every
// tutorial step is passed, the key is earned, the pet dies, continues, dies again, the run restarts and
// the player goes home. The save holds the run's figures, and a second visit shows no panel and no step.
#include <gtest/gtest.h>

#include "core/data/decipher.h"
#include "core/data/player_data.h"
#include "core/data/player_data_manager.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "minigames/jumpers/vertical/jump_tutorial.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "tests/minigames/jumpers/vertical_bot.h"

namespace {

namespace ej = MiniGames_EndlessJumper;

class VerticalFirstRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(ej::kSceneName)) engine::SceneManager::Register(ej::kSceneName, ej::BuildScene);
    if (!engine::SceneManager::Has("MainMenuScene"))
      engine::SceneManager::Register("MainMenuScene", [](engine::Scene&) {});
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 11;
    game = std::make_unique<playtest::Driver>(options);
    game->Start(ej::kSceneName);
  }
  ej::JumpGameManager& Manager() const { return *engine::Scene::FindObjectOfType<ej::JumpGameManager>(true); }
  PlayerData& Record() const { return PlayerDataManager::Instance->playerData(); }

  // Plays until `done` holds or the time runs out, closing each tutorial step that opens.
  template <class Done>
  void Play(vertical_test::Bot& bot, double seconds, Done done) {
    for (int frame = 0; frame < seconds * 60 && !done(); ++frame) {
      if (game->Shown("TapToContinue")) {
        bot.Stop();
        ++stepsSeen;
        game->Wait(0.3);
        game->Tap("TapToContinue");
        continue;
      }
      bot.Step();
    }
    bot.Stop();
  }

  std::unique_ptr<playtest::Driver> game;
  int stepsSeen = 0;
};

TEST_F(VerticalFirstRun, ChooseLearnEarnDieContinueRestartAndGoHome) {
  Record().goldCount = 200;
  Record().currentQuestData = DailyQuest(Manager().currentMinigameData.id);
  Record().currentQuestData.currentKeysCount = 0;
  game->Until("ControlTypePanel", 3);
  game->Tap("Touch");
  EXPECT_EQ(Record().endlessJumperControlType, 1);
  EXPECT_FALSE(game->Shown("ControlTypePanel"));

  ej::Player& pet = *Manager().player;
  vertical_test::Bot bot(*game, pet, true);
  // Up through the tutorial and on to the key at 200.
  Play(bot, 150, [&] { return pet.Dead() || Manager().height >= 205; });
  ASSERT_FALSE(pet.Dead()) << "died at " << Manager().height;
  EXPECT_EQ(stepsSeen, 5);
  for (int step = 1; step <= 5; ++step)
    EXPECT_EQ(engine::Preferences::GetInt("EndlessJumpTutorial" + std::to_string(step), 0), 1) << step;
  EXPECT_EQ(Record().currentQuestData.currentKeysCount, 1);
  const int coinsAtKey = Manager().coins;

  // A fall ends the run; a paid continue puts the pet back at its height.
  bot.falling = true;
  Play(bot, 30, [&] { return pet.Dead(); });
  ASSERT_TRUE(pet.Dead());
  const int heightAtDeath = Manager().height;
  game->Until("ContinuePopup", 4);
  game->Tap("Continue");
  game->Wait(0.1);
  EXPECT_FALSE(pet.Dead());
  EXPECT_EQ(Manager().height, heightAtDeath) << "a continue keeps the score";
  bot.falling = false;
  Play(bot, 6, [] { return false; });
  EXPECT_FALSE(pet.Dead()) << "the continue left it bouncing safely";
  bot.falling = true;
  Play(bot, 30, [&] { return pet.Dead(); });
  ASSERT_TRUE(pet.Dead());
  const int best = Manager().maxScore;
  const int runCoins = Manager().coins;
  EXPECT_GE(runCoins, coinsAtKey);
  game->Until("ContinuePopup", 4);
  game->Tap("Decline");
  game->Until("PlayAgain", 4);
  game->Tap("PlayAgain");
  game->Frames(2);
  EXPECT_EQ(Manager().height, 0);
  EXPECT_EQ(game->TextOf("Score"), "0");
  game->Wait(1.5);
  EXPECT_TRUE(Manager().recordLine->ActiveSelf()) << "the last run's height is marked";
  EXPECT_FALSE(game->Shown("ControlTypePanel")) << "the panel is shown once";
  game->Tap("Exit");
  game->Until("ExitPopup/Panel/Content/Yes", 3);
  game->Tap("ExitPopup/Panel/Content/Yes");
  game->Wait(0.5);

  const std::optional<std::string> saved =
      engine::Files::Read((game->DataFolder() / PlayerDataManager::kSaveFileName).string());
  ASSERT_TRUE(saved);
  const std::optional<PlayerData> file =
      FromJson(Dravik::Utility::Encryptor::Decipher::Decrypt_text(*saved), PlayerData{});
  ASSERT_TRUE(file);
  EXPECT_EQ(file->goldCount, 200 + runCoins - 50) << "the run's coins once, less one continue";
  EXPECT_EQ(file->endlessJumperControlType, 1);
  EXPECT_EQ(file->currentQuestData.currentKeysCount, 1);
  int storedBest = -1;
  for (const MinigameData& stat : file->minigamesStat)
    if (stat.gameID == 10) storedBest = stat.hightScore;
  EXPECT_EQ(storedBest, best);

  // The second visit: no panel, and the tutorial's chunks are not placed again.
  game->ExpectScene("MainMenuScene");
  engine::SceneManager::Load(ej::kSceneName);
  game->Wait(2);
  EXPECT_FALSE(game->Shown("ControlTypePanel"));
  ej::Player& again = *Manager().player;
  vertical_test::Bot second(*game, again, true);
  stepsSeen = 0;
  Play(second, 20, [] { return false; });
  EXPECT_EQ(stepsSeen, 0);
}

}  // namespace
