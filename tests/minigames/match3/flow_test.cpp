// Level states: the win and loss rule, pause, continue, bombs, the countdown, hints and regeneration.
#include <gtest/gtest.h>

#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "tests/minigames/match3/board_fixture.h"

namespace Match3 {
namespace {

using engine::Preferences;

const std::string kGrid = Plain(4, 4);
const char* kBoard = "0001 1231 2312 3123";

TEST(Flow, WinAndLossRule) {
  struct Case {
    const char* header;
    int score;
    int limit;
    GameState result;
  } cases[] = {
      // A blocks level reached with moves left needs the first star too.
      {"MODE 3\nSTARS 100/200/300\n", 50, 3, GameState::Playing},
      {"MODE 3\nSTARS 100/200/300\n", 150, 3, GameState::PreWinAnimations},
      // At the limit: below the first star is a loss, even with the target reached.
      {"MODE 3\nSTARS 100/200/300\n", 50, 0, GameState::GameOver},
      {"MODE 0\nSTARS 100/200/300\nGETSTARS 2\n", 150, 0, GameState::GameOver},
      {"MODE 0\nSTARS 100/200/300\nGETSTARS 2\n", 250, 2, GameState::PreWinAnimations},
      // A bombs level at the limit with the first star goes on until its bombs are collected.
      {"MODE 5\nSTARS 100/200/300\nBOMBS 2/9\n", 150, 0, GameState::Playing},
      {"MODE 5\nSTARS 100/200/300\nBOMBS 2/9\n", 50, 0, GameState::GameOver},
  };
  for (const Case& c : cases) {
    LevelManager m;
    Load(m, std::string(c.header) + "SIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\n" + kGrid, kBoard);
    m.LevelManager::Score = c.score;
    m.settings.Limit = c.limit;
    m.CheckWinLose();
    EXPECT_EQ(m.GameStatus(), c.result) << c.header << c.score;
    EXPECT_GE(m.settings.Limit, 0);
  }
}

const std::string kLevel = "MODE 0\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 30/60/90\nGETSTARS 1\n" + kGrid;

TEST(Flow, LastMoveWinsOrLoses) {
  LevelManager m;
  Load(m, kLevel, kBoard);
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  Advance(m, 1);
  EXPECT_EQ(m.GameStatus(), GameState::PreWinAnimations);

  Load(m, "MODE 0\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 300/600/900\nGETSTARS 1\n" + kGrid, kBoard);
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  Advance(m, 1);
  EXPECT_EQ(m.GameStatus(), GameState::GameOver);
  EXPECT_EQ(Preferences::GetInt("OpenLevel"), 1);
}

// A move that ends during a pause is judged on resuming, and a resume judges nothing else.
TEST(Flow, AMoveEndingInAPauseIsJudgedOnResume) {
  LevelManager m;
  Load(m, "MODE 0\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 300/600/900\nGETSTARS 1\n" + kGrid, kBoard);
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  m.OpenPause();
  Advance(m, 1.5f);
  ASSERT_EQ(m.GameStatus(), GameState::Pause);
  ASSERT_FALSE(m.resolving);
  m.Resume();
  EXPECT_EQ(m.GameStatus(), GameState::GameOver);

  Load(m, kLevel, kBoard);
  m.OpenPause();
  Advance(m, 0.1f);
  m.Resume();
  EXPECT_EQ(m.GameStatus(), GameState::Playing);
}

// The pause dialog opens only while still in play: it never overwrites a win or a loss.
TEST(Flow, PauseNeverOverwritesTheEnd) {
  LevelManager m;
  Load(m, kLevel, kBoard);
  m.OpenPause();
  m.SetGameStatus(GameState::GameOver);
  Advance(m, 0.2f);
  EXPECT_EQ(m.GameStatus(), GameState::GameOver);
}

// A collected thing that lands while the last move resolves can win but not lose.
TEST(Flow, AnArrivalDuringTheLastMoveCannotLose) {
  LevelManager m;
  Load(m, "MODE 2\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 0/60/90\nCOLLECT COUNT 4\nCOLLECT ITEMS 1\n" + kGrid,
       "0001 1231 2312 3123");
  m.settings.ingrTarget[0].count = 4;
  m.flights.push_back({0, 0.05f, false});  // from an earlier move
  m.settings.ingrTarget[0].count = 4;
  Drag(m, {{0, 1}, {1, 0}, {2, 0}}, false);
  m.DropChain();
  Drag(m, {{3, 0}, {3, 1}, {2, 2}});  // colour 1 item count: three of the four
  ASSERT_TRUE(m.resolving);
  m.Update(0.1f);
  EXPECT_NE(m.GameStatus(), GameState::GameOver);
}

TEST(Flow, ContinueReplaysTheSameLevel) {
  LevelManager m;
  Load(m, "MODE 0\nSIZE 4/4\nLIMIT 0/1\nCOLOR LIMIT 4\nSTARS 300/600/900\n" + kGrid, kBoard);
  Preferences::SetInt("OpenLevel", 4);
  m.currentLevel = 4;
  m.settings.Limit = 0;
  m.SetGameStatus(GameState::GameOver);
  ASSERT_TRUE(m.CanGoOn());
  m.GoOnFailed();
  EXPECT_EQ(m.GameStatus(), GameState::Playing);
  EXPECT_EQ(Preferences::GetInt("OpenLevel"), 4);
  EXPECT_EQ(m.settings.Limit, 0);
  m.SetGameStatus(GameState::GameOver);
  EXPECT_FALSE(m.CanGoOn());  // once a level
  // A timed level whose clock has run out offers none.
  LevelManager t;
  Load(t, "MODE 0\nSIZE 4/4\nLIMIT 1/5\nCOLOR LIMIT 4\nSTARS 300/600/900\n" + kGrid, kBoard);
  t.settings.Limit = 0;
  t.SetGameStatus(GameState::GameOver);
  EXPECT_FALSE(t.CanGoOn());
}

TEST(Flow, ARunStartsItsScoreAtZero) {
  LevelManager::GlobalScore = 5000;
  LevelManager m;
  Load(m, kLevel, kBoard);
  EXPECT_EQ(LevelManager::GlobalScore, 0);
  LevelManager::GlobalScore = 700;
  m.Again();
  EXPECT_EQ(LevelManager::GlobalScore, 0);
}

TEST(Flow, AWonLevelLeadsToTheNextAndTheLastToTheEnd) {
  LevelManager m;
  Load(m, kLevel, kBoard);
  int reads = 0;
  m.readLevel = [&](const std::string& path) -> std::optional<std::string> {
    ++reads;
    if (path == LevelPath(2)) return kLevel;
    return std::nullopt;
  };
  m.SetGameStatus(GameState::PreWinAnimations);
  Advance(m, 12);
  EXPECT_EQ(m.currentLevel, 2);
  EXPECT_TRUE(m.bannerShown);
  EXPECT_FALSE(m.endScreen);
  m.TapBanner();
  m.levelCount = 2;
  m.SetGameStatus(GameState::PreWinAnimations);
  Advance(m, 12);
  EXPECT_TRUE(m.endScreen);
  EXPECT_EQ(reads, 1);  // level 2; there is no level 3 to read

  // A level that is missing, or broken, ends the run after an error that names file and line.
  m.endScreen = false;
  m.levelCount = 24;
  engine::Log::Allow("no such level");
  engine::Preferences::SetInt("OpenLevel", 5);
  m.Again();
  EXPECT_TRUE(m.endScreen);
  EXPECT_EQ(m.levelError, LevelPath(5) + ":1: no such level");
  m.readLevel = [](const std::string&) { return std::optional<std::string>("SIZE 2/2\nCOLOR LIMIT 3\n11 1x\n"); };
  engine::Log::Allow("is not two digits");
  m.Again();
  EXPECT_EQ(m.levelError, LevelPath(5) + ":3: the cell \"1x\" is not two digits");
}

TEST(Flow, TimedLevelsCountOnlyOnceTheBannerWasTapped) {
  LevelManager::allowTimer = false;
  LevelManager m;
  Load(m, "MODE 0\nSIZE 4/4\nLIMIT 1/5\nCOLOR LIMIT 4\nSTARS 300/600/900\n" + kGrid, kBoard);
  Advance(m, 0.9f);
  EXPECT_EQ(m.settings.Limit, 5);
  m.bannerShown = true;
  m.TapBanner();
  Advance(m, 2.05f);
  EXPECT_EQ(m.settings.Limit, 3);
  m.OpenPause();
  Advance(m, 3);
  EXPECT_EQ(m.settings.Limit, 3);
}

TEST(Flow, ABombThatRunsOutLosesTheLevel) {
  LevelManager m;
  Load(m, "MODE 5\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 0/60/90\nBOMBS 1/2\n" + kGrid, "0001 1231 2b12 3b23");
  Advance(m, 1.2f);  // the bomb placement sees two on the board
  int bombs = 0;
  for (const auto& [id, it] : m.items) bombs += it.CurrentType == ItemsTypes::BOMB;
  ASSERT_EQ(bombs, 2);
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  Advance(m, 0.7f);
  EXPECT_EQ(m.GameStatus(), GameState::Playing);  // 2 moves to go, now 1
  // A count that runs out in a pause waits for the next move in play.
  m.OpenPause();
  Advance(m, 0.1f);
  m.BombTick();
  EXPECT_EQ(m.GameStatus(), GameState::Pause);
  m.Resume();
  m.BombTick();
  EXPECT_EQ(m.GameStatus(), GameState::PreFailedBomb);
  Advance(m, 3);
  EXPECT_EQ(m.GameStatus(), GameState::GameOver);
  // Both ran out: the one that flew and the one left on the board are gone, so a continue starts with
  // a fresh bomb rather than one that fails again at the next move.
  for (const auto& [id, it] : m.items) EXPECT_FALSE(it.CurrentType == ItemsTypes::BOMB && it.bombTimer < 1);
  m.GoOnFailed();
  Advance(m, 1.2f);
  for (const auto& [id, it] : m.items)
    if (it.CurrentType == ItemsTypes::BOMB) EXPECT_EQ(it.bombTimer, 2);
}

// A continue starts the countdown of a timed level again, and its first pass counts at once.
TEST(Flow, AContinuedTimedLevelCountsASecondAtOnce) {
  LevelManager m;
  Load(m, "MODE 5\nSIZE 4/4\nLIMIT 1/20\nCOLOR LIMIT 4\nSTARS 0/60/90\nBOMBS 1/1\n" + kGrid, "0001 1231 2312 3b23");
  const bool allowed = LevelManager::allowTimer;
  LevelManager::allowTimer = true;
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});  // the bomb runs out
  Advance(m, 4);
  ASSERT_EQ(m.GameStatus(), GameState::GameOver);
  const int left = m.settings.Limit;
  ASSERT_GT(left, 1);
  m.GoOnFailed();
  EXPECT_EQ(m.GameStatus(), GameState::Playing);
  EXPECT_EQ(m.settings.Limit, left - 1);
  Advance(m, 1.01f);
  EXPECT_EQ(m.settings.Limit, left - 2);
  LevelManager::allowTimer = allowed;
}

