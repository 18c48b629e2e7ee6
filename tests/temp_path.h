#pragma once
// A path in the temporary folder that belongs to this test process alone: test suites run side by side,
// and other checkouts may run the same tests at the same time.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

inline std::filesystem::path TestTempPath(std::string_view name) {
  return std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
}
