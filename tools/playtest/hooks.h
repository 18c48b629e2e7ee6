#pragma once
// Where playtest reaches modules that it does not own: what is on the screen, saving a picture, the
// draw-call count, a floor frame for bench and the microphone. Each has a working default; a module
// (or a test) can replace it.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/introspection.h"

namespace playtest {

struct Hooks {
  // What is shown, drawn in front last (default: engine::DescribeScreen).
  std::function<std::vector<engine::ScreenNode>()> describe;
  // An object's box on the screen (default: engine::ScreenRectOf).
  std::function<std::optional<engine::Rect>(const engine::GameObject&)> rectOf;
  // Saves the frame just drawn (default: the headless platform reads its pixels).
  std::function<bool(const std::filesystem::path&)> screenshot;
  // Draw calls in the last drawn frame (default: none counted).
  std::function<int()> drawCalls;
  // Queues one full-screen picture for bench's floor frame (default: the bare cleared frame).
  std::function<void()> floorFrame;
  // Hands mono samples in -1..1 to the microphone (default: none; `say` then fails).
  std::function<bool(const std::vector<float>& samples, int sampleRate)> microphone;

  // The hooks in force; Reset puts back the defaults.
  static Hooks& Get();
  static void Reset();
};

}  // namespace playtest
