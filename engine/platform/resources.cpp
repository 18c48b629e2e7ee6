/*
 * Locates the folder of baked resources on the first use of Root and keeps it in a function-local
 * static that SetRoot can replace. Path, ReadText and Exists resolve their names through Root, so
 * they follow a later SetRoot. An empty stored path stands for "not searched yet", so setting one
 * makes the next Root search again.
 */
#include "engine/platform/resources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/scene/log.h"

namespace engine {
namespace {
std::filesystem::path& RootSlot() {
  static std::filesystem::path root;
  return root;
}

std::filesystem::path FindRoot() {
  if (const char* env = std::getenv("VELMORA_RESOURCES"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (std::filesystem::is_directory(dir / "res", ec)) return dir / "res";
      // An installed game: PREFIX/bin/velmora finds PREFIX/share/velmora/res.
      if (std::filesystem::is_directory(dir / "share/velmora/res", ec)) return dir / "share/velmora/res";
      // For a binary at /a/b/game the folders tried are /a/b, /a and /. The parent of / is /
      // itself, so without this break the walk would never end.
      if (dir == dir.root_path()) break;
    }
  }
  return "res";
}
}  // namespace

const std::filesystem::path& Resources::Root() {
  if (RootSlot().empty()) RootSlot() = FindRoot();
  return RootSlot();
}

void Resources::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

std::filesystem::path Resources::Path(std::string_view relative) { return Root() / std::string(relative); }

std::optional<std::string> Resources::ReadText(std::string_view relative) {
  std::ifstream in(Path(relative), std::ios::binary);
  if (!in) {
    Log::Error("resource not found: {} (looked in {})", relative, Root().string());
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool Resources::Exists(std::string_view relative) {
  std::error_code ec;
  return std::filesystem::exists(Path(relative), ec);
}

}  // namespace engine
