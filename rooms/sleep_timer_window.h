#pragma once
// While the pet sleeps, a window shows when it will wake by itself and offers to wake it at once, for
// crystals or an energy potion. When the time is up the light comes on and the pet wakes.
#include <chrono>

#include "core/data/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/ui/text.h"

class LightController;
class StatsUpdateController;
class RoomSwitcher;

class SleepTimerWindowUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> cristalBtn, potionBtn, adsBtn;
  engine::Handle<engine::ui::Text> timerTxt, cristalCostTxt, potionCountTxt;

  // btnType: 1 potion, 2 video, 3 crystals.
  void ActiveWindow(const std::string& time, int btnType, const std::string& cristallCost,
                    const std::string& potionCount);
  void UpdateTimer(const std::string& time);
};

class SleepTimerWindowController : public engine::Behaviour {
 public:
  engine::Handle<SleepTimerWindowUI> sleepTimerWindowUI;
  engine::Handle<StatsUpdateController> statsUpdateController;
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<LightController> lightController;
  int wakeupCrisstalCost = 3;
  float timerWindowDelay = 1.5f;

  void OnEnable() override;
  void Start() override;
  void Update() override;

  void LightIsChange(bool active);
  void RoomSwitched(RoomType from, RoomType to);
  void ActiveSleepWindow();
  std::string GetTimeFormat();
  void DisableSleepWindow();
  void UseCristals();
  void UsePotion();
  void SkipSleep();
  void VideoComplete() { SkipSleep(); }
  void VideoClose() {}
  bool IsSleepPopupActive() const { return isSleepPopupActive; }
  std::chrono::system_clock::time_point SleepEndDate() const { return sleepEndDate; }

 private:
  engine::Sequence OpenLater(float seconds);
  PlayerDataManager* playerParam = nullptr;
  engine::SequenceHandle activeSleepWindowCoroutine;
  std::string stringBuilder;
  std::chrono::system_clock::time_point sleepEndDate;
  bool isSleepPopupActive = false;
};
