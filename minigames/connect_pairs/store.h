#pragma once
// The connect-the-pairs progress store: for every mission and each of its levels, whether it is locked,
// its stars and its best score. It is built from the scene's missions merged with what was stored, and
// kept in a binary file, an XML file or the preferences. Play records nothing in it; only the merge and
// the reset change it.
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace MiniGames_DrawLines {

enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };
enum class SerilizationMethod { BINARY = 0, XML = 1, PREFERENCES = 2 };

struct LevelData {
  int ID = 0;
  bool isLocked = true;
  StarsNumber starsNumber = StarsNumber::ZERO;
  float bestScore = std::numeric_limits<float>::infinity();  // no score yet
  bool operator==(const LevelData&) const = default;
};

struct MissionData {
  int ID = 0;
  bool isLocked = true;
  std::vector<LevelData> levelsData;
  LevelData* FindLevelDataById(int id);
  bool operator==(const MissionData&) const = default;
};

// The generic file readers and writers of the two file modes. A reader gives a list only for a file
// that holds exactly a list of MissionData with their LevelData; anything else is unreadable (logged).
namespace FileManager {
std::optional<std::vector<MissionData>> LoadDataFromBinaryFile(const std::filesystem::path& path);
std::optional<std::vector<MissionData>> LoadDataFromXMLFile(const std::filesystem::path& path);
// False (logged) when the file could not be written.
bool SaveDataToBinaryFile(const std::vector<MissionData>* data, const std::filesystem::path& path);
bool SaveDataToXMLFile(const std::vector<MissionData>* data, const std::filesystem::path& path);
std::string GetCurrentPlatformFileFolder();
std::string GetAndroidFileFolder();
std::string GetIPhoneFileFolder();
std::string GetOthersFileFolder();
// The byte and text forms, for the files and for tests.
std::string ToBinary(const std::vector<MissionData>& data);
std::optional<std::vector<MissionData>> FromBinary(const std::string& bytes, std::string* error = nullptr);
std::string ToXml(const std::vector<MissionData>& data);
std::optional<std::vector<MissionData>> FromXml(const std::string& text, std::string* error = nullptr);
}  // namespace FileManager

// A mission as the scene offers it: its number and how many levels it has.
struct SceneMission {
  int ID = -1;
  int levels = 0;
};

class DataManager {
 public:
  static inline DataManager* instance = nullptr;
  static inline bool saveAllPreferences = false;

  SerilizationMethod serilizationMethod = SerilizationMethod::BINARY;
  std::vector<SceneMission> sceneMissions;  // the scene's missions, in name order
  std::vector<MissionData> sceneMissionsData, fileMissionsData, filterdMissionsData;
  std::string fileName = "draw-lines-extra";
  bool isNullOrEmpty = false;
  bool needsToSaveNewData = false;
  std::string missionPrefix = "Mission", levelPrefix = "Level", seperator = "_";

  void InitGameData();
  std::optional<std::vector<MissionData>> LoadMissionsDataFromScene();
  static std::vector<LevelData> GetLevelData(int levels);
  std::optional<std::vector<MissionData>> LoadMissions();
  // False when the storage could not be written.
  bool SaveMissions(const std::vector<MissionData>& list);
  std::optional<std::vector<MissionData>> GetFilterdMissionsData();
  static MissionData* FindMissionDataById(int id, std::vector<MissionData>& list);
  std::string GetDrawLinesFilePath() const;
  std::vector<MissionData> LoadDataFromPreferences();
  void SaveDataToPreferences(const std::vector<MissionData>* list);
  void SavePPMissionLockedData(const MissionData& mission);
  void SavePPLevelLockedData(const MissionData& mission, const LevelData& level);
  // True when the stored progress was reset; the success is logged only then.
  bool ResetGameData();
  bool ResetGameUsingSerilization();

 private:
  std::string MissionKey(int m) const { return missionPrefix + std::to_string(m) + seperator; }
  std::string LevelKey(int m, int l) const { return MissionKey(m) + levelPrefix + std::to_string(l) + seperator; }
};

}  // namespace MiniGames_DrawLines
