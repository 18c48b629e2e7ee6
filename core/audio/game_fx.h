#pragma once
// A mini-game's sound effects obey the player's sound switch; a scene run without a record plays them.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace game_fx {

// True when the player's sound switch is on (or there is no record).
bool SoundOn();
// Plays a one-shot on the source when the sound switch is on; a missing source or clip plays nothing.
void Play(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipPtr& clip, float volume = 1);

}  // namespace game_fx
