// The progress store's files: each form read from and written to a path in the data folder.
#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "minigames/connect_pairs/store.h"

namespace MiniGames_DrawLines::FileManager {

namespace {

// Both loaders run through here and differ only in the log text and the parse function. No value
// comes back for an empty path, a missing file, a failed read or refused content, while a
// well-formed file without missions gives an empty list, so callers can tell the two apart.
std::optional<std::vector<MissionData>> Load(const std::filesystem::path& path, const char* kind,
                                             std::optional<std::vector<MissionData>> (*parse)(const std::string&,
                                                                                              std::string*)) {
  if (path.empty()) {
    engine::Log::Info("Null or Empty file path");
    return std::nullopt;
  }
  // With an error code, exists returns false on a system error instead of throwing, so a path that
  // cannot be queried ends as a missing file.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Info("{} is not exists", path.string());
    return std::nullopt;
  }
  engine::Log::Info("{}{}", kind, path.string());
  const std::optional<std::string> bytes = engine::Files::Read(path);
  // This reason stands when nothing was read, since parse is then not called; a refusing parse
  // replaces it with its own.
  std::string why = "cannot be read";
  std::optional<std::vector<MissionData>> data;
  if (bytes) data = parse(*bytes, &why);
  if (!data) engine::Log::Warning("Exception : {} is unreadable: {}", path.string(), why);
  return data;
}

// A null list is refused, but an empty one is written as a file without missions. The path is
// checked first, so if both are bad only the path is logged.
bool Save(const std::vector<MissionData>* data, const std::filesystem::path& path, const char* kind,
          std::string (*form)(const std::vector<MissionData>&), const char* emptyPath) {
  if (path.empty()) {
    engine::Log::Info("{}", emptyPath);
    return false;
  }
  if (!data) {
    engine::Log::Info("Data is Null");
    return false;
  }
  engine::Log::Info("{}{}", kind, path.string());
  const std::string failure = engine::Files::WriteAtomic(path, form(*data));
  if (!failure.empty()) engine::Log::Warning("Exception : {}", failure);
  // WriteAtomic answers with the failure text, and an empty text means the file was written.
  return failure.empty();
}

}  // namespace

std::optional<std::vector<MissionData>> LoadDataFromBinaryFile(const std::filesystem::path& path) {
  return Load(path, "Loading Data from Binary File ", FromBinary);
}

std::optional<std::vector<MissionData>> LoadDataFromXMLFile(const std::filesystem::path& path) {
  return Load(path, "Loading Data from XML File ", FromXml);
}

bool SaveDataToBinaryFile(const std::vector<MissionData>* data, const std::filesystem::path& path) {
  return Save(data, path, "Saving Data to Binary File ", ToBinary, "Null or Empty file path");
}

bool SaveDataToXMLFile(const std::vector<MissionData>* data, const std::filesystem::path& path) {
  return Save(data, path, "Saving Data to XML File ", ToXml, "Null or Empty path");
}

std::string GetCurrentPlatformFileFolder() { return GetOthersFileFolder(); }
std::string GetAndroidFileFolder() { return GetOthersFileFolder(); }
std::string GetIPhoneFileFolder() { return GetOthersFileFolder(); }
std::string GetOthersFileFolder() { return engine::Files::DataFolder().string(); }

}  // namespace MiniGames_DrawLines::FileManager
