// The bonus balls on placed boards: what each pops, scores, pays and refills, chained bonuses that
// count every ball once, and the arming delay.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "tests/minigames/chainpop/chainpop_fixture.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;
using engine::Vec2;

class Bonuses : public ChainPopScene {
 protected:
  void SetUp() override {
    Open();
    Clear();
  }
  // Holds everything where it was put, so that reaches are exact.
  void Freeze() {
    for (BallSelection* b : Game().Candidates()) b->FreezBalls(true);
    for (IBoost* b : Game().bonusesOnScreenList) b->Get<engine::Rigidbody2D>()->SetType(engine::BodyType::Static);
  }
  void Arm() { game->Wait(1.1); }
};

TEST_F(Bonuses, ABombPopsItsNeighboursOnlyOnceArmed) {
  GameObject* bomb = Place(BallType::BonusBomb, {0, -3});
  for (Vec2 at : {Vec2(-1.5f, -3), Vec2(1.5f, -3), Vec2(0, -1.5f)}) Place(BallType::Blue, at);
  Place(BallType::Blue, {3.2f, -3});  // out of reach
  Freeze();
  TapOn(*bomb);
  EXPECT_TRUE(bomb->ActiveSelf()) << "a bomb went off before it was armed";
  EXPECT_EQ(Game().currentScore, 0);
  Arm();
  TapOn(*bomb);
  EXPECT_EQ(Game().currentScore, 24);
  EXPECT_EQ(Game().userCoinsCount, 5);
  EXPECT_TRUE(Game().bonusesOnScreenList.empty());
  EXPECT_EQ(Game().ballsOnScreenList.size(), 1u + 4u) << "the three balls and the bomb are replaced by balls";
  EXPECT_EQ(Listed(), ActiveObjects());
}

// The fault mended: a bomb whose neighbour is a bomb counts each ball once, and the board keeps its size,
// even when the inner bomb's refill shows a listed ball again (the refill's colours are drawn, so the
// board is played a few times).
TEST_F(Bonuses, TwoBombsCountEveryBallOnce) {
  for (int round = 0; round < 8; ++round) {
    Clear();
    game->Wait(0.1);
    GameObject* first = Place(BallType::BonusBomb, {0, -3});
    Place(BallType::BonusBomb, {1.5f, -3});
    for (Vec2 at : {Vec2(-1.5f, -3), Vec2(0.75f, -1.7f), Vec2(3, -3), Vec2(0.75f, -4.3f)}) Place(BallType::Green, at);
    Freeze();
    Arm();
    const int score = Game().currentScore, coins = Game().userCoinsCount, board = Listed();
    TapOn(*first);
    // The second bomb pops the two balls between the bombs and the far one; the first has one left.
    const BubbleGameManager& g = Game();
    EXPECT_EQ(g.currentScore - score, ChainScore(3) + ChainScore(1)) << "a ball scored twice in round " << round;
    EXPECT_EQ(g.userCoinsCount - coins, 10);
    EXPECT_EQ(Listed(), board) << "the board grew or shrank";
    EXPECT_EQ(Listed(), ActiveObjects());
  }
}

TEST_F(Bonuses, ACrossClearsTheJarForAFlatThousandAndSwallowsBonuses) {
  GameObject* cross = Place(BallType::BonusCross, {0, -2});
  Place(BallType::BonusBomb, {3, 0});
  GameObject* coin = Place(BallType::BonusCoin, {-3, 0});
  for (int i = 0; i < 10; ++i)
    Place(i % 2 ? BallType::Red : (i < 4 ? BallType::TimerYellow : BallType::Blue), {-4 + 0.9f * i, -4.5f + (i % 3)});
  Freeze();
  Arm();
  TapOn(*cross);
  const BubbleGameManager& g = Game();
  EXPECT_EQ(g.currentScore, 1000);
  EXPECT_EQ(g.userCoinsCount, 5 + 10) << "the cross's 5 and the coin it set off";
  EXPECT_FALSE(coin->ActiveSelf() && coin->Get<IBoost>()->isExecutable);
  EXPECT_TRUE(g.bonusesOnScreenList.empty());
  EXPECT_TRUE(g.ballTimersList.empty());
  // Ten balls and the cross come back as balls, the coin as one; the bomb is neither paid nor replaced.
  EXPECT_EQ(g.ballsOnScreenList.size(), 12u);
  EXPECT_EQ(Listed(), ActiveObjects());
}

