// Chains, timer balls, the loss and the board's registry in the real scene, played by touches.
#include <gtest/gtest.h>

#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "tests/minigames/chainpop/chainpop_fixture.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;
using engine::Vec2;

// Three resting reds in the bowl with a green beside them.
class PlacedBoard : public ChainPopScene {
 protected:
  void SetUp() override {
    Open();
    Clear();
    for (int i = 0; i < 4; ++i) reds.push_back(Place(BallType::Red, {-2.25f + 1.5f * static_cast<float>(i), -5}));
    green = Place(BallType::Green, {-2.25f, -3.5f});
    for (GameObject* o : reds) o->Get<BallSelection>()->FreezBalls(true);
    green->Get<BallSelection>()->FreezBalls(true);
    game->Wait(0.1);
  }
  std::vector<GameObject*> reds;
  GameObject* green = nullptr;
};

TEST_F(PlacedBoard, AChainOfThreePopsScoresAndIsReplaced) {
  const int life = reds[0]->Get<PoolLife>()->life;
  Draw({reds[0], reds[1], reds[2]});
  EXPECT_EQ(Game().currentScore, 24);
  EXPECT_NE(reds[0]->Get<PoolLife>()->life, life) << "the first ball did not pop (and come back as a new one)";
  EXPECT_TRUE(reds[3]->Get<BallSelection>()->rb2D->Type() == engine::BodyType::Static);
  EXPECT_EQ(Game().ballsOnScreenList.size(), 5u) << "three popped, three new";
  EXPECT_EQ(Game().userCoinsCount, 0) << "a chain earns no coins";
  EXPECT_EQ(Listed(), ActiveObjects());
}

TEST_F(PlacedBoard, ShortWrongOrFarChainsDropAndBranchesJoin) {
  PlayerInputController& input = *Game().input;
  const int life = reds[0]->Get<PoolLife>()->life;
  Draw({reds[0], reds[1]});
  EXPECT_EQ(Game().currentScore, 0) << "a chain of two pops nothing";
  EXPECT_EQ(reds[0]->Get<PoolLife>()->life, life);

  game->Press(At(*reds[0]));
  game->Move(At(*green));
  game->Move(At(*reds[2]));  // 3 from the only chained ball
  EXPECT_EQ(input.selectedBallList.size(), 1u) << "a green or a far red joined a red chain";
  game->Move(At(*reds[1]));
  game->Move(At(*reds[0]));  // back over a chained ball
  EXPECT_EQ(input.selectedBallList.size(), 2u);
  game->Release();
  EXPECT_EQ(Game().currentScore, 0);

  // A branch: from the middle ball both ways.
  game->Press(At(*reds[1]));
  game->Move(At(*reds[2]));
  game->Move(At(*reds[0]));
  game->Move(At(*reds[3]));
  EXPECT_EQ(input.selectedBallList.size(), 4u);
  EXPECT_EQ(input.joinedTo, (std::vector<int>{0, 0, 0, 1}));
  game->Release();
  EXPECT_EQ(Game().currentScore, 36);
}

TEST_F(PlacedBoard, APauseStopsTheDragAndTheNextPressDropsIt) {
  game->Press(At(*reds[0]));
  game->Move(At(*reds[1]));
  Game().host->pauseGameCullback(true);
  game->Move(At(*reds[2]));
  game->Release();
  EXPECT_EQ(Game().currentScore, 0);
  EXPECT_EQ(Game().input->selectedBallList.size(), 2u) << "the chain stays marked while paused";
  Game().host->pauseGameCullback(false);
  game->Tap(At(*green));
  EXPECT_TRUE(Game().input->selectedBallList.empty());
  EXPECT_FALSE(reds[0]->Get<BallSelection>()->outline->ActiveSelf());
}

