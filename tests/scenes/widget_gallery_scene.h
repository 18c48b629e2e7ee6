#pragma once
// A test scene outside the game: every widget of the kit in each of its states, on three tabbed pages
// (buttons, controls, carousels), with a language switch and a popup, to be looked at in both languages.
#include "engine/scene/scene.h"

namespace gallery {
inline constexpr const char* kName = "WidgetGallery";
void Build(engine::Scene& scene);
}  // namespace gallery
