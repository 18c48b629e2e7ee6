/*
 * Ties missions to their records in the progress store and builds the level table of the selected
 * one. InitMission finds the ID that the store lookups go by, so it has to run before a lock, star
 * count or table entry is read. CreateLevels works from the static selectedMission and asks the
 * store for the state of each entry. Star totals are summed afresh on each call, and without a
 * DataManager instance they come out as zero or empty, which is why InitManagers belongs first.
 */
#include "minigames/connect_pairs/missions.h"

#include <cstdlib>

#include "engine/scene/log.h"

namespace MiniGames_DrawLines {

void Mission::SetMissionID() {
  const std::size_t dash = name.find('-');
  const std::string number = dash == std::string::npos ? "" : name.substr(dash + 1);
  char* end = nullptr;
  const long id = number.empty() ? 0 : std::strtol(number.c_str(), &end, 10);
  // The empty test must precede *end, since strtol has not set end for an empty number.
  // "Mission-3" gives 3; "Mission-3b" leaves text at end and is refused, and "Mission--3" would
  // parse as -3 but fails on its second dash.
  if (dash == std::string::npos || number.empty() || *end || number.find('-') != std::string::npos || id < INT32_MIN ||
      id > INT32_MAX) {
    InvalidNameMessage();
    return;
  }
  ID = static_cast<int>(id);
}

void Mission::InvalidNameMessage() { engine::Log::Error("Invalid Mission Name , Run the scene again..."); }

void Mission::InitMission() {
  SetMissionID();
  if (levelsManagerComponent) {
    // Only an empty or default title is replaced, so a title set by hand survives; a grid of 5
    // rows and 5 columns gives "5x5".
    if (missionTitle.empty() || missionTitle == "New Mission")
      missionTitle = std::to_string(levelsManagerComponent->numberOfRows) + "x" +
                     std::to_string(levelsManagerComponent->numberOfCols);
    rowsNumber = levelsManagerComponent->numberOfRows;
    colsNumber = levelsManagerComponent->numberOfCols;
  }
}

int Mission::GetIntStarsCount(const Mission& mission) {
  int sum = 0;
  if (!DataManager::instance) return sum;
  MissionData* data = DataManager::FindMissionDataById(mission.ID, DataManager::instance->filterdMissionsData);
  if (!data) return sum;
  for (const LevelData& level : data->levelsData) sum += static_cast<int>(level.starsNumber);
  return sum;
}

std::string Mission::GetStarsCount(const Mission& mission) {
  // A mission without a record gives empty text, which keeps it apart from one with no stars yet.
  // Five stars over eight levels read "5 / 24".
  if (!DataManager::instance || !mission.levelsManagerComponent ||
      !DataManager::FindMissionDataById(mission.ID, DataManager::instance->filterdMissionsData))
    return "";
  return std::to_string(GetIntStarsCount(mission)) + " / " +
         std::to_string(mission.levelsManagerComponent->levels.size() * 3);
}

int Mission::GetGameStarsCount() {
  int sum = 0;
  if (!DataManager::instance) return sum;
  for (const MissionData& data : DataManager::instance->filterdMissionsData)
    for (const LevelData& level : data.levelsData) sum += static_cast<int>(level.starsNumber);
  return sum;
}

void LevelsTable::CreateLevels() {
  // Cleared before the early return, so with no mission selected the table is empty instead of
  // showing the previous mission's entries.
  levels.clear();
  groups.clear();
  pointers.clear();
  lastLevel = -1;
  if (!Mission::selectedMission || !Mission::selectedMission->levelsManagerComponent) return;
  const auto count = static_cast<int>(Mission::selectedMission->levelsManagerComponent->levels.size());
  levels.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // With 12 entries to a page, i = 0, 12 and 24 open a new one; i = 12 gives "Group-02".
    if (i % levelsPerGroup == 0) {
      groups.push_back("Group-" + IntToString(i / levelsPerGroup + 1));
      pointers.push_back("Pointer-" + IntToString(i / levelsPerGroup + 1));
    }
    levels.push_back({i + 1, StarsNumber::ZERO, false});
    SettingUpLevel(levels.back(), i / levelsPerGroup);
  }
  engine::Log::Info("{}", count ? "New levels have been created" : "There are no Levels in this Mission");
}

int LevelsTable::Groups() const {
  // Rounds up so that a part-filled page counts: 25 entries at 12 a page give 36 / 12 = 3.
  return levels.empty() ? 0 : (static_cast<int>(levels.size()) + levelsPerGroup - 1) / levelsPerGroup;
}

// An entry arrives unlocked with zero stars and stays so when its record is missing.
void LevelsTable::SettingUpLevel(TableLevel& entry, int page) {
  if (!DataManager::instance || !Mission::selectedMission) return;
  MissionData* mission =
      DataManager::FindMissionDataById(Mission::selectedMission->ID, DataManager::instance->filterdMissionsData);
  if (!mission) {
    engine::Log::Info("Null MissionData");
    return;
  }
  const LevelData* level = mission->FindLevelDataById(entry.ID);
  const LevelData* next = mission->FindLevelDataById(entry.ID + 1);
  if (!level) {
    engine::Log::Info("Null LevelData");
    return;
  }
  entry.isLocked = level->isLocked;
  if (entry.isLocked) return;
  const auto total = static_cast<int>(mission->levelsData.size());
  // The last reached entry is an open one followed by a locked one, or the final one of the
  // record. If 4 is open and 5 locked, lastLevel becomes index 3 and its page is selected.
  if ((next && next->isLocked) || (!next && entry.ID == total)) {
    SetLastLevel(entry.ID - 1);
    SetSelectedGroup(page);
  }
  entry.starsNumber = level->starsNumber;
}

void Missions::SetUpMissionsFeatures(std::vector<Mission>& missions) const {
  if (!DataManager::instance) return;
  for (const MissionData& data : DataManager::instance->filterdMissionsData) {
    Mission* mission = FindMissionById(data.ID, missions);
    if (!mission) continue;
    mission->isLocked = enableLockFeature && data.isLocked;
  }
}

// The first match wins, and the pointer goes into the vector, so it holds only until the vector
// reallocates.
Mission* Missions::FindMissionById(int id, std::vector<Mission>& missions) {
  for (Mission& m : missions)
    if (m.ID == id) return &m;
  return nullptr;
}

void SingletonManager::InitManagers() {
  // The static store lives until the process ends, so instance stays valid across scenes; an
  // instance already set is kept.
  static DataManager store;
  if (!DataManager::instance) DataManager::instance = &store;
}

// Zero is padded too, giving "00"; negative numbers are not.
std::string IntToString(int n) { return n <= 9 && n >= 0 ? "0" + std::to_string(n) : std::to_string(n); }

}  // namespace MiniGames_DrawLines
