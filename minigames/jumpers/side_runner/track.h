#pragma once
// The side runner's track as data: chunks of ground, ceiling, obstacles and track objects, read from a
// JSON file and checked on load, so that a malformed chunk is refused with its file and field.
// Coordinates are world units from the chunk's start joint along x, and from the floor's surface in y
// (the standing runner's centre, where every joint lies, is at y 0.5).
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace MiniGames_SideRunner {

enum class PlayerMode { Normal = 0, Pegas = 1, Umbrella = 2 };

// What a chunk's pieces are.
enum class PieceKind {
  Ground,         // solid floor from x to x2, top at y (0 when left out)
  Ceiling,        // solid roof from x to x2, underside at y (the track's height when left out)
  Platform,       // a one-way ledge from x to x2 at height y
  Thorns,         // deadly, on the floor (or hanging from the roof when `top`)
  Crystal,        // deadly, at (x, y)
  Creature,       // deadly, a prickly creature on the floor (or the roof when `top`)
  Portal,         // gives the form `mode`; `flyerStyle` pictures a flyer portal back to the runner
  Pad,            // jump pad on the floor; `clickable` needs a press
  Flipper,        // gravity flipper; `clickable` needs a press
  Teleport,       // moves the pet to (toX, toY), forward in the same chunk
  Coin,           // at (x, y)
  Tutorial,       // a tutorial zone with step `tutId` at x
  SpikeDetector,  // the runner's thorn warning zone at x
};

struct Piece {
  PieceKind kind = PieceKind::Ground;
  float x = 0, x2 = 0, y = 0;
  bool top = false;
  PlayerMode mode = PlayerMode::Normal;
  bool flyerStyle = false;
  bool clickable = false;
  float toX = 0, toY = 0;
  int tutId = 0;
};

enum class ChunkKind { Tutorial, Start, Main };
// Which form a main chunk is made for.
enum class ChunkUse { Runner, Flyer, Umbrella, Flip };

struct Chunk {
  std::string name;
  ChunkKind kind = ChunkKind::Main;
  ChunkUse use = ChunkUse::Runner;
  bool easy = false;
  float length = 0;  // the end joint's x
  std::vector<Piece> pieces;
  // A recorded input that passes the chunk: spans of the pet's x (from the start joint) with the press held.
  std::vector<std::pair<float, float>> input;
};

struct Track {
  std::vector<Chunk> tutorial, start, main;
};

// The track's fixed figures.
inline constexpr float kTrackHeight = 8;      // floor surface to the roof's underside
inline constexpr float kJointHeight = 0.5f;   // the standing runner's centre above the floor
inline constexpr float kMinChunkLength = 60;  // start and main chunks (above twice the look-ahead of 20)
inline constexpr float kMaxChunkLength = 100;
inline constexpr float kSafeOpening = 12;       // units of plain floor that open every chunk
inline constexpr float kStartSafeOpening = 25;  // ... and a start chunk
inline constexpr int kTutorialChunks = 3, kStartChunks = 3, kMainChunks = 15;

// Reads and checks a track. On a fault, `error` names the file, the chunk and the field.
std::optional<Track> ParseTrack(const std::string& json, const std::string& file, std::string& error);
// Checks one chunk; empty when it is sound.
std::string CheckChunk(const Chunk& chunk);
// Checks the whole track's make-up: the counts of each kind and use, easy ones, and the objects used.
std::string CheckTrack(const Track& track);
// Reads the shipped track from the resources; logs and answers empty on a fault.
std::optional<Track> LoadTrack(const std::string& relative = "data/side_runner/track.json");

// A mode's name; a value outside the enumeration is named by its number.
std::string ModeName(PlayerMode mode);

}  // namespace MiniGames_SideRunner
