// The whole way through by real touches, from fresh preferences: the house opens the game, the three base
// steps, a real game with its combo lesson and the bonus lesson that follows, a loss, a paid continue,
// the final panel, a restart and the way home; then what arrived in the record, and a second visit.
#include <gtest/gtest.h>

#include "app/scenes.h"
#include "core/data/player_data_manager.h"
#include "tests/local_time.h"
#include "tests/minigames/chainpop/chainpop_fixture.h"
#include "tools/playtest/record_commands.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;

class Journey : public ChainPopScene {
 protected:
  std::vector<GameObject*> Objects(const std::vector<BallSelection*>& balls) const {
    std::vector<GameObject*> out;
    for (BallSelection* b : balls) out.push_back(&b->Object());
    return out;
  }
  // The longest chain (up to ten) that grows from the board's first triple. This player never pops a
  // timer ball, so the timers run out.
  std::vector<GameObject*> BestChain() const {
    std::vector<BallSelection*> all = Game().ballsOnScreenList;
    std::vector<Dot> dots;
    for (BallSelection* b : all) dots.push_back({{b->Object().Position().x, b->Object().Position().y}, b->ballType});
    const std::vector<int> triple = FindTriple(dots, 1.9f);
    if (triple.empty()) return {};
    std::vector<int> order = {triple[0]};
    for (std::size_t head = 0; head < order.size() && order.size() < 10; ++head)
      for (int j = 0; j < static_cast<int>(all.size()) && order.size() < 10; ++j)
        if (std::find(order.begin(), order.end(), j) == order.end() && all[j]->ballType == all[triple[0]]->ballType &&
            glm::distance(all[j]->Object().Position(), all[order[head]]->Object().Position()) <= 1.9f)
          order.push_back(j);
    std::vector<GameObject*> chain;
    for (int i : order) chain.push_back(&all[i]->Object());
    return chain.size() >= 3 ? chain
                             : std::vector<GameObject*>{&all[triple[0]]->Object(), &all[triple[1]]->Object(),
                                                        &all[triple[2]]->Object()};
  }
  // From the house: the game list (it opens again by itself after a game, when another may start), then
  // chain-pop.
  void OpenChainPop(bool listOpen) {
    if (!listOpen) {
      game->Tap("GamesButton");
      game->Wait(0.5);
    }
    game->Until("ChainPop/Play", 3);
    game->Tap("ChainPop/Play");
  }
  // One move of a player: a lesson's path or bonus, else the best chain on the resting board.
  void PlayOne() {
    BubbleGameManager& g = Game();
    RainbowTutorialManager& lessons = Lessons();
    for (int i = 0; i < 400 && !g.IsAllBallsStayStrong() && lessons.tutOpen == 0; ++i) game->Frames(1);
    if (lessons.tutOpen == 5) {
      ++combos;
      Draw(Objects(g.finalTree));
    } else if (lessons.tutOpen == 4) {
      ++bonusLessons;
      game->Wait(1.1);
      TapOn(*lessons.tutBonusGo);
    } else if (std::vector<GameObject*> chain = BestChain(); !chain.empty()) {
      Draw(chain);
    } else if (!g.bonusesOnScreenList.empty()) {
      game->Wait(1.1);
      TapOn(g.bonusesOnScreenList.front()->Object());
    } else if (const std::vector<int> triple = g.FindTree(); !triple.empty()) {
      const std::vector<BallSelection*> all = g.Candidates();
      Draw({&all[triple[0]]->Object(), &all[triple[1]]->Object(), &all[triple[2]]->Object()});
    } else {
      game->Wait(0.2);  // a reshuffle
    }
  }
  // Plays until the host offers a continue or shows the final panel.
  void PlayToLoss() {
    for (int move = 0; move < 300 && !game->Shown("ContinuePopup") && !game->Shown("FinalStats"); ++move) {
      if (Game().isGameOver) {
        game->Wait(0.5);
        continue;
      }
      PlayOne();
    }
    ASSERT_TRUE(game->Shown("ContinuePopup") || game->Shown("FinalStats")) << "the game was never lost";
  }
  int combos = 0, bonusLessons = 0;
};

