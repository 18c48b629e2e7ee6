#pragma once
// Under the sanitizers a frame costs ten times as much: the jumpers' long played runs take a share of
// their cases and minutes there, on the same paths.
namespace jumpers_test {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSanitizedShare = 4;
#else
inline constexpr int kSanitizedShare = 1;
#endif
#else
inline constexpr int kSanitizedShare = 1;
#endif
}  // namespace jumpers_test
