#pragma once
// The colouring book scene: a page across the screen's width, the colours, the brush and fill buttons
// and the size slider, under the host.
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace MiniGames_ColoringBook {

inline constexpr const char* kSceneName = "ColoringBook";
inline constexpr const char* kAtlas = "coloringbook";

// The pages of the book, as baked under pictures/coloring/.
const std::vector<std::string>& PageNames();

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_ColoringBook
