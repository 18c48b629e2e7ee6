/*
 * Fits dialog panels to the screen as they are shown, asks an animator to play the opening, and
 * grows a panel's height in a coroutine.
 */
#include "core/widgets/dialogs.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

using namespace engine;

namespace {
// Sets one side of a panel's size, whatever its anchors.
void SetSize(GameObject& panel, int axis, float size) {
  // sizeDelta counts from the span of the anchors, so only the missing difference is added: a
  // panel 1000 wide with a delta of -40 reaches 1100 with 60.
  ui::RectTransform& rt = ui::RectOf(panel);
  rt.sizeDelta[axis] += size - rt.Size()[axis];
  rt.Apply();
}
constexpr float kExpandedHeight = 1682;
constexpr float kExpandSeconds = 0.5f;
}  // namespace

void DialogOpenAnimation::SetDialogSize() {
  // A screen ratio of 0.5625 gives 1074.75; 0.75 gives 1431, which the cap cuts to 1100.
  float width = instructionsDialog ? 916 : Screen::Width() / Screen::Height() * 1900 + 6;
  SetSize(Object(), 0, std::min(width, 1100.0f));
}

void DialogOpenAnimation::OpenDialogAnim() {
  // Setting either hook is enough to bypass the panel's own Animator.
  if (!setAnimatorSpeed && !setTrigger) {
    if (auto* animator = Object().Get<engine::Animator>()) {
      animator->speed = 1;
      animator->SetTrigger("OpenSimpleDialog");
    }
    return;
  }
  if (setAnimatorSpeed) setAnimatorSpeed(1);
  if (setTrigger) setTrigger("OpenSimpleDialog");
}

void DialogOpenAnimation::ExpandDialog() { Run(Expand()); }

Sequence DialogOpenAnimation::Expand() {
  const float from = ui::RectOf(Object()).Size().y;
  float t = 0;
  while (t < 1) {
    t += Time::Delta() / kExpandSeconds;
    SetSize(Object(), 1, mathf::Lerp(from, kExpandedHeight, mathf::SmoothStep(0, 1, t)));
    co_await NextFrame();
  }
}

void DialogScaleFix::OnEnable() {
  SetSize(Object(), 0, std::min(Screen::Width() / Screen::Height() * 2060 - 21.6f, 1132.0f));
}
