#pragma once
// The memory in use, for tests that play long and must not grow.
#include <fstream>

#include "tests/sanitized.h"
#ifdef VELMORA_TEST_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace jumpers_test {

// Megabytes in use now: resident memory (0 where /proc is missing), or under the address sanitizer the
// heap's live blocks, since its quarantine and caches keep freed memory resident whether or not
// anything grows.
inline double ResidentMb() {
#ifdef VELMORA_TEST_ASAN
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096 / (1024 * 1024);
#endif
}

}  // namespace jumpers_test
