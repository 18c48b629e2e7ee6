// Connect the pairs in its real scene, played through the same input path as a finger: boards solved
// by touch, what holds the clock, the end of a drag when input goes off, and the sound switch.
#include "minigames/connect_pairs/connect_pairs_scene.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/player_data_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/storage/preferences.h"
#include "minigames/connect_pairs/connect_pairs_manager.h"
#include "minigames/connect_pairs/screens.h"
#include "tools/playtest/driver.h"

namespace MiniGames_DrawLines {
namespace {

using playtest::Driver;

// Each test builds its own Driver in SetUp but starts the scene itself, so preferences can be
// written before the scene reads them. Manager() may be used only after Start, because it looks
// the object up in the running scene and dereferences what it finds.
class ConnectPairsScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry of scenes outlives a single test, so the scene is registered by whichever test
    // comes first and the rest skip it.
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 9;
    game = std::make_unique<Driver>(options);
  }
  // Starts the scene past the tutorial, and waits for the run.
  void StartPlaying(int gold = 200) {
    // Written before Start so that the scene comes up without the tutorial. The exact text does
    // not matter here: the odd preferences test stores "0" and also goes straight to the run.
    game->Pref("tutorijalDrawLines", "sss");
    game->Start(kSceneName);
    // Gold decides what happens when the time runs out: the test with the default 200 is offered a
    // continue, the one with 0 ends in the final stats.
    PlayerDataManager::Instance->SetPlayerGold(gold);
    // Long enough to pass the delay before the run starts; at 0.5 seconds the exit popup test
    // still gets in ahead of it. A failed ASSERT leaves only this helper, and the calling test
    // carries on.
    game->Wait(1.3);
    ASSERT_TRUE(Manager().IsRunning());
  }
  DrawLinesGameManager& Manager() const { return *game->Find("DrawLinesGameManager")->Get<DrawLinesGameManager>(); }
  static std::string Cell(int index) { return "GridCells/GridCell-" + std::to_string(index); }
  // Draws a route by touch: a press on its first cell, a slide over the others, a release.
  void DrawRoute(const std::vector<int>& route, bool release = true) {
    // The route needs at least one cell. For {3, 4, 5} the finger goes down on 3, slides to 4 and
    // 5 at 0.05 seconds a step, and lifts on 5. With release false the finger stays down and the
    // caller has to lift it.
    game->Press(Cell(route.front()));
    for (std::size_t i = 1; i < route.size(); ++i) game->Move(Cell(route[i]), 0.05);
    if (release) game->Release();
  }
  void SolveBoard() {
    // Copied, so that the loop keeps its own list of pairs whatever the last join does to the
    // board. Each pair is drawn along its stored helpPath; these routes never cross, so no later
    // route cuts an earlier one.
    const Level level = Manager().board.currentLevel;
    for (const ElementsPair& pair : level.elementsPairs) DrawRoute(pair.helpPath);
  }
  float SecondsLeft() const { return DrawLinesGameManager::tajmer.sekundeDoKraja; }

  std::unique_ptr<Driver> game;
};

// Every join gives one point of score, and a finished board gives its coins once. The boards are
// played in a row to show that the sums build up rather than start again.
TEST_F(ConnectPairsScene, SolvedBoardsScoreAndAddFiveSeconds) {
  StartPlaying();
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE("board " + std::to_string(b));
    // All the starting values are read before the board is solved, since the next board may have
    // another number of pairs.
    const int pairs = static_cast<int>(Manager().board.gridLines.size());
    const int score = Manager().currentScore, coins = Manager().userCoinsCount;
    const int kind = SelectLevelManualy::kojaTabla;
    const int points = SelectLevelManualy::brojOsvojenihPoena;
    SolveBoard();
    EXPECT_EQ(Manager().currentScore, score + pairs);
    EXPECT_EQ(Manager().userCoinsCount, coins + kind + 1);
    // The points per pair grow with the mission: 10 for kind 0, 40 for kind 1, 70 for kind 2. Five
    // pairs of kind 1 thus add 200.
    EXPECT_EQ(SelectLevelManualy::brojOsvojenihPoena, points + pairs * (30 * kind + 10));
    EXPECT_FALSE(Manager().IsRunning()) << "a solved board holds play until the next";
    EXPECT_FALSE(game->Shown("DraggingElement")) << "the dragging marker went with the last join";
    const float left = SecondsLeft();
    // The pause after a solved board ends somewhere between 0.15 and 0.25 seconds. This first wait
    // stays inside it, so the clock must match exactly; the second passes its end, and the 0.1
    // tolerance below covers the little time the clock has run by then.
    game->Wait(0.15);
    EXPECT_FLOAT_EQ(SecondsLeft(), left) << "the clock stands still between boards";
    game->Wait(0.1);
    EXPECT_NEAR(SecondsLeft(), left + 5, 0.1);
    EXPECT_TRUE(Manager().IsRunning());
    EXPECT_EQ(Manager().board.GetInCompletedLinesCount(), 0);
  }
  EXPECT_EQ(game->TextOf("Flows"), "0/" + std::to_string(Manager().board.gridLines.size()));
}

