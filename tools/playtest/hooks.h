#pragma once
// Where playtest reaches modules that can be swapped: what is on the screen and the microphone. Tests
// point them at their own scenes; a module can replace a default.
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/introspection.h"

namespace playtest {

struct Hooks {
  // What is shown, drawn in front last (default: engine::DescribeScreen).
  std::function<std::vector<engine::ScreenNode>()> describe;
  // An object's box on the screen (default: engine::ScreenRectOf, else its renderer's screen bounds).
  std::function<std::optional<engine::Rect>(const engine::GameObject&)> rectOf;
  // Hands mono samples in -1..1 to the microphone (default: none; `say` then fails).
  std::function<bool(const std::vector<float>& samples, int sampleRate)> microphone;

  // The hooks in force; Reset puts back the defaults.
  static Hooks& Get();
  static void Reset();
};

}  // namespace playtest
