#pragma once
// A test scene outside the game: 500 sprites, 30 texts in Latin and Cyrillic, particles, 100 bodies and
// an outlined toon mesh of 10,000 triangles, all moving, to measure the engine under load.
// SHOWCASE_SKIP (a list of backdrop, sprites, texts, particles, bodies, mesh) leaves parts out, to see
// what each costs.
#include "engine/scene/scene.h"

namespace showcase {
inline constexpr const char* kName = "EngineShowcase";
void Build(engine::Scene& scene);
}  // namespace showcase
