#pragma once
// What the jump games share: their entry in the mini-game table, the world camera they play under, world
// sprites and layer settings.
#include <string_view>
#include <utility>
#include <vector>

#include "core/minigame_host/minigame_so.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace jumpers {

// The game's row of the mini-game table; a missing row is logged and a default one returned.
MiniGameSO GameEntry(std::string_view sceneName);
// An orthographic camera tagged "MainCamera" at (0, y, -10), half a 1920-high screen tall.
engine::Camera& MakeWorldCamera(float y);
// A sprite under `parent` at `local` (world units), drawn at `size` world units, in `order`.
engine::SpriteRenderer& WorldSprite(engine::GameObject& parent, const char* name, std::string_view sprite,
                                    engine::Vec2 local, engine::Vec2 size, int order);
// Layer pairs that never meet, set while its scene lives: the physics settings outlive scenes, so they
// go back to their defaults when it is destroyed.
class LayerSettings : public engine::Behaviour {
 public:
  std::vector<std::pair<int, int>> ignored;
  void Awake() override;
  void OnDestroy() override;
};
// Makes the scene's layer settings.
void IgnoreLayers(std::vector<std::pair<int, int>> pairs);

// Half the camera's view width in world units.
float HalfViewWidth(const engine::Camera& camera);

}  // namespace jumpers
