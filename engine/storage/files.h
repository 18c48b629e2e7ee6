#pragma once
// Files in the data folder. Every write replaces the file atomically: a temporary file, written and
// flushed to disk, renamed over the old one, then the folder flushed. A kill or a failed operation at
// any point leaves the old content or the new, never a mix.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
 public:
  static void SetDataFolder(std::filesystem::path folder);
  static const std::filesystem::path& DataFolder();
  static std::filesystem::path InData(std::string_view name) { return DataFolder() / std::string(name); }

  // Empty on success, else a one-line reason; the old file is then untouched.
  static std::string WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
  // As WriteAtomic, but in a frame that is drawn the writing runs on another thread while the frame goes
  // on and draws, and the frame waits for it at its end, where `done` hears the reason (empty on
  // success). Outside such a frame it writes now and `done` hears at once. Writes keep their order.
  static void WriteByFrameEnd(const std::filesystem::path& path, std::string bytes,
                              std::function<void(const std::string&)> done);
  // Waits for the writes on their way and tells their `done` (the storage module calls it at the end of
  // every frame).
  static void FinishWrites();
  static std::optional<std::string> Read(const std::filesystem::path& path);
  // Moves a file that could not be read aside, under "<name>.damaged-<n>" with the first n that no
  // file has. Returns the new path, or empty (and the file stays) when that fails.
  static std::filesystem::path SetAside(const std::filesystem::path& path);

  // For tests: the n-th file operation from now fails (1 = the next one); 0 turns this off.
  static void FailOperation(int n);
  // Operations counted since the last FailOperation call (open, write, flush, close, rename, folder flush).
  static int OperationsSinceArmed();
};

}  // namespace engine
