// The sound module: the output device (or the silent back end) and the frame's sound bookkeeping.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/microphone.h"
#include "engine/audio/mixer.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace engine::modules {
namespace {

struct AudioModule {
  bool subsystem = false;
  SDL_AudioDeviceID device = 0;
  int serial = 0;  // systems of an earlier start do nothing
  Connection unloading = 0;
};

AudioModule& A() {
  static AudioModule a;
  return a;
}

std::atomic<int> deviceRate{audio::kOutputRate};

// Wall time of the last frame, in steady-clock ticks.
std::atomic<std::int64_t> lastFrame{0};

std::int64_t Ticks() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

void Output(void* /*userdata*/, Uint8* stream, int len) {
  // A game without focus runs no frames: its sound stands still too, as on a phone sent to the back.
  const auto stale = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::milliseconds(250));
  if (Ticks() - lastFrame.load(std::memory_order_relaxed) > stale.count()) {
    std::memset(stream, 0, static_cast<std::size_t>(len));
    return;
  }
  audio::Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)), deviceRate);
}

bool StartDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("sound: no audio driver ({}); playing silently", SDL_GetError());
    return false;
  }
  A().subsystem = true;
  return true;
}

bool DriverIs(std::string_view name) {
  const char* driver = SDL_GetCurrentAudioDriver();
  return driver && name == driver;
}

// Opens the sound device; false leaves the silent back end. Drivers that play to nowhere count as none,
// so that tests and headless runs mix nothing on another thread.
bool OpenDevice() {
  // The disk driver counts as a device only when asked to write somewhere (tests listen to it).
  if (DriverIs("dummy") || (DriverIs("disk") && !SDL_getenv("SDL_DISKAUDIOFILE"))) {
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("sound: driver {} plays to nowhere; playing silently", driver ? driver : "none");
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = audio::kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Output;
  A().device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!A().device) {
    Log::Warning("sound: no output device ({}); playing silently", SDL_GetError());
    return false;
  }
  deviceRate = have.freq;
  SDL_PauseAudioDevice(A().device, 0);
  return true;
}

}  // namespace

void InitAudio(bool device) {
  ShutdownAudio();
  AudioListener::SetVolume(1);
  const bool driver = device && StartDriver();
  if (driver) OpenDevice();
  // The dummy driver's "microphone" records nothing; the disk driver's reads a file (tests use it).
  Microphone::Reset(driver && !DriverIs("dummy"));
  const int serial = ++A().serial;
  FrameLoop::AddSystem(Phase::Animate, "audio", [serial] {
    if (serial != A().serial) return;
    lastFrame.store(Ticks(), std::memory_order_relaxed);
    audio::Advance(Time::UnscaledNow());
    AudioClip::ReportFinishedFilling();
    Microphone::Pump();
  });
  // Each scene loads only its own sounds: what the last scene loaded and this one did not is let go.
  FrameLoop::AddSystem(Phase::SceneChanged, "audio clips", [serial] {
    if (serial == A().serial) AudioClip::ReleaseUnused();
  });
  A().unloading = SceneManager::sceneUnloading.Connect([](const std::string&) { AudioClip::BeginSceneChange(); });
}

void ShutdownAudio() {
  AudioModule& a = A();
  ++a.serial;
  if (a.unloading) SceneManager::sceneUnloading.Disconnect(a.unloading);
  a.unloading = 0;
  Microphone::Reset(false);
  if (a.device) SDL_CloseAudioDevice(a.device);
  a.device = 0;
  audio::StopAll();
  AudioClip::ClearCache();
  if (a.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.subsystem = false;
}

}  // namespace engine::modules
