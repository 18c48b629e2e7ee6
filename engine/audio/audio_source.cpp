/*
 * Turns a scene object's sound calls into mixer calls. Voices started here carry the source's id
 * as owner, so owner-wide calls reach the clip and its one-shots together, while voice_ names the
 * clip's voice alone. The mixer can end that voice without telling the source, so Time and SetTime
 * ask audio::Exists first and fall back to startTime_, which the next Play uses up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/scene/log.h"

namespace engine {
namespace {
std::uint64_t nextSourceId = 1;

// std::clamp lets NaN through because its comparisons are all false, so NaN is caught first and
// becomes silence.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioSource::AudioSource() : id_(nextSourceId++) {}

AudioSource::AudioSource(AudioClipPtr clip, bool playOnAwake)
    : clip_(std::move(clip)), playOnAwake_(playOnAwake), id_(nextSourceId++) {}

AudioSource::~AudioSource() { audio::StopOwner(id_); }

void AudioSource::SetClip(AudioClipPtr clip) {
  // Setting the same clip again leaves it playing undisturbed.
  if (clip == clip_) return;
  audio::Stop(voice_);
  voice_ = 0;
  startTime_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  audio::SetOwnerSettings(id_, volume_, pitch_, mute_);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, 8.0f);
  audio::SetOwnerSettings(id_, volume_, pitch_, mute_);
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  audio::SetLoop(voice_, loop);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  audio::SetOwnerSettings(id_, volume_, pitch_, mute_);
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warning("{}: Play with no clip", Describe());
    return;
  }
  // Freeing the old voice first gives its slot back, so restarting a playing clip finds room even
  // in a full pool.
  audio::Stop(voice_);
  voice_ = audio::Play(clip_, id_, {volume_, 1, pitch_, loop_, mute_}, startTime_);
  startTime_ = 0;
  // The resume covers the whole owner, so one-shots held by an earlier Pause carry on too.
  if (paused_) {
    paused_ = false;
    audio::SetOwnerPaused(id_, false);
  }
}

void AudioSource::Stop() {
  audio::StopOwner(id_);
  voice_ = 0;
  startTime_ = 0;
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  audio::SetOwnerPaused(id_, true);
}

void AudioSource::UnPause() {
  paused_ = false;
  audio::SetOwnerPaused(id_, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) {
    Log::Warning("{}: PlayOneShot with no clip", Describe());
    return;
  }
  // The voice id is dropped, so a one-shot is reached only through owner-wide calls. The scale has
  // no upper limit: 3 at volume 0.5 gives a gain of 1.5.
  audio::Play(clip, id_, {volume_, std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale), pitch_, false, mute_},
              0);
}

bool AudioSource::IsPlaying() const { return audio::OwnerPlaying(id_); }

float AudioSource::Time() const {
  if (audio::Exists(voice_)) return static_cast<float>(audio::VoiceTime(voice_));
  return startTime_;
}

void AudioSource::SetTime(float seconds) {
  const float length = clip_ ? clip_->Length() : 0.0f;
  // With no clip the length is 0, so any time becomes 0; on a 2-second clip, 5 becomes 2.
  const float t = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, length);
  if (audio::Exists(voice_))
    audio::SetVoiceTime(voice_, t);
  else
    startTime_ = t;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
