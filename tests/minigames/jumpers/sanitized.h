#pragma once
// Under the sanitizers the jumpers' long played runs take a share of their cases and minutes, on the
// same paths. There memory is the heap's live blocks (resident.h): the address sanitizer's quarantine
// and caches keep freed blocks resident, by 300 MB and more over a long run, while nothing grows.
#include "tests/sanitized.h"

namespace jumpers_test {
inline constexpr int kSanitizedShare = velmora_test::kUnderSanitizers ? 4 : 1;
inline constexpr double kMemoryGrowthMb = 16;
}  // namespace jumpers_test
