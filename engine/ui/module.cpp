#include <utility>

#include "engine/modules.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace engine::modules {

void RegisterUI() {
  ui::EventSystem::Reset();
  FrameLoop::AddSystem(Phase::UI, "ui events", [] { ui::EventSystem::Update(); });
  // Laid out again before drawing: Update and LateUpdate may have moved things.
  FrameLoop::AddSystem(Phase::Draw, "ui", [] {
    ui::LayoutCanvases();
    ui::DrawCanvases();
  });
  // The first frame of a scene is the load's: its texts are warmed then, as far as a larger share goes.
  static bool sceneStart = false;
  FrameLoop::AddSystem(Phase::SceneChanged, "ui scene start", [] { sceneStart = true; });
  FrameLoop::AddSystem(Phase::EndOfFrame, "ui text warming",
                       [] { ui::Text::WarmAhead(std::exchange(sceneStart, false)); });
}

}  // namespace engine::modules
