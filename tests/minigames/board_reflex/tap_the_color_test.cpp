/*
 * Drives the tap-the-colour rules without a scene: time passes only when a test calls Advance,
 * directly or through Play. NewGame seeds the shared random source and starts a game, so a seed
 * names a repeatable run. A tap flips a frog at once, but the board is judged by a delayed check,
 * so a test that wants a board cleared has to tap and then advance past the tap clip. Many of the
 * timing tests lean on the first board, two frogs of different colours that a single tap makes
 * alike.
 */
#include "minigames/board_reflex/tap_the_color/tap_the_color.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/random.h"

namespace MiniGames_TapTheColor {
namespace {

constexpr float kFrame = 1.0f / 60;

TapTheColorGame NewGame(std::uint64_t seed) {
  // The seed is set before StartGame, since the first board and its colours are drawn there; the
  // palettes must be filled by then too, as the colour pair is picked from them.
  engine::Random::Seed(seed);
  TapTheColorGame game;
  game.PaletaBoja = FrogPalette();
  game.PaletaBojaMasne = BowPalette();
  game.StartGame();
  return game;
}

// Steps in single frames and folds their events into one result: counts add up, while ranOut stays
// true once any frame reports it. Since whole frames are played, 0.26 s takes 16 of them, a little
// more than asked.
TapEvents Play(TapTheColorGame& game, float seconds) {
  TapEvents all;
  for (float t = 0; t < seconds; t += kFrame) {
    const TapEvents e = game.Advance(kFrame);
    all.boardsCleared += e.boardsCleared;
    all.coinsAdded += e.coinsAdded;
    all.ranOut = all.ranOut || e.ranOut;
  }
  return all;
}

// Indexes come out in ascending order, and the list is a copy, so it still describes the old board
// after a clear has laid out a new one.
std::vector<int> Shown(const TapTheColorGame& game) {
  std::vector<int> shown;
  for (int i = 0; i < kFigures; ++i)
    if (game.holder[i].aktivanElement) shown.push_back(i);
  return shown;
}

// Taps every frog of the minority colour, then lets the last check run: the board is cleared.
int ClearBoard(TapTheColorGame& game) {
  int blue = 0;
  for (int i : Shown(game)) blue += game.holder[i].plavoStanje;
  // The colour is settled before the first tap, because tapping changes the counts. With 1 blue of
  // 4, 2 <= 4 picks blue; with 3 of 4, 6 <= 4 fails and the single red one is tapped. A tie goes
  // to blue. No time passes here, so the board is cleared only once the caller advances.
  const bool tapBlue = blue * 2 <= static_cast<int>(Shown(game).size());
  int taps = 0;
  for (int i : Shown(game))
    if (game.holder[i].plavoStanje == tapBlue) taps += game.Tap(i, false);
  return taps;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

TEST(TapTheColorGame, EveryBoardHasItsStepsSizeBothColoursAndItsRows) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    TapTheColorGame game = NewGame(seed);
    game.PauseGame(false);
    for (int board = 0; board < 14; ++board) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " board " << board << " step " << game.tezina);
      const StepSize size = SizeOfStep(game.tezina);
      ASSERT_TRUE(InRange(game.sirina, size.minColumns, size.maxColumns));
      ASSERT_TRUE(InRange(game.visina, size.minRows, size.maxRows));
      const std::vector<int> shown = Shown(game);
      ASSERT_EQ(static_cast<int>(shown.size()), game.sirina * game.visina);
      int blue = 0;
      for (int i : shown) {
        const int column = i / kRows, row = i % kRows;
        if (game.sirina == 1) EXPECT_EQ(column, 1);
        // A board of one column stands in column 1, not 0, so the bound can't drop below 2.
        EXPECT_LT(column, std::max(game.sirina, 2));
        if (game.visina <= 2) EXPECT_TRUE(InRange(row, 1, game.visina)) << "short boards sit in the middle rows";
        blue += game.holder[i].plavoStanje;
        const StanjeElementa& f = game.holder[i];
        EXPECT_NE(f.plavoStanje, f.crvenoStanje);
        const engine::Color want = game.boje[f.plavoStanje ? 0 : 1];
        EXPECT_EQ(f.body.r, want.r);
        EXPECT_EQ(f.bow.g, game.finalBojaMasna[f.plavoStanje ? 0 : 1].g);
      }
      EXPECT_GT(blue, 0);
      EXPECT_LT(blue, static_cast<int>(shown.size()));
      // The weights fold three channels into one number, so that (1, 0, 0) gives 1 and (0, 1, 0)
      // gives 2; unequal sums prove that the colours differ.
      EXPECT_NE(game.boje[0].r + game.boje[0].g * 2 + game.boje[0].b * 4,
                game.boje[1].r + game.boje[1].g * 2 + game.boje[1].b * 4)
          << "the pair holds two different colours";

