// The user's swipes and keys.
#include "minigames/territory/grid/steering.h"

#include <gtest/gtest.h>

namespace MiniGames_Territory {
namespace {

TEST(Swipe, TurnsOnlyForLongStraightSwipesThatDoNotReverse) {
  struct Case {
    glm::vec2 swipe;
    Int3 playerDirection, stepUnderWay, expected;
  };
  const Case cases[] = {
      {{0, 300}, kLeft, kLeft, kUp},     {{0, -300}, kLeft, kLeft, kDown}, {{-300, 20}, kUp, kUp, kLeft},
      {{300, 0}, kUp, kUp, kRight},      {{300, 0}, kLeft, kLeft, kLeft},  // against the direction
      {{0, 199}, kLeft, kLeft, kLeft},                                     // too short
      {{212, 212}, kLeft, kLeft, kLeft},                                   // diagonal
      {{-300, 0}, kUp, kRight, kUp},  // turned up while stepping right: left would go back into the trail
  };
  for (const Case& c : cases)
    EXPECT_EQ(SwipeDirection(c.swipe, c.playerDirection, c.playerDirection, c.stepUnderWay), c.expected)
        << c.swipe.x << "," << c.swipe.y;
}

}  // namespace
}  // namespace MiniGames_Territory
