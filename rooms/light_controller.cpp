/*
 * Keeps the bedroom's pictures, the saved flag and the signal's listeners in step with one lamp
 * switch. Init draws the saved state silently, while later switches go through ChangeLight, which
 * saves, redraws and then signals. Update turns lamp presses into such switches and counts down
 * the refusal period.
 */
#include "rooms/light_controller.h"

#include "core/audio/audio_manager.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "rooms/room_switcher.h"
#include "rooms/room_taps.h"

namespace {
const engine::Color kNight = engine::Color::Hex("#8073C0");
}

void LightController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  Listen(RoomSwitcher::OnRoomSettingsActiveCullback, [this](bool active) { ActiveRoomSettings(active); });
}

void LightController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  isLightOn = playerParam->IsLightOn();
  if (playerParam->CurrentLocation() != RoomType::Badroom) return;
  if (isLightOn)
    ShowState(true);
  else
    DisableLightFromStart();
}

void LightController::DisableLightFromStart() { ShowState(false); }

void LightController::ShowState(bool on) {
  if (lightBtnOn) lightBtnOn->SetActive(!on);
  if (lightBtnOff) lightBtnOff->SetActive(on);
  if (backWall) backWall->SetActive(!on);
  if (directional) directional->SetActive(on);
  if (eyesPoint) eyesPoint->SetActive(!on);
  for (auto& picture : nightTinted)
    if (picture) picture->color = on ? engine::Color::White() : kNight;
}

void LightController::ChangeLight(bool value) {
  engine::Log::Info("ChangeLight{}", value ? "True" : "False");
  // Asking for the state already held repeats no sound, save or signal. With the default delay of
  // 2, a tap 1.5 seconds after a switch is refused.
  if (value == isLightOn || clickLightTimer > 0) return;
  engine::Log::Info("ChangeLight{}", value ? "True" : "False");
  clickLightTimer = clickLightDelay;
  AudioManager::PlayById(7);
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (playerParam) {
    playerParam->SetIsLightOn(value);
    playerParam->SaveData();
  }
  isLightOn = value;
  ShowState(value);
  // Listeners run last, so they find the flag, record and pictures already changed.
  OnLightChengeEvent(value);
}

void LightController::RoomSwitched(RoomType switchFrom, RoomType switchedTo) {
  if (switchFrom == RoomType::Badroom && switchedTo != RoomType::Badroom) {
    // Leaving soon after a tap would otherwise be refused, and the light would stay saved as off.
    clickLightTimer = 0;
    ChangeLight(true);
  }
}

void LightController::ActiveRoomSettings(bool) { ChangeLight(true); }

void LightController::Update() {
  if (rooms::PressHits(lumpLightBtn.Get())) {
    ChangeLight(!isLightOn);
    return;
  }
  if (clickLightTimer > 0) clickLightTimer -= engine::Time::Delta();
}
