#pragma once
// The game's scenes: each registers itself in one line of scenes.cpp.
#include <string>
#include <vector>

namespace velmora {

// The scene the game opens with.
inline constexpr const char* kFirstScene = "Splash";

// Registers every scene of the game with the scene manager (idempotent).
void RegisterScenes();
// The atlases a scene loads when it starts (empty for a scene that draws none).
std::vector<std::string> AtlasesOf(const std::string& scene);
// One clear line when the resources, or an atlas that `scene` needs, cannot be found; else empty.
std::string CheckResources(const std::string& scene);

}  // namespace velmora