TEST_F(PlacedBoard, TimerBallsComeEveryThirdChainAndTheLastMoveLoses) {
  BubbleGameManager& g = Game();
  PlayerDataManager::Instance->SetPlayerGold(0);
  GameObject* timer = Place(BallType::TimerRed, {0, -3.7f}, 2);
  timer->Get<BallSelection>()->FreezBalls(true);
  g.currentMoveCountForTimers = 1;  // this chain is the second since the last timer ball
  Draw({reds[0], reds[1], timer});  // a red timer ball chains with plain reds
  EXPECT_TRUE(g.ballTimersList.empty());
  EXPECT_EQ(g.currentScore, 24);

  BallTimer& t = *Place(BallType::TimerBlue, {4, -2}, 2)->Get<BallTimer>();
  g.currentMoveCountForTimers = 2;
  g.BubblesPup(3, BallType::Red, {0, 0});  // the third chain brings a timer ball, and ticks the first
  ASSERT_EQ(g.ballTimersList.size(), 2u);
  EXPECT_EQ(g.ballTimersList[1]->moveCount, 15);
  EXPECT_EQ(t.moveCount, 1);
  EXPECT_EQ(g.currentMoveCountForTimers, 0);

  const std::size_t balls = g.ballsOnScreenList.size();
  g.BubblesPup(4, BallType::Red, {0, 0});
  EXPECT_EQ(t.moveCount, 0);
  EXPECT_TRUE(t.Blinking());
  EXPECT_TRUE(g.isGameOver);
  EXPECT_EQ(g.currentScore, 24 + 24 + 36) << "the losing chain still scores";
  EXPECT_EQ(g.ballsOnScreenList.size(), balls) << "no new balls after the loss";
  EXPECT_EQ(g.continueBallsPopCount, 4);
  EXPECT_TRUE(g.gameOverPopup->ActiveSelf());
  game->Wait(2.2);
  EXPECT_FALSE(g.gameOverPopup->ActiveSelf());
  game->Until("FinalStats", 3);
}

TEST(ChainPopTimer, CountsDownToTheBlinkAndNeverWhenPopped) {
  // The countdown without the scene: a bare timer ball.
  BallTimer t;
  t.InitTimer(3);
  EXPECT_FALSE(t.UpdateTime());
  EXPECT_FALSE(t.UpdateTime());
  t.isPop = true;
  EXPECT_FALSE(t.UpdateTime());
  EXPECT_EQ(t.moveCount, 1);
}

// A continue after a loss refills the lost chain and the removed timer balls, and play goes on.
TEST_F(ChainPopScene, AContinueRefillsWhatTheLossTook) {
  Open();
  BubbleGameManager& g = Game();
  PlayerDataManager::Instance->SetPlayerGold(100);
  Place(BallType::TimerGreen, {3, 10}, 1);
  const int before = Listed();
  g.BubblesPup(5, BallType::Red, {0, 0});
  ASSERT_TRUE(g.isGameOver);
  game->Until("ContinuePopup", 4);
  game->Tap("Content/Continue");
  EXPECT_FALSE(g.isGameOver);
  EXPECT_TRUE(g.ballTimersList.empty());
  EXPECT_EQ(Listed(), before - 1 + 5 + 1) << "the five lost balls and the timer ball fall in";
  EXPECT_EQ(g.currentMoveCountForTimers, 0);
  EXPECT_EQ(Listed(), ActiveObjects());
}

// A ball and a bonus under the jar fall back in from above, at rest.
TEST_F(ChainPopScene, WhatFallsOutOfTheJarFallsBackIn) {
  Open();
  Clear();
  GameObject* ball = Place(BallType::Blue, {0, -13});
  GameObject* bonus = Place(BallType::BonusBomb, {1, -13});
  game->Wait(0.1);
  EXPECT_GT(ball->Position().y, 10);
  EXPECT_GT(bonus->Position().y, 10);
  game->Wait(4);
  for (GameObject* o : {ball, bonus}) {
    EXPECT_LT(o->Position().y, 0) << o->Name() << " did not land in the jar";
    EXPECT_LT(std::abs(o->Position().x), 5);
  }
}

// A resting board without a drawable triple is reshuffled; with a bonus on it, never.
TEST_F(ChainPopScene, AStuckBoardIsReshuffledUnlessABonusLies) {
  Open();
  Clear();
  const BallType colours[] = {BallType::Red, BallType::Green, BallType::Blue, BallType::Yellow, BallType::Purple};
  for (int i = 0; i < 10; ++i) Place(colours[i % 5], {-4 + 0.9f * static_cast<float>(i), -4});
  // Two of each colour: no reshuffle can help, so the board is reshuffled each time it comes to rest.
  game->Wait(6);
  EXPECT_GT(Game().reshuffles, 1);
  EXPECT_EQ(Listed(), 10);
  Place(BallType::BonusCoin, {0, 0});
  game->Wait(3);
  const int shuffles = Game().reshuffles;
  game->Wait(2);
  EXPECT_EQ(Game().reshuffles, shuffles);
}

}  // namespace
}  // namespace MiniGames_Bubble
