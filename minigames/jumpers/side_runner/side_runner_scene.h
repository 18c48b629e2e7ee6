#pragma once
// The side runner's scene: the landscape track under the host, the pet's three forms, the backdrop,
// the pools of effects and coins, and the tutorial overlay.
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "minigames/jumpers/side_runner/track.h"

namespace MiniGames_SideRunner {

inline constexpr const char* kSceneName = "SideRunner";
inline constexpr const char* kAtlas = "runner";
// A developer's preference: the name of one main chunk, laid alone from the run's start (for `bench`).
inline constexpr const char* kOnlyChunkPreference = "SideRunnerOnlyChunk";

void BuildScene(engine::Scene& scene);

// Lays one chunk's ground, roof, obstacles and track objects under `parent`, its start joint at `at`;
// its first child is the end joint.
engine::GameObject& PlaceChunk(const Chunk& chunk, engine::GameObject& parent, engine::Vec3 at);

}  // namespace MiniGames_SideRunner