// Before a level is played a dialog shows what it wants and its goal in words.
TEST(Flow, ALevelShownBeforePlayWantsItsCountsAndSaysItsGoal) {
  const std::vector<std::string> words = {"",      "blocks", "collect",           "items",
                                          "cages", "bombs",  "score %n for [%s]", "first"};
  struct Case {
    const char* header;
    std::vector<std::string> counts;
    const char* goal;
  } cases[] = {
      {"MODE 2\nCOLLECT COUNT 5/0/3\nCOLLECT ITEMS 0/1/2\n", {"5", "3"}, "items"},
      {"MODE 5\nBOMBS 3/9\n", {"-"}, "bombs"},
      {"MODE 0\nGETSTARS 2\n", {"2"}, "score 60 for  2 "},
      {"MODE 0\nGETSTARS 1\n", {"1"}, "first"},
      {"MODE 3\n", {}, "blocks"},  // a blocks level without blocks has no box
  };
  for (const Case& c : cases) {
    LevelManager m;
    Load(m, std::string(c.header) + "SIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 30/60/90\n" + kGrid, kBoard);
    LevelSettings level;
    ASSERT_TRUE(m.ReadLevel(1, level));
    std::vector<std::string> counts;
    for (const TargetBoxInfo& box : DialogTargets(level)) counts.push_back(box.text);
    EXPECT_EQ(counts, c.counts) << c.header;
    EXPECT_EQ(TargetDescription(level, words), c.goal) << c.header;
  }
}

