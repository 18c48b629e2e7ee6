#pragma once
// The splash: our logo and the unicorn over a drawn backdrop, while the game gets ready.
#include "engine/scene/scene.h"

namespace velmora::splash {

inline constexpr const char* kAtlas = "splash";

void Build(engine::Scene& scene);

}  // namespace velmora::splash
