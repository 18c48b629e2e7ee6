#pragma once
// The settings panel: sound, music, the two notification switches and the toilet door, kept in the
// record (reaching the save file at the next save). The account and advert switches have no service
// on this platform; they exist and stay hidden.
#include "core/data/player_data_manager.h"
#include "engine/scene/object.h"
#include "engine/ui/toggle.h"

class SettingsMenuUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Toggle> googlePlayConnect, notificationSound, sound, music, interestAds, pushNotifications,
      enterFacebook, enterVk, toiletClose;

  void Start() override;
  // Sets the switches from the record without running their operations.
  void Refresh();

  void ChangeSound(bool value);
  void ChangeMusic(bool value);
  void ChangeNotificationSound(bool value);
  void ChangePushNotifications(bool value);
  void ChangeToiletClose(bool value);
  // Each switch clicks by itself once it has changed, so switching sound off is silent and on is heard.
  void ChangeGooglePlayConnect(bool) {}
  void ChangeInterestAds(bool) {}
  void ChangeEnterFacebook(bool) {}
  void ChangeEnterVk(bool) {}

 private:
  PlayerDataManager* playerParam = nullptr;
};
