#pragma once
// Whether the tests run under the address sanitizer, where a played frame costs about ten times as
// much: the longest played runs take a share of their cases there, on the same paths.
namespace velmora_test {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_TEST_ASAN 1
#endif
#endif
#ifdef VELMORA_TEST_ASAN
inline constexpr bool kUnderSanitizers = true;
#else
inline constexpr bool kUnderSanitizers = false;
#endif
}  // namespace velmora_test
