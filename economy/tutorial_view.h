#pragma once
// "Tutorial": the first-run walk through the house's rooms, built from the house's own rooms, pet, plate,
// shower pieces and need buttons, with the opening's gift box and rainbow.
#include "engine/scene/scene.h"

namespace tutorial_view {

inline constexpr const char* kName = "Tutorial";
inline constexpr const char* kAtlas = "tutorial";
// A preference that starts the scene in the shower, the foam on and the water running (for bench).
inline constexpr const char* kShowerPreference = "TutorialBenchShower";

void Build(engine::Scene& scene);

}  // namespace tutorial_view
