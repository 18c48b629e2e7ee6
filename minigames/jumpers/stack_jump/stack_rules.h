#pragma once
// The stack jump's rules, apart from frames and touches: how fast a block comes, what a landing pays,
// where the next block goes, what a continue keeps, and which background sector the camera is in.
#include <vector>

namespace MiniGames_Vaulmir {

inline constexpr float kBlockStep = 0.71f;      // world units from one block's centre to the next's
inline constexpr float kEmptyStackY = -0.09f;   // the first block's height (the character's origin at the start)
inline constexpr float kPerfectOffset = 0.07f;  // a landing closer than this to the block below pays 3
inline constexpr float kContinueSlack = 0.2f;   // a continue keeps blocks whose top lies at most this above the landing

// The speed a new block takes (uniform in [min, max]) and the speed it takes when the character jumps.
struct BlockSpeed {
  float min = 0, max = 0;
  float speedDown = 4;
};

// `blocks` counts the stack with the new block; a burst's blocks all come at 3.
BlockSpeed SpeedFor(int blocks, bool burst);
// Draws a speed from the game's generator.
float DrawSpeed(const BlockSpeed& range);

// Coins for a landing on `top`, with `below` under it (local x of both).
int LandingCoins(float belowX, float topX);
// The height of the next block: 0.71 above the top block, or the empty stack's height.
float NextBlockY(const std::vector<float>& stackY);
// How many blocks from the bottom a continue keeps, for a character that last landed at `landedY`.
int BlocksKept(const std::vector<float>& stackY, float landedY);
// The background sector of a camera height: its height over the sector's, rounded up.
int Sector(float cameraY, float sectorHeight);
// A block's look for a draw r in 0..99: 0 (r <= 32), 1 (r < 66) or 2.
int LookFor(int r);

}  // namespace MiniGames_Vaulmir
