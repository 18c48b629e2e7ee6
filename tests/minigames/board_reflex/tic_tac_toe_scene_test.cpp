// The tic-tac-toe behaviours in their real scene, played through the same input path as a finger: what
// holds play, what the strength tabs and the player buttons obey, and what the sound switch silences.
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_scene.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "minigames/board_reflex/tic_tac_toe/older_screens.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_manager.h"
#include "tests/minigames/board_reflex/board_fixture.h"
#include "tools/playtest/driver.h"

namespace MiniGames_TicTacToe {
namespace {

using playtest::Driver;

class TicTacToeScene : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!engine::SceneManager::Has(kSceneName)) engine::SceneManager::Register(kSceneName, BuildScene);
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = 5;
    game = std::make_unique<Driver>(options);
    game->Start(kSceneName);
    game->Wait(2.5);  // the host's start, then the start delay
    ASSERT_TRUE(One().CanPlay());
  }

  Manager& One() const { return *game->Find("Singleplayer")->Get<Manager>(); }
  Manager2P& Two() const { return *game->Find("Multiplayer")->Get<Manager2P>(); }
  int Count(Mark mark) const {
    int n = 0;
    for (Mark m : One().game.Stanje) n += m == mark;
    return n;
  }
  int FirstEmpty(const Board& board, int after = -1) const {
    for (int i = after + 1; i < kCells; ++i)
      if (board[i] == Mark::None) return i;
    return -1;
  }
  // Lays `text` on the one-player board with the player to move, as if it had been played.
  void Lay(const char* text) {
    TicTacToeGame& rules = One().game;
    rules.Stanje = ParseBoard(text);
    rules.moves.clear();
    for (int i = 0; i < kCells; ++i)
      if (rules.Stanje[i] != Mark::None) rules.moves.push_back(i);
    rules.brojPoteza = static_cast<int>(rules.moves.size());
  }
  void TapCell(const char* board, int cell) { game->Tap(std::string(board) + "/Polje" + std::to_string(cell)); }
  // Plays the two-player board to a win for X, whoever opens it.
  void XWinsTwoPlayer() {
    const std::vector<int> xFirst = {0, 3, 1, 4, 2}, oFirst = {3, 0, 4, 1, 8, 2};
    for (int cell : Two().game.Igrac1 ? xFirst : oFirst) TapCell("Board2P", cell);
    ASSERT_TRUE(Two().game.KrajIgre);
  }

  std::unique_ptr<Driver> game;
};

TEST_F(TicTacToeScene, TheBotsTurnHoldsPlay) {
  const int os = Count(Mark::O);
  const int mine = FirstEmpty(One().game.Stanje);
  TapCell("Board1P", mine);
  EXPECT_FALSE(One().CanPlay());
  const Board during = One().game.Stanje;
  const int other = FirstEmpty(during);
  TapCell("Board1P", other);
  game->Tap("Medium");
  EXPECT_EQ(One().game.Stanje, during) << "a tap in the bot's turn placed a mark";
  EXPECT_EQ(One().game.Tezina, kEasy);
  EXPECT_EQ(Count(Mark::O), os);

  game->Wait(0.6);
  EXPECT_EQ(Count(Mark::X), 1);
  EXPECT_EQ(Count(Mark::O), os + 1);
  EXPECT_TRUE(One().CanPlay());
}

TEST_F(TicTacToeScene, TheBotWaitsOutAPause) {
  const int os = Count(Mark::O);
  TapCell("Board1P", FirstEmpty(One().game.Stanje));
  game->Tap("Pause");
  game->Wait(1.5);
  EXPECT_EQ(Count(Mark::O), os) << "the bot moved behind the pause panel";
  EXPECT_FALSE(One().CanPlay());
  game->Until("Resume", 2);
  game->Tap("Resume");  // its half second is over, so it moves at once
  EXPECT_EQ(Count(Mark::O), os + 1);
  EXPECT_TRUE(One().CanPlay());
  EXPECT_EQ(Count(Mark::X), 1);
}

