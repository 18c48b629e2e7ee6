/*
 * Pure rules without stored state: callers pass in the stack's heights or a count and get back
 * speeds, coins, positions or indexes.
 */
#include "minigames/jumpers/stack_jump/stack_rules.h"

#include <cmath>

#include "engine/math/random.h"

namespace MiniGames_Vaulmir {

BlockSpeed SpeedFor(int blocks, bool burst) {
  if (burst) return {3, 3, 4};
  if (blocks <= 1) return {2.8f, 3.0f, 4};
  if (blocks <= 4) return {3.0f, 3.2f, 4};
  if (blocks <= 6) return {3.2f, 4.0f, 4};
  if (blocks <= 26) return {4.0f, 5.5f, 4};
  return {5.5f, 6.0f, 4.5f};
}

float DrawSpeed(const BlockSpeed& range) {
  return range.min == range.max ? range.min : engine::Random::Range(range.min, range.max);
}

int LandingCoins(float belowX, float topX) { return std::fabs(topX - belowX) < kPerfectOffset ? 3 : 1; }

float NextBlockY(const std::vector<float>& stackY) {
  return stackY.empty() ? kEmptyStackY : stackY.back() + kBlockStep;
}

int BlocksKept(const std::vector<float>& stackY, float landedY) {
  int kept = static_cast<int>(stackY.size());
  while (kept > 0 && stackY[kept - 1] + kBlockStep > landedY + kContinueSlack) --kept;
  return kept;
}

int Sector(float cameraY, float sectorHeight) { return static_cast<int>(std::ceil(cameraY / sectorHeight)); }

int LookFor(int r) { return r <= 32 ? 0 : r < 66 ? 1 : 2; }

}  // namespace MiniGames_Vaulmir
