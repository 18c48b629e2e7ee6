#pragma once
// The vertical jumper's level pieces as data: each chunk is a column of parts (platforms, coins,
// enemies, pick-ups, tutorial zones) between a bottom joint at y = 0 and a top joint at its height.
// The file is checked on load; a bad chunk is refused with the file, the chunk and the field.
#include <string>
#include <vector>

namespace MiniGames_EndlessJumper {

enum class PartKind {
  Plain,          // a plain platform
  Bouncy,         // an extra bouncy platform
  Moving,         // a plain platform that patrols sideways
  PushLeft,       // a directional platform that pushes the pet left
  PushRight,      // ... and right
  Cracking,       // breaks after two bounces
  Falling,        // drops away after one bounce
  CoinPlatform,   // breaks after one bounce and gives a coin
  Springboard,    // a one-shot trigger that bounces from any side
  Coin,           // a coin to pick up
  EnemyStill,     // an enemy that stays put
  EnemySideways,  // an enemy that patrols sideways
  EnemyUpDown,    // an enemy that patrols up and down
  Rocket,         // the bonus pick-ups
  Multiplier,
  Magnet,
  Step,  // a tutorial zone
};

struct ChunkPart {
  PartKind kind = PartKind::Plain;
  float x = 0, y = 0;
  float width = 1.5f;          // of a plain platform (a wider one is a bridge)
  float route = 2;             // patrol length, for moving kinds
  float speed = 1;             // patrol speed
  int step = 0;                // tutorial step id, for Step
  float handX = 0, handY = 0;  // where the hand points, relative to the zone, for Step
  bool hasHand = false;
  bool animateHand = false;
};

struct ChunkData {
  std::string name;
  float height = 20;  // the top joint, above the bottom joint at 0
  std::vector<ChunkPart> parts;
};

struct ChunkSet {
  std::vector<ChunkData> chunks;    // the random pool
  std::vector<ChunkData> tutorial;  // placed in order on a first visit
};

// Parses and checks a chunk file's text; on a fault returns false and says why in `error`
// ("<file>: chunk <n> \"<name>\": part <k>: \"<field>\" ...").
bool ParseChunks(const std::string& text, const std::string& file, ChunkSet& out, std::string& error);
// The game's own chunks from resources/data/vertical_jumper_chunks.json; a fault is logged as an error.
ChunkSet LoadChunks();

const char* KindName(PartKind kind);
bool IsPlatform(PartKind kind);
bool IsEnemy(PartKind kind);

// Half the width that a chunk's parts must keep inside, in world units.
inline constexpr float kChunkHalfWidth = 4.6f;
inline constexpr float kMinChunkHeight = 15, kMaxChunkHeight = 25;

}  // namespace MiniGames_EndlessJumper