TEST_F(Journey, FromTheHouseThroughLessonsLossesAndARestartBackHome) {
  velmora::RegisterScenes();
  playtest::DriverOptions options;
  options.graphics = false;
  options.seed = 4;
  // A fixed morning whose login reward and quest reminder were already taken.
  options.date = LocalTime(2030, 3, 12, 10);
  game = std::make_unique<playtest::Driver>(options);
  playtest::WriteRecord(*game, R"({"dailyRewardReceived": 640351008000000000, "isDailyRewardShow": true,
                                   "isDailyQuestShow": true, "nextDayDateBinary": 640351872000000000,
                                   "goldCount": 60, "currentQuestData": {"currentKeysCount": 0,
                                   "currentMinigameId": 4, "isChestOpen": false}})");
  game->Start("MainMenuScene");
  game->Until("GamesButton", 5);
  const int goldBefore = PlayerDataManager::Instance->PlayerGold();
  const float experienceBefore = PlayerDataManager::Instance->PetExperienceCurrent();
  OpenChainPop(false);
  game->Wait(2.5);

  RainbowTutorialManager& lessons = Lessons();
  for (int step = 1; step <= 3; ++step) {
    ASSERT_EQ(lessons.tutOpen, step);
    game->Wait(3);  // the step's balls settle (the blue timer rolls to its two blue balls)
    std::vector<GameObject*> chain = Objects(lessons.activrBalls);
    if (step == 2) chain.erase(chain.begin());  // the blue timer ball waits for the next step
    Draw(chain);
  }
  ASSERT_EQ(lessons.tutOpen, 0);
  ASSERT_EQ(Game().ballsOnScreenList.size(), 40u);

  PlayToLoss();
  EXPECT_GE(combos, 1) << "no combo lesson in a whole game";
  EXPECT_GE(bonusLessons, 1) << "the combo's bonus brought no lesson";
  EXPECT_GT(Game().maxScore, 0);
  if (game->Shown("ContinuePopup")) {
    game->Tap("Content/Continue");
    EXPECT_FALSE(Game().isGameOver);
    PlayToLoss();
  }
  if (game->Shown("ContinuePopup")) game->Tap("Decline");
  game->Until("FinalStats", 30);
  const int best = Game().maxScore;
  const int level = Game().currentLevel;
  game->Tap("PlayAgain");
  game->Wait(1.5);
  EXPECT_EQ(Game().currentScore, 0);
  EXPECT_EQ(Listed(), 40) << "a restart did not bring a full jar";
  game->Tap("Exit");
  game->Until("Content/Yes", 3);
  game->Tap("Content/Yes");
  game->Until("GamesButton", 10);
  game->ExpectScene("MainMenuScene");

  PlayerDataManager& record = *PlayerDataManager::Instance;
  EXPECT_EQ(record.GetMinigameHightScore(4), best);
  EXPECT_GT(record.PlayerGold(), goldBefore - 50) << "the games' coins did not arrive";
  EXPECT_GE(record.PetExperienceCurrent(), experienceBefore + static_cast<float>(level * 15) - 0.01f);
  ASSERT_GE(best, 1000);
  EXPECT_EQ(record.currentQuestData().currentMinigameId, -1) << "the quest key was not earned";
  EXPECT_EQ(record.currentQuestData().currentKeysCount, 1);
  EXPECT_GE(level, 1) << "no experience to check";

  OpenChainPop(true);
  game->Wait(2.5);
  EXPECT_EQ(Lessons().tutOpen == 1 || Lessons().tutOpen == 2 || Lessons().tutOpen == 3, false);
  EXPECT_EQ(Game().ballsOnScreenList.size(), 40u) << "the second visit showed the base steps again";
}

}  // namespace
}  // namespace MiniGames_Bubble
