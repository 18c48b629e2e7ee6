#pragma once
// The match-one scene: its manager sets up a board and nothing else. It is on no list of games.
#include "engine/scene/scene.h"

namespace MiniGames_MatchOne {

inline constexpr const char* kSceneName = "MatchOne";

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_MatchOne
