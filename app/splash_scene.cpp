#include "app/splash_scene.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace velmora::splash {
namespace {

using engine::GameObject;
using engine::kPixelsPerUnit;
using engine::Vec3;

// Sees the whole logical screen: its orthographic size is half the screen's height in world units.
void MakeCamera() {
  GameObject& o = GameObject::Create("Camera");
  o.SetTag("MainCamera");
  o.SetLocalPosition(Vec3{0, 0, -10});
  auto& camera = o.Add<engine::Camera>();
  camera.orthographicSize = engine::Screen::Height() / 2 / kPixelsPerUnit;
}

// A picture from the splash atlas, its pivot at `pixels` from the screen's centre (logical pixels).
engine::SpriteRenderer& MakePicture(const char* name, const char* sprite, engine::Vec2 pixels, int order) {
  GameObject& o = GameObject::Create(name);
  o.SetLocalPosition(Vec3{pixels.x / kPixelsPerUnit, pixels.y / kPixelsPerUnit, 0});
  auto& picture = o.Add<engine::SpriteRenderer>(std::string("splash/") + sprite);
  picture.orderInLayer = order;
  return picture;
}

// French players see the wordmark with its ribbon.
const char* LogoSprite() {
  engine::Platform* platform = engine::Platform::GetOrNull();
  return platform && platform->Locale().starts_with("fr") ? "logo_fr" : "logo";
}

}  // namespace

void Build(engine::Scene&) {
  engine::Sprites::LoadAtlas(kAtlas);
  MakeCamera();
  // The backdrop is drawn opaque and covers taller screens too.
  auto& backdrop = MakePicture("Backdrop", "backdrop", {0, 0}, 0);
  backdrop.blend = engine::Blend::Opaque;
  backdrop.Object().SetLocalScale(std::max(1.0f, engine::Screen::Height() / engine::Screen::kLongSide));
  MakePicture("Unicorn", "unicorn", {0, -700}, 2);
  MakePicture("Logo", LogoSprite(), {0, 560}, 3);
}

}  // namespace velmora::splash
