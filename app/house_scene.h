#pragma once
// "MainMenuScene": the house. Its rooms, the pet, the HUD and every controller, wired in one place.
#include "engine/scene/scene.h"

namespace house_scene {

inline constexpr const char* kName = "MainMenuScene";
inline constexpr const char* kAtlas = "house";

void Build(engine::Scene& scene);

}  // namespace house_scene
