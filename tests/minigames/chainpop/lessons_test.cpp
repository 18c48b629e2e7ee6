// The lessons: the three base steps from fresh preferences, the combo lesson (once, never over another
// or on a lost game) and the bonus lessons with what they lift.
#include <gtest/gtest.h>

#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "engine/storage/preferences.h"
#include "tests/minigames/chainpop/chainpop_fixture.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;
using engine::Preferences;
using engine::Vec2;

std::vector<std::string> SeenBut(const std::vector<std::string>& unseen) {
  std::vector<std::string> seen;
  for (const std::string& key : kAllLessons)
    if (std::find(unseen.begin(), unseen.end(), key) == unseen.end()) seen.push_back(key);
  return seen;
}

std::vector<GameObject*> Objects(const std::vector<BallSelection*>& balls) {
  std::vector<GameObject*> out;
  out.reserve(balls.size());
  for (BallSelection* b : balls) out.push_back(&b->Object());
  return out;
}

bool Lifted(const GameObject& o) {
  return o.Require("Art").Get<engine::SpriteRenderer>()->sortingLayer == kLiftedSortLayer;
}

TEST_F(ChainPopScene, TheBaseStepsTeachAChainATimerAndTheCountdown) {
  Open({}, 3, 2.5);
  RainbowTutorialManager& lessons = Lessons();
  ASSERT_EQ(lessons.tutOpen, 1);
  EXPECT_TRUE(Game().ballsOnScreenList.empty()) << "random balls fell in the first lesson";
  EXPECT_EQ(lessons.infoTxt->GetText(), Localisation::GetString("RainbowTut1"));
  EXPECT_TRUE(lessons.hand->ActiveSelf());
  Draw(Objects(lessons.activrBalls));
  ASSERT_EQ(lessons.tutOpen, 2);
  EXPECT_EQ(Game().currentScore, 0) << "a lesson's chain scored";

  game->Wait(2);
  std::vector<GameObject*> step2 = Objects(lessons.activrBalls);  // blue timer, red, red, red timer
  Draw({step2[1], step2[2]});
  EXPECT_EQ(lessons.tutOpen, 2);
  Draw({step2[1], step2[2], step2[3]});
  ASSERT_EQ(lessons.tutOpen, 3);

  game->Wait(3);  // the blue timer ball rolls down the bowl to the two blue balls
  Draw(Objects(lessons.activrBalls));
  EXPECT_EQ(lessons.tutOpen, 0);
  EXPECT_EQ(Preferences::GetInt("RainbowBaseTutorialComplete"), 1);
  EXPECT_EQ(Game().ballsOnScreenList.size(), 40u);
  EXPECT_EQ(Listed(), ActiveObjects()) << "a lesson ball was left on the board";
}

// An eight-ball red path, frozen, and two spare triples of other colours.
class ComboLesson : public ChainPopScene {
 protected:
  void Board() {
    Clear();
    for (int i = 0; i < 8; ++i) path.push_back(Place(BallType::Red, {-4.2f + 1.2f * i, -4.8f + (i % 2) * 1.1f}));
    for (int i = 0; i < 3; ++i) greens.push_back(Place(BallType::Green, {-3 + 1.5f * i, -1}));
    for (int i = 0; i < 3; ++i) blues.push_back(Place(BallType::Blue, {-3 + 1.5f * i, 1.5f}));
    for (BallSelection* b : Game().Candidates()) b->FreezBalls(true);
    game->Wait(0.1);
  }
  std::vector<GameObject*> path, greens, blues;
};

TEST_F(ComboLesson, TwoQuickChainsOpenOneLessonAndOnlyThePathPops) {
  Open(SeenBut({"6BallTut", "8BallTut"}), 3, 3.5);  // cleared before the first board's search
  Board();
  Draw(greens);
  game->Wait(0.5);
  Draw(blues);
  game->Wait(3.2);  // both pending searches have run
  RainbowTutorialManager& lessons = Lessons();
  ASSERT_EQ(lessons.tutOpen, 5);
  EXPECT_EQ(Game().finalTree.size(), 8u);
  EXPECT_EQ(Preferences::GetInt("8BallTut"), 1);
  EXPECT_EQ(Preferences::GetInt("6BallTut"), 0) << "a six-ball lesson opened over the eight-ball one";
  EXPECT_EQ(lessons.infoTxt->GetText(), Localisation::GetString("Rainbow_8BallTut"));
  EXPECT_TRUE(Lifted(*path[0]));

  std::vector<GameObject*> drawn = Objects(Game().finalTree);
  const int score = Game().currentScore;
  Draw({drawn.begin(), drawn.end() - 1});
  EXPECT_EQ(Game().currentScore, score) << "part of the path popped";
  EXPECT_EQ(lessons.tutOpen, 5);
  Draw(drawn);
  EXPECT_EQ(Game().currentScore, score + ChainScore(8));
  EXPECT_EQ(lessons.tutOpen, 0);
  EXPECT_EQ(PlayerInputController::tutorialBallsList, nullptr);
  EXPECT_EQ(Game().bonusesOnScreenList.size(), 1u) << "the path's bonus";
  for (BallSelection* b : Game().Candidates()) EXPECT_EQ(b->rb2D->Type(), engine::BodyType::Dynamic);
}