      ClearBoard(game);
      // By the end of its clip, each frog's body shows its state; then the board check clears the board.
      game.Advance(kTapClipSeconds - 0.01f);
      // This has to come before the advance that clears the board, as the list and the colour pair
      // belong to the board just tapped.
      for (int i : shown) {
        const StanjeElementa& f = game.holder[i];
        ASSERT_EQ(f.body.g, game.boje[f.plavoStanje ? 0 : 1].g) << "frog " << i;
        ASSERT_EQ(f.body.b, game.boje[f.plavoStanje ? 0 : 1].b) << "frog " << i;
      }
      ASSERT_EQ(game.Advance(0.02f).boardsCleared, 1);
    }
  }
}

TEST(TapTheColorGame, TappedFrogFlipsSpotsAtOnceBodyLater) {
  TapTheColorGame game = NewGame(4);
  const int frog = Shown(game)[0];
  const bool wasBlue = game.holder[frog].plavoStanje;
  const engine::Color before = game.boje[wasBlue ? 0 : 1], after = game.boje[wasBlue ? 1 : 0];
  ASSERT_TRUE(game.Tap(frog, false));
  // A reference, not a copy, so the body colour read after the advance below is the updated one.
  const StanjeElementa& f = game.holder[frog];
  EXPECT_EQ(f.plavoStanje, !wasBlue);
  EXPECT_EQ(f.spots.r, before.r) << "the spots take the other colour";
  EXPECT_EQ(f.body.r, before.r) << "the body waits 0.2 s";
  EXPECT_EQ(f.bow.b, game.finalBojaMasna[wasBlue ? 1 : 0].b);
  EXPECT_EQ(f.clip, Clip::Tapped);
  game.Advance(0.21f);
  EXPECT_EQ(f.body.r, after.r);
}

TEST(TapTheColorGame, FirstBoardIsClearedByOneTapWithCoinsAndASecond) {
  TapTheColorGame game = NewGame(9);
  // One column of two frogs, in the middle rows.
  ASSERT_EQ(Shown(game), (std::vector<int>{FigureIndex(1, 1), FigureIndex(1, 2)}));
  EXPECT_EQ(game.columnX[0], -1.62f);
  // Brings the clock down to about 8.5, so the second gained later stays under the ceiling of 10
  // and can be measured in full.
  Play(game, 1.5f);
  ASSERT_TRUE(game.Tap(FigureIndex(1, 1), false));
  const float left = game.timer;
  const TapEvents e = Play(game, 0.26f);
  EXPECT_EQ(e.boardsCleared, 1);
  EXPECT_EQ(e.coinsAdded, 3);
  EXPECT_EQ(game.tezina, 2);
  EXPECT_EQ(game.currentLevel, 2);
  // The clock drains for about 0.25 s until the check, then gains its second.
  EXPECT_NEAR(game.timer, left + 1 - 0.25f, 0.05f);
  // Both sides become 0 unless the new board has two columns, so the position is compared only for
  // that width.
  EXPECT_EQ(game.sirina == 2 ? game.columnX[0] : 0, game.sirina == 2 ? -1.0f : 0);
}

TEST(TapTheColorGame, OnlyTheLastTapsCheckRuns) {
  TapTheColorGame game = NewGame(2);
  const std::vector<int> two = Shown(game);
  ASSERT_TRUE(game.Tap(two[0], false));  // now all one colour
  game.Advance(0.1f);
  ASSERT_TRUE(game.Tap(two[1], false));  // and broken again before the check
  // Both frogs have flipped by now, so they differ again and the remaining check finds a mixed
  // board.
  EXPECT_EQ(Play(game, 0.5f).boardsCleared, 0);
  EXPECT_EQ(game.holder[two[1]].clip, Clip::Idle) << "a board that is not cleared sends the frog back to idle";
}

TEST(TapTheColorGame, ASecondMoreIsHeldBetweenThreeAndTen) {
  struct Case {
    float left, after;
  };
  // 1.5 + 1 = 2.5 is raised to 3, 10.6 is cut to 10, 5 becomes 6 untouched, and -2 + 1 = -1 is
  // raised to 3.
  for (const Case c : {Case{1.5f, 3}, Case{9.6f, 10}, Case{5, 6}, Case{-2, 3}}) {
    TapTheColorGame game = NewGame(1);
    game.timer = c.left;
    game.PovecajVreme(1);
    EXPECT_EQ(game.timer, c.after);
    EXPECT_FALSE(game.radiTimer) << "the clock stands for 0.2 s";
    game.Advance(0.1f);
    EXPECT_FALSE(game.radiTimer);
    // 0.1 + 0.15 = 0.25 s in all, past the 0.2 s hold.
    game.Advance(0.15f);
    EXPECT_TRUE(game.radiTimer);
  }
}