TEST_F(TicTacToeScene, AShownResultHoldsPlayUntilNext) {
  struct Case {
    const char* board;
    int cell;
    BoardResult result;
    int score;
    bool coins;
  };
  for (const Case c :
       {Case{"xx.oo....", 2, BoardResult::PlayerWin, 10, true}, Case{"xoxxooox.", 8, BoardResult::Draw, 3, false}}) {
    SCOPED_TRACE(c.board);
    const int scoreBefore = One().currentScore;
    Lay(c.board);
    TapCell("Board1P", c.cell);
    ASSERT_EQ(One().game.Result(), c.result);
    EXPECT_EQ(One().currentScore - scoreBefore, c.score);
    const Board finished = One().game.Stanje;

    // Before the panel opens, the board is in plain sight and still refuses every touch.
    if (const int empty = FirstEmpty(finished); empty >= 0) TapCell("Board1P", empty);
    game->Tap("Expert");
    game->Tap("2PL");
    EXPECT_EQ(One().game.Stanje, finished);
    EXPECT_EQ(One().game.Tezina, kEasy);
    EXPECT_FALSE(game->Shown("Multiplayer"));

    game->Until("Poruka/Panel/Content/Next", 2);
    EXPECT_EQ(game->Shown("WonCoins"), c.coins);
    game->Wait(5);
    One().TouchCell(FirstEmpty(finished) >= 0 ? FirstEmpty(finished) : 0);
    EXPECT_EQ(One().game.Stanje, finished) << "the board moved on without Next";
    EXPECT_FALSE(One().CanPlay());

    game->Tap("Next");
    EXPECT_FALSE(game->Shown("Poruka"));
    EXPECT_EQ(One().game.Result(), BoardResult::None);
    EXPECT_LE(Count(Mark::O), 1);
    EXPECT_EQ(Count(Mark::X), 0);
    game->Wait(1.1);
    EXPECT_TRUE(One().CanPlay());
  }
}

TEST_F(TicTacToeScene, TwoPlayerIsObeyedOnlyWhilePlayIsAllowed) {
  // Held: the bot's turn, and the start delay of the next board.
  TapCell("Board1P", FirstEmpty(One().game.Stanje));
  game->Tap("2PL");
  EXPECT_FALSE(game->Shown("Multiplayer")) << "in the bot's turn";
  game->Wait(0.6);
  Lay("xx.oo....");
  TapCell("Board1P", 2);
  game->Until("Next", 2);
  game->Tap("Next");
  game->Tap("2PL");
  EXPECT_FALSE(game->Shown("Multiplayer")) << "in the next board's start delay";
  game->Wait(1.1);

  // Allowed: the run waits behind the other board, and "1PL" brings back a new easy board on the first tab.
  game->Tap("Medium");
  ASSERT_EQ(One().game.Tezina, kMedium);
  TapCell("Board1P", FirstEmpty(One().game.Stanje));
  game->Wait(0.6);
  const int scoreBefore = One().currentScore;
  game->Tap("2PL");
  EXPECT_TRUE(game->Shown("Multiplayer"));
  EXPECT_FALSE(game->Shown("Singleplayer"));
  EXPECT_FALSE(One().CanPlay());
  game->Tap("1PL");
  EXPECT_TRUE(game->Shown("Singleplayer"));
  EXPECT_FALSE(game->Shown("Multiplayer"));
  EXPECT_EQ(One().game.Tezina, kEasy);
  EXPECT_TRUE(game->Shown("Easy/Selected"));
  EXPECT_FALSE(game->Shown("Medium/Selected"));
  EXPECT_EQ(Count(Mark::X), 0);
  EXPECT_LE(Count(Mark::O), 1);
  EXPECT_EQ(One().currentScore, scoreBefore);
  EXPECT_TRUE(One().CanPlay());
}

TEST_F(TicTacToeScene, OnePlayerAfterATwoPlayerResultLeavesANewBoard) {
  game->Tap("2PL");
  XWinsTwoPlayer();
  EXPECT_EQ(game->TextOf("XWins/Value"), "1");
  game->Tap("1PL");  // before the result panel opens
  game->Wait(1.5);
  EXPECT_FALSE(game->Shown("Poruka2P")) << "the two-player result opened over the one-player board";
  game->Tap("2PL");
  EXPECT_FALSE(Two().game.KrajIgre);
  EXPECT_EQ(EmptyCount(Two().game.Stanje), kCells);
  EXPECT_FALSE(game->Shown("Poruka2P"));
  EXPECT_TRUE(game->Shown("TurnZnakY")) << "the loser opens the next board";
  EXPECT_EQ(game->TextOf("XWins/Value"), "1");
  TapCell("Board2P", 4);
  EXPECT_EQ(Two().game.Stanje[4], Mark::O);

  // Through its panel instead.
  game->Tap("1PL");
  game->Tap("2PL");
  TapCell("Board2P", 0);  // X, then O wins down the middle column
  for (int cell : {1, 2, 7}) TapCell("Board2P", cell);
  ASSERT_TRUE(Two().game.KrajIgre);
  game->Until("OkDugme", 2);
  game->Tap("OkDugme");
  EXPECT_FALSE(game->Shown("Poruka2P"));
  EXPECT_EQ(EmptyCount(Two().game.Stanje), kCells);
  EXPECT_EQ(game->TextOf("OWins/Value"), "1");
}

