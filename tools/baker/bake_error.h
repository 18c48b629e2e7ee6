#pragma once
// The one error type of the baker: its message always starts with the source file it is about.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

// A source that cannot be baked; what() reads "<file>: <reason>".
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::filesystem::path& file, const std::string& reason)
      : std::runtime_error(file.string() + ": " + reason) {}
};

}  // namespace baker
