// Tap the colour in its real scene, by touches: a bot that taps twice a second, the host's pause, and
// the frogs' looks once their clips have ended.
#include "minigames/board_reflex/tap_the_color/tap_the_color_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/player_data_manager.h"
#include "engine/ui/image.h"
#include "minigames/board_reflex/tap_the_color/tap_the_color_kontroler.h"
#include "tools/playtest/driver.h"

namespace MiniGames_TapTheColor {
namespace {

class TapTheColorScene : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = GetParam();
    game = std::make_unique<playtest::Driver>(options);
    game->Start(kSceneName);
  }

  TapTheColorKontroler& Game() const { return *game->Find(TapTheColorKontroler::kName)->Get<TapTheColorKontroler>(); }
  static std::string FrogPath(int i) {
    return std::string(TapTheColorKontroler::kName) + "/" + std::to_string(i / kRows) + "/Zaba" + std::to_string(i);
  }
  // A frog of the colour fewer frogs show, or -1 when the board is one colour.
  int Minority() const {
    const TapTheColorGame& rules = Game().game;
    int blue = 0, n = 0;
    for (const StanjeElementa& f : rules.holder) blue += f.aktivanElement && f.plavoStanje, n += f.aktivanElement;
    if (blue == 0 || blue == n) return -1;
    const bool want = blue * 2 <= n;
    for (int i = 0; i < kFigures; ++i)
      if (rules.holder[i].aktivanElement && rules.holder[i].plavoStanje == want) return i;
    return -1;
  }

  std::unique_ptr<playtest::Driver> game;
};

TEST_P(TapTheColorScene, ABotTappingTwiceASecondEarnsTheKeyOnce) {
  PlayerDataManager& record = *PlayerDataManager::Instance;
  record.playerData().currentQuestData = DailyQuest(Game().currentMinigameData.id);
  const int keys = record.currentQuestData().currentKeysCount;
  ASSERT_GT(Game().currentMinigameData.keyScore, 0);
  game->Wait(1.05);
  int taps = 0;
  while (!Game().isGameOver && taps < 400) {
    if (const int frog = Minority(); frog >= 0) {
      game->Tap(FrogPath(frog));
      ++taps;
    }
    game->Wait(0.5);
  }
  ASSERT_TRUE(Game().isGameOver);
  EXPECT_EQ(Game().currentScore, taps) << "the score counts taps";
  EXPECT_GE(Game().currentScore, Game().currentMinigameData.keyScore);
  EXPECT_EQ(record.currentQuestData().currentKeysCount, keys + 1) << "the key comes once";
  EXPECT_EQ(record.currentQuestData().currentMinigameId, -1);
}

TEST_P(TapTheColorScene, TheHostsPauseRefusesTapsAndTheFrogsShowTheirState) {
  game->Wait(1.5);
  const int frog = Minority();
  ASSERT_GE(frog, 0);
  game->Tap("Pause");
  game->Tap(FrogPath(frog));
  EXPECT_EQ(Game().currentScore, 0) << "a tap behind the pause panel counted";
  game->Until("Resume", 2);
  game->Tap("Resume");
  game->Tap(FrogPath(frog));
  EXPECT_EQ(Game().currentScore, 1);
  game->Wait(kTapClipSeconds + 0.02);
  // The first board is cleared by one tap; any frog shown shows its state's colours.
  for (int i = 0; i < kFigures; ++i) {
    if (!Game().game.holder[i].aktivanElement) continue;
    const StanjeElementa& state = Game().game.holder[i];
    const engine::Color want = Game().game.boje[state.plavoStanje ? 0 : 1];
    auto* body = game->Find(FrogPath(i) + "/Figure/Part1")->Get<engine::ui::Image>();
    game->Frames(1);
    EXPECT_EQ(body->color.r, want.r);
  }
  EXPECT_EQ(Game().game.currentLevel, 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TapTheColorScene, ::testing::Values(11, 23, 37));

}  // namespace
}  // namespace MiniGames_TapTheColor
