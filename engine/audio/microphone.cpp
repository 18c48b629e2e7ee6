#include "engine/audio/microphone.h"

#include <SDL.h>

#include <algorithm>
#include <mutex>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// The one recording. The capture thread only appends to `ring` (sized at Start, so it never
// allocates); the main thread moves the ring into the clip each frame.
struct Recorder {
  bool available = false;  // a real sound back end is up
  SDL_AudioDeviceID device = 0;
  std::string name;
  AudioClipPtr clip;
  bool loop = false;
  int position = 0;  // frames
  std::mutex mutex;
  std::vector<float> ring;
  std::size_t ringStart = 0, ringCount = 0;
  std::vector<float> scratch;
  // The simulated microphone: what it hears, at its own rate, and how far it has got.
  bool simulated = false, simulatedOpen = false;
  std::vector<float> heard;
  int heardRate = 44100;
  double heardPos = 0;
};

constexpr const char* kSimulatedName = "Simulated microphone";

Recorder& R() {
  static auto* r = new Recorder;  // never destroyed: the capture thread may outlive the statics
  return *r;
}

void Capture(void* /*userdata*/, Uint8* stream, int len) {
  Recorder& r = R();
  const auto* in = reinterpret_cast<const float*>(stream);
  const std::size_t n = static_cast<std::size_t>(len) / sizeof(float);
  std::lock_guard lock(r.mutex);
  const std::size_t cap = r.ring.size();
  for (std::size_t i = 0; i < n && r.ringCount < cap; ++i) {  // a full ring drops the newest sound
    r.ring[(r.ringStart + r.ringCount) % cap] = in[i];
    ++r.ringCount;
  }
}

void Close() {
  Recorder& r = R();
  r.simulatedOpen = false;
  if (r.device) SDL_CloseAudioDevice(r.device);  // waits for the capture callback to return
  r.device = 0;
  std::lock_guard lock(r.mutex);
  r.ringStart = r.ringCount = 0;
}

bool Matches(std::string_view device) { return device.empty() || device == R().name; }

// Moves one frame's worth of what the simulated microphone hears into the ring, as the capture thread
// would; when nothing records, that stretch of sound is lost.
void PumpSimulated() {
  Recorder& r = R();
  if (r.heardPos >= static_cast<double>(r.heard.size())) return;
  const double seconds = std::max(Time::UnscaledDelta(), 0.0f);
  const double end = std::min(static_cast<double>(r.heard.size()), r.heardPos + seconds * r.heardRate);
  if (r.simulatedOpen && r.clip) {
    const double step = static_cast<double>(r.heardRate) / r.clip->Frequency();
    std::lock_guard lock(r.mutex);
    const std::size_t cap = r.ring.empty() ? 0 : r.ring.size();
    if (cap == 0) {
      r.ring.assign(static_cast<std::size_t>(r.clip->Frequency()), 0.0f);
      r.scratch.assign(r.ring.size(), 0.0f);
    }
    for (double at = r.heardPos; at < end && r.ringCount < r.ring.size(); at += step) {
      r.ring[(r.ringStart + r.ringCount) % r.ring.size()] = r.heard[static_cast<std::size_t>(at)];
      ++r.ringCount;
    }
  }
  r.heardPos = end;
}

}  // namespace

std::vector<std::string> Microphone::Devices() {
  std::vector<std::string> out;
  if (R().simulated) out.emplace_back(kSimulatedName);
  if (!R().available) return out;
  const int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i)
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
  return out;
}

void Microphone::DeviceCaps(std::string_view device, int& minFrequency, int& maxFrequency) {
  minFrequency = maxFrequency = 0;
  const auto names = Devices();
  auto it = device.empty() ? names.begin() : std::find(names.begin(), names.end(), device);
  if (it == names.end()) return;
  SDL_AudioSpec caps{};
  const int index = static_cast<int>(it - names.begin());
  minFrequency = 8000;
  maxFrequency = SDL_GetAudioDeviceSpec(index, 1, &caps) == 0 && caps.freq > 0 ? caps.freq : 48000;
}

