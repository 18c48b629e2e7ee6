#include "tests/scenes/landscape_test_scene.h"

#include "core/localisation/localisation.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "core/widgets/kit.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "tests/scenes/host_test_scene.h"

namespace landscape_test {
namespace {

// Counts the scene's objects once everything is built and started, and logs an error whenever the
// count has grown since: pooled coins and effects must be reused, never made.
class NoNewObjects : public engine::Behaviour {
 public:
  void Update() override {
    std::size_t now = engine::Scene::Current().ObjectCount();
    if (frames_ < 2) {  // the pools build their copies when they start
      ++frames_;
      count_ = now;
      return;
    }
    if (now > count_) {
      engine::Log::Error("LandscapeTestGame made {} objects during play", now - count_);
      count_ = now;
    }
  }

 private:
  int frames_ = 0;
  std::size_t count_ = 0;
};

}  // namespace

void Build(engine::Scene&) {
  engine::GameObject::Create("PlayerDataManager").Add<PlayerDataManager>();
  MiniGameSO game;
  game.id = kId;
  game.gameName = kName;
  game.keyScore = host_test::kKeyScore;
  game.landscapeGame = true;
  // Four bursts of six coins into eight, and four sparkles into two, at every catch.
  host_test::StarCatch& run = host_test::BuildStarCatch(game, engine::Orientation::Landscape, 8, 2);
  run.burstsPerCatch = 4;
  run.Object().Add<NoNewObjects>();
}

void BuildLauncher(engine::Scene&) {
  for (const char* atlas : {"ui", "unicorn"}) engine::Sprites::LoadAtlas(atlas);
  Localisation::EnsureLoaded();
  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.SetTag("MainCamera");
  camera.Add<engine::Camera>().clearColor = engine::Color::Hex("#DCC6FA");
  engine::GameObject& canvas = engine::ui::MakeCanvas("Canvas").Object();
  engine::ui::MakeImage(canvas, "Unicorn", "unicorn/unicorn_run_1", {600, 540}).preserveAspect = true;
  engine::ui::Button& play = kit::Button(canvas, "Играть", kit::Tone::Mint, [] {
    LandscapeViewController::gameToLoad = kName;
    engine::SceneManager::LoadAsync(landscape_loading::kName);
  });
  play.Object().SetName("Play");
  engine::ui::RectOf(play.Object()).SetAnchor({0.5f, 0.5f}, {400, 176}, {0, -420});
}

}  // namespace landscape_test
