// The stack jump's rules: block speeds by stack height, what a landing pays, and what a continue keeps.
#include "minigames/jumpers/stack_jump/stack_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/random.h"

namespace MiniGames_Vaulmir {
namespace {

TEST(StackRules, SpeedsClimbWithTheStack) {
  struct Row {
    int blocks;
    bool burst;
    float min, max, down;
  };
  const Row rows[] = {{1, false, 2.8f, 3.0f, 4},  {2, false, 3.0f, 3.2f, 4},     {4, false, 3.0f, 3.2f, 4},
                      {5, false, 3.2f, 4.0f, 4},  {6, false, 3.2f, 4.0f, 4},     {7, false, 4.0f, 5.5f, 4},
                      {26, false, 4.0f, 5.5f, 4}, {27, false, 5.5f, 6.0f, 4.5f}, {900, false, 5.5f, 6.0f, 4.5f},
                      {40, true, 3, 3, 4}};
  engine::Random::Seed(3);
  for (const Row& row : rows) {
    const BlockSpeed speed = SpeedFor(row.blocks, row.burst);
    EXPECT_FLOAT_EQ(speed.min, row.min) << row.blocks;
    EXPECT_FLOAT_EQ(speed.max, row.max) << row.blocks;
    EXPECT_FLOAT_EQ(speed.speedDown, row.down) << row.blocks;
    for (int i = 0; i < 50; ++i) {
      const float drawn = DrawSpeed(speed);
      EXPECT_GE(drawn, row.min);
      EXPECT_LE(drawn, row.max);
    }
  }
}

TEST(StackRules, APerfectLandingIsCloserThanSevenHundredths) {
  EXPECT_EQ(LandingCoins(0.5f, 0.5f + 0.069f), 3);
  EXPECT_EQ(LandingCoins(0.5f, 0.5f - 0.069f), 3);
  EXPECT_EQ(LandingCoins(0.5f, 0.5f + 0.071f), 1);
  EXPECT_EQ(LandingCoins(-2, 1), 1);
}

TEST(StackRules, AContinueKeepsTheBlocksUpToTheLastLanding) {
  const float y0 = kEmptyStackY;
  const std::vector<float> stack = {y0, y0 + kBlockStep, y0 + 2 * kBlockStep, y0 + 3 * kBlockStep};
  // Landed on the second block: the character's origin is level with the third.
  EXPECT_EQ(BlocksKept(stack, y0 + 2 * kBlockStep), 2);
  EXPECT_EQ(BlocksKept(stack, y0 + 4 * kBlockStep), 4);
  // Never landed: the first block's top is above the start by more than the slack.
  EXPECT_EQ(BlocksKept(stack, y0), 0);
  EXPECT_EQ(BlocksKept({}, y0), 0);
  // A block that lies within the slack stays.
  EXPECT_EQ(BlocksKept({y0 - kBlockStep, y0 + 0.19f}, y0 + kBlockStep), 2);
  EXPECT_EQ(BlocksKept({y0 - kBlockStep, y0 + 0.21f}, y0 + kBlockStep), 1);
}

TEST(StackRules, NextBlockSectorsAndLooks) {
  EXPECT_FLOAT_EQ(NextBlockY({}), kEmptyStackY);
  EXPECT_FLOAT_EQ(NextBlockY({1.0f}), 1.0f + kBlockStep);
  EXPECT_EQ(Sector(4, 24), 1);
  EXPECT_EQ(Sector(24, 24), 1);
  EXPECT_EQ(Sector(24.01f, 24), 2);
  EXPECT_EQ(LookFor(0), 0);
  EXPECT_EQ(LookFor(32), 0);
  EXPECT_EQ(LookFor(33), 1);
  EXPECT_EQ(LookFor(65), 1);
  EXPECT_EQ(LookFor(66), 2);
  EXPECT_EQ(LookFor(99), 2);
}

}  // namespace
}  // namespace MiniGames_Vaulmir