// The popup is opened at two moments when the game is about to go live by itself. Both times the
// pending start must not set the clock going until the popup is closed.
TEST_F(ConnectPairsScene, TheExitPopupStopsTheClockBeforeTheStartAndBetweenBoards) {
  game->Pref("tutorijalDrawLines", "sss");
  game->Start(kSceneName);
  game->Wait(0.5);
  game->Tap("Exit");
  game->Wait(4);  // the host's start comes behind the popup
  EXPECT_FALSE(Manager().IsRunning());
  EXPECT_FLOAT_EQ(SecondsLeft(), 15);
  game->Tap("ExitPopup/Panel/Content/No");
  game->Wait(0.5);
  EXPECT_TRUE(Manager().IsRunning());
  EXPECT_LT(SecondsLeft(), 15);

  // Exit is tapped straight after the last join, while the pause between boards is still on.
  SolveBoard();
  game->Tap("Exit");
  const float left = SecondsLeft();
  game->Wait(3);
  // The five seconds are still added behind the popup, but the clock does not run: three seconds
  // pass and the tolerance is only 0.01.
  EXPECT_NEAR(SecondsLeft(), left + 5, 0.01);
  EXPECT_FALSE(Manager().IsRunning()) << "the new board is not live behind the popup";
  game->Tap("ExitPopup/Panel/Content/No");
  game->Wait(0.2);
  EXPECT_TRUE(Manager().IsRunning());
}

TEST_F(ConnectPairsScene, RunningOutMidDragLeavesASoundBoardAndTheContinueAddsTenSeconds) {
  StartPlaying();
  const Level level = Manager().board.currentLevel;
  const std::vector<int> route = level.elementsPairs[0].helpPath;
  // Two cells are enough to have a drag under way without joining the pair, because the ends of a
  // pair are never neighbours.
  DrawRoute({route[0], route[1]}, false);  // held down while the time runs out
  ASSERT_TRUE(Manager().board.clickMoving);
  EXPECT_TRUE(game->Shown("DraggingElement"));
  EXPECT_FALSE(game->Shown("CursorTarget"));
  game->Wait(SecondsLeft() + 0.2);
  EXPECT_FALSE(Manager().board.clickMoving) << "input going off ended the drag";
  EXPECT_TRUE(Manager().board.gridLines[0].path.empty());
  // The finger lifts only after the drag has been ended for it, so this release must find nothing
  // left to finish.
  game->Release();
  game->Until("ContinuePopup", 5);
  game->Tap("Content/Continue");
  game->Wait(0.1);
  // The clock shows the full ten seconds a tenth of a second after the continue, so it is not
  // running yet. The run goes live again only after a delay, which the next wait covers.
  EXPECT_NEAR(SecondsLeft(), 10, 0.01);
  game->Wait(1.1);
  ASSERT_TRUE(Manager().IsRunning());
  // The next press starts a path of its own pair, not the old one's.
  const std::vector<int> other = level.elementsPairs[1].helpPath;
  DrawRoute(other);
  EXPECT_TRUE(Manager().board.gridLines[1].completedLine);
  EXPECT_TRUE(Manager().board.gridLines[0].path.empty());
}

// The exit popup opens in the short gap between the end of the time and the final stats. The stats
// have to wait for it, then come when it closes.
TEST_F(ConnectPairsScene, TheGameOverComesOnceWhenThePopupOpensJustAfterRunningOut) {
  StartPlaying(0);
  game->Wait(SecondsLeft() + 0.1);
  game->Tap("Exit");
  game->Wait(4);
  EXPECT_FALSE(game->Shown("FinalStats"));
  game->Tap("ExitPopup/Panel/Content/No");
  game->Until("FinalStats", 3);
  // Read once the stats are up, so that any later change in gold would mean the end of the game
  // was handled a second time.
  const int gold = PlayerDataManager::Instance->PlayerGold();
  game->Wait(5);
  EXPECT_EQ(PlayerDataManager::Instance->PlayerGold(), gold);
  EXPECT_TRUE(game->Shown("FinalStats"));
}

