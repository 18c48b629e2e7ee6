#pragma once
// The process's resident memory, for tests that play long and must not grow.
#include <fstream>

namespace jumpers_test {

// Megabytes resident now (0 where /proc is missing).
inline double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

}  // namespace jumpers_test
