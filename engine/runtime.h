#pragma once
// Starts the engine on a platform, runs frames and stops it. The game's binary, playtest and the tests
// all go through here, so that they run the same frame.
#include <cstdint>
#include <string>

#include "engine/platform/platform.h"

namespace engine {

struct RuntimeOptions {
  PlatformOptions platform;
  std::string firstScene;
  std::uint64_t seed = 0;  // 0: from the clock
  bool developer = false;
};

class Runtime {
 public:
  // Opens the platform and starts every module; returns a one-line reason on failure.
  static std::string Start(Platform& platform, const RuntimeOptions& options);
  // One frame of `delta` seconds: events, the frame loop, drawing and the swap when `draw` is set.
  static void Frame(float delta, bool draw);
  // The desktop loop: 60 frames a second until quit; sleeps without focus. Returns the exit status.
  static int Run();
  // Raises OnApplicationQuit once, then ends every scene and module. Without the quit notice it ends
  // them as a killed process would: no OnApplicationQuit, and nothing saved that was not yet saved.
  static void Stop(bool quitNotice = true);
  static bool Developer();
  static bool Running();
};

}  // namespace engine
