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
  std::vector<engine::AudioClipPtr> clips;

  engine::AudioClipPtr GetClip() const;
};

// Reads the table ("data/sounds.json": [{"id":1,"clips":["bubbles"],"volume":0.8,"pitch":1,"loop":true}]),
// loading each clip from res/sounds/. A bad entry is an error naming the file and the field.
std::vector<SoundSO> LoadSoundTable(const std::string& resource = "data/sounds.json");
