#pragma once
// The one seeded generator that serves the game (xoshiro128**): the same seed gives the same game.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Restarts the stream from the last seed and a key (each scene load does, with its count: the first
  // draws from the seed itself), so that what one scene draws does not change what the next one gets.
  static void Branch(std::uint64_t key);
  static std::uint32_t Next();
  // [min, max): the top is excluded. An empty range gives min.
  static int Range(int min, int max);
  // [min, max]: both ends included.
  static float Range(float min, float max);
  static float Value();  // [0, 1]
  static bool Chance(float probability) { return Value() < probability; }
};

}  // namespace engine