TEST_F(ConnectPairsScene, TheQuestKeyComesOnceAtTheKeyScore) {
  StartPlaying();
  // The key is tied to one minigame, so this one is made the quest's current game before any board
  // is solved.
  PlayerDataManager::Instance->ChangeQuestMinigame(Manager().currentMinigameData.id);
  ASSERT_EQ(Manager().currentMinigameData.keyScore, 15);
  // The score rises by a whole board at a time and may step over 15: from 12, a board of five
  // pairs leads to 17. The check inside the loop runs before each board, so it covers every score
  // below the key score.
  while (Manager().currentScore < 15) {
    EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentKeysCount, 0);
    SolveBoard();
    // Outlasts the pause between boards, so that the next SolveBoard works on a live new board.
    game->Wait(0.3);
  }
  EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentKeysCount, 1);
  // Winning the key also clears the quest's minigame to -1, and the further board solved below
  // adds no second key.
  EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentMinigameId, -1);
  SolveBoard();
  EXPECT_EQ(PlayerDataManager::Instance->currentQuestData().currentKeysCount, 1);
}

TEST_F(ConnectPairsScene, EveryEffectObeysTheSoundSwitch) {
  StartPlaying();
  engine::AudioSource& fx = *Manager().sounds.fxAudioSource;
  const Level level = Manager().board.currentLevel;
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    PlayerDataManager::Instance->SetSound(on);
    // Lets an earlier effect die away. Otherwise the check after the step could pass on the sound
    // of the previous action.
    game->Wait(1);
    ASSERT_FALSE(fx.IsPlaying());
    game->Press(Cell(level.elementsPairs[0].helpPath[0]));
    // A single step cannot join the pair, so the board stays the same and the second round can use
    // the same route after the erase.
    game->Move(Cell(level.elementsPairs[0].helpPath[1]), 0.05);
    EXPECT_EQ(fx.IsPlaying(), on) << "a step";
    game->Release();
    game->Wait(1);
    game->Tap("RefreshButton");
    EXPECT_EQ(fx.IsPlaying(), on) << "erase all";
  }
}

TEST_F(ConnectPairsScene, AHintJoinsAPairAndIsSpent) {
  StartPlaying();
  const int hints = DrawLinesGameManager::helpCount;
  game->Tap("HelpButton");
  EXPECT_EQ(DrawLinesGameManager::helpCount, hints - 1);
  EXPECT_EQ(Manager().board.GetInCompletedLinesCount(), 1);
  EXPECT_EQ(Manager().currentScore, 1);
  // Erasing takes the hinted join off the board but does not give the hint back.
  game->Tap("RefreshButton");
  EXPECT_EQ(Manager().board.GetInCompletedLinesCount(), 0);
  // This flag is static and would stay off for the tests that follow, so it is set back below as
  // soon as the offline tap is checked.
  Network::reachable = false;
  game->Tap("HelpButton");
  EXPECT_EQ(DrawLinesGameManager::helpCount, hints - 1) << "no hint offline";
  Network::reachable = true;
  // Starts at 1 because one hint is already spent: with three at the start, two more taps bring
  // the count to 0.
  for (int i = 1; i < hints; ++i) game->Tap("HelpButton");
  EXPECT_EQ(DrawLinesGameManager::helpCount, 0);
  EXPECT_FALSE(game->Shown("HelpButton"));
  EXPECT_FALSE(game->Shown("Video"));
  Manager().ResetHelpCount("RewardReceived");  // the advert's refill
  EXPECT_EQ(DrawLinesGameManager::helpCount, 3);
  EXPECT_TRUE(game->Find("RewardReceived")->Get<Dialog>()->visible);
}