// Each target box counts what its entry has collected of what the level start wanted, from the moment a
// collected thing sets off; an entry that wants nothing has no box.
TEST(Flow, TargetBoxesCountWhatWasCollected) {
  LevelManager m;
  Load(m,
       "MODE 2\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 0/60/90\nCOLLECT COUNT 5/0/3\nCOLLECT ITEMS 0/1/2\n" + kGrid,
       "0001 1231 2312 3123");
  std::vector<TargetBoxInfo> boxes = m.TargetBoxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].entry, 0);
  EXPECT_EQ(boxes[0].text, "0/5");
  EXPECT_EQ(boxes[0].sprite, "connect3/item_0");
  EXPECT_EQ(boxes[1].entry, 2);
  EXPECT_EQ(boxes[1].text, "0/3");
  EXPECT_EQ(boxes[1].sprite, "connect3/item_2");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  boxes = m.TargetBoxes();
  EXPECT_EQ(boxes[0].text, "3/5");
  EXPECT_FALSE(boxes[0].done);
  // A collected thing flies for 0.5 / (0.4 to 0.6) seconds.
  ASSERT_FALSE(m.flights.empty());
  for (const Flight& f : m.flights) {
    EXPECT_GE(f.left, 0.5f / 0.6f - 1e-4f);
    EXPECT_LE(f.left, 0.5f / 0.4f + 1e-4f);
  }

  Load(m, "MODE 3\nSIZE 4/4\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 0/60/90\n21 61 11 11\n" + Plain(4, 3),
       "0001 1231 2312 3123");
  ASSERT_EQ(m.TargetBoxes().size(), 1u);
  EXPECT_EQ(m.TargetBoxes()[0].text, "0/3");
  Drag(m, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(m.TargetBoxes()[0].text, "2/3");
}

