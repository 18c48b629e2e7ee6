#pragma once
// The one listener: a volume over everything that plays, which outlives scenes.

namespace engine {

// The global sound volume, 0 (silent) to 1 (full), applied to the whole mix.
class AudioListener {
 public:
  static float Volume();
  static void SetVolume(float volume);  // clamped to 0..1
};

}  // namespace engine
