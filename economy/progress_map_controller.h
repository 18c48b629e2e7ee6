#pragma once
// The level map: an overlay with one item per level on a long winding path and the pet's icon over the
// item of its level. On a level-up it shows the new level, makes the icon jump to its item and then
// shows the reward, or on a birthday hands over to the grow-up celebration. Its bottom panel holds the
// pet's info, the daily quest, the wheel and the chest, the game's options, the quest reminder's switch,
// the privacy page and the tutorial's replay.
#include <deque>
#include <functional>
#include <vector>

#include "core/data/player_data_manager.h"
#include "economy/level_item_ui.h"
#include "economy/levelup_reward_ui.h"
#include "engine/scene/object.h"
#include "engine/ui/builders.h"

class RoomSwitcher;

// Controls of the bottom panel that other screens own; a button whose slot is empty stays hidden.
struct MapPanelHooks {
  static inline std::function<void()> openDailyQuest, openRoulette, openChest;
  // Closes those screens' own panels over the map (a level-up closes everything open on it).
  static inline std::function<void()> closePanels;
};

// The map's view: each operation is one line of view work.
class ProgressMapUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> newLevelPopup, newLevelReward, dailyQuestNotification, botElem;
  engine::Handle<engine::ui::RectTransform> scrollViewContent;
  engine::Handle<engine::ui::ScrollRect> scrollView;
  engine::Handle<engine::ui::Text> newLevelTxt;
  engine::Handle<engine::ui::Button> petParamBtn, dailyQuestBtn, gameOptionsBtn, exitBtn;
  engine::Handle<engine::ui::Toggle> questNotificationToggle;
  // The bottom panel's slide: its object and how far it moves down when closed (logical pixels).
  engine::Handle<engine::ui::RectTransform> botElemAnim;
  float botElemOpenY = 0, botElemClosedY = -330;

  void SetPetLevel(const std::string& level);
  void NewLevel(bool active);
  void ActiveNewLevelPopup(bool active) { Show(newLevelPopup, active); }
  void ActiveNewLevelReward(bool active);
  void ActiveBotPopup(bool active) { Show(botElem, active); }
  void ActiveDailyQuestNotification(bool active) { Show(dailyQuestNotification, active); }
  void SerQuestNotificationToggle(bool on);
  void ChengeScrollViewPos(engine::Vec2 position);
  // "BotElements_Open" for true, "BotElements_Close" for false.
  void BotElemAnimActive(bool open);

 private:
  engine::Sequence Slide(float to);
  engine::SequenceHandle slide_;
};

class ProgressMapController : public engine::Behaviour {
 public:
  engine::Handle<ProgressMapUI> progressMapUI;
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<LevelupRewardUI> levelupRewardController, birthdayLevelupRewardController;
  engine::Handle<engine::GameObject> petIcon;
  engine::Handle<engine::GameObject> petJumpAmin;  // the icon's picture, squashed on "jump"
  std::vector<engine::Handle<LevelItemUI>> levelItemsUI;
  std::vector<LevelUpRewardSO> levelUpRewards;  // parallel to levelItemsUI
  float lvlupPopupTime = 5;                     // seconds
  // The level-up popup's wait, taken from lvlupPopupTime when the controller is made (seconds).
  float lvlUpPopupWait = 5;
  float petJumpDelay = 1;             // seconds
  float petJumpTimeMultiplayer = 1;   // jump progress a second
  float levelRewardOpenDelay = 0.2f;  // seconds
  int hightOffset = 120;              // map units of the icon above its item
  bool isBotElemOpen = true;
  int currentPetLevel = 1;
  // Something covers the map (a popup of the HUD): the level-up popup's time does not run under it.
  std::function<bool()> coveredByPopup;
  // Whether the birthday overlay is shown; a level-up waits for it to close.
  std::function<bool()> birthdayShown;
  // The pet's info and the game's options are the HUD's popups.
  std::function<void()> openPetParam, openGameOptions;
  // Where the privacy page lives; empty hides its link.
  std::string privacyHost;

  void Awake() override { lvlUpPopupWait = lvlupPopupTime; }
  void OnEnable() override;

  void Init();
  void PetLevelup(int level);
  void OnDailyQuestHaveChanges();
  void ActiveMap(bool active);
  void ShowLevelReward(const LevelUpRewardSO& rewardData);
  void ChengeBotElem(bool isOpen);
  void ChangeQuestNotification(bool action);
  void OpenPrivasityPolisy();
  void HowToPlay();
  // The map's exit and the back key: closes the map, unless a level-up is showing.
  void ExitMap();

  // A level-up is being shown (from its popup to its reward or birthday being closed).
  bool InLevelUp() const { return sequenceRunning_; }
  // The content's position that shows the item of a level.
  static float ScrollPositionFor(int level);
  const LevelUpRewardSO* RewardOf(int level) const;

 private:
  engine::Sequence LevelUps();
  engine::Sequence LevelUpSequence(int level);
  engine::Sequence PetIconJump(int level);
  void LockItems(bool locked);
  PlayerDataManager* playerParam = nullptr;
  std::deque<int> pendingLevels_;
  bool sequenceRunning_ = false;
  engine::SequenceHandle sequence_;
};
