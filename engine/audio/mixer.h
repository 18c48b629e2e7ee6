#pragma once
// The voice mixer under every audio source. Voices are kept in a fixed pool so that the device's
// callback thread never allocates. Each voice has two clocks: its time, advanced by the frame's
// unscaled time (it decides "is playing" and ends voices on time, device or not), and its cursor,
// advanced by mixing (what is heard).
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::audio {

using VoiceId = std::uint64_t;  // 0 is no voice
constexpr int kMaxVoices = 64;
constexpr int kOutputRate = 44100;

struct VoiceSettings {
  float volume = 1;       // the source's volume
  float volumeScale = 1;  // a one-shot's own scale
  float pitch = 1;        // playback speed; changes length too
  bool loop = false;
  bool mute = false;  // plays on silently
};

// Starts a voice of `owner` (a source) at `startTime` seconds into the clip; 0 when the pool is full.
VoiceId Play(std::shared_ptr<const AudioClip> clip, std::uint64_t owner, const VoiceSettings& settings,
             double startTime);
void Stop(VoiceId voice);
void StopOwner(std::uint64_t owner);
void StopAll();
// Volume, pitch and mute apply to all of an owner's voices; loop to one voice.
void SetOwnerSettings(std::uint64_t owner, float volume, float pitch, bool mute);
void SetLoop(VoiceId voice, bool loop);
void SetOwnerPaused(std::uint64_t owner, bool paused);
bool Exists(VoiceId voice);
bool OwnerPlaying(std::uint64_t owner);  // a voice of the owner that is not paused
double VoiceTime(VoiceId voice);         // seconds into the clip; 0 for no voice
void SetVoiceTime(VoiceId voice, double seconds);
int ActiveVoices();

// Advances every voice to `unscaledNow` (seconds of unscaled game time) and ends finished ones.
void Advance(double unscaledNow);
// Mixes `frames` stereo frames at `rate` into `out` (2 floats a frame), then applies the listener
// volume and the limiter. The device callback and Render use it.
void Mix(float* out, int frames, int rate);
// Offline: mixes `seconds` of the current voices, as a device would hear them (silent back end only).
std::vector<float> Render(float seconds, int rate = kOutputRate);
// The limiter: the identity up to 0.8, then a smooth bend that never passes 1.
float SoftClip(float x);
// Guards the voices and the clip data that they read.
std::mutex& Lock();

}  // namespace engine::audio
