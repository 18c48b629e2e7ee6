/*
 * Works out when a sleeping pet will have full energy, keeps that moment as a wall-clock date and
 * redraws the time left every frame while the window is up. A dark event opens the window after a
 * delay; light or a room switch closes it and cancels an opening still waiting. The countdown is
 * also what ends sleep: when GetTimeFormat finds the time up, it closes the window and wakes the
 * pet. Crystals, a potion or a finished video end sleep early through SkipSleep.
 */
#include "rooms/sleep_timer_window.h"

#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/localisation/localisation.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "pet/stats_update_controller.h"
#include "rooms/light_controller.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

// At most one of the three buttons shows; a type outside 1 to 3 hides them all. Both texts are
// written even when their button is hidden.
void SleepTimerWindowUI::ActiveWindow(const std::string& time, int btnType, const std::string& cristallCost,
                                      const std::string& potionCount) {
  UpdateTimer(time);
  if (cristalBtn) cristalBtn->SetActive(btnType == 3);
  if (potionBtn) potionBtn->SetActive(btnType == 1);
  if (adsBtn) adsBtn->SetActive(btnType == 2);
  if (cristalCostTxt) cristalCostTxt->SetText(cristallCost);
  if (potionCountTxt) potionCountTxt->SetText(potionCount);
}

void SleepTimerWindowUI::UpdateTimer(const std::string& time) {
  if (timerTxt) timerTxt->SetText(time + " " + Localisation::GetString("Until awake"));
}

void SleepTimerWindowController::OnEnable() {
  Listen(LightController::OnLightChengeEvent, [this](bool on) { LightIsChange(on); });
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
}

void SleepTimerWindowController::Start() {
  playerParam = PlayerDataManager::Instance.Get();
  // A house loaded in the dark shows the window at once.
  if (playerParam && !playerParam->IsLightOn() && playerParam->SleepCurrent() < playerParam->SleepMax)
    ActiveSleepWindow();
}

engine::Sequence SleepTimerWindowController::OpenLater(float seconds) {
  co_await engine::Seconds(seconds);
  // The wait is over, so the handle is emptied before the window opens and no longer stands for a
  // pending opening.
  activeSleepWindowCoroutine = {};
  ActiveSleepWindow();
}

// Opens only for a pet that still lacks energy. If the light goes out and comes back within
// timerWindowDelay, the waiting opening is stopped and the window never appears.
void SleepTimerWindowController::LightIsChange(bool active) {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!active && playerParam && playerParam->SleepCurrent() < playerParam->SleepMax) {
    // Stopped before a new wait starts, so that two dark events in a row do not leave two openings
    // pending.
    activeSleepWindowCoroutine.Stop();
    activeSleepWindowCoroutine = Run(OpenLater(timerWindowDelay));
  } else {
    activeSleepWindowCoroutine.Stop();
    DisableSleepWindow();
  }
}

// Any switch counts, whichever rooms are involved. The waiting opening is stopped as well, or the
// window would pop up over the next room.
void SleepTimerWindowController::RoomSwitched(RoomType, RoomType) {
  if (isSleepPopupActive) DisableSleepWindow();
  activeSleepWindowCoroutine.Stop();
}

void SleepTimerWindowController::ActiveSleepWindow() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  isSleepPopupActive = true;
  stringBuilder.clear();
  const float rate = statsUpdateController ? statsUpdateController->GetEnergyChangeRate() : 0.01f;
  const float period = statsUpdateController ? statsUpdateController->GetEnergyUpdateWhenSleepTime() : 150.0f;
  // The rate is a share of SleepMax gained per period. With the fallbacks and a SleepMax of 100
  // that is 1 point per 150 s, so 40 missing points take 6000 s and read 1:40:0.
  const double perSecond = static_cast<double>(rate) * playerParam->SleepMax / period;
  // A rate of zero or less would give no usable division; the end is then set to now, which
  // GetTimeFormat reads as time up.
  const double secondsLeft = perSecond > 0 ? (playerParam->SleepMax - playerParam->SleepCurrent()) / perSecond : 0;
  sleepEndDate = engine::WallClock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                std::chrono::duration<double>(secondsLeft));
  // The end date is already stored here, so SleepEndDate answers even without a window to show.
  if (!sleepTimerWindowUI) return;
  sleepTimerWindowUI->Object().SetActive(true);
  const int potions = playerParam->GetPotionCount(PotionType::Energy);
  // One potion is enough to offer the potion button; with none the crystals are offered. Type 2 is
  // not chosen here.
  sleepTimerWindowUI->ActiveWindow(GetTimeFormat(), potions >= 1 ? 1 : 3, std::to_string(wakeupCrisstalCost),
                                   std::to_string(potions < 0 ? 0 : potions));
}

std::string SleepTimerWindowController::GetTimeFormat() {
  const auto left = sleepEndDate - engine::WallClock::Now();
  long long seconds = std::chrono::duration_cast<std::chrono::seconds>(left).count();
  if (left <= std::chrono::system_clock::duration::zero()) {
    // Closing comes first because it clears isSleepPopupActive, which stops Update from asking
    // again and repeating the wake.
    DisableSleepWindow();
    if (lightController) lightController->ChangeLight(true);
    house::PetAnimationsHook::Call(house::PetAnimationsHook::WakeUp);
  }
  // Hours, minutes and seconds without leading zeros: 5 minutes 7 seconds read 0:5:7.
  const long long h = seconds / 3600, m = (seconds % 3600) / 60, s = seconds % 60;
  // Hours do not roll over into days: 90000 s read 25:0:0.
  stringBuilder = std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
  return stringBuilder;
}

// Leaves a waiting OpenLater alone; LightIsChange and RoomSwitched stop it themselves.
void SleepTimerWindowController::DisableSleepWindow() {
  if (sleepTimerWindowUI) sleepTimerWindowUI->Object().SetActive(false);
  isSleepPopupActive = false;
}

void SleepTimerWindowController::UseCristals() {
  if (!playerParam) return;
  // Owning exactly the price is enough. With less, the purchase screen opens, nothing is spent and
  // the pet sleeps on.
  if (playerParam->PlayerCristals() < wakeupCrisstalCost) {
    if (roomSwitcher) roomSwitcher->ActiveIAP(true);
    return;
  }
  playerParam->SetPlayerCristals(playerParam->PlayerCristals() - wakeupCrisstalCost);
  SkipSleep();
}

void SleepTimerWindowController::UsePotion() {
  if (!playerParam) return;
  // The count is read again because the button was chosen when the window opened and may be out of
  // date by now.
  if (playerParam->GetPotionCount(PotionType::Energy) > 0)
    playerParam->RemovePotion(PotionType::Energy);
  else
    engine::Log::Error("Успели потратить зелье и не обновили кнопку рекламы");
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->PlayPotionSound(PotionType::Energy);
  SkipSleep();
}

void SleepTimerWindowController::SkipSleep() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  // The light is checked before it is switched on below, since the wake-up is played only for a
  // dark room.
  if (!playerParam->IsLightOn()) house::PetAnimationsHook::Call(house::PetAnimationsHook::WakeUp);
  // With energy at the maximum, another dark event does not bring the window back until some
  // energy has been lost.
  playerParam->SetSleepCurrent(playerParam->SleepMax);
  DisableSleepWindow();
  if (lightController) {
    // A wake paid for just after the light went out must not leave the room dark.
    lightController->ClearLockout();
    lightController->ChangeLight(true);
  }
}

void SleepTimerWindowController::Update() {
  if (isSleepPopupActive && sleepTimerWindowUI) sleepTimerWindowUI->UpdateTimer(GetTimeFormat());
}
