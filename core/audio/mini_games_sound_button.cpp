#include "core/audio/mini_games_sound_button.h"

#include "engine/audio/audio_listener.h"
#include "engine/storage/preferences.h"

namespace {
constexpr const char* kKey = "MusicOn";
}

bool MiniGamesSoundButton::IsOn() { return engine::Preferences::GetInt(kKey, 1) == 1; }

void MiniGamesSoundButton::OnEnable() {
  // The listener follows the stored switch from the start, so the label never shows "off" over sound.
  engine::AudioListener::SetVolume(IsOn() ? 1.0f : 0.0f);
  ShowLabels();
}

void MiniGamesSoundButton::SoundButtonClicked() {
  if (IsOn()) {
    engine::Preferences::SetInt(kKey, 2);
    engine::AudioListener::SetVolume(0);
  } else {
    engine::Preferences::SetInt(kKey, 1);
    engine::AudioListener::SetVolume(1);
  }
  ShowLabels();
}

void MiniGamesSoundButton::ShowLabels() {
  bool on = IsOn();
  if (SoundONLabel) SoundONLabel->SetActive(on);
  if (SoundOFFLabel) SoundOFFLabel->SetActive(!on);
}
