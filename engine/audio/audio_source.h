#pragma once
// A sound player on a scene object.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/object.h"

namespace engine {

// Plays its clip with a volume, pitch and loop flag, plus any number of overlapping one-shots. Mute
// keeps it playing silently, so it still ends on time. Hiding or disabling it stops it; it keeps its
// clip after the clip ends. Its time runs with unscaled game time.
class AudioSource : public Behaviour {
 public:
  AudioSource();
  explicit AudioSource(AudioClipPtr clip, bool playOnAwake = false);
  ~AudioSource() override;

  const AudioClipPtr& Clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);  // stops the clip that was playing (not the one-shots)
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0..1
  // Playback speed: 2 plays an octave up in half the time. 0 holds it still.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  // Played when the source is first enabled (and each time it is shown again).
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  // Plays the clip from the start (or from a time set while stopped); a playing clip restarts.
  void Play();
  // Stops the clip and the one-shots; Time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once beside whatever plays, at the source's volume times `volumeScale`.
  void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
  // True while the clip or a one-shot plays and the source is not paused.
  bool IsPlaying() const;
  // Seconds into the clip.
  float Time() const;
  void SetTime(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  bool paused_ = false;
  std::uint64_t id_;         // owner of this source's voices in the mixer
  std::uint64_t voice_ = 0;  // the clip's voice
  float startTime_ = 0;      // where the next Play starts
};

}  // namespace engine
