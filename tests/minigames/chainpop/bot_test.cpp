// A bot that drags chains and taps bonuses through the real input plays long games over several seeds,
// through losses, continues and restarts. The board's registry must always match what is on the board.
#include <gtest/gtest.h>

#include <deque>

#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "engine/storage/preferences.h"
#include "tests/minigames/chainpop/chainpop_fixture.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;

class Bot : public ChainPopScene, public ::testing::WithParamInterface<int> {
 protected:
  // The objects of one colour linked to ball `start` (breadth first, at most `most`), in an order in
  // which each joins a ball before it.
  std::vector<GameObject*> Chain(const std::vector<BallSelection*>& all, int start, std::size_t most) const {
    std::vector<int> order = {start};
    for (std::size_t head = 0; head < order.size() && order.size() < most; ++head)
      for (int j = 0; j < static_cast<int>(all.size()) && order.size() < most; ++j)
        if (std::find(order.begin(), order.end(), j) == order.end() && all[j]->ballType == all[start]->ballType &&
            glm::distance(all[j]->Object().Position(), all[order[head]]->Object().Position()) <= 1.9f)
          order.push_back(j);
    std::vector<GameObject*> chain;
    for (int i : order) chain.push_back(&all[i]->Object());
    return chain;
  }

  void CheckRegistry() const {
    const BubbleGameManager& g = Game();
    ASSERT_EQ(Listed(), ActiveObjects()) << "the lists and the board disagree";
    const int expected = g.startBallsCount - g.swallowed - (g.isGameOver ? g.continueBallsPopCount : 0);
    if (Lessons().tutOpen == 0 || Lessons().tutOpen >= 4) ASSERT_EQ(Listed(), expected);
  }

  // Waits for the board to rest; it must, and then offer a chain, a bonus, or a reshuffle.
  void AwaitRest() {
    const BubbleGameManager& g = Game();
    for (int i = 0; i < 600 && !g.IsAllBallsStayStrong(); ++i) game->Frames(1);
    ASSERT_TRUE(g.IsAllBallsStayStrong() || g.isGameOver || Lessons().tutOpen != 0) << "the pile never came to rest";
    if (!g.IsAllBallsStayStrong()) return;
    const int shuffles = g.reshuffles;
    if (g.FindTree().empty() && g.bonusesOnScreenList.empty()) {
      game->Frames(2);
      ASSERT_GT(g.reshuffles, shuffles) << "a stuck board was left as it was";
    }
  }
};

TEST_P(Bot, LongGamesKeepTheBoardWhole) {
  Open(kAllLessons, static_cast<std::uint64_t>(GetParam()));
  // Half the games see the combo and bonus lessons.
  if (GetParam() % 2 == 0)
    for (const char* key : {"6BallTut", "8BallTut", "BonusBomb", "BonusCross", "BonusVortex", "BonusCoin",
                            "BonusLightning", "RainbowBonusPointComplete"})
      engine::Preferences::SetInt(key, 0);
  // Short timers, so that a few dozen moves see losses, continues and restarts.
  Game().maxTimerCount = 6;
  Game().minTimerCount = 4;
  PlayerDataManager& record = *PlayerDataManager::Instance;
  int chains = 0, losses = 0, bonuses = 0, restarts = 0;
  record.SetPlayerGold(100);
  for (int move = 0; move < 60; ++move) {
    record.SetSleepCurrent(100);
    if (game->Shown("ContinuePopup")) {
      ++losses;
      record.SetPlayerGold(move % 2 ? 100 : 0);
      game->Tap(record.PlayerGold() >= 50 ? "Content/Continue" : "Decline");
      continue;
    }
    if (game->Shown("FinalStats")) {
      ++restarts;
      game->Tap("PlayAgain");
      game->Wait(1.5);
      continue;
    }
    AwaitRest();
    CheckRegistry();
    BubbleGameManager& g = Game();
    RainbowTutorialManager& lessons = Lessons();
    if (g.isGameOver) {
      game->Wait(0.5);
      continue;
    }
    if (lessons.tutOpen == 5) {
      std::vector<GameObject*> path;
      for (BallSelection* b : g.finalTree) path.push_back(&b->Object());
      Draw(path);
    } else if (lessons.tutOpen == 4 || (!g.bonusesOnScreenList.empty() && engine::Random::Range(0, 3) == 0)) {
      GameObject* bonus = lessons.tutOpen == 4 ? lessons.tutBonusGo.Get() : &g.bonusesOnScreenList.front()->Object();
      game->Wait(1.1);  // armed
      if (bonus && bonus->ActiveInHierarchy()) TapOn(*bonus);
      ++bonuses;
    } else {
      const std::vector<BallSelection*> all = g.Candidates();
      const std::vector<int> triple = g.FindTree();
      if (triple.empty()) continue;
      std::vector<GameObject*> chain = Chain(all, triple[0], move % 4 == 0 ? 10 : 4);
      if (chain.size() < 3) chain = {&all[triple[0]]->Object(), &all[triple[1]]->Object(), &all[triple[2]]->Object()};
      const int score = g.currentScore;
      Draw(chain);
      EXPECT_GT(g.currentScore, score) << "a chain the board offered was refused";
      ++chains;
    }
    CheckRegistry();
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(chains, 20);
  EXPECT_GT(bonuses, 0);
  EXPECT_GT(losses, 0) << "no continue was offered";
  EXPECT_GT(restarts, 0) << "no game was restarted";
}

INSTANTIATE_TEST_SUITE_P(Seeds, Bot, ::testing::Values(1, 2, 7));

}  // namespace
}  // namespace MiniGames_Bubble