// No preference is stored here, so the scene opens with the tutorial and the run waits for it
// however long it stays up.
TEST_F(ConnectPairsScene, TheTutorialHoldsTheClockAndReopensOnItsFirstPage) {
  game->Start(kSceneName);
  game->Wait(3);
  ASSERT_TRUE(game->Shown("TutorialHolder"));
  EXPECT_FLOAT_EQ(SecondsLeft(), 15);
  EXPECT_FALSE(Manager().IsRunning());
  auto& tutorial = *game->Find("TutorialHolder")->Get<TutorialScript>();
  // The wait in each round is longer than the half second during which the tutorial refuses to
  // turn another page.
  for (int page = 1; page < 4; ++page) {
    game->Tap("ContinueButton");
    game->Wait(0.6);
    EXPECT_EQ(tutorial.counter, page);
  }
  EXPECT_TRUE(game->Shown("CloseText"));
  // On the last page, index 3, the same button closes the tutorial instead of turning the page.
  game->Tap("ContinueButton");
  game->Wait(0.5);
  EXPECT_FALSE(game->Shown("TutorialHolder"));
  EXPECT_TRUE(Manager().IsRunning());
  game->Tap("HowToPlayButton");
  EXPECT_EQ(tutorial.counter, 0);
  EXPECT_FALSE(Manager().IsRunning());
  game->Tap("ContinueButton");
  game->Wait(0.6);
  EXPECT_EQ(tutorial.counter, 1);
}

// The stored values lie outside their usual ranges. A hint count of -4 has to be read as 0, which
// also hides the hint button; for the others it is enough that the run starts and a board can be
// solved.
TEST_F(ConnectPairsScene, OddPreferencesLeaveAPlayableGame) {
  game->Pref("HelpCount", "-4");
  game->Pref("MusicVolume", "7");
  game->Pref("EffectsVolume", "-1");
  game->Pref("Mission1_isLocked", "5");
  game->Pref("tutorijalDrawLines", "0");
  game->Start(kSceneName);
  game->Wait(1.5);
  ASSERT_TRUE(Manager().IsRunning());
  EXPECT_EQ(DrawLinesGameManager::helpCount, 0);
  EXPECT_FALSE(game->Shown("HelpButton"));
  SolveBoard();
  EXPECT_EQ(Manager().currentScore, static_cast<int>(Manager().board.currentLevel.elementsPairs.size()));
}

TEST_F(ConnectPairsScene, TutorialSwipesTapsAndItsHalfSecondLock) {
  game->Start(kSceneName);
  game->Wait(1.5);
  auto& tutorial = *game->Find("TutorialHolder")->Get<TutorialScript>();
  const engine::Vec2 middle = game->PointOf("TutorialHolder/Panel/Pages");
  // Calls the handlers directly with two points that differ only sideways. A distance of 0 counts
  // as a tap and goes back, -300 is a swipe to the left and goes forward.
  auto swipe = [&](float dx) {
    engine::PointerEvent down, up;
    down.position = middle;
    up.position = middle + engine::Vec2{dx, 0};
    tutorial.OnPointerDown(down);
    tutorial.OnPointerUp(up);
  };
  swipe(0);  // a tap goes back: nothing before the first page
  EXPECT_EQ(tutorial.counter, 0);
  // The tap before this turned no page and so started no lock; if it had, both swipes would be
  // refused and the counter would stay at 0.
  swipe(-300);
  swipe(-300);  // within half a second: one page
  EXPECT_EQ(tutorial.counter, 1);
  game->Wait(0.6);
  swipe(0);
  EXPECT_EQ(tutorial.counter, 0);
  for (int i = 0; i < 3; ++i) {
    game->Wait(0.6);
    swipe(-300);
  }
  EXPECT_EQ(tutorial.counter, 3);
  game->Wait(0.6);
  swipe(-300);  // nothing after the last page
  EXPECT_EQ(tutorial.counter, 3);
  EXPECT_TRUE(game->Shown("CloseText"));
}

