#pragma once
// The connect-the-pairs scene: the garden, the countdown, the board and its buttons under the host, and
// the four-page tutorial.
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "minigames/connect_pairs/levels.h"

namespace MiniGames_DrawLines {

inline constexpr const char* kSceneName = "ConnectPairs";
inline constexpr const char* kAtlas = "connect";
inline constexpr int kBoardKinds = 7;

// The board files of every kind, in kind order; a file that cannot be read or is refused is logged
// with its file and field and leaves that kind empty.
std::vector<LevelsManager> LoadMissions();

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_DrawLines
