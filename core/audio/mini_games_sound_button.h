#pragma once
// The mute button of the mini-game scenes. Its switch is the preference "MusicOn": 1 on, 2 off (the
// match-3 game reads it too). The listener volume it sets is global, so it outlives the scene.
#include "engine/scene/object.h"

class MiniGamesSoundButton : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> SoundOFFLabel;
  engine::Handle<engine::GameObject> SoundONLabel;
  // The button's object, for the pause screens that press it.
  static inline engine::Handle<engine::GameObject> soundButtonInstance;

  void Start() override { soundButtonInstance = &Object(); }
  void OnEnable() override;
  void SoundButtonClicked();
  static bool IsOn();

 private:
  void ShowLabels();
};
