#pragma once
// Stand-ins for the first-run tutorial and the house, until the real scenes come: each holds the
// record's owner and the sound player, as every scene does.
#include "engine/scene/scene.h"

namespace stand_ins {

inline constexpr const char* kAtlas = "standin";

// "Tutorial": a greeting and one button that ends the tutorial as its name entry does.
void BuildTutorial(engine::Scene& scene);
// "MainMenuScene": the pet's name, level, money and needs, the language and the sound switches.
void BuildHouse(engine::Scene& scene);

}  // namespace stand_ins
