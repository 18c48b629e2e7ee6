/*
 * Spawns pooled effects and plays the runner's sounds through scene-wide instances; a call does
 * nothing visible or audible in a scene that has no pool or no RunnerSounds.
 */
#include "minigames/jumpers/side_runner/effects.h"

#include "core/data/player_data_manager.h"
#include "core/widgets/pools.h"
#include "engine/math/random.h"

namespace MiniGames_SideRunner {

void SpawnEffect(int id, engine::Vec3 at) {
  if (VisualEffectsPool::Instance) VisualEffectsPool::Instance->SpawnVisualEffect(id, at, true);
}

void RunnerSounds::Play(Sound s) {
  int i = static_cast<int>(s);
  // Counted before the mute and source checks, so a muted sound still counts.
  ++played[i];
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if ((record && !record->Sound()) || !source) return;
  engine::AudioClipPtr clip;
  if (s == Sound::Coin) {
    if (!coinClips.empty()) clip = coinClips[engine::Random::Range(0, static_cast<int>(coinClips.size()))];
  } else if (i < static_cast<int>(clips.size())) {
    clip = clips[i];
  }
  if (clip) source->PlayOneShot(clip);
}

void PlaySound(Sound s) {
  if (RunnerSounds::Instance) RunnerSounds::Instance->Play(s);
}

}  // namespace MiniGames_SideRunner
