#pragma once
// Runs another program without a shell (its arguments are passed as they are) and collects its output.
#include <string>
#include <vector>

namespace baker {

struct ProcessResult {
  int status = -1;     // the exit code; -1 when it could not start or was killed
  std::string output;  // standard output and standard error, interleaved
};

ProcessResult RunProcess(const std::vector<std::string>& args);

}  // namespace baker
