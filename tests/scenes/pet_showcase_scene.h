#pragma once
// A test scene outside the game: the pet in its three sizes side by side on lilac, idling, to judge the
// figure by eye and to measure what it costs to draw.
#include "engine/scene/scene.h"

namespace pet_showcase {
inline constexpr const char* kName = "PetShowcase";
void Build(engine::Scene& scene);
}  // namespace pet_showcase
