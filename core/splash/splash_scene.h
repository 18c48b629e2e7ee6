#pragma once
// The splash scene: the logo and the unicorn over the drawn backdrop, a tip, and the loading bar that
// turns into Continue once the next scene is ready.
#include "engine/scene/scene.h"

namespace splash {

void Build(engine::Scene& scene);

}  // namespace splash
