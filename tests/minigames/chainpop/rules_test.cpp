// The chain-pop rules without the physics: points, levels, timer moves, the bonus of a chain and the
// searches over a resting board.
#include "minigames/chainpop/rules.h"

#include <gtest/gtest.h>

namespace MiniGames_Bubble {
namespace {

TEST(ChainPopRules, PointsLevelsAndTimerMoves) {
  const int chains[][2] = {{3, 24}, {4, 36}, {5, 50}, {6, 66}, {8, 104}, {10, 150}, {0, 0}};
  for (const auto& [n, points] : chains) EXPECT_EQ(ChainScore(n), points) << n << " balls";
  EXPECT_EQ(LevelOf(1499, 1500), 0);
  EXPECT_EQ(LevelOf(1500, 1500), 1);
  EXPECT_FLOAT_EQ(LevelFill(1500, 1500), 0);
  EXPECT_FLOAT_EQ(LevelFill(2250, 1500), 0.5f);
  EXPECT_EQ(NewTimerMoves(0, 15, 5), 15);
  EXPECT_EQ(NewTimerMoves(4, 15, 5), 11);
  EXPECT_EQ(NewTimerMoves(30, 15, 5), 5);
}

TEST(ChainPopRules, TheBonusOfAChain) {
  struct Case {
    BonusDraw draw;
    int roll;
    std::optional<BallType> bonus;
  };
  const Case cases[] = {
      {{5, BallType::Red, true, true}, 0, std::nullopt},
      // An untaught lightning always comes while a timer ball is on the board.
      {{6, BallType::Red, true, false}, 1, BallType::BonusLightning},
      {{7, BallType::Red, true, false}, 2, BallType::BonusLightning},
      // With no timer ball and the lightning untaught: a bomb or a coin only.
      {{7, BallType::Red, false, false}, 0, BallType::BonusBomb},
      {{6, BallType::Red, false, false}, 1, BallType::BonusCoin},
      {{6, BallType::Red, false, true}, 0, BallType::BonusLightning},
      {{6, BallType::Red, true, true}, 1, BallType::BonusBomb},
      {{6, BallType::Red, false, true}, 2, BallType::BonusCoin},
      {{8, BallType::Green, false, false}, 0, BallType::BonusCross},
      {{9, BallType::Green, false, false}, 1, BallType::BonusVortex},
      {{12, BallType::Purple, false, false}, 2, BallType::BonusPointPurple},
  };
  for (const Case& c : cases) {
    bool bad = true;
    EXPECT_EQ(ChainBonus(c.draw, c.roll, &bad), c.bonus) << c.draw.chainLength << " roll " << c.roll;
    EXPECT_FALSE(bad);
  }
  bool bad = false;
  EXPECT_EQ(ChainBonus({8, BallType::TimerRed, false, false}, 2, &bad), BallType::BonusPointBlue);
  EXPECT_TRUE(bad);
}

TEST(ChainPopRules, PoppedBallsLeaveTheStarOfTheirColour) {
  EXPECT_EQ(StarEffectOf(BallType::Red), VisualEffectType::StarRed);
  EXPECT_EQ(StarEffectOf(BallType::TimerBlue), VisualEffectType::StarBlue);
  EXPECT_EQ(StarEffectOf(BallType::Purple), VisualEffectType::StarPurple);
  EXPECT_EQ(StarEffectOf(BallType::BonusPointRed), std::nullopt);
  EXPECT_EQ(PlainColourOf(BallType::TimerYellow), BallType::Yellow);
  EXPECT_EQ(PlainColourOf(BallType::BonusPointGreen), BallType::Green);
}

// Touching balls 1.5 across lie 1.5 apart: a link of 1.0 never joins them, one of 2.0 does.
TEST(ChainPopRules, ATripleNeedsTwoLinksOfOneColour) {
  const std::vector<Dot> row = {{{0, 0}, BallType::Red}, {{1.5f, 0}, BallType::Red}, {{3, 0}, BallType::Red}};
  EXPECT_EQ(FindTriple(row, 2).size(), 3u);
  EXPECT_TRUE(FindTriple(row, 1).empty());
  std::vector<Dot> broken = row;
  broken[1].type = BallType::Blue;
  EXPECT_TRUE(FindTriple(broken, 2).empty());
  // The middle ball links both ends, even when they are far apart from each other.
  const std::vector<Dot> corner = {{{0, 0}, BallType::Green}, {{5, 5}, BallType::Green}, {{1.5f, 0}, BallType::Green}};
  EXPECT_EQ(FindTriple({corner[0], corner[2], {{1.5f, 1.5f}, BallType::Green}}, 2).size(), 3u);
  EXPECT_TRUE(FindTriple(corner, 2).empty());
}

TEST(ChainPopRules, TheComboPathIsASimplePathOfOneColour) {
  // A zigzag of six reds with a blue in the middle of the row below, and a dead-end red spur first.
  std::vector<Dot> dots = {{{-1.5f, 3}, BallType::Red}};
  for (int i = 0; i < 6; ++i) dots.push_back({{1.5f * i, i % 2 ? 1.2f : 0.0f}, BallType::Red});
  dots.push_back({{4, -1.5f}, BallType::Blue});
  const std::vector<int> path = FindPath(dots, 6, 2);
  ASSERT_EQ(path.size(), 6u);
  for (std::size_t i = 1; i < path.size(); ++i) {
    EXPECT_LE(glm::distance(dots[path[i - 1]].position, dots[path[i]].position), 2.0f);
    EXPECT_EQ(dots[path[i]].type, BallType::Red);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(path[i], path[j]) << "a ball twice in the path";
  }
  EXPECT_TRUE(FindPath(dots, 8, 2).empty());
  dots[3].type = BallType::Green;  // breaks the zigzag in two
  EXPECT_TRUE(FindPath(dots, 6, 2).empty());
}

}  // namespace
}  // namespace MiniGames_Bubble
