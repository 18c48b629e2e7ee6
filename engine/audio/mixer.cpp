/*
 * Keeps the voices in fixed slots behind one mutex and sums them into a stereo buffer. Play fills
 * a free slot, the setters change it in place, and Advance moves it through game time and frees it
 * at its end. Mix reads the same slots but changes only how far each has been heard, so it never
 * releases a clip. The two positions may drift apart; Play and SetVoiceTime set them together.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine::audio {
namespace {

struct Voice {
  VoiceId id = 0;  // 0: free slot
  std::uint64_t owner = 0;
  std::shared_ptr<const AudioClip> hold;  // touched on the main thread only
  const AudioClip* clip = nullptr;        // the same, for the callback: how much of it is ready
  const float* data = nullptr;            // what the callback reads
  int frames = 0, channels = 1, rate = kOutputRate;
  VoiceSettings settings;
  bool paused = false;
  double time = 0;     // seconds into the clip, by game time
  double lastNow = 0;  // unscaled game time of the last advance
  double cursor = 0;   // frames into the clip, by mixing
  // Set when mixing reaches the end before game time does. The slot then stays taken but silent
  // until Advance frees it.
  bool cursorDone = false;
};

struct MixerState {
  std::mutex mutex;
  std::array<Voice, kMaxVoices> voices;
  // Ids only count up, so one kept after its voice ended finds nothing rather than a newer voice
  // in the same slot.
  VoiceId nextId = 1;
};

// Never destroyed: sources and the device thread may still reach it while statics are torn down.
MixerState& M() {
  static auto* m = new MixerState;
  return *m;
}

std::atomic<float> listenerVolume{1};

Voice* Find(VoiceId id) {
  if (id == 0) return nullptr;
  for (Voice& v : M().voices)
    if (v.id == id) return &v;
  return nullptr;
}

// Overwriting the slot drops its hold on the clip, which may free the samples, so callers must
// have the lock to keep Mix from reading them.
void Free(Voice& v) { v = Voice{}; }

double Duration(const Voice& v) { return static_cast<double>(v.frames) / v.rate; }

// One sample of channel `c` at fractional frame `pos`, by linear interpolation. Past the last frame a
// looping voice reads from its start, another one fades to silence.
float SampleAt(const Voice& v, double pos, int c) {
  const int i = static_cast<int>(pos);
  const float frac = static_cast<float>(pos - i);
  // A mono clip feeds both outputs from its one channel.
  const int ch = std::min(c, v.channels - 1);
  const float a = v.data[static_cast<std::size_t>(i) * v.channels + ch];
  int j = i + 1;
  float b = 0;
  if (j < v.frames)
    b = v.data[static_cast<std::size_t>(j) * v.channels + ch];
  else if (v.settings.loop)
    b = v.data[ch];
  // At position 2.25, with 0.4 in frame 2 and 0.8 in frame 3, this gives 0.5.
  return a + (b - a) * frac;
}

void MixVoice(Voice& v, float* out, int frames, int rate) {
  // Clip frames per output frame: a 22050 Hz clip at pitch 2 into 44100 Hz output steps by 1, at
  // pitch 1 by 0.5.
  const double step = static_cast<double>(v.settings.pitch) * v.rate / rate;
  const float gain = v.settings.mute ? 0.0f : v.settings.volume * v.settings.volumeScale;
  // At pitch 0 the cursor would stand still and add the same sample over and over, a constant
  // offset, so the voice adds nothing.
  if (step <= 0) return;
  // A clip still decoding: the voice waits where its samples end (decoding runs far ahead of playing).
  const int ready = v.clip ? v.clip->ReadyFrames() : v.frames;
  for (std::ptrdiff_t f = 0; f < frames; ++f) {
    // The 1 is there because SampleAt also reads the following frame. With 100 frames ready, a
    // cursor at 98.9 reads 98 and 99, while one at 99 waits and goes on from there in a later Mix.
    if (ready < v.frames && v.cursor + 1 >= ready) return;
    if (v.cursor >= v.frames) {
      if (!v.settings.loop) {
        v.cursorDone = true;
        return;
      }
      // The remainder keeps the overshoot, so loops stay in step: in a 100-frame clip 100.5
      // becomes 0.5. It also copes with a step longer than the clip.
      v.cursor = std::fmod(v.cursor, static_cast<double>(v.frames));
    }
    if (gain > 0) {
      const std::size_t at = 2 * static_cast<std::size_t>(f);
      out[at] += gain * SampleAt(v, v.cursor, 0);
      out[at + 1] += gain * SampleAt(v, v.cursor, 1);
    }
    // Moves on even when the gain is 0, so a voice that is unmuted is heard where it would have
    // been by then.
    v.cursor += step;
  }
}

}  // namespace

// The mutex is not recursive: whoever holds it must not call the functions here that lock it
// themselves, such as Play, Stop or Mix.
std::mutex& Lock() { return M().mutex; }

float SoftClip(float x) {
  constexpr float knee = 0.8f;
  const float a = std::fabs(x);
  if (a <= knee) return x;
  // The bend leaves the knee with slope 1, so there is no corner in the curve. An input of 1 gives
  // 0.8 + 0.2 * tanh(1), about 0.952.
  const float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
  return std::copysign(std::min(bent, 1.0f), x);
}

VoiceId Play(std::shared_ptr<const AudioClip> clip, std::uint64_t owner, const VoiceSettings& settings,
             double startTime) {
  // A clip without frames would have a length of 0, and wrapping a loop by that gives NaN.
  if (!clip || clip->FrameCount() == 0) return 0;
  std::lock_guard lock(M().mutex);
  auto free = std::find_if(M().voices.begin(), M().voices.end(), [](const Voice& v) { return v.id == 0; });
  if (free == M().voices.end()) {
    Log::Warning("audio: all {} voices are playing; \"{}\" is dropped", kMaxVoices, clip->Name());
    return 0;
  }
  Voice& v = *free;
  v.id = M().nextId++;
  v.owner = owner;
  // The raw pointer and the fields below are read before `clip` is moved into `hold`, which leaves
  // it null.
  v.clip = clip.get();
  v.data = clip->SampleData();
  v.frames = clip->FrameCount();
  v.channels = clip->Channels();
  v.rate = clip->Frequency();
  v.hold = std::move(clip);
  v.settings = settings;
  // Duration needs the frames and rate set above. A start past the end is held to the end; 1.5
  // seconds into a long enough 48000 Hz clip puts the cursor at frame 72000.
  v.time = std::clamp(startTime, 0.0, Duration(v));
  v.cursor = v.time * v.rate;
  v.lastNow = Time::UnscaledNow();
  return v.id;
}

void Stop(VoiceId voice) {
  std::lock_guard lock(M().mutex);
  if (Voice* v = Find(voice)) Free(*v);
}

void StopOwner(std::uint64_t owner) {
  std::lock_guard lock(M().mutex);
  for (Voice& v : M().voices)
    if (v.id && v.owner == owner) Free(v);
}

void StopAll() {
  std::lock_guard lock(M().mutex);
  for (Voice& v : M().voices) Free(v);
}

void SetOwnerSettings(std::uint64_t owner, float volume, float pitch, bool mute) {
  std::lock_guard lock(M().mutex);
  for (Voice& v : M().voices)
    if (v.id && v.owner == owner) {
      v.settings.volume = volume;
      v.settings.pitch = pitch;
      v.settings.mute = mute;
    }
}

void SetLoop(VoiceId voice, bool loop) {
  std::lock_guard lock(M().mutex);
  if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void SetOwnerPaused(std::uint64_t owner, bool paused) {
  std::lock_guard lock(M().mutex);
  for (Voice& v : M().voices)
    if (v.id && v.owner == owner) v.paused = paused;
}

bool Exists(VoiceId voice) {
  std::lock_guard lock(M().mutex);
  return Find(voice) != nullptr;
}

bool OwnerPlaying(std::uint64_t owner) {
  std::lock_guard lock(M().mutex);
  return std::any_of(M().voices.begin(), M().voices.end(),
                     [owner](const Voice& v) { return v.id && v.owner == owner && !v.paused; });
}

double VoiceTime(VoiceId voice) {
  std::lock_guard lock(M().mutex);
  const Voice* v = Find(voice);
  return v ? v->time : 0.0;
}

void SetVoiceTime(VoiceId voice, double seconds) {
  std::lock_guard lock(M().mutex);
  if (Voice* v = Find(voice)) {
    v->time = std::clamp(seconds, 0.0, Duration(*v));
    v->cursor = v->time * v->rate;
    // Lets a voice that had already been mixed to its end be heard again from the new place.
    v->cursorDone = false;
  }
}

int ActiveVoices() {
  std::lock_guard lock(M().mutex);
  return static_cast<int>(
      std::count_if(M().voices.begin(), M().voices.end(), [](const Voice& v) { return v.id != 0; }));
}

void Advance(double unscaledNow) {
  std::lock_guard lock(M().mutex);
  for (Voice& v : M().voices) {
    if (!v.id) continue;
    // A voice started during this frame has not been heard for any of it yet.
    const double elapsed = std::max(0.0, unscaledNow - v.lastNow);
    // Updated for paused voices too; otherwise the whole pause would count as elapsed time on
    // resuming.
    v.lastNow = unscaledNow;
    if (v.paused) continue;
    // At pitch 2 a frame of 0.016 seconds moves the voice 0.032 seconds through its clip.
    v.time += elapsed * std::max(0.0f, v.settings.pitch);
    const double length = Duration(v);
    if (v.time < length) continue;
    if (v.settings.loop)
      v.time = std::fmod(v.time, length);
    else
      Free(v);
  }
}

void Mix(float* out, int frames, int rate) {
  std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
  {
    std::lock_guard lock(M().mutex);
    for (Voice& v : M().voices)
      if (v.id && !v.paused && !v.cursorDone) MixVoice(v, out, frames, rate);
  }
  const float master = listenerVolume.load(std::memory_order_relaxed);
  // The listener volume comes before the limiter, so turning it down also undoes the bending: two
  // voices summing to 1.4 at volume 0.5 give 0.7, which passes unchanged.
  for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i) out[i] = SoftClip(out[i] * master);
}

std::vector<float> Render(float seconds, int rate) {
  const int frames = static_cast<int>(std::lround(std::max(0.0f, seconds) * static_cast<float>(rate)));
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  // Mixing moves the cursors, so a second call continues where this one stopped, but voice times
  // stand still until Advance runs.
  Mix(out.data(), frames, rate);
  return out;
}

}  // namespace engine::audio

namespace engine {

float AudioListener::Volume() { return audio::listenerVolume.load(); }
void AudioListener::SetVolume(float volume) {
  audio::listenerVolume.store(std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f));
}

}  // namespace engine
