#pragma once
// The tap-the-colour scene: a pond of frogs on lily pads under the host, the goal line and the clock.
#include "engine/scene/scene.h"

namespace MiniGames_TapTheColor {

inline constexpr const char* kSceneName = "TapTheColor";
inline constexpr const char* kAtlas = "tapthecolor";

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_TapTheColor
