/*
 * Builds the list of missions and levels by merging what the scene offers with stored progress,
 * and writes it back when a mission had to be replaced. InitGameData drives this: it makes the
 * scene list with default locks, loads the storage chosen by serilizationMethod, then picks one of
 * the two records for each scene mission. In preferences mode, loading overlays the stored keys on
 * sceneMissionsData, so that list must be filled before LoadMissions runs. A reset deletes the
 * keys in preferences mode and rewrites the stored list with default progress in the file modes.
 */
#include "minigames/connect_pairs/store.h"

#include <algorithm>

#include "engine/scene/log.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace MiniGames_DrawLines {

LevelData* MissionData::FindLevelDataById(int id) {
  auto it = std::find_if(levelsData.begin(), levelsData.end(), [id](const LevelData& l) { return l.ID == id; });
  // The pointer leads into levelsData itself, so it lets the caller edit the level but stops being
  // valid once the vector reallocates.
  return it == levelsData.end() ? nullptr : &*it;
}

void DataManager::InitGameData() {
  isNullOrEmpty = false;
  needsToSaveNewData = false;
  std::optional<std::vector<MissionData>> scene = LoadMissionsDataFromScene();
  // Without scene missions there is nothing to merge against, so the storage and the lists stay as
  // they were.
  if (!scene || scene->empty()) return;
  sceneMissionsData = *scene;
  std::optional<std::vector<MissionData>> stored = LoadMissions();
  fileMissionsData = stored ? *stored : std::vector<MissionData>{};
  // Storage that gave no list and storage that held an empty one are treated alike: the scene's
  // defaults are written and used.
  if (fileMissionsData.empty()) {
    isNullOrEmpty = true;
    if (serilizationMethod == SerilizationMethod::PREFERENCES) saveAllPreferences = true;
    SaveMissions(sceneMissionsData);
    filterdMissionsData = sceneMissionsData;
    return;
  }
  filterdMissionsData = GetFilterdMissionsData().value_or(sceneMissionsData);
  if (needsToSaveNewData) {
    if (serilizationMethod == SerilizationMethod::PREFERENCES) saveAllPreferences = true;
    SaveMissions(filterdMissionsData);
  }
}

std::optional<std::vector<MissionData>> DataManager::LoadMissionsDataFromScene() {
  engine::Log::Info("Loading Missions Data from Scene");
  if (sceneMissions.empty()) {
    engine::Log::Info("No Mission with 'Mission' tag found");
    return std::nullopt;
  }
  std::vector<MissionData> list;
  list.reserve(sceneMissions.size());
  // The first mission is open by its position in sceneMissions, whatever its ID; the others start
  // locked.
  for (std::size_t i = 0; i < sceneMissions.size(); ++i)
    list.push_back({sceneMissions[i].ID, i != 0, GetLevelData(sceneMissions[i].levels)});
  return list;
}

std::vector<LevelData> DataManager::GetLevelData(int levels) {
  std::vector<LevelData> list;
  list.reserve(levels);
  // Numbers the levels from 1 and opens only the first: 3 levels give IDs 1, 2, 3 with isLocked
  // false, true, true. GetFilterdMissionsData tests stored levels against this numbering.
  for (int i = 0; i < levels; ++i)
    list.push_back({i + 1, i != 0, StarsNumber::ZERO, std::numeric_limits<float>::infinity()});
  return list;
}

std::optional<std::vector<MissionData>> DataManager::LoadMissions() {
  switch (serilizationMethod) {
    case SerilizationMethod::BINARY:
      return FileManager::LoadDataFromBinaryFile(GetDrawLinesFilePath());
    case SerilizationMethod::XML:
      return FileManager::LoadDataFromXMLFile(GetDrawLinesFilePath());
    case SerilizationMethod::PREFERENCES:
      return LoadDataFromPreferences();
  }
  return std::nullopt;
}

bool DataManager::SaveMissions(const std::vector<MissionData>& list) {
  switch (serilizationMethod) {
    case SerilizationMethod::BINARY:
      return FileManager::SaveDataToBinaryFile(&list, GetDrawLinesFilePath());
    case SerilizationMethod::XML:
      return FileManager::SaveDataToXMLFile(&list, GetDrawLinesFilePath());
    case SerilizationMethod::PREFERENCES:
      SaveDataToPreferences(&list);
      // SaveDataToPreferences returns no result, so this mode reports success in every case.
      return true;
  }
  return false;
}

// Walks the scene's missions, so the result has their order and leaves out stored missions that
// the scene no longer has. A mission is taken whole from one side: if 18 levels are stored and the
// scene has 20, all 20 come from the scene and the stored stars of that mission are dropped.
std::optional<std::vector<MissionData>> DataManager::GetFilterdMissionsData() {
  std::vector<MissionData> merged;
  for (const MissionData& scene : sceneMissionsData) {
    const MissionData* stored = FindMissionDataById(scene.ID, fileMissionsData);
    // A stored mission is kept only when its levels are the scene's: the same count, numbered 1 to n,
    // so that every board finds its record.
    bool matches = stored && stored->levelsData.size() == scene.levelsData.size();
    // Testing matches first keeps the null stored pointer of an unknown mission from being
    // dereferenced.
    for (std::size_t i = 0; matches && i < stored->levelsData.size(); ++i)
      matches = stored->levelsData[i].ID == static_cast<int>(i) + 1;
    if (matches) {
      merged.push_back(*stored);
    } else {
      merged.push_back(scene);
      needsToSaveNewData = true;
    }
  }
  return merged;
}

