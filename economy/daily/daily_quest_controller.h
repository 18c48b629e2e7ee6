#pragma once
// The daily quest: up to three keys a calendar day, each from the game the quest names, then a chest
// that opens once for a random reward. It renews the quest at each new day, counts down to the next,
// reminds the player once a day to play, and pays the chest.
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "engine/scene/object.h"
#include "engine/scene/signal.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class MiniGamesController;
class StartPopupChecker;

// One possible reward of the chest.
struct DailyQuestRewardSO {
  int id = 0;
  int rewardCount = 0;
  bool isPotion = false;
  std::string rewardIcon;  // sprite
  PotionType potionType = PotionType::Energy;
  MoneyType moneyTypeReward = MoneyType::Gold;
};

// The chest's eight rewards: 200, 300 or 500 gold, 5 or 10 crystals, or one potion of each kind.
std::vector<DailyQuestRewardSO> DailyQuestRewards();
// The games a quest may name: those of the list (whose scenes exist) that can earn a key.
std::vector<MiniGameSO> QuestGames(const std::vector<MiniGameSO>& listed);

// The chest button's wiggle while a complete quest waits to be opened (the bool "QuestComplete").
class ChestAnim : public engine::Behaviour {
 public:
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return name == "QuestComplete" && questComplete_; }
  void Update() override;

 private:
  bool questComplete_ = false;
  float time_ = 0;
};

class DailyQuestController : public engine::Behaviour {
 public:
  static constexpr int _maxKeyCount = kDailyQuestMaxKeyCount;
  using DailyQuestUpdate = engine::Signal<>;
  // A new quest has started.
  static inline DailyQuestUpdate DailyQuestUpdateCullback;

  engine::Handle<StartPopupChecker> startPopupChecker;
  engine::Handle<MiniGamesController> miniGamesContainer;
  engine::Handle<engine::GameObject> dailyQuestPopup, dailyQuestReward;
  engine::Handle<ChestAnim> dailyQuestAnim;
  engine::Handle<engine::ui::Text> dailyQuestChestTimer, dailyQuestRewardText, dailyQuestPopupText;
  engine::Handle<engine::ui::Image> dailyQuestRewardIcon;
  std::vector<MiniGameSO> miniGamesData;
  std::vector<DailyQuestRewardSO> dailyQuestRewardsSO;
  bool debug = false;
  float dailyQuestNotificationCooldown = 180;  // seconds
  float timerUpdateRate = 60;                  // seconds
  // Whether something else covers the house now (an overlay or another popup): a reminder waits.
  std::function<bool()> covered;

  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  void Init();
  void SetNewQuest();
  void CheckQuest();
  void OpenChest() { OpenDailyQuestPopup(); }
  void OpenDailyQuestPopup();
  void DailyQuestNotificationClose();
  void CloseReward();
  bool IsPopupOpen() const { return popupIsOpen; }
  int GetRandomMinigameIdForQuest() const;
  std::string GetTimeFormat();
  // The reminder's text for the quest as it stands.
  std::string ReminderText() const;
  const std::string& TimerText() const { return timerText_; }

 private:
  void ShowDailyQuestNotification();
  void StartReminderWait();
  void RefreshBadges();
  void MarkQuestDay();
  engine::Sequence ReminderWhenFree();
  engine::Sequence ReminderCooldown(float seconds);
  PlayerDataManager* playerParam = nullptr;
  std::int64_t questEndDate = 0;  // record date binary
  float sec = 0;
  bool popupIsOpen = false;
  bool inited_ = false;
  std::string timerText_;
  engine::SequenceHandle questPopupCooldown;  // the running wait before the reminder, if any
  engine::SequenceHandle reminder_;
};
