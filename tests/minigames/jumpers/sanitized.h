#pragma once
// Under the sanitizers the jumpers' long played runs take a share of their cases and minutes, on the
// same paths. The address sanitizer also holds freed blocks back in a quarantine of up to 256 MB before
// reuse, so resident memory grows by that much while nothing leaks; the leak checker covers leaks there.
#include "tests/sanitized.h"

namespace jumpers_test {
inline constexpr int kSanitizedShare = velmora_test::kUnderSanitizers ? 4 : 1;
inline constexpr double kMemoryGrowthMb = velmora_test::kUnderSanitizers ? 16 + 256 : 16;
}  // namespace jumpers_test
