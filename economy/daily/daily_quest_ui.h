#pragma once
// The quest panel: today's task, the keys, the time left, the five days of the login streak with their
// chests, and a play button for the named game.
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

class RoomSwitcher;
class DailyQuestController;
class MiniGamesController;

class DailyQuestUI : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<DailyQuestController> dailyQuestController;
  engine::Handle<MiniGamesController> miniGamesController;
  engine::Handle<engine::ui::Text> scoreTxt, keyCount, timeLeftTxt;
  engine::Handle<engine::ui::Image> gameIcon;
  std::vector<engine::Handle<engine::GameObject>> dayInfoBack;
  std::vector<engine::Handle<engine::ui::Button>> dayInfoChests;
  std::vector<engine::Handle<engine::ui::Image>> dayInfoChestsIcons;
  engine::Handle<engine::ui::Button> playBtn;
  engine::Handle<engine::ui::Button> openChestBtn;  // shown while a complete quest's chest waits
  std::string chestOpenIcon = "daily/chest_open", chestOpenWithGoldIcon = "daily/chest_gold",
              chestCloseIcon = "daily/chest_closed";
  std::vector<MiniGameSO> miniGamesData;
  // Closes the panel (before the play button leaves for the games).
  std::function<void()> closePanel;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void UpdateQuestInfo();
  void OpenChest();
  void StartMinigame();
  void SetNewQuest();

 private:
  PlayerDataManager* playerParam = nullptr;
  std::int64_t questEndDate = 0;
  int dayInRow = 1;
  bool isEnable = false;
};
