#include "tools/playtest/hooks.h"

namespace playtest {
namespace {
Hooks Defaults() {
  Hooks h;
  h.describe = [] { return engine::DescribeScreen(); };
  h.rectOf = [](const engine::GameObject& o) { return engine::ScreenRectOf(o); };
  return h;
}
}  // namespace

Hooks& Hooks::Get() {
  static Hooks hooks = Defaults();
  return hooks;
}

void Hooks::Reset() { Get() = Defaults(); }

}  // namespace playtest
