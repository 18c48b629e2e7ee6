#pragma once
// Sound clips: interleaved float samples at a sample rate, made from samples or loaded from baked
// Ogg Vorbis files under the resources.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of sound. Clips are shared between sources; a loaded clip stays cached while its scene
// runs (or for good when kept) and is freed once nothing holds it.
class AudioClip {
 public:
  // `samples` are interleaved, `channels` of them per frame, `frequency` frames a second.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                int frequency);
  // A silent clip of `frames` frames (a buffer to fill with SetData, such as a recording).
  static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);
  // "sounds/click" loads res/sounds/click.ogg once; a missing or bad file logs an error naming it and
  // gives null. A kept clip is not freed when its scene ends.
  static std::shared_ptr<AudioClip> Load(std::string_view name, bool keep = false);
  // Forgets every cached clip (clips still held elsewhere live on).
  static void ClearCache();
  // Cached clips that the last scene loaded and this one did not are let go (called on scene change).
  static void ReleaseUnused();
  static void BeginSceneChange();
  static std::size_t CachedCount();

  const std::string& Name() const { return name_; }
  int Frequency() const { return frequency_; }  // frames a second
  int Channels() const { return channels_; }
  int FrameCount() const { return frameCount_; }  // samples per channel
  float Length() const { return static_cast<float>(frameCount_) / static_cast<float>(frequency_); }  // seconds
  const std::vector<float>& Samples() const { return samples_; }

  // Copies interleaved samples from frame `offset` on, wrapping round the end as a looping buffer does.
  bool GetData(std::span<float> out, int offset) const;
  // Writes interleaved samples from frame `offset` on, wrapping round the end; safe while playing.
  bool SetData(std::span<const float> in, int offset);

  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int frequency_;
  int frameCount_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
