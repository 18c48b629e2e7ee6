#pragma once
// The vertical jumper's scene: the pet on its spring stick, the column of chunks, the sliding sky,
// the kill zone, the control panel, the tutorial overlay and the host.
#include "engine/scene/scene.h"
#include "minigames/jumpers/vertical/chunk_builder.h"

namespace MiniGames_EndlessJumper {

inline constexpr const char* kSceneName = "VerticalJumper";
inline constexpr const char* kAtlas = "vjump";

// What the chunk templates use while the scene lives: the parts' looks, the three bonus assets and the
// chunks' data (on the game manager's object).
class JumperAssets : public engine::Behaviour {
 public:
  PartLooks looks;
  BonusSet bonuses;
  ChunkSet chunks;
};

void BuildScene(engine::Scene&);

}  // namespace MiniGames_EndlessJumper
