#pragma once
// Under the sanitizers a frame costs ten times as much: the jumpers' long played runs take a share of
// their cases and minutes there, on the same paths. The address sanitizer also holds freed blocks back
// in a quarantine of up to 256 MB before reuse, so resident memory grows by that much while nothing
// leaks; the leak checker covers leaks there.
namespace jumpers_test {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_JUMPERS_ASAN 1
#endif
#endif
#ifdef VELMORA_JUMPERS_ASAN
inline constexpr int kSanitizedShare = 4;
inline constexpr double kMemoryGrowthMb = 16 + 256;
#else
inline constexpr int kSanitizedShare = 1;
inline constexpr double kMemoryGrowthMb = 16;
#endif
}  // namespace jumpers_test
