#pragma once
// The round-arena edition of the territory game: an island in the clouds, the unicorn and four bots.
#include "engine/scene/scene.h"

namespace MiniGames_Territory {

inline constexpr const char* kArenaSceneName = "TerritoryArena";

void BuildArenaScene(engine::Scene& scene);

}  // namespace MiniGames_Territory
