// The countdown and the board schedule.
#include "minigames/connect_pairs/run_rules.h"

#include <gtest/gtest.h>

namespace MiniGames_DrawLines {
namespace {

TEST(Countdown, RunsOnlyWhileRunningAndRunsOutOnce) {
  NoviTajmer timer;
  timer.SetTimer(15);
  EXPECT_FALSE(timer.Tick(0.5f, true));
  EXPECT_EQ(timer.ShownSeconds(), 14);  // 14.5 rounds to even
  // A hundred seconds pass with the running flag false and none of them is taken off.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(timer.Tick(1, false));
  EXPECT_FLOAT_EQ(timer.sekundeDoKraja, 14.5f);
  int ranOut = 0;
  // Each true return adds one. Twenty seconds of frames outlast the 14.5 s left, so a timer that
  // kept reporting after zero would count more than 1.
  for (int i = 0; i < 20 * 60; ++i) ranOut += timer.Tick(1.0f / 60, true);
  EXPECT_EQ(ranOut, 1);
  EXPECT_EQ(timer.ShownSeconds(), 0);
  EXPECT_FLOAT_EQ(timer.BarFraction(), 0);
}

TEST(Countdown, AddedTimeRefillsTheBarAndAllowsAnotherRunOut) {
  NoviTajmer timer;
  timer.SetTimer(3);
  for (int i = 0; i < 60; ++i) timer.Tick(1.0f / 60, true);
  // One of the three seconds is spent, so the bar stands near 2 / 3.
  EXPECT_LT(timer.BarFraction(), 0.7f);
  EXPECT_GT(timer.BarFraction(), 0.6f);
  timer.AddTime(5);  // a solved board with 2 s left: 7 s on the next
  // A tick of zero length updates the timer without spending any of the new time.
  timer.Tick(0, true);
  EXPECT_FLOAT_EQ(timer.BarFraction(), 1);
  EXPECT_EQ(timer.ShownSeconds(), 7);
  int ranOut = 0;
  for (int i = 0; i < 10 * 60; ++i) ranOut += timer.Tick(1.0f / 60, true);
  EXPECT_EQ(ranOut, 1);
  timer.AddTime(10);  // a continue
  timer.Tick(0, true);
  // Ten seconds were played against the seven left, yet the full 10 shows: the three seconds past
  // zero are not owed.
  EXPECT_EQ(timer.ShownSeconds(), 10);
  for (int i = 0; i < 11 * 60; ++i) ranOut += timer.Tick(1.0f / 60, true);
  EXPECT_EQ(ranOut, 2);
}

TEST(Countdown, ABigFrameNeverSendsTheBarBelowNothing) {
  NoviTajmer timer;
  timer.SetTimer(2);
  timer.Tick(0, true);
  timer.Tick(1.9f, true);
  EXPECT_GE(timer.BarFraction(), 0);
  // Only 0.1 s is left, so a five-second frame overshoots by far. It still counts as the run-out,
  // and the shown time stops at 0.
  EXPECT_TRUE(timer.Tick(5, true));
  EXPECT_EQ(timer.ShownSeconds(), 0);
}

TEST(Schedule, KindsGrowWithTheBoardsPlayed) {
  const struct {
    int p, min, max;
  } table[] = {{0, 0, 1}, {1, 0, 2},  {2, 0, 2},  {3, 0, 4},  {4, 0, 4}, {5, 2, 4},
               {9, 2, 4}, {10, 3, 5}, {14, 3, 5}, {15, 4, 7}, {40, 4, 7}};
  for (const auto& row : table) {
    int asked = -1, askedMax = -1;
    const int kind = BoardKindFor(row.p, [&](int min, int max) {
      asked = min, askedMax = max;
      return max - 1;
    });
    if (row.p == 0) {
      // The first board is fixed: the draw is not called, so asked keeps its -1 and the row's
      // range is not compared.
      EXPECT_EQ(kind, 0);
      EXPECT_EQ(asked, -1);
    } else {
      EXPECT_EQ(asked, row.min) << row.p;
      EXPECT_EQ(askedMax, row.max) << row.p;
      EXPECT_EQ(kind, row.max - 1);
    }
  }
  EXPECT_EQ(PairPoints(3), 100);
  EXPECT_EQ(BoardCoins(3), 4);
}

}  // namespace
}  // namespace MiniGames_DrawLines
