#pragma once
// The grid edition of the territory game: a meadow of 100 x 100 tiles, the unicorn and six bots.
#include "engine/scene/scene.h"

namespace MiniGames_Territory {

inline constexpr const char* kGridSceneName = "TerritoryGrid";

void BuildGridScene(engine::Scene& scene);

}  // namespace MiniGames_Territory
