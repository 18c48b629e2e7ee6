#pragma once
// Sound clips: interleaved float samples at a sample rate, made from samples or loaded from baked
// Ogg Vorbis files under the resources.
#include <atomic>
#include <functional>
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
  // Fills the frames of `samples` after the first `ready` on a worker thread, advancing `ready` as it
  // goes and stopping early once `stop` is set; gives an error text, or "" when all went well.
  using Filler =
      std::function<std::string(std::span<float> samples, std::atomic<int>& ready, const std::atomic<bool>& stop)>;
  // A clip of `frames` frames whose first ones are `first` and whose rest `fill` writes on a worker
  // thread (a long sound decodes while it plays); what it leaves unwritten is silent. Its error, if
  // any, is logged once it is known.
  static std::shared_ptr<AudioClip> Filling(std::string name, int frames, int channels, int frequency,
                                            std::span<const float> first, Filler fill);
  // "sounds/click" loads res/sounds/click.ogg once; a missing or bad file logs an error naming it and
  // gives null. A kept clip is not freed when its scene ends.
  static std::shared_ptr<AudioClip> Load(std::string_view name, bool keep = false);
  // Begins loading a clip on another thread, for a frame that should not wait for it: Load then takes
  // it (waiting if it is not Ready yet).
  static void Prefetch(std::string_view name);
  // Begins loading these clips one after another on one other thread (a sound table's, ahead of their
  // first plays). Load of one still waiting for its turn does not wait: it loads it at once.
  static void PrefetchAll(const std::vector<std::string>& names);
  // True unless a prefetched clip is still loading.
  static bool Ready(std::string_view name);
  // Forgets every cached clip (clips still held elsewhere live on).
  static void ClearCache();
  // Cached clips that the last scene loaded and this one did not are let go (called on scene change).
  static void ReleaseUnused();
  static void BeginSceneChange();
  static std::size_t CachedCount();
  // Logs the errors of clips whose filling has ended (called every frame).
  static void ReportFinishedFilling();

  const std::string& Name() const { return name_; }
  int Frequency() const { return frequency_; }  // frames a second
  int Channels() const { return channels_; }
  int FrameCount() const { return frameCount_; }  // samples per channel
  float Length() const { return static_cast<float>(frameCount_) / static_cast<float>(frequency_); }  // seconds
  // Every sample, waiting for a clip still filling.
  std::span<const float> Samples() const {
    WaitFilled();
    return {data_, size_};
  }
  // Frames whose samples are there: all of them unless the clip is still filling.
  int ReadyFrames() const { return ready_.load(std::memory_order_acquire); }
  // The samples as they are, without waiting (the mixer reads only its ready frames).
  const float* SampleData() const { return data_; }
  // Waits until a filling clip is whole and logs its error, if any.
  void WaitFilled() const;

  // Copies interleaved samples from frame `offset` on, wrapping round the end as a looping buffer does.
  bool GetData(std::span<float> out, int offset) const;
  // Writes interleaved samples from frame `offset` on, wrapping round the end; safe while playing.
  bool SetData(std::span<const float> in, int offset);

  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  struct Fill;
  std::string name_;
  std::vector<float> samples_;       // the samples of a clip made from them
  std::unique_ptr<float[]> filled_;  // or those of a filling clip, left untouched until written
  float* data_ = nullptr;            // whichever holds them
  std::size_t size_ = 0;
  int channels_;
  int frequency_;
  int frameCount_;
  std::atomic<int> ready_{0};
  std::unique_ptr<Fill> fill_;  // set while a worker writes the samples
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
