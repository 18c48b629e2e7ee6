/*
 * Ties each scene name to the function that builds it and the atlases it draws from, in one table
 * that the other functions read. Registration hands the builders to the scene manager, and the
 * resource check looks up a scene's atlases and tests that their files are present. The program
 * registers first, then checks the opening scene, and starts the runtime only if the check returns
 * an empty string.
 */
#include "app/scenes.h"

#include <map>

#include "app/house_scene.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "core/splash/scene_parts.h"
#include "core/splash/splash_scene.h"
#include "economy/tutorial_view.h"
#include "engine/platform/resources.h"
#include "engine/scene/scene.h"
#include "minigames/board_reflex/coloring_book/coloring_book_scene.h"
#include "minigames/board_reflex/match_one/match_one_scene.h"
#include "minigames/board_reflex/tap_the_color/tap_the_color_scene.h"
#include "minigames/board_reflex/tic_tac_toe/tic_tac_toe_scene.h"
#include "minigames/chainpop/chainpop_scene.h"
#include "minigames/connect_pairs/connect_pairs_scene.h"
#include "minigames/jumpers/side_runner/side_runner_scene.h"
#include "minigames/jumpers/stack_jump/stack_jump_scene.h"
#include "minigames/jumpers/swipe_jumper/swipe_jumper_scene.h"
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"
#include "minigames/match3/connect3_scene.h"
#include "minigames/territory/arena/territory_arena_scene.h"
#include "minigames/territory/grid/territory_grid_scene.h"

namespace velmora {
namespace {

// Each scene's name, builder and atlases. A new scene adds one line here.
struct SceneEntry {
  // Handed to the scene manager under the table's key, which is the name that SceneManager::Load
  // and Has are called with.
  engine::SceneBuilder build;
  // Bare names, without folder or extension: CheckResources turns "ui" into "atlases/ui.json".
  std::vector<std::string> atlases;
};

// The table is built on the first call and lives until the program ends, so references and
// iterators into it stay valid. Names must be unique: std::map keeps the first of two entries with
// the same key and drops the second without a word.
const std::map<std::string, SceneEntry>& Table() {
  static const std::map<std::string, SceneEntry> table = {
      {"Splash", {splash::Build, {splash::kAtlas, "ui", "standin"}}},
      {tutorial_view::kName,
       {tutorial_view::Build, {"ui", "rooms", "pet", "care", house_scene::kAtlas, tutorial_view::kAtlas}}},
      {house_scene::kName, {house_scene::Build, {"ui", "games", "rooms", "pet", house_scene::kAtlas, "map"}}},
      {MiniGames_EndlessJumper::kSceneName, {MiniGames_EndlessJumper::BuildScene, {"ui", "unicorn", "vjump"}}},
      {landscape_loading::kName, {landscape_loading::Build, {"ui", "unicorn", "loading"}}},
      {MiniGames_TicTacToe::kSceneName, {MiniGames_TicTacToe::BuildScene, {"ui", "unicorn", "tictactoe"}}},
      {MiniGames_DrawLines::kSceneName, {MiniGames_DrawLines::BuildScene, {"ui", "unicorn", "connect"}}},
      {MiniGames_Territory::kGridSceneName,
       {MiniGames_Territory::BuildGridScene, {"ui", "unicorn", "territory", "territory_grid"}}},
      {"23.Connect3", {Match3::BuildScene, {"ui", "unicorn", "connect3"}}},
      {MiniGames_Vaulmir::kSceneName, {MiniGames_Vaulmir::BuildScene, {"ui", "unicorn", "stackjump"}}},
      {MiniGames_InfinitJumper::kSceneName, {MiniGames_InfinitJumper::BuildScene, {"ui", "unicorn", "swipejumper"}}},
      {MiniGames_ColoringBook::kSceneName, {MiniGames_ColoringBook::BuildScene, {"ui", "coloringbook"}}},
      {MiniGames_MatchOne::kSceneName, {MiniGames_MatchOne::BuildScene, {}}},
      {MiniGames_TapTheColor::kSceneName, {MiniGames_TapTheColor::BuildScene, {"ui", "tapthecolor"}}},
      {MiniGames_Bubble::kSceneName, {MiniGames_Bubble::BuildScene, {"ui", "unicorn", MiniGames_Bubble::kAtlas}}},
      {MiniGames_Territory::kArenaSceneName,
       {MiniGames_Territory::BuildArenaScene, {"ui", "unicorn", "territory", "territory_arena"}}},
      {MiniGames_SideRunner::kSceneName, {MiniGames_SideRunner::BuildScene, {"ui", "unicorn", "runner"}}},
  };
  return table;
}

}  // namespace

void RegisterScenes() {
  // The map is walked in the order of its keys, not in the order the entries are written, so no
  // scene may count on being registered before another.
  for (const auto& [name, entry] : Table()) engine::SceneManager::Register(name, entry.build);
}

// Returns a copy. An unknown name gives the same empty list as a scene that has no atlases, so
// callers cannot tell the two apart, and CheckResources then tests the folder alone.
std::vector<std::string> AtlasesOf(const std::string& scene) {
  auto it = Table().find(scene);
  return it == Table().end() ? std::vector<std::string>{} : it->second.atlases;
}

std::string CheckResources(const std::string& scene) {
  const auto& root = engine::Resources::Root();
  // The folder comes first, or a wrong root would be reported as one missing atlas. The message
  // gives the absolute path because a relative root depends on the working directory.
  if (!std::filesystem::is_directory(root))
    return "Velmora cannot find its resources: no folder " + std::filesystem::absolute(root).string();
  // Stops at the first missing atlas, so the message names one file even if several are absent.
  // Only the presence of the .json is tested; nothing is read from it.
  for (const std::string& atlas : AtlasesOf(scene)) {
    std::string file = "atlases/" + atlas + ".json";
    if (!engine::Resources::Exists(file))
      return "Velmora cannot find the atlas \"" + atlas + "\" (" + engine::Resources::Path(file).string() + ")";
  }
  // Empty means success; main prints any other text and stops.
  return {};
}

}  // namespace velmora
