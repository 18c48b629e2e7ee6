#pragma once
// What the side runner's scene builders share: the camera's frame, the draw order, and two builders.
#include <string>
#include <string_view>

#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "minigames/jumpers/side_runner/dash_game_manager.h"
#include "minigames/jumpers/side_runner/track_objects.h"

namespace MiniGames_SideRunner::build {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

constexpr float kCameraSize = 6;
constexpr float kCameraY = 5.2f;  // a band of floor at the bottom; the roof clear of the HUD above it
constexpr float kTile = 8;        // floor and roof tiles, units

// Draw order: backdrop, track, pet, effects.
enum Order { kSky = -30, kHills = -20, kTrees = -10, kTrack = 0, kObject = 5, kPet = 10, kEffect = 20 };

inline SpriteRenderer& Sprite(GameObject& parent, const std::string& name, std::string_view sprite, Vec2 size,
                              int order, Vec3 at = {0, 0, 0}) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  auto& r = o.Add<SpriteRenderer>(sprite);
  r.SetSize(size);
  r.orderInLayer = order;
  return r;
}

template <class T>
T& Trigger(GameObject& o, Vec2 size) {
  o.SetLayer(kTrackObjectLayer);
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return o.Add<T>();
}

// The pet's three forms and the shadow under them, handed to the manager.
void MakePet(DashGameManager& manager);

}  // namespace MiniGames_SideRunner::build
