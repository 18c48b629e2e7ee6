#pragma once
// The stand-in for the first-run tutorial, until the real scene comes: it holds the
// record's owner and the sound player, as every scene does.
#include "engine/scene/scene.h"

namespace stand_ins {

inline constexpr const char* kAtlas = "standin";

// "Tutorial": a greeting and one button that ends the tutorial as its name entry does.
void BuildTutorial(engine::Scene& scene);

}  // namespace stand_ins