TEST(Flow, HintsCanBeDrawnAndABoardWithoutThemIsRegenerated) {
  LevelManager m;
  // A left, a right and a middle item: the hint must lead the finger through the middle one.
  Load(m, "MODE 0\nSIZE 3/3\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 300/600/900\n11 11 11\n11 11 11\n11 11 11\n",
       "010 212 323");
  ASSERT_TRUE(m.CheckPossibleCombines());
  ASSERT_EQ(m.nextMoveItems.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    const Square& a = m.SquareOf(*m.FindItem(m.nextMoveItems[i - 1]));
    const Square& b = m.SquareOf(*m.FindItem(m.nextMoveItems[i]));
    EXPECT_LT((a.col - b.col) * (a.col - b.col) + (a.row - b.row) * (a.row - b.row), 4);
  }

  Load(m, "MODE 0\nSIZE 3/3\nLIMIT 0/10\nCOLOR LIMIT 4\nSTARS 300/600/900\n11 11 11\n11 11 11\n11 11 11\n",
       "012 230 301");
  EXPECT_FALSE(m.CheckPossibleCombines());
  const std::vector<int> before = m.GetItems();
  Advance(m, 1.1f);
  EXPECT_EQ(m.GameStatus(), GameState::RegenLevel);
  Advance(m, 1.1f);
  EXPECT_EQ(m.GameStatus(), GameState::Playing);
  // The old items are gone at once: no pick, count or touch sees them.
  for (int id : before) EXPECT_EQ(m.FindItem(id), nullptr);
  for (int id : m.GetRandomItems(9)) EXPECT_EQ(std::count(before.begin(), before.end(), id), 0);
}

}  // namespace
}  // namespace Match3
