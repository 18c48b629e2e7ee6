#pragma once
// One sound id of the house: its clips (one picked at random per play), volume, pitch and loop flag.
// The table lives in resources/data/sounds.json; its first entry is the button click and positions 13
// to 15 are the potion sounds.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

struct SoundSO {
  int id = 0;
  float pitch = 1;
  float volume = 1;
  bool loop = false;
  mutable std::vector<engine::AudioClipPtr> clips;
  // Names of clips not loaded yet ("sounds/<name>"): taken on the first play, so that a scene opens
  // without decoding every sound of its table (the sound player decodes them ahead on another thread).
  mutable std::vector<std::string> clipNames;

  engine::AudioClipPtr GetClip() const;
  // The clips, loading those named (an unknown name is logged once and skipped).
  const std::vector<engine::AudioClipPtr>& Clips() const;
};

// Reads the table ("data/sounds.json": [{"id":1,"clips":["bubbles"],"volume":0.8,"pitch":1,"loop":true}]);
// each clip comes from res/sounds/ when first played. A bad entry is an error naming the file and the field.
std::vector<SoundSO> LoadSoundTable(const std::string& resource = "data/sounds.json");
