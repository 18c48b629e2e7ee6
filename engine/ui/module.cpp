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
  FrameLoop::AddSystem(Phase::EndOfFrame, "ui text warming", [] { ui::Text::WarmAhead(); });
}

}  // namespace engine::modules
