/*
 * Holds the game's rules as functions of their arguments alone: colours, score, levels, timer
 * moves, the bonus a chain earns and the searches for linked balls. The random roll is passed in,
 * so the same input gives the same result. The searches return indices into the caller's dots, or
 * an empty vector.
 */
#include "minigames/chainpop/rules.h"

#include <algorithm>

namespace MiniGames_Bubble {

BallType PlainColourOf(BallType t) {
  // Relies on the enum listing timer balls and colour bonuses in the same order as the plain
  // colours, which count from zero. ChainBonus adds the same offset the other way round.
  if (IsTimerKind(t)) return Kind(Value(t) - Value(BallType::TimerRed));
  if (IsColourBonus(t)) return Kind(Value(t) - Value(BallType::BonusPointRed));
  return t;
}

std::optional<VisualEffectType> StarEffectOf(BallType t) {
  if (IsBonusKind(t)) return std::nullopt;
  switch (PlainColourOf(t)) {
    case BallType::Red:
      return VisualEffectType::StarRed;
    case BallType::Green:
      return VisualEffectType::StarGreen;
    case BallType::Blue:
      return VisualEffectType::StarBlue;
    case BallType::Yellow:
      return VisualEffectType::StarYellow;
    case BallType::Purple:
      return VisualEffectType::StarPurple;
    default:
      return std::nullopt;
  }
}

// Long chains pay more than short ones together: 6 balls give 66, twice 3 balls give 48.
int ChainScore(int n) { return n * (n + 5); }

int LevelOf(int score, int scoreToLevelup) { return scoreToLevelup > 0 ? score / scoreToLevelup : 0; }

float LevelFill(int score, int scoreToLevelup) {
  if (scoreToLevelup <= 0) return 0;
  return static_cast<float>(score % scoreToLevelup) / static_cast<float>(scoreToLevelup);
}

int NewTimerMoves(int level, int maxTimerCount, int minTimerCount) {
  // With limits 15 and 5, level 4 gives 11 moves and level 12 gives 5. std::clamp needs the
  // minimum to be no larger than the maximum.
  return std::clamp(maxTimerCount - level, minTimerCount, maxTimerCount);
}

std::optional<BallType> ChainBonus(const BonusDraw& draw, int roll, bool* badColour) {
  if (badColour) *badColour = false;
  const int n = draw.chainLength;
  if (n >= 8) {
    if (roll % 3 == 0) return BallType::BonusCross;
    if (roll % 3 == 1) return BallType::BonusVortex;
    if (!IsPlainColour(draw.chainColour)) {
      if (badColour) *badColour = true;
      return BallType::BonusPointBlue;
    }
    return Kind(Value(draw.chainColour) + Value(BallType::BonusPointRed));
  }
  if (n >= 6) {
    // The roll is ignored here: until lightning has been taught, a timer ball on the board makes
    // it certain.
    if (draw.timerOnBoard && !draw.lightningTaught) return BallType::BonusLightning;
    if (draw.timerOnBoard || draw.lightningTaught) {
      static constexpr BallType kThree[] = {BallType::BonusLightning, BallType::BonusBomb, BallType::BonusCoin};
      return kThree[roll % 3];
    }
    return roll % 2 == 0 ? BallType::BonusBomb : BallType::BonusCoin;
  }
  return std::nullopt;
}

namespace {

bool Linked(const Dot& a, const Dot& b, float link) {
  return a.type == b.type && glm::distance(a.position, b.position) <= link;
}

// Depth first from the last ball of `path`; a dead end takes its own ball back.
bool FindTreeByDepth(const std::vector<Dot>& dots, std::vector<int>& path, std::vector<char>& used, int depth,
                     float link) {
  if (static_cast<int>(path.size()) >= depth) return true;
  const int node = path.back();
  for (int q = 0; q < static_cast<int>(dots.size()); ++q) {
    if (used[q] || !Linked(dots[node], dots[q], link)) continue;
    path.push_back(q);
    used[q] = 1;
    if (FindTreeByDepth(dots, path, used, depth, link)) return true;
    used[q] = 0;
    path.pop_back();
  }
  return false;
}

}  // namespace

// The second index is the middle ball, linked to both others; the outer two need not touch each
// other.
std::vector<int> FindTriple(const std::vector<Dot>& dots, float link) {
  const int n = static_cast<int>(dots.size());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      if (j == i || !Linked(dots[i], dots[j], link)) continue;
      for (int k = 0; k < n; ++k)
        if (k != i && k != j && Linked(dots[j], dots[k], link)) return {i, j, k};
    }
  return {};
}

std::vector<int> FindPath(const std::vector<Dot>& dots, int depth, float link) {
  if (depth <= 0) return {};
  // One set of marks serves all starts, because a failed search takes back each mark it made. Only
  // unbranched paths are found: a ball with three neighbours that do not touch each other gives no
  // path of 4.
  std::vector<char> used(dots.size(), 0);
  for (int p = 0; p < static_cast<int>(dots.size()); ++p) {
    std::vector<int> path = {p};
    used[p] = 1;
    if (FindTreeByDepth(dots, path, used, depth, link)) return path;
    used[p] = 0;
  }
  return {};
}

}  // namespace MiniGames_Bubble
