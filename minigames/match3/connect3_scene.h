#pragma once
// The match-3 scene "23.Connect3": the meadow, the board, the level display, the dialogs and the pet.
namespace engine {
class Scene;
}

namespace Match3 {

void BuildScene(engine::Scene&);

}  // namespace Match3
