#pragma once
// The landscape test game, outside the game's binary: the star-catching run of HostTestGame turned on
// its side, entered and left through the landscape loading scene. Each catch bursts more coins and
// sparkles than its pools hold, and a watcher logs an error if the scene ever makes an object in play.
#include "engine/scene/scene.h"

namespace landscape_test {

inline constexpr const char* kName = "LandscapeTestGame";
// A portrait screen with one button that opens the game as the house does: through the loading scene.
inline constexpr const char* kLauncherName = "LandscapeTestLauncher";
inline constexpr int kId = 102;

void Build(engine::Scene& scene);
void BuildLauncher(engine::Scene& scene);

}  // namespace landscape_test
