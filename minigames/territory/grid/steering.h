#pragma once
// How the user's swipes and arrow keys turn its unicorn. A turn is refused when it is the reverse of
// the direction held at the frame's start, or of the step under way, so that two quick turns between
// two tiles cannot send the unicorn back into its own trail.
#include <glm/vec2.hpp>

#include "minigames/territory/grid/tile_data.h"

namespace MiniGames_Territory {

// The direction a swipe of `swipe` screen pixels asks for, or `current` when it asks for none or for
// a refused one. A near-diagonal swipe and one shorter than `minSwipeLength` ask for none.
Int3 SwipeDirection(glm::vec2 swipe, Int3 current, Int3 playerDirection, Int3 stepUnderWay, float minSwipeLength = 200);

// True when `wanted` may replace the direction: it reverses neither the frame's start direction nor
// the step under way.
inline bool MayTurn(Int3 wanted, Int3 playerDirection, Int3 stepUnderWay) {
  return wanted != -playerDirection && wanted != -stepUnderWay;
}

}  // namespace MiniGames_Territory
