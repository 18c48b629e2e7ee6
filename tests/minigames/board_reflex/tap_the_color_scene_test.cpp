// Tap the colour in its real scene, by touches: a bot that taps twice a second, the host's pause, and
// the frogs' looks once their clips have ended.
#include "minigames/board_reflex/tap_the_color/tap_the_color_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/player_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/board_reflex/tap_the_color/tap_the_color_kontroler.h"
#include "tools/playtest/driver.h"

namespace MiniGames_TapTheColor {
namespace {

using engine::GameObject;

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

TEST_P(TapTheColorScene, TheOlderScreensAreBuiltHiddenAndStillWork) {
  game->Wait(1.5);
  for (const char* hidden : {"IntroScreen", "PauseScreen", "EndScreen", "CoinHudTXT"})
    EXPECT_FALSE(game->Shown(hidden));

  // The older coin display keeps the running total of boards laid out.
  Game().KlikNaElement(Minority());
  game->Wait(kTapClipSeconds + 0.05);
  EXPECT_EQ(Game().game.coinHudTotal, 3);
  EXPECT_EQ(game->Find("CoinHudTXT")->Get<engine::ui::Text>()->GetText(), "3");

  // The pause screen's resume restarts the clock through "Odpauziraj"; a release elsewhere does nothing.
  GameObject& pause = *game->Find("PauseScreen");
  auto& script = *pause.Get<PauseScript>();
  pause.SetActive(true);
  Game().game.radiTimer = false;
  script.touch.pressed = "ResumeButton";
  script.Released(script.touch.Release("RestartButton"));
  EXPECT_TRUE(pause.ActiveSelf());
  script.touch.pressed = "ResumeButton";
  script.Released(script.touch.Release("ResumeButton"));
  EXPECT_FALSE(pause.ActiveSelf());
  EXPECT_TRUE(Game().game.radiTimer);

  // The end screen stops the music the first time it is shown.
  GameObject& end = *game->Find("EndScreen");
  ASSERT_TRUE(Game().musicAudioSource);
  Game().musicAudioSource->Play();
  end.SetActive(true);
  EXPECT_FALSE(Game().musicAudioSource->IsPlaying());

  // The intro waits for a release the first time in a run of the application, and gives way at once later.
  PodesiNaPocetkuTapTheColor::prikazaoTut = false;
  GameObject& intro = *game->Find("IntroScreen");
  auto& screen = *intro.Get<PodesiNaPocetkuTapTheColor>();
  screen.UIObjects = {game->Find("Goal")};
  intro.SetActive(true);
  game->Frames(1);
  EXPECT_TRUE(intro.ActiveSelf());
  EXPECT_FALSE(game->Shown("Goal"));
  screen.Release();
  EXPECT_FALSE(intro.ActiveSelf());
  EXPECT_TRUE(game->Shown("Goal"));
  EXPECT_TRUE(PodesiNaPocetkuTapTheColor::prikazaoTut);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TapTheColorScene, ::testing::Values(11, 23, 37));

}  // namespace
}  // namespace MiniGames_TapTheColor