TEST_F(Bonuses, LightningStrikesTimerBallsAndAColourBonusItsColour) {
  GameObject* lightning = Place(BallType::BonusLightning, {0, -2});
  GameObject* colour = Place(BallType::BonusPointRed, {2, 2});
  Place(BallType::TimerRed, {-3, -4}, 5);
  Place(BallType::TimerBlue, {3, -4}, 5);
  for (int i = 0; i < 4; ++i) Place(BallType::Red, {-3 + 1.5f * i, 0});
  Place(BallType::Green, {-3, 2});
  Freeze();
  Arm();
  TapOn(*lightning);
  const BubbleGameManager& g = Game();
  EXPECT_TRUE(g.ballTimersList.empty());
  EXPECT_EQ(g.currentScore, ChainScore(2));
  EXPECT_EQ(g.ballsOnScreenList.size(), 5u + 3u);
  for (BallSelection* b : g.ballsOnScreenList) b->FreezBalls(true);  // the new balls are still far above
  TapOn(*colour);
  EXPECT_EQ(g.currentScore, ChainScore(2) + ChainScore(4));
  EXPECT_EQ(g.userCoinsCount, 10);
  int greens = 0;
  for (BallSelection* b : g.ballsOnScreenList) greens += b->ballType == BallType::Green && b->Object().Position().y < 5;
  EXPECT_EQ(greens, 1) << "the colour bonus popped another colour";
  EXPECT_EQ(Listed(), ActiveObjects());
}

TEST_F(Bonuses, ABonusThatHitsNothingStillPaysAndIsReplaced) {
  GameObject* bomb = Place(BallType::BonusBomb, {0, -3});
  GameObject* coin = Place(BallType::BonusCoin, {3, -3});
  Freeze();
  Arm();
  TapOn(*bomb);
  EXPECT_EQ(Game().userCoinsCount, 5);
  EXPECT_EQ(Game().currentScore, 0);
  TapOn(*coin);
  EXPECT_EQ(Game().userCoinsCount, 15);
  EXPECT_EQ(Game().ballsOnScreenList.size(), 2u);
}

// The vortex pops what touches the jar, and sets off the bonuses there, once.
TEST_F(Bonuses, TheVortexPopsTheOuterRing) {
  GameObject* vortex = Place(BallType::BonusVortex, {0, -2});
  Place(BallType::Purple, {-4.2f, -4.5f});
  Place(BallType::Purple, {4.2f, -4.5f});
  Place(BallType::Purple, {0, -5.5f});
  Place(BallType::Yellow, {0, 0});
  game->Wait(1.5);  // they settle against the glass; the middle ball rests on the vortex
  TapOn(*vortex);
  const BubbleGameManager& g = Game();
  EXPECT_EQ(g.userCoinsCount, 5);
  EXPECT_GE(g.currentScore, ChainScore(2));
  EXPECT_EQ(Listed(), 5);
  EXPECT_EQ(Listed(), ActiveObjects());
}

// With the sound and music switches off, nothing in the scene is heard: chains, bonuses and the loss.
TEST_F(ChainPopScene, WithSoundAndMusicOffTheSceneIsSilent) {
  Open(kAllLessons, 3, 5, R"({"sounds": false, "music": false})");
  auto audible = [] {
    for (engine::AudioSource* s : engine::Scene::FindObjectsOfType<engine::AudioSource>())
      if (s->IsPlaying() && !s->Mute()) return true;
    return false;
  };
  EXPECT_FALSE(audible()) << "the tune plays";
  Place(BallType::BonusBomb, {2, 8});
  game->Wait(3);
  TapOn(Game().bonusesOnScreenList.front()->Object());
  EXPECT_FALSE(audible()) << "a bonus sound";
  Place(BallType::TimerRed, {0, 8}, 1);
  game->Wait(3);
  const std::vector<int> t = Game().FindTree();
  const std::vector<BallSelection*> all = Game().Candidates();
  game->Press(At(all[t[0]]->Object()));
  EXPECT_FALSE(audible()) << "the select sound";
  game->Move(At(all[t[1]]->Object()));
  game->Move(At(all[t[2]]->Object()));
  game->Release();
  EXPECT_TRUE(Game().isGameOver);
  EXPECT_FALSE(audible()) << "the pop or the lose sound";
}

}  // namespace
}  // namespace MiniGames_Bubble
