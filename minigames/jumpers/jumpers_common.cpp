/*
 * Builds the camera, sprites and collision layer rules that the jump games share. The factories
 * return references to the new components, so a caller can go on adjusting them. Ignored layer
 * pairs are held by a scene object whose destruction resets the physics settings.
 */
#include "minigames/jumpers/jumpers_common.h"

#include <vector>

#include "engine/physics/physics_2d.h"
#include "engine/scene/log.h"

namespace jumpers {

MiniGameSO GameEntry(std::string_view sceneName) { return MiniGameOfScene(sceneName); }

engine::Camera& MakeWorldCamera(float y) {
  auto& o = engine::GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  o.SetPosition(engine::Vec3(0, y, -10));
  auto& camera = o.Add<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 9.6f;
  return camera;
}

engine::SpriteRenderer& WorldSprite(engine::GameObject& parent, const char* name, std::string_view sprite,
                                    engine::Vec2 local, engine::Vec2 size, int order) {
  auto& o = parent.AddChild(name);
  o.SetLocalPosition(engine::Vec3(local, 0));
  auto& renderer = o.Add<engine::SpriteRenderer>(sprite);
  renderer.SetSize(size);
  renderer.orderInLayer = order;
  return renderer;
}

void LayerSettings::Awake() {
  for (const auto& [a, b] : ignored) engine::Physics2D::IgnoreLayerCollision(a, b);
}

void LayerSettings::OnDestroy() { engine::Physics2D::ResetSettings(); }

void IgnoreLayers(std::vector<std::pair<int, int>> pairs) {
  auto& settings = engine::GameObject::Create("LayerSettings").Add<LayerSettings>();
  settings.ignored = std::move(pairs);
  // The component is created before its list is filled, so an Awake that runs inside Add finds no
  // pairs; they are applied here once the list is in place.
  for (const auto& [a, b] : settings.ignored) engine::Physics2D::IgnoreLayerCollision(a, b);
}

// The orthographic size is half the view's height, so 9.6 at an aspect of 0.5625 gives 5.4.
float HalfViewWidth(const engine::Camera& camera) { return camera.orthographicSize * camera.Aspect(); }

}  // namespace jumpers
