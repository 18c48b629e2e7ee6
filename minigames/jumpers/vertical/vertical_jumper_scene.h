#pragma once
// The vertical jumper's scene: the pet on its spring stick, the column of chunks, the sliding sky,
// the kill zone, the control panel, the tutorial overlay and the host.
#include "engine/scene/scene.h"

namespace MiniGames_EndlessJumper {

inline constexpr const char* kSceneName = "VerticalJumper";
inline constexpr const char* kAtlas = "vjump";

void BuildScene(engine::Scene&);

}  // namespace MiniGames_EndlessJumper
