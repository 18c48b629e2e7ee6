/*
 * Builds a canvas, puts a canvas group on its object and gives that group its starting visibility
 * through Set.
 */
#include "core/shell/canvases_controller.h"

#include "engine/ui/builders.h"

engine::ui::CanvasGroup& CanvasesController::MakeFeatureCanvas(const char* name, int sortOrder, bool shown) {
  engine::ui::Canvas& canvas = engine::ui::MakeCanvas(name, sortOrder);
  auto& group = canvas.Object().Add<engine::ui::CanvasGroup>();
  Set(group, shown);
  return group;
}
