/*
 * Checks the sound switch at each one-shot, so a change made during a game counts from the next
 * effect.
 */
#include "core/audio/game_fx.h"

#include "core/data/player_data_manager.h"

namespace game_fx {

bool SoundOn() {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  return !record || record->Sound();
}

void Play(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipPtr& clip, float volume) {
  if (source && clip && SoundOn()) source->PlayOneShot(clip, volume);
}

}  // namespace game_fx