TEST_F(ComboLesson, ALossWithASearchPendingLeavesAPlayableBoard) {
  Open(SeenBut({"6BallTut", "8BallTut"}), 3, 3.5);  // cleared before the first board's search
  Board();
  PlayerDataManager::Instance->SetPlayerGold(200);
  Place(BallType::TimerYellow, {3, 4}, 1);
  Draw(greens);  // the timer runs out with this chain; its search is pending
  ASSERT_TRUE(Game().isGameOver);
  game->Wait(3.2);
  EXPECT_EQ(Lessons().tutOpen, 0) << "a lesson opened on a lost game";
  EXPECT_EQ(PlayerInputController::tutorialBallsList, nullptr);
  game->Until("ContinuePopup", 3);
  game->Tap("Content/Continue");
  EXPECT_FALSE(Game().isGameOver);
  EXPECT_EQ(PlayerInputController::tutorialBallsList, nullptr);
  // The continue's own search may teach the path now: then it can be drawn.
  game->Wait(3.5);
  if (Lessons().tutOpen == 5) Draw(Objects(Game().finalTree));
  EXPECT_EQ(Lessons().tutOpen, 0);
  const int score = Game().currentScore;
  game->Wait(4);
  std::vector<int> triple = Game().FindTree();
  ASSERT_EQ(triple.size(), 3u);
  const std::vector<BallSelection*> all = Game().Candidates();
  Draw({&all[triple[0]]->Object(), &all[triple[1]]->Object(), &all[triple[2]]->Object()});
  EXPECT_GT(Game().currentScore, score) << "the board after the continue took no chain";
}

// The tracing hand takes its side from the link's far ball, not from where it stands on the link: on a
// link that crosses x = 0 it is already on the side of the ball it heads for.
TEST_F(ChainPopScene, TheTracingHandSidesWithTheBallItHeadsFor) {
  Open();
  RainbowTutorialManager& lessons = Lessons();
  const struct {
    float from, to, handX, turn;
  } cases[] = {{-0.6f, 0.6f, -0.9f, 75}, {0.6f, -0.6f, 0.9f, 0}, {1, 2, 0.65f, 75}, {-1, -2, -0.65f, 0}};
  for (const auto& c : cases) {
    lessons.PlaceHandOnLink({c.from, -2, 0}, {c.to, -2, 0}, 0.25f);
    EXPECT_NEAR(lessons.hand->Position().x, c.handX, 1e-4f) << c.from << " to " << c.to;
    EXPECT_NEAR(lessons.hand->Position().y, -1.4f, 1e-4f);
    EXPECT_NEAR(lessons.hand->LocalEuler().z, c.turn, 1e-3f) << c.from << " to " << c.to;
  }
}

TEST_F(ChainPopScene, ATaughtCoinTappedBeforeItIsArmedStaysAndPaysLater) {
  Open(SeenBut({"BonusCoin"}));
  Clear();
  GameObject* coin = Place(BallType::BonusCoin, {0, -4});
  RainbowTutorialManager& lessons = Lessons();
  ASSERT_EQ(lessons.tutOpen, 4);
  EXPECT_TRUE(PlayerInputController::isTutorialBonus);
  EXPECT_TRUE(Lifted(*coin));
  game->Wait(0.3);
  TapOn(*coin);
  EXPECT_EQ(lessons.tutOpen, 0);
  EXPECT_TRUE(coin->ActiveInHierarchy());
  EXPECT_FALSE(Lifted(*coin)) << "the taught coin stayed above the overlay";
  EXPECT_EQ(Game().userCoinsCount, 0);
  game->Wait(1);
  TapOn(*coin);
  EXPECT_EQ(Game().userCoinsCount, 10);
  Place(BallType::BonusCoin, {0, -4});
  EXPECT_EQ(lessons.tutOpen, 0) << "a second coin taught again";
}

TEST_F(ChainPopScene, TheLightningLessonLiftsTheTimersAndBlocksChains) {
  Open(SeenBut({"BonusLightning"}));
  Clear();
  GameObject* near = Place(BallType::TimerRed, {-3, -4.5f}, 9);
  GameObject* plain = Place(BallType::Red, {-1.5f, -4.5f});
  Place(BallType::Red, {0, -4.5f});
  GameObject* lightning = Place(BallType::BonusLightning, {2, -4});
  RainbowTutorialManager& lessons = Lessons();
  ASSERT_EQ(lessons.tutOpen, 4);
  EXPECT_EQ(lessons.infoTxt->GetText(), Localisation::GetString("Rainbow_BonusLightning"));
  EXPECT_TRUE(Lifted(*near));
  EXPECT_FALSE(Lifted(*plain));
  // The hand stands to the left of a bonus at x >= 0, turned.
  EXPECT_LT(lessons.hand->Position().x, lightning->Position().x);
  game->Wait(1.2);
  game->Press(At(*plain));
  EXPECT_TRUE(Game().input->selectedBallList.empty()) << "a chain was drawn during a bonus lesson";
  game->Release();
  TapOn(*lightning);
  EXPECT_EQ(lessons.tutOpen, 0);
  EXPECT_TRUE(Game().ballTimersList.empty());
  EXPECT_FALSE(lessons.tutorialBack->ActiveSelf());
}

}  // namespace
}  // namespace MiniGames_Bubble
