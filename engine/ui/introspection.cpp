#include "engine/ui/introspection.h"

namespace engine {
// Filled in by the UI module.
std::vector<ScreenNode> DescribeScreen() { return {}; }
std::optional<Rect> ScreenRectOf(const GameObject&) { return std::nullopt; }
}  // namespace engine
