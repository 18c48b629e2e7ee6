#include "app/scenes.h"

#include <map>

#include "app/house_scene.h"
#include "app/stand_ins/stand_ins.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "core/splash/scene_parts.h"
#include "core/splash/splash_scene.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_scene.h"

namespace velmora {
namespace {

// Each scene's name, builder and atlases. A new scene adds one line here.
struct SceneEntry {
  engine::SceneBuilder build;
  std::vector<std::string> atlases;
};

const std::map<std::string, SceneEntry>& Table() {
  static const std::map<std::string, SceneEntry> table = {
      {"Splash", {splash::Build, {splash::kAtlas, "ui", stand_ins::kAtlas}}},
      {"Tutorial", {stand_ins::BuildTutorial, {splash::kAtlas, "ui", stand_ins::kAtlas}}},
      {house_scene::kName, {house_scene::Build, {"ui", "games", "rooms", house_scene::kAtlas}}},
      {landscape_loading::kName, {landscape_loading::Build, {"ui", "unicorn"}}},
      {MiniGames_BoardReflex::kSceneName, {MiniGames_BoardReflex::BuildScene, {"ui", "unicorn", "tictactoe"}}},
  };
  return table;
}

}  // namespace

void RegisterScenes() {
  for (const auto& [name, entry] : Table()) engine::SceneManager::Register(name, entry.build);
}

std::vector<std::string> AtlasesOf(const std::string& scene) {
  auto it = Table().find(scene);
  return it == Table().end() ? std::vector<std::string>{} : it->second.atlases;
}

std::string CheckResources(const std::string& scene) {
  const auto& root = engine::Resources::Root();
  if (!std::filesystem::is_directory(root))
    return "Velmora cannot find its resources: no folder " + std::filesystem::absolute(root).string();
  for (const std::string& atlas : AtlasesOf(scene)) {
    std::string file = "atlases/" + atlas + ".json";
    if (!engine::Resources::Exists(file))
      return "Velmora cannot find the atlas \"" + atlas + "\" (" + engine::Resources::Path(file).string() + ")";
  }
  return {};
}

}  // namespace velmora
