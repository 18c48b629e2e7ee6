/*
 * Carries switch values between the settings panel and the player record: Refresh pulls them into
 * the toggles and each Change method pushes one back. The record pointer is picked up in Refresh,
 * so a change made before Refresh has found a record isn't kept.
 */
#include "core/shell/settings_menu_ui.h"

#include "core/audio/audio_manager.h"

void SettingsMenuUI::Start() { Refresh(); }

void SettingsMenuUI::Refresh() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  auto set = [](engine::Handle<engine::ui::Toggle>& t, bool on) {
    if (t) t->SetIsOnWithoutNotify(on);
  };
  set(notificationSound, playerParam->NotificationSound());
  set(sound, playerParam->Sound());
  set(music, playerParam->Music());
  set(pushNotifications, playerParam->PushNotification());
  set(toiletClose, playerParam->ToiletDoor());
  set(interestAds, true);
}

void SettingsMenuUI::ChangeSound(bool value) {
  if (playerParam) playerParam->SetSound(value);
  // The audio manager is told separately, so the switch still reaches it when there is no record.
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeSound(value);
}

void SettingsMenuUI::ChangeMusic(bool value) {
  if (playerParam) playerParam->SetMusic(value);
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(value);
}

void SettingsMenuUI::ChangeNotificationSound(bool value) {
  if (playerParam) playerParam->SetNotificationSound(value);
}

void SettingsMenuUI::ChangePushNotifications(bool value) {
  if (playerParam) playerParam->SetPushNotification(value);
}

void SettingsMenuUI::ChangeToiletClose(bool value) {
  if (playerParam) playerParam->SetToiletDoor(value);
}
