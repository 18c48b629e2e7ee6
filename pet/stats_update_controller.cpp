/*
 * Runs one countdown per need and, when a period ends, moves that need by a share of its maximum
 * in the player's data. Init has to find that data and create the timers first; until then Update
 * and the catch-up do nothing. The light state picks both the direction and the period of the
 * energy change. Losing focus notes the wall-clock time, and regaining it applies the minutes in
 * between as a single step.
 */
#include "pet/stats_update_controller.h"

#include <cmath>

#include "engine/platform/clock.h"
#include "rooms/light_controller.h"

void StatsUpdateController::OnEnable() {
  Listen(LightController::OnLightChengeEvent, [this](bool on) { LightIsChange(on); });
}

void StatsUpdateController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  intertainmentTimer.emplace(intertainmentUpdateTime);
  hungryTimer.emplace(hungryUpdateTime);
  toiletTimer.emplace(toiletUpdateTime);
  showerTimer.emplace(showerUpdateTime);
  isLightOn = playerParam->IsLightOn();
  sleepTimer.emplace(isLightOn ? sleepUpdateTime : energyUpdateWhenSleepTime);
  // Gives the pause a real start, so that a focus gain with no loss before it counts from here and
  // not from the clock's epoch.
  pauseStartDate = engine::WallClock::Now();
}

void StatsUpdateController::LightIsChange(bool active) {
  isLightOn = active;
  // Time already spent in the old light state is dropped. A change that arrives before Init finds
  // no timer and only sets the flag, which Init then reads afresh.
  if (sleepTimer) sleepTimer->Reset(active ? sleepUpdateTime : energyUpdateWhenSleepTime);
}

namespace {

// Advances a countdown while the need can move; true once a period has ended (the countdown restarts).
bool Tick(DurationTimer& timer, bool canMove) {
  // A need that cannot move keeps its countdown where it stands and later goes on from there.
  if (!canMove) return false;
  timer.UpdateTimer();
  if (!timer.HasElapsed()) return false;
  timer.Reset();
  return true;
}

}  // namespace

void StatsUpdateController::Update() {
  PlayerDataManager* p = playerParam;
  if (!p || !intertainmentTimer || !hungryTimer || !toiletTimer || !showerTimer || !sleepTimer) return;
  if (Tick(*intertainmentTimer, p->TotalCurrentEntertainment() > 0)) {
    const float amount = intertainmentUpdateRate * p->MaximumEntertainment;
    // Minigame fun drains first; music fun falls only once that is used up.
    if (p->MinigameEntertainmentCurrent() > 0)
      p->SetMinigameEntertainmentCurrent(p->MinigameEntertainmentCurrent() - amount);
    else
      p->SetMusicEntertainmentCurrent(p->MusicEntertainmentCurrent() - amount);
  }
  if (Tick(*hungryTimer, p->HungryCurrent() > 0))
    p->SetHungryCurrent(p->HungryCurrent() - hungryUpdateRate * p->HungryMax);
  if (Tick(*toiletTimer, p->ToiletCurrent() > 0))
    p->SetToiletCurrent(p->ToiletCurrent() - toiletUpdateRate * p->ToiletMax);
  if (Tick(*showerTimer, p->ShowerCurrent() > 0))
    p->SetShowerCurrent(p->ShowerCurrent() - showerUpdateRate * p->ShowerMax);
  if (isLightOn) {
    if (Tick(*sleepTimer, p->SleepCurrent() > 0))
      p->SetSleepCurrent(p->SleepCurrent() - energyChangeRate * p->SleepMax);
  } else {
    if (Tick(*sleepTimer, p->SleepCurrent() < p->SleepMax))
      p->SetSleepCurrent(p->SleepCurrent() + energyChangeRate * p->SleepMax);
  }
}

void StatsUpdateController::OnApplicationFocus(bool focused) {
  if (!focused) {
    pauseStartDate = engine::WallClock::Now();
    return;
  }
  if (!playerParam) return;  // before Init
  const double minutes =
      std::chrono::duration<double, std::ratio<60>>(engine::WallClock::Now() - pauseStartDate).count();
  CatchUp(minutes);
}

void StatsUpdateController::CatchUp(double minutes) {
  PlayerDataManager* p = playerParam;
  if (!p) return;
  // A clock set back while away gives a negative pause: it counts as none rather than refilling.
  const double m = minutes > 0 ? std::floor(minutes) : 0;
  if (m <= 0) return;
  // With the defaults, 10 minutes are 600 s or two periods of 300 s, so 2 * 0.01 = 2% of the
  // maximum is lost. Parts of a period count too: one minute costs 0.2%.
  auto loss = [m](double time, double max, double rate) { return m * 60.0 / time * max * rate; };
  p->SetHungryCurrent(static_cast<float>(p->HungryCurrent() - loss(hungryUpdateTime, p->HungryMax, hungryUpdateRate)));
  p->SetMinigameEntertainmentCurrent(
      static_cast<float>(p->MinigameEntertainmentCurrent() -
                         loss(intertainmentUpdateTime, p->MinigameEntertainmentMax(), intertainmentUpdateRate)));
  p->SetToiletCurrent(static_cast<float>(p->ToiletCurrent() - loss(toiletUpdateTime, p->ToiletMax, toiletUpdateRate)));
  p->SetShowerCurrent(static_cast<float>(p->ShowerCurrent() - loss(showerUpdateTime, p->ShowerMax, showerUpdateRate)));
  // One share per minute, which fits the default light-on period of 60 s. With the light off it is
  // divided by 150 / 60 = 2.5, so 10 minutes give back 4% instead of 10%.
  const double energy = m * p->SleepMax * energyChangeRate;
  if (isLightOn)
    p->SetSleepCurrent(static_cast<float>(p->SleepCurrent() - energy));
  else
    p->SetSleepCurrent(static_cast<float>(p->SleepCurrent() + energy / (energyUpdateWhenSleepTime / 60.0)));
}
