#pragma once
// The chain-pop scene: a glass jar of balls before clouds and a rainbow, the level bar and the pet below.
#include "engine/scene/scene.h"

namespace MiniGames_Bubble {

inline constexpr const char* kSceneName = "ChainPop";
inline constexpr const char* kAtlas = "chainpop";
void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_Bubble