TEST_F(TicTacToeScene, AMarkLeftMidPopIsWholeWhenItsBoardComesBack) {
  game->Tap("2PL");
  TapCell("Board2P", 4);
  game->Tap("1PL");
  game->Tap("2PL");
  game->Wait(0.5);
  const engine::GameObject* mark =
      game->Find(Two().game.Stanje[4] == Mark::X ? "Board2P/Polje4/X" : "Board2P/Polje4/O");
  ASSERT_TRUE(mark && mark->ActiveSelf());
  EXPECT_FLOAT_EQ(mark->LocalScale().x, 1);
}

TEST_F(TicTacToeScene, SoundsObeyTheSoundSwitch) {
  engine::AudioSource& fx = *game->Find("Singleplayer")->Get<engine::AudioSource>();
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "sound on" : "sound off");
    PlayerDataManager::Instance->SetSound(on);
    game->Wait(2);  // whatever played has ended
    ASSERT_FALSE(fx.IsPlaying());
    game->Tap(on ? "Medium" : "Expert");
    EXPECT_EQ(fx.IsPlaying(), on) << "strength tab";
    game->Wait(2);
    TapCell("Board1P", FirstEmpty(One().game.Stanje));
    EXPECT_EQ(fx.IsPlaying(), on) << "a mark";
    game->Wait(2);

    game->Tap("2PL");
    game->Wait(2);
    TapCell("Board2P", FirstEmpty(Two().game.Stanje));
    EXPECT_EQ(fx.IsPlaying(), on) << "a two-player mark";
    game->Tap("1PL");
  }
}

// A run's first board that the bot opens is heard as its mark, like every other mark it makes.
TEST_F(TicTacToeScene, TheBotsOpeningMarkIsHeard) {
  bool opened = false;
  for (std::uint64_t seed = 1; seed <= 20 && !opened; ++seed) {
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    game = std::make_unique<Driver>(options);
    game->Start(kSceneName);
    game->Wait(1.05);  // just after the host's start
    if (Count(Mark::O) != 1) continue;
    opened = true;
    EXPECT_TRUE(game->Find("Singleplayer")->Get<engine::AudioSource>()->IsPlaying()) << "seed " << seed;
  }
  EXPECT_TRUE(opened) << "the bot opened no first board in twenty seeds";
}

// The chosen tab wears the white label and the others the ink one; the two-player board has no score,
// coins or pause, so the host's HUD gives way to its own header, and comes back with "1PL".
TEST_F(TicTacToeScene, TabsLabelsAndTheHeaderOfEachBoard) {
  auto labels = [this] {
    std::string shown;
    for (const char* tab : {"Easy", "Medium", "Expert"})
      shown += std::string(game->Shown(std::string(tab) + "/WhiteText") ? "W" : "") +
               (game->Shown(std::string(tab) + "/Text") ? "i" : "") + " ";
    return shown;
  };
  EXPECT_EQ(labels(), "W i i ");
  game->Tap("Expert");
  EXPECT_EQ(labels(), "i i W ");
  EXPECT_TRUE(game->Shown("Expert/Selected"));

  EXPECT_TRUE(game->Shown("TopItem/Score") || game->Shown("TopItem/ScorePanel"));
  game->Tap("2PL");
  EXPECT_FALSE(game->Shown("TopItem")) << "the host's HUD over the two-player board";
  EXPECT_TRUE(game->Shown("GornjiMulti"));
  EXPECT_FALSE(game->Shown("Dugmici")) << "the strength tabs step aside";
  game->Key(engine::Key::Escape);  // the back key still asks before leaving
  EXPECT_TRUE(game->Shown("ExitPopup"));
  game->Tap("ExitPopup/Panel/Content/No");
  game->Wait(0.5);
  game->Tap("1PL");
  EXPECT_TRUE(game->Shown("TopItem"));
  EXPECT_FALSE(game->Shown("GornjiMulti"));
  EXPECT_TRUE(game->Shown("Dugmici"));
  EXPECT_EQ(labels(), "W i i ") << "\"1PL\" puts the marker back on the first tab";
}

