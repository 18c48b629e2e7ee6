#pragma once
// Sound capture. Devices can be listed without opening any; a device is opened only by Start.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

// Records one microphone at a time into a clip buffer, which wraps round when looping. With no
// microphone (or no sound device at all) Start logs a warning and gives null; the game runs on.
class Microphone {
 public:
  // Names of the capture devices; empty when there are none. Opens nothing.
  static std::vector<std::string> Devices();
  // The sample rates a device takes (it is converted to any rate asked for); 0, 0 for no such device.
  static void DeviceCaps(std::string_view device, int& minFrequency, int& maxFrequency);
  // Starts recording `device` ("" is the default one) into a mono clip of `lengthSec` seconds at
  // `frequency` Hz. A looping recording wraps round; another one stops when the clip is full.
  static AudioClipPtr Start(std::string_view device, bool loop, int lengthSec, int frequency);
  static void End(std::string_view device);
  static bool IsRecording(std::string_view device);
  // The frame in the clip that the next captured sample goes to.
  static int Position(std::string_view device);

  // Moves what was captured into the clip (the frame loop calls it on the main thread).
  static void Pump();
  // Ends any recording and forgets the device list (module start and shutdown).
  static void Reset(bool deviceAvailable);

  // A simulated microphone for playtest and tests: listed as "Simulated microphone", it hears what
  // Hear() is given, in real time from the next frame on; what nobody records meanwhile is lost.
  static void SetSimulated(bool present);
  static void Hear(std::vector<float> mono, int sampleRate);
};

}  // namespace engine