AudioClipPtr Microphone::Start(std::string_view device, bool loop, int lengthSec, int frequency) {
  Recorder& r = R();
  const auto names = Devices();
  if (names.empty()) {
    Log::Warning("microphone: there is none, so nothing is recorded");
    return nullptr;
  }
  if (!device.empty() && std::find(names.begin(), names.end(), device) == names.end()) {
    Log::Warning("microphone: no device named \"{}\"", device);
    return nullptr;
  }
  End(r.name);
  frequency = frequency > 0 ? std::min(frequency, 192000) : 44100;
  lengthSec = std::clamp(lengthSec, 1, 3600);

  SDL_AudioSpec want{}, have{};
  want.freq = frequency;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Capture;
  {
    std::lock_guard lock(r.mutex);
    r.ring.assign(static_cast<std::size_t>(frequency), 0.0f);  // a second of slack between frames
    r.scratch.assign(r.ring.size(), 0.0f);
    r.ringStart = r.ringCount = 0;
  }
  const std::string name = device.empty() ? names.front() : std::string(device);
  if (name == kSimulatedName) {
    r.name = name;
    r.loop = loop;
    r.position = 0;
    r.simulatedOpen = true;
    r.clip = AudioClip::Create("microphone", lengthSec * frequency, 1, frequency);
    return r.clip;
  }
  // No changes allowed: SDL converts the device's own format and rate to the clip's.
  r.device = SDL_OpenAudioDevice(device.empty() ? nullptr : name.c_str(), 1, &want, &have, 0);
  if (!r.device) {
    Log::Warning("microphone: cannot open \"{}\": {}", name, SDL_GetError());
    return nullptr;
  }
  r.name = name;
  r.loop = loop;
  r.position = 0;
  r.clip = AudioClip::Create("microphone", lengthSec * frequency, 1, frequency);
  SDL_PauseAudioDevice(r.device, 0);
  return r.clip;
}

void Microphone::End(std::string_view device) {
  if (!Matches(device) || (!R().device && !R().simulatedOpen)) return;
  Pump();
  Close();
}

bool Microphone::IsRecording(std::string_view device) {
  return (R().device != 0 || R().simulatedOpen) && Matches(device);
}

int Microphone::Position(std::string_view device) { return Matches(device) ? R().position : 0; }

void Microphone::Pump() {
  Recorder& r = R();
  if (r.simulated) PumpSimulated();
  if ((!r.device && !r.simulatedOpen) || !r.clip) return;
  std::size_t n = 0;
  {
    std::lock_guard lock(r.mutex);
    const std::size_t cap = r.ring.size();
    for (; n < r.ringCount; ++n) r.scratch[n] = r.ring[(r.ringStart + n) % cap];
    r.ringStart = (r.ringStart + n) % cap;
    r.ringCount = 0;
  }
  const int frames = r.clip->FrameCount();
  if (!r.loop) n = std::min(n, static_cast<std::size_t>(frames - r.position));
  if (n == 0 && r.position < frames) return;
  r.clip->SetData(std::span<const float>(r.scratch.data(), n), r.position);
  r.position += static_cast<int>(n);
  if (r.loop)
    r.position %= frames;
  else if (r.position >= frames)
    Close();  // a full clip ends a recording that does not loop
}

void Microphone::SetSimulated(bool present) {
  Close();
  R().simulated = present;
  R().heard.clear();
  R().heardPos = 0;
}

void Microphone::Hear(std::vector<float> mono, int sampleRate) {
  Recorder& r = R();
  r.heard = std::move(mono);
  r.heardRate = std::max(sampleRate, 1);
  r.heardPos = 0;
}

void Microphone::Reset(bool deviceAvailable) {
  Close();
  Recorder& r = R();
  r.clip.reset();
  r.name.clear();
  r.position = 0;
  r.available = deviceAvailable;
}

}  // namespace engine