// The older screens: exactly one screen of "GLAVNI" is shown, a touch released where it was pressed on
// "Stats" or "Themes" opens that screen, and the Escape key flips the pause screen.
TEST_F(TicTacToeScene, OlderScreensSwitchAsTheirControlsAsk) {
  auto& screens = *game->Find(GlavnaSve::kName)->Get<GlavnaSve>();
  auto& input = *game->Find(GlavnaSve::kName)->Get<GamePlay>();
  auto shownScreen = [&] {
    int shown = -1, count = 0;
    for (int i = 0; i < static_cast<int>(screens.Ekrani.size()); ++i)
      if (screens.Ekrani[i]->ActiveSelf()) shown = i, ++count;
    return count == 1 ? shown : -count - 1;
  };
  EXPECT_EQ(shownScreen(), 1) << "the game's screen at scene start";
  input.Touch("Stats", "Themes");  // pressed and released on different objects
  input.Touch("", "");
  input.Touch("Polje4", "Polje4");
  EXPECT_EQ(shownScreen(), 1);
  input.Touch("Themes", "Themes");
  EXPECT_EQ(shownScreen(), 2);
  input.Touch("Stats", "Stats");
  EXPECT_EQ(shownScreen(), 0);
  for (const char* bad : {"", "x", "7", "-1", "1x"}) {
    screens.UkljuciEkran(bad);
    if (std::string(bad) == "7" || std::string(bad) == "-1")
      EXPECT_EQ(shownScreen(), -1) << "an index past the screens shows none: " << bad;
    else
      EXPECT_EQ(shownScreen(), 0) << "text that is no index changes nothing: " << bad;
    screens.UkljuciEkran("0");
  }
  screens.UkljuciEkran("1");
  EXPECT_EQ(shownScreen(), 1);

  EXPECT_FALSE(input.pauzaEkran->ActiveSelf());
  game->Key(engine::Key::Escape);
  EXPECT_TRUE(input.pauzaEkran->ActiveSelf());
  game->Tap("ExitPopup/Panel/Content/No");
  game->Wait(0.5);
  game->Key(engine::Key::Escape);
  EXPECT_FALSE(input.pauzaEkran->ActiveSelf());
}

// Random orders of every way to hold play (pause button, focus, exit popup, back key, tutorial page,
// the bot's turn, a result, the loss, continue and restart): the board takes a mark exactly when play is
// allowed, and once every reason is lifted play goes on.
TEST_F(TicTacToeScene, RandomPausesNeverLeaveTheBoardStuck) {
  MinigameCanvasController& host = *One().host;
  PlayerDataManager::Instance->SetPlayerGold(100000);
  std::mt19937 rng(29);
  bool focusLost = false, tutorial = false;
  int heldSteps = 0, lostSteps = 0;
  for (int step = 0; step < 250; ++step) {
    switch (rng() % 9) {
      case 0:
        if (game->Shown("Pause")) game->Tap("Pause");
        break;
      case 1:
        if (game->Shown("Resume")) game->Tap("Resume");
        break;
      case 2:
        focusLost = !focusLost;
        game->Focus(!focusLost);
        break;
      case 3:
        if (game->Shown("TopItem/Exit")) game->Tap("TopItem/Exit");
        break;
      case 4:
        if (game->Shown("ExitPopup/Panel/Content/No")) game->Tap("ExitPopup/Panel/Content/No");
        break;
      case 5:
        game->Key(engine::Key::Escape);
        break;
      case 6:
        tutorial = !tutorial;
        host.TutorialPauseGame(tutorial);
        break;
      case 7:  // a mark, which may lose the board
        if (const int cell = FirstEmpty(One().game.Stanje); cell >= 0 && game->Shown("Board1P"))
          TapCell("Board1P", cell);
        break;
      case 8:
        for (const char* control : {"Content/Continue", "Decline", "PlayAgain", "Next"})
          if (game->Shown(control)) {
            game->Tap(control);
            break;
          }
        break;
    }
    game->Wait(0.05 * static_cast<double>(rng() % 30));
    // A mark is taken exactly when play is allowed.
    const Board before = One().game.Stanje;
    const bool allowed = One().CanPlay();
    heldSteps += !allowed;
    lostSteps += host.isGameOver;
    if (const int cell = FirstEmpty(before); cell >= 0) {
      One().TouchCell(cell);
      ASSERT_EQ(One().game.Stanje[cell] == Mark::X, allowed) << "step " << step;
      if (!allowed) ASSERT_EQ(One().game.Stanje, before) << "step " << step;
    }
  }
  EXPECT_GT(lostSteps, 0) << "the walk never lost a board";
  EXPECT_GT(heldSteps, 0);
  EXPECT_LT(heldSteps, 250);
  // Lift everything: play goes on.
  game->Focus(true);
  host.TutorialPauseGame(false);
  for (int i = 0; i < 12 && !One().CanPlay(); ++i) {
    for (const char* control : {"Resume", "ExitPopup/Panel/Content/No", "Content/Continue", "PlayAgain", "Next"})
      if (game->Shown(control)) {
        game->Tap(control);
        break;
      }
    game->Wait(1.2);
  }
  EXPECT_TRUE(One().CanPlay());
  const int cell = FirstEmpty(One().game.Stanje);
  ASSERT_GE(cell, 0);
  TapCell("Board1P", cell);
  EXPECT_EQ(One().game.Stanje[cell], Mark::X);
}

}  // namespace
}  // namespace MiniGames_TicTacToe
