/*
 * Keeps one generator state, s, for the whole program, and the last seed in base so that Branch
 * can restart from it. Each draw goes through Next and advances that state, so adding or removing
 * a draw shifts the later ones.
 */
#include "engine/math/random.h"

namespace engine {
namespace {
std::uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t base = 0;

void Restart(std::uint64_t seed) {
  std::uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s[0] = static_cast<std::uint32_t>(a);
  s[1] = static_cast<std::uint32_t>(a >> 32);
  s[2] = static_cast<std::uint32_t>(b);
  s[3] = static_cast<std::uint32_t>(b >> 32);
  // An all-zero state would stay zero and make Next return 0 forever.
  if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  base = seed;
  Restart(seed);
}

void Random::Branch(std::uint64_t key) {
  if (key <= 1) {  // the first scene draws from the seed itself
    Restart(base);
    return;
  }
  std::uint64_t mixed = base ^ (key * 0xD1B54A32D192ED03ull);
  Restart(SplitMix(mixed));
}

std::uint32_t Random::Next() {
  std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
  std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  // Returns before drawing, so an empty range does not advance the stream.
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Scales the 32-bit draw by the span and keeps the high half: a draw of 0x80000000 with span 10
  // adds 5.
  return static_cast<int>(min + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

// 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

}  // namespace engine
