#pragma once
// The swipe jumper scene: the pet bounces up an endless tower of candy platforms, steered by swipes,
// with the mini-game host over it.
#include "engine/scene/scene.h"

namespace MiniGames_InfinitJumper {

inline constexpr const char* kSceneName = "SwipeJumper";

void BuildScene(engine::Scene& scene);

}  // namespace MiniGames_InfinitJumper
