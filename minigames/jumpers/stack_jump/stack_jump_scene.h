#pragma once
// The stack jump scene: a meadow under a sky that climbs to the stars, the unicorn on a growing stack of
// cakes, presents and macarons, and the mini-game host over it.
#include "engine/scene/scene.h"

namespace MiniGames_Vaulmir {

inline constexpr const char* kSceneName = "StackJump";

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_Vaulmir
