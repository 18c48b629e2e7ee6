#pragma once
// The chain-pop rules, apart from the physics: the kinds of balls and effects, what a chain or a level is
// worth, which bonus a chain brings, and the searches over the resting board (a triple that can still be
// drawn, and a long same-colour path for the combo lesson).
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/enum_names.h"

// Both the colour of a ball and the kind of pooled object a spawn asks for.
VELMORA_ENUM_IN(MiniGames_Bubble, BallType, Red, Green, Blue, Yellow, Purple, TimerRed, TimerGreen, TimerBlue,
                TimerYellow, TimerPurple, BonusLightning, BonusBomb, BonusCoin, BonusCross, BonusVortex, BonusPointRed,
                BonusPointGreen, BonusPointBlue, BonusPointYellow, BonusPointPurple);
VELMORA_ENUM_IN(MiniGames_Bubble, VisualEffectType, StarBomb, Lightning, Coin, StarYellow, StarRed, StarPurple,
                StarGreen, StarBlue, Sparkle);

namespace MiniGames_Bubble {

inline constexpr int kBallTypeCount = 20;

inline constexpr int kEffectTypeCount = 9;

inline bool IsPlainColour(BallType t) { return t >= BallType::Red && t <= BallType::Purple; }
inline bool IsTimerKind(BallType t) { return t >= BallType::TimerRed && t <= BallType::TimerPurple; }
inline bool IsBonusKind(BallType t) { return t >= BallType::BonusLightning && t <= BallType::BonusPointPurple; }
inline bool IsColourBonus(BallType t) { return t >= BallType::BonusPointRed && t <= BallType::BonusPointPurple; }
inline BallType Kind(int value) { return static_cast<BallType>(value); }
inline int Value(BallType t) { return static_cast<int>(t); }
// The plain colour a timer kind or a colour bonus stands for; other kinds are returned as they are.
BallType PlainColourOf(BallType t);

// The star that a popped ball of this type leaves; none for a type without a colour.
std::optional<VisualEffectType> StarEffectOf(BallType t);

// Points of a chain (or a bonus pop) of n balls: n (n + 5).
int ChainScore(int n);
int LevelOf(int score, int scoreToLevelup);
// Progress toward the next level, 0..1.
float LevelFill(int score, int scoreToLevelup);
// Moves of a new timer ball: one fewer per level, between the two bounds.
int NewTimerMoves(int level, int maxTimerCount, int minTimerCount);

// What the board says when a chain's bonus is chosen.
struct BonusDraw {
  int chainLength = 0;
  BallType chainColour = BallType::Red;  // the first chained ball's ballType
  bool timerOnBoard = false;
  bool lightningTaught = false;  // the lightning's lesson has been shown
};
// The bonus that a chain brings, if any. `roll` picks one of the equally likely kinds (0, 1 or 2; only
// 0 and 1 count when two kinds are possible). `badColour` is set when a long chain's colour is not plain.
std::optional<BallType> ChainBonus(const BonusDraw& draw, int roll, bool* badColour = nullptr);

// A ball as the searches see it: its centre and its colour (a timer ball counts with its colour).
struct Dot {
  engine::Vec2 position;
  BallType type = BallType::Red;
};
// The first triple i - j - k of one colour with both links at most `link` apart, or nothing.
std::vector<int> FindTriple(const std::vector<Dot>& dots, float link);
// The first simple path of `depth` balls of one colour whose consecutive centres are at most `link`
// apart, in search order; empty when there is none.
std::vector<int> FindPath(const std::vector<Dot>& dots, int depth, float link);

}  // namespace MiniGames_Bubble