TEST(TapTheColorGame, DrainGrowsAtEachArrivalAtStepEight) {
  TapTheColorGame game = NewGame(12);
  game.PauseGame(false);
  std::vector<float> factors;
  int arrivals = 0;
  for (int board = 0; board < 40 && arrivals < 3; ++board) {
    ClearBoard(game);
    // Long enough for the check to clear the board and move the step on before it is read.
    game.Advance(0.3f);
    if (game.tezina == 8) {
      ++arrivals;
      factors.push_back(game.faktorUbrzanja);
    } else if (arrivals == 0) {
      ASSERT_EQ(game.faktorUbrzanja, 1);
    }
    game.timer = 10;  // keep the clock from running out
  }
  ASSERT_EQ(factors.size(), 3u);
  EXPECT_FLOAT_EQ(factors[0], 1.1f);
  EXPECT_FLOAT_EQ(factors[1], 1.2f);
  EXPECT_FLOAT_EQ(factors[2], 1.3f);

  // A continue keeps the drain and the board; a new game returns to the first step and speed.
  const std::vector<int> board = Shown(game);
  // Less than one frame's drain, so the short play below is sure to end the run.
  game.timer = 0.01f;
  ASSERT_TRUE(Play(game, 0.1f).ranOut);
  game.ContinueGame();
  EXPECT_EQ(game.timer, 10);
  EXPECT_FLOAT_EQ(game.faktorUbrzanja, 1.3f);
  EXPECT_EQ(Shown(game), board);
  game.StartGame();
  EXPECT_EQ(game.faktorUbrzanja, 1);
  EXPECT_EQ(game.tezina, 1);
}

TEST(TapTheColorGame, TheClockDrainsByTheFactorAndRunsOutOnce) {
  TapTheColorGame game = NewGame(3);
  game.faktorUbrzanja = 2;
  Play(game, 1);
  // At factor 2 one second of play costs two on the clock, 10 to 8, while the bar loses only a
  // tenth.
  EXPECT_NEAR(game.timer, 8, 0.05f);
  EXPECT_NEAR(game.barLength, kBarFull * 0.9f, 0.1f) << "the bar follows real time";
  int runOuts = 0;
  // Ten seconds of frames, though the remaining 8 last about 4 at this factor; the rest would
  // expose a second run-out or a bar leaving its range.
  for (int i = 0; i < 600; ++i) {
    runOuts += game.Advance(kFrame).ranOut;
    ASSERT_GE(game.barLength, 0);
    ASSERT_LE(game.barLength, kBarFull);
  }
  EXPECT_EQ(runOuts, 1);
  EXPECT_TRUE(game.krajIgre);
  EXPECT_TRUE(game.pauza);
  EXPECT_FALSE(game.tajmerGameShown);
  EXPECT_FALSE(game.Tap(Shown(game)[0], false)) << "taps after the run-out are refused";
  game.PauseGame(false);
  EXPECT_FALSE(game.radiTimer) << "lifting a pause does not restart a clock that ran out";
}

TEST(TapTheColorGame, PausedTapsAreRefusedButTheStartDelayHoldsNothing) {
  TapTheColorGame game = NewGame(5);
  EXPECT_TRUE(game.radiTimer) << "the clock runs from the start";
  Play(game, 0.5f);
  EXPECT_LT(game.timer, 10);
  EXPECT_TRUE(game.Tap(Shown(game)[0], false)) << "taps count within the start delay";
  Play(game, 0.3f);  // the first board is cleared
  game.PauseGame(true);
  EXPECT_FALSE(game.Tap(Shown(game)[0], true));
  const float t = game.timer;
  Play(game, 1.5f);  // the start delay ends behind the pause
  EXPECT_EQ(game.timer, t) << "the clock stands while paused";
  // The end of the start delay must not lift a pause that was set meanwhile.
  EXPECT_TRUE(game.pauza);
  game.PauseGame(false);
  Play(game, 0.5f);
  EXPECT_LT(game.timer, t);
}

TEST(TapTheColorGame, ARunOutCancelsAPendingCheck) {
  TapTheColorGame game = NewGame(6);
  // About three frames of clock, far less than the tap's check needs. The tap does make the board
  // one colour, so only the cancelled check keeps it from being cleared.
  game.timer = 0.05f;
  ASSERT_TRUE(game.Tap(Shown(game)[0], false));
  const TapEvents e = Play(game, 0.5f);
  EXPECT_TRUE(e.ranOut);
  EXPECT_EQ(e.boardsCleared, 0);
}

TEST(TapTheColorGame, APairAlwaysHoldsTwoPaletteEntries) {
  for (std::uint64_t seed = 1; seed < 200; ++seed) {
    engine::Random::Seed(seed);
    TapTheColorGame game;
    // With just two entries a valid pair must use both, so a repeated pick would show at once as
    // equal red channels.
    game.PaletaBoja = {engine::Color(1, 0, 0), engine::Color(0, 1, 0)};
    game.PaletaBojaMasne = {engine::Color(0, 0, 1), engine::Color(1, 1, 0)};
    game.IzaberiBoje();
    ASSERT_NE(game.boje[0].r, game.boje[1].r);
    // Bows are taken from the same palette position as the bodies: red goes with the blue bow (b =
    // 1), green with the yellow one (b = 0).
    ASSERT_EQ(game.finalBojaMasna[0].b, game.boje[0].r == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace MiniGames_TapTheColor
