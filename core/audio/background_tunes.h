#pragma once
// A game's background tunes ("sounds/<name>"): one is picked at random for each run and loops. Decoding
// a tune is the slowest part of opening a scene, so the first may be picked ahead, once the first frame
// is on screen (in the host's wait before the run).
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/sequence.h"

class BackgroundTunes {
 public:
  // A random one of `tunes`, decoded; none when the list is empty.
  static engine::AudioClipPtr Choose(const std::vector<std::string>& tunes);
  // After the next frame, picks the tune of the next run unless one is picked already. Run it on the
  // game's behaviour, which outlives it.
  engine::Sequence PickAfterFirstFrame(const std::vector<std::string>& tunes);
  // Loops the tune picked ahead, or a new pick, on `source` (nothing without one).
  void Play(engine::AudioSource* source, const std::vector<std::string>& tunes);

 private:
  engine::AudioClipPtr next_;
};
