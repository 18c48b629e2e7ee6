#include "core/minigame_host/landscape_view_controller.h"

#include "core/widgets/kit.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/builders.h"

void LandscapeViewController::Awake() {
  bool landscape = engine::Screen::CurrentOrientation() == engine::Orientation::Landscape;
  if (backgroundImage) backgroundImage->SetSprite(landscape ? landscapeSprite : portraitSprite);
}

engine::Sequence LandscapeViewController::LoadGame() {
  co_await engine::Seconds(1.5);
  std::string target = gameToLoad.empty() ? kHouse : gameToLoad;
  async = engine::SceneManager::LoadAsync(target, false);
  bool turned = false;
  while (async) {
    if (!turned && async->progress >= 0.5f) {
      turned = true;
      bool house = target == kHouse;
      engine::Screen::SetOrientation(house ? engine::Orientation::Portrait : engine::Orientation::Landscape);
      if (backgroundImage) backgroundImage->SetSprite(house ? portraitSprite : landscapeSprite);
    }
    if (async->progress >= 0.9f) {
      async->allowActivation = true;
      co_return;
    }
    if (async->done) co_return;
    co_await engine::NextFrame();
  }
}

namespace landscape_loading {

void Build(engine::Scene&) {
  auto& camera = engine::GameObject::Create("Main Camera").Add<engine::Camera>();
  camera.Object().SetTag("MainCamera");
  engine::ui::Canvas& canvas = engine::ui::MakeCanvas("LoadingCanvas");
  // The backdrop is drawn for each orientation, and swapped when the screen turns.
  engine::ui::Image& back = engine::ui::MakeImage(canvas.Object(), "Background", "loading/loading_portrait", {});
  back.raycastTarget = false;
  back.Rect().Stretch(0);
  // The picture is the same in both orientations: it is centred and keeps its shape.
  engine::ui::Image& pet = engine::ui::MakeImage(canvas.Object(), "Unicorn", "unicorn/unicorn_run_1", {600, 540});
  pet.preserveAspect = true;
  pet.Rect().anchoredPosition = {0, 80};
  // The word sits on a soft plate, so that it reads over the rainbow in either orientation.
  engine::ui::Image& plate = kit::Picture(canvas.Object(), "TextBack", "ui/panel_dark", {560, 150});
  plate.type = engine::ui::ImageType::Sliced;
  plate.Rect().SetAnchor({0.5f, 0.5f}, {560, 150}, {0, -280});
  engine::ui::Text& text = kit::Label(canvas.Object(), "Text", "Загрузка", kit::OutlinedStyle(72));
  text.Rect().SetAnchor({0.5f, 0.5f}, {800, 120}, {0, -280});
  auto& controller = canvas.Object().Add<LandscapeViewController>();
  controller.backgroundImage = back;
  controller.portraitSprite = "loading/loading_portrait";
  controller.landscapeSprite = "loading/loading_landscape";
}

}  // namespace landscape_loading
