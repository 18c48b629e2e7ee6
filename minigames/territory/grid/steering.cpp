/*
 * Turns a swipe into one of the four directions by scaling it to length 1 and checking that its
 * sideways part is under one half, then lets MayTurn refuse reversals.
 */
#include "minigames/territory/grid/steering.h"

#include <cmath>

namespace MiniGames_Territory {

Int3 SwipeDirection(glm::vec2 swipe, Int3 current, Int3 playerDirection, Int3 stepUnderWay, float minSwipeLength) {
  const float length = std::sqrt(swipe.x * swipe.x + swipe.y * swipe.y);
  // The test for 0 protects the division below when minSwipeLength is 0.
  if (length < minSwipeLength || length <= 0) return current;
  const glm::vec2 s = swipe / length;
  Int3 wanted = current;
  // A swipe of (100, 300) scales to about (0.32, 0.95) and means up; (200, 300) gives (0.55, 0.83)
  // and means nothing.
  if (s.y > 0 && s.x > -0.5f && s.x < 0.5f)
    wanted = kUp;
  else if (s.y < 0 && s.x > -0.5f && s.x < 0.5f)
    wanted = kDown;
  else if (s.x < 0 && s.y > -0.5f && s.y < 0.5f)
    wanted = kLeft;
  else if (s.x > 0 && s.y > -0.5f && s.y < 0.5f)
    wanted = kRight;
  return MayTurn(wanted, playerDirection, stepUnderWay) ? wanted : current;
}

}  // namespace MiniGames_Territory
