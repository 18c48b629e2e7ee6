#pragma once
// Missions and the level table: each board kind is a mission (its grid, its boards and a record in the
// progress store), and the level table lists the entries of the selected mission. The timed run picks
// the mission by its schedule and takes the table's first entry.
#include <string>
#include <vector>

#include "minigames/connect_pairs/levels.h"
#include "minigames/connect_pairs/store.h"

namespace MiniGames_DrawLines {

struct Mission {
  static inline const Mission* selectedMission = nullptr;  // the mission being played
  int ID = -1;
  std::string name;  // "Mission-3"
  std::string missionTitle = "New Mission";
  int rowsNumber = 0, colsNumber = 0;
  bool isLocked = false;
  const LevelsManager* levelsManagerComponent = nullptr;

  // Number from the name, the title and the grid, as when the mission object is made.
  void InitMission();
  // The number after the one dash of the name; logs and keeps -1 for any other name.
  void SetMissionID();
  static void InvalidNameMessage();
  static std::string GetStarsCount(const Mission& mission);
  static int GetIntStarsCount(const Mission& mission);
  static int GetGameStarsCount();
};

struct TableLevel {
  static inline const TableLevel* selectedLevel = nullptr;
  int ID = -1;
  StarsNumber starsNumber = StarsNumber::ZERO;
  bool isLocked = false;
};

// The entries of the selected mission, numbered from 1, on pages of `levelsPerGroup`.
struct LevelsTable {
  static inline std::vector<TableLevel> levels;
  int levelsPerGroup = 12;
  int lastLevel = -1;  // index of the last reached entry
  int selectedGroup = 0;
  std::vector<std::string> groups, pointers;  // page and dot names: Group-01, Pointer-01, ...

  void CreateLevels();
  void SettingUpLevel(TableLevel& entry, int page);
  void SetLastLevel(int entry) { lastLevel = entry; }
  void SetSelectedGroup(int page) { selectedGroup = page; }
  int Groups() const;
};

// The mission list: locks from the store.
struct Missions {
  bool enableLockFeature = true;
  static inline int lastSelectedGroup = 0;
  void SetUpMissionsFeatures(std::vector<Mission>& missions) const;
  static Mission* FindMissionById(int id, std::vector<Mission>& missions);
  // The slider's page-change message.
  void OnChangeGroup(int group) const {
    if (saveLastSelectedGroup) lastSelectedGroup = group;
  }
  bool saveLastSelectedGroup = true;
};

// Makes the scene's managers that are missing: the progress store, once per process.
struct SingletonManager {
  static void InitManagers();
};

// "01" for 1 to 9, the number's text otherwise: page and dot names use it.
std::string IntToString(int n);

}  // namespace MiniGames_DrawLines
