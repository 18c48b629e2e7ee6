#pragma once
// Lowers the pet's needs while the house runs, one share of a need's maximum per period, and makes up
// at once for the time the game spent without focus. Energy falls while the bedroom light is on and
// rises while it is off (the pet sleeps).
#include <chrono>
#include <optional>

#include "core/data/player_data_manager.h"
#include "core/widgets/duration_timer.h"
#include "engine/scene/object.h"

class StatsUpdateController : public engine::Behaviour {
 public:
  float intertainmentUpdateRate = 0.01f;  // share of the maximum per period
  float hungryUpdateRate = 0.01f;
  float toiletUpdateRate = 0.01f;
  float showerUpdateRate = 0.01f;
  float energyChangeRate = 0.01f;
  float intertainmentUpdateTime = 300;  // seconds per period
  float hungryUpdateTime = 300;
  float toiletUpdateTime = 300;
  float showerUpdateTime = 300;
  float sleepUpdateTime = 60;             // energy, light on
  float energyUpdateWhenSleepTime = 150;  // energy, light off

  void Init();
  float GetEnergyChangeRate() const { return energyChangeRate; }
  float GetEnergyUpdateWhenSleepTime() const { return energyUpdateWhenSleepTime; }
  void LightIsChange(bool active);
  // Makes up for `minutes` without focus (whole minutes; a negative pause counts as none).
  void CatchUp(double minutes);

  void OnEnable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  PlayerDataManager* playerParam = nullptr;
  std::optional<DurationTimer> intertainmentTimer, hungryTimer, toiletTimer, showerTimer, sleepTimer;
  std::chrono::system_clock::time_point pauseStartDate;
  bool isLightOn = true;
};
