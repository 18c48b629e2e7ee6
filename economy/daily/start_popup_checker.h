#pragma once
// The start of a visit to the house: the login reward pays once a calendar day, more on each day of a
// five-day streak, and shows its popup; the start-popup checker lets the pet start its day once neither
// that popup nor the quest reminder is open. The gift box would pay crystals for a watched video; no
// video service is here, so its boxes stay hidden.
#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class DailyQuestController;

class StartPopupChecker : public engine::Behaviour {
 public:
  // The pet's start step (its greeting, then the microphone question a second later).
  std::function<void()> startStep;
  bool questPopupActive = false, rewardPopupActive = false, startPopupUse = false;

  void CheckPopups();
  void QuestPopupActive(bool active) {
    questPopupActive = active;
    CheckPopups();
  }
  void RewardPopupActive(bool active) { rewardPopupActive = active; }
};

class DailyRewardPopupUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> dailyRewardDayText, dailyRewardText;
  engine::Handle<engine::ui::Image> dailyRewardIcon;
  void ShowReward(const std::string& text, const std::string& count, const std::string& icon);
};

class DailyRewardController : public engine::Behaviour {
 public:
  struct DayInRowReward {
    int day = 1;
    int rewardCount = 0;
    MoneyType moneyType = MoneyType::Gold;
    std::string moneyIcon;
  };
  engine::Handle<StartPopupChecker> startPopupChecker;
  engine::Handle<DailyQuestController> dailyQuestManager;
  engine::Handle<DailyRewardPopupUI> dailyRewardPopupUI;
  engine::Handle<engine::GameObject> dailyRewardPopup;
  std::vector<DayInRowReward> dayInRowRewards = DefaultRewards();

  // 100, 150, 200 and 300 gold, then 10 crystals.
  static std::vector<DayInRowReward> DefaultRewards();

  void Init();
  void CloseRewardPopup();
  bool IsPopupOpen() const;

 private:
  void ShowReward();
  PlayerDataManager* playerParam = nullptr;
};

// The gift boxes of the living room and the toilet room: they jump now and then, hidden, and would pay
// crystals for a watched video.
class DailyOfferController : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> livingroomBox, toiletBox, dailyOfferRewardPopup;
  int boxJumpCooldown = 10;        // seconds
  int boxGlobalJumpCooldown = 60;  // seconds
  int offerRewardCristal = 10;
  int jumps = 0;  // jumps made (hidden), for whoever watches

  void OnEnable() override;
  void Update() override;
  void Init();
  void OfferPlay() {}
  void VideoComplete();
  void VideoClose() {}
  void RoomSwitched(RoomType from, RoomType to);
  void OverlayChanged(bool active, bool hidesOnOpen);

 private:
  struct Timer {
    float duration = 0, elapsed = 0;
    bool Done() const { return elapsed >= duration; }
  };
  engine::Sequence JumpSequence();
  void Jump(RoomType room);
  void HideBoxes();
  PlayerDataManager* playerParam = nullptr;
  Timer livingroomBoxTimer, toiletBoxTimer, globalBoxTimer;
  bool updateBoxGlobalJumpCooldown = false, roomChanged = true;
  RoomType currentLocation = RoomType::Livingroom;
};
