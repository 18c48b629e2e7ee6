#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/modules.h"
#include "engine/scene/frame.h"

namespace engine::detail {
void RegisterRenderBindings();  // render_bindings.cpp
void RegisterUIBindings();      // ui_bindings.cpp
}  // namespace engine::detail

namespace engine::modules {
// Animators, then plain clips, after sequences and before late update; particles follow them.
void RegisterAnimation() {
  detail::RegisterRenderBindings();
  detail::RegisterUIBindings();
  FrameLoop::AddSystem(Phase::Animate, "animators", [] { Animator::StepAll(); });
  FrameLoop::AddSystem(Phase::Animate, "animations", [] { Animation::StepAll(); });
}
}  // namespace engine::modules
