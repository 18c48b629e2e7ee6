#pragma once
// The tic-tac-toe scene: the one-player board under the host, and the two-player board beside it.
#include "engine/scene/scene.h"

namespace MiniGames_TicTacToe {

inline constexpr const char* kSceneName = "TicTacToe";
inline constexpr const char* kAtlas = "tictactoe";

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_TicTacToe
