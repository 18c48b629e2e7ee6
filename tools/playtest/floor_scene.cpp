/*
 * Builds a scene of two objects, a camera and a renderer that covers the screen with one opaque
 * quad, and registers it under kFloorScene. Registering just hands over Build; the picture is made
 * on the renderer's first Submit and kept for the frames after it.
 */
#include "tools/playtest/floor_scene.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

// One opaque picture over the whole screen.
class FullScreenPicture : public engine::Renderer {
 public:
  engine::Bounds WorldBounds() const override { return {}; }
  void Submit() override {
    // The first submit pays for about two million SetPixel calls; later frames reuse the texture,
    // so their time is that of drawing.
    if (!picture_) {
      // A gradient the size of a backdrop, so that drawing it samples as much as a real one.
      picture_ = std::make_unique<engine::PixelTexture>(1080, 1920);
      for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x)
          picture_->SetPixel(x, y, engine::Color{x / 1080.0f, y / 1920.0f, 0.8f, 1}.Packed());
    }
    engine::Vec2 size = engine::Screen::Size();
    std::uint32_t white = engine::Color::White().Packed();
    engine::Vertex2D quad[4] = {{{0, 0, 0}, {0, 0}, white},
                                {{size.x, 0, 0}, {1, 0}, white},
                                {{size.x, size.y, 0}, {1, 1}, white},
                                {{0, size.y, 0}, {0, 1}, white}};
    engine::DrawQueue::Quads(picture_->Upload(), quad, 1, Key(), engine::Space::Screen, engine::Blend::Opaque);
  }

 private:
  std::unique_ptr<engine::PixelTexture> picture_;
};

void Build(engine::Scene&) {
  engine::GameObject& camera = engine::GameObject::Create("Camera");
  camera.SetLocalPosition(engine::Vec3{0, 0, -10});
  camera.Add<engine::Camera>();
  engine::GameObject::Create("Picture").Add<FullScreenPicture>();
}

}  // namespace

void RegisterFloorScene() {
  // The Has check makes a repeated call do nothing, so every Bench can call this.
  if (!engine::SceneManager::Has(kFloorScene)) engine::SceneManager::Register(kFloorScene, Build);
}

}  // namespace playtest
