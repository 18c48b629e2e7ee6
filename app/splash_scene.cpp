#include "app/splash_scene.h"

#include "engine/platform/screen.h"

namespace velmora::splash {
namespace {

using engine::GameObject;
using engine::Vec3;

// World units are logical pixels here: the camera's orthographic size is half the screen's height.
GameObject& MakeCamera() {
  GameObject& camera = GameObject::Create("Camera");
  camera.SetLocalPosition(Vec3{0, 0, -10});
  return camera;
}

// A picture from the splash atlas, placed at `position` (its centre) in front of those before it.
GameObject& MakePicture(const char* name, Vec3 position) {
  GameObject& picture = GameObject::Create(name);
  picture.SetLocalPosition(position);
  return picture;
}

}  // namespace

void Build(engine::Scene&) {
  MakeCamera();
  float h = engine::Screen::Height();
  MakePicture("Backdrop", {0, 0, 0});
  MakePicture("Logo", {0, h * 0.28f, 0});
  MakePicture("Unicorn", {0, -h * 0.12f, 0});
}

}  // namespace velmora::splash
