/*
 * Keeps one set of hooks for the whole process, filled with engine-backed defaults on the first
 * Get. Reset assigns into that same object, so a reference from Get stays valid.
 */
#include "tools/playtest/hooks.h"

#include "engine/audio/microphone.h"
#include "engine/render/renderer.h"

namespace playtest {
namespace {
Hooks Defaults() {
  Hooks h;
  h.describe = [] { return engine::DescribeScreen(); };
  h.rectOf = [](const engine::GameObject& o) {
    if (auto box = engine::ScreenRectOf(o)) return box;
    return engine::RendererScreenBounds(o);
  };
  h.microphone = [](const std::vector<float>& samples, int rate) {
    // Without a device the samples are dropped and the caller gets false.
    if (engine::Microphone::Devices().empty()) return false;
    engine::Microphone::Hear(samples, rate);
    return true;
  };
  return h;
}
}  // namespace

Hooks& Hooks::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void Hooks::Reset() { Get() = Defaults(); }

}  // namespace playtest