MissionData* DataManager::FindMissionDataById(int id, std::vector<MissionData>& list) {
  auto it = std::find_if(list.begin(), list.end(), [id](const MissionData& m) { return m.ID == id; });
  return it == list.end() ? nullptr : &*it;
}

std::string DataManager::GetDrawLinesFilePath() const {
  std::string path = FileManager::GetCurrentPlatformFileFolder() + "/" + fileName;
  if (serilizationMethod == SerilizationMethod::BINARY) path += ".bin";
  if (serilizationMethod == SerilizationMethod::XML) path += ".xml";
  return path;
}

// Changes sceneMissionsData in place and returns a copy of it. A key that is absent leaves the
// scene's default standing, and bestScore is not among the keys, so it stays infinite in this
// mode.
std::vector<MissionData> DataManager::LoadDataFromPreferences() {
  engine::Log::Info("Loading Data from Preferences");
  using engine::Preferences;
  for (MissionData& mission : sceneMissionsData) {
    if (Preferences::HasKey(MissionKey(mission.ID) + "isLocked"))
      mission.isLocked = Preferences::GetInt(MissionKey(mission.ID) + "isLocked") == 1;
    for (LevelData& level : mission.levelsData) {
      const std::string key = LevelKey(mission.ID, level.ID);
      if (Preferences::HasKey(key + "isLocked")) level.isLocked = Preferences::GetInt(key + "isLocked") == 1;
      if (Preferences::HasKey(key + "starsNumber")) {
        const int stars = Preferences::GetInt(key + "starsNumber");
        // Numbers outside 1 to 3, including the -1 that SaveDataToPreferences can write, are read
        // as ZERO.
        level.starsNumber = stars >= 1 && stars <= 3 ? static_cast<StarsNumber>(stars) : StarsNumber::ZERO;
      }
    }
  }
  return sceneMissionsData;
}

void DataManager::SaveDataToPreferences(const std::vector<MissionData>* list) {
  if (!list) return;
  engine::Log::Info("Saving Data to Preferences");
  // Values are set only while this static flag is on; otherwise the call just saves what the
  // preferences already hold. InitGameData turns it on before its own saves.
  if (saveAllPreferences) {
    for (const MissionData& mission : *list) {
      SavePPMissionLockedData(mission);
      for (const LevelData& level : mission.levelsData) {
        SavePPLevelLockedData(mission, level);
        const int stars = static_cast<int>(level.starsNumber);
        engine::Preferences::SetInt(LevelKey(mission.ID, level.ID) + "starsNumber",
                                    stars >= 0 && stars <= 3 ? stars : -1);
      }
    }
  }
  engine::Preferences::Save();
}

void DataManager::SavePPMissionLockedData(const MissionData& mission) {
  engine::Preferences::SetInt(MissionKey(mission.ID) + "isLocked", mission.isLocked ? 1 : 0);
}

void DataManager::SavePPLevelLockedData(const MissionData& mission, const LevelData& level) {
  engine::Preferences::SetInt(LevelKey(mission.ID, level.ID) + "isLocked", level.isLocked ? 1 : 0);
}

// Changes the storage but not filterdMissionsData, so lists already handed out keep the old
// progress until InitGameData runs again. In preferences mode the keys to delete are derived from
// filterdMissionsData, which therefore has to be filled first.
bool DataManager::ResetGameData() {
  bool done = true;
  if (serilizationMethod == SerilizationMethod::PREFERENCES) {
    using engine::Preferences;
    for (const MissionData& mission : filterdMissionsData) {
      Preferences::DeleteKey(MissionKey(mission.ID) + "isLocked");
      for (const LevelData& level : mission.levelsData) {
        Preferences::DeleteKey(LevelKey(mission.ID, level.ID) + "isLocked");
        Preferences::DeleteKey(LevelKey(mission.ID, level.ID) + "starsNumber");
      }
    }
    // These keys belong to no mission and are removed in preferences mode only.
    for (const char* key : {"HelpCount", "tutorijalDrawLines", "MusicVolume", "EffectsVolume", "R"})
      Preferences::DeleteKey(key);
    Preferences::Save();
  } else {
    done = ResetGameUsingSerilization();
  }
  if (done) engine::Log::Info("Game Data has been reset successfully");
  return done;
}

// Works on a freshly loaded list, not on the merged one, and fails without writing when no list
// can be loaded.
bool DataManager::ResetGameUsingSerilization() {
  std::optional<std::vector<MissionData>> stored = LoadMissions();
  if (!stored) return false;
  fileMissionsData = *stored;
  for (MissionData& mission : fileMissionsData) {
    // Here the lock follows the ID, not the position: mission 1 is open wherever it stands, and so
    // is level 1 below.
    mission.isLocked = mission.ID != 1;
    for (LevelData& level : mission.levelsData) {
      level.isLocked = level.ID != 1;
      level.starsNumber = StarsNumber::ZERO;
      level.bestScore = std::numeric_limits<float>::infinity();
    }
  }
  if (!SaveMissions(fileMissionsData)) {
    engine::Log::Warning("The progress could not be reset");
    return false;
  }
  return true;
}

}  // namespace MiniGames_DrawLines
