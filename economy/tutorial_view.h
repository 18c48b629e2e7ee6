#pragma once
// "Tutorial": the first-run walk through the house's rooms, built from the house's own rooms, pet, plate,
// shower pieces and need buttons, with the opening's gift box and rainbow.
#include "engine/scene/scene.h"

namespace tutorial_view {

inline constexpr const char* kName = "Tutorial";
inline constexpr const char* kAtlas = "tutorial";

void Build(engine::Scene& scene);

}  // namespace tutorial_view
