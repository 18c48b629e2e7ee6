#pragma once
// Where baked resources are: $VELMORA_RESOURCES, else "res" (or "share/velmora/res", as installed) in
// the binary's folder or the nearest folder above it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // Root() / relative. Does not check that it exists.
  static std::filesystem::path Path(std::string_view relative);
  // The file's text; nothing (and an error naming it) when it cannot be read.
  static std::optional<std::string> ReadText(std::string_view relative);
  static bool Exists(std::string_view relative);
};

}  // namespace engine