// The markers follow the mission's settings (numbered and tinted only when it asks for it), and the
// dragging marker takes the colour of the pair being drawn.
TEST_F(ConnectPairsScene, MarkersFollowTheMissionAndThePairBeingDrawn) {
  StartPlaying();
  const Level level = Manager().board.currentLevel;
  // The second pair is used on purpose, so that a marker left in the first pair's colour would be
  // noticed.
  game->Press(Cell(level.elementsPairs[1].firstElement.index));
  game->Move(Cell(level.elementsPairs[1].helpPath[1]), 0.05);
  ASSERT_TRUE(game->Shown("DraggingElement"));
  EXPECT_EQ(game->Find("DraggingElement")->Get<engine::ui::Image>()->color,
            PairColor(1).WithAlpha(Manager().view->gridCellCoverAlpha));
  game->Release();
  // A reference, since the settings have to change in the mission itself. They are put back at the
  // end of the test.
  LevelsManager& mission = Manager().missions[static_cast<std::size_t>(SelectLevelManualy::kojaTabla)];
  // Pairs count from 0 in code but from 1 in object names, so marker(1) finds
  // "Pair2-SecondElement".
  const auto marker = [this](int pair) {
    return game->Find("Pair" + std::to_string(pair + 1) + "-SecondElement")->Get<engine::ui::Image>();
  };
  EXPECT_EQ(game->Find("Pair1-FirstElement/Number"), nullptr);
  EXPECT_EQ(marker(1)->color, engine::Color::White());
  mission.enablePairsNumber = mission.applyColorOnSprite = true;
  auto& events = *game->Find("UIEvents")->Get<UIEvents>();
  // The markers take the mission's settings when a board is set up, so the new values show only on
  // another board.
  events.GameNextButtonEvent();  // another board of the mission
  game->Wait(0.1);
  for (int pair = 0; pair < static_cast<int>(Manager().board.gridLines.size()); ++pair) {
    EXPECT_EQ(game->TextOf("Pair" + std::to_string(pair + 1) + "-FirstElement/Number"), std::to_string(pair + 1));
    EXPECT_EQ(marker(pair)->color, PairColor(pair));
  }
  mission.enablePairsNumber = mission.applyColorOnSprite = false;
}

TEST_F(ConnectPairsScene, TheHiddenLevelScreensWork) {
  StartPlaying();
  // The percentage is cut, not rounded: 45.6 gives 45.
  EXPECT_EQ(AudioSourceSlider::PercentageText(0.456f), "(45 %)");
  EXPECT_EQ(AudioSourceSlider::PercentageText(0.5f), "(50 %)");
  auto& events = *game->Find("UIEvents")->Get<UIEvents>();
  // The reward overlay holds the run while it is shown.
  engine::GameObject& overlay = *game->Find("YesButtonReward");
  overlay.SetActive(true);
  EXPECT_FALSE(Manager().IsRunning());
  overlay.SetActive(false);
  EXPECT_TRUE(Manager().IsRunning());
  // The reset dialog: no resets nothing, yes resets the store; both close it.
  events.ShowResetGameConfirmDialog();
  auto& dialog = *game->Find("ResetGameConfirmDialog")->Get<Dialog>();
  EXPECT_TRUE(dialog.visible);
  game->Wait(0.5);
  engine::Preferences::SetInt("HelpCount", 1);
  game->Tap("ResetGameConfirmDialog/Panel/Content/NoButton");
  EXPECT_FALSE(dialog.visible);
  events.ShowResetGameConfirmDialog();
  game->Wait(0.5);
  game->Tap("ResetGameConfirmDialog/Panel/Content/YesButton");
  EXPECT_FALSE(dialog.visible);
  EXPECT_FALSE(game->Shown("ResetGameConfirmDialog"));
  // Other boards of the mission: the table's first entry has no previous one.
  events.GameBackButtonEvent();
  EXPECT_EQ(TableLevel::selectedLevel, &LevelsTable::levels.front());
  events.GameNextButtonEvent();
  EXPECT_EQ(Manager().board.GetInCompletedLinesCount(), 0);
  // On a group at alpha 0, so read from the texts themselves.
  EXPECT_EQ(Manager().gameLevelText->GetText(), "Level 1");
  EXPECT_EQ(Manager().levelBestScoreText->GetText(), "-");
  // A level entry: an unlocked one is chosen, a locked one is not, with or without the button sounds.
  for (const bool sounds : {true, false}) {
    SCOPED_TRACE(sounds ? "with the sounds" : "without the sounds");
    // Empties the button sounds, so the choice of a level must not depend on their being there.
    if (!sounds) events.zvuci = {};
    TableLevel open{7, StarsNumber::ZERO, false}, locked{8, StarsNumber::ZERO, true};
    TableLevel::selectedLevel = &LevelsTable::levels.front();
    events.LevelButtonEvent(&locked);
    EXPECT_EQ(TableLevel::selectedLevel, &LevelsTable::levels.front());
    events.LevelButtonEvent(&open);
    EXPECT_EQ(TableLevel::selectedLevel, &open);
    // The selection is a static pointer and would otherwise still point at the local entry after
    // it is gone.
    TableLevel::selectedLevel = &LevelsTable::levels.front();
  }
}

}  // namespace
}  // namespace MiniGames_DrawLines
