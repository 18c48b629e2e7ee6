#include "app/house_scene.h"

#include "core/shell/behaviours_initialisator.h"
#include "core/shell/canvases_controller.h"
#include "core/shell/house_hud_view.h"
#include "core/shell/main_menu_controller.h"
#include "core/shell/minigames_controller.h"
#include "core/shell/talk_back_view.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/back_button.h"
#include "core/widgets/kit.h"
#include "economy/daily/daily_views.h"
#include "economy/economy_view.h"
#include "economy/levelup_reward_ui.h"
#include "economy/map_views.h"
#include "economy/progress_map_controller.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"
#include "engine/ui/builders.h"
#include "pet/check_needs_controller.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_effects_fasad.h"
#include "pet/stats_update_controller.h"
#include "rooms/care_view.h"
#include "rooms/interior_item_so.h"
#include "rooms/kitchen_controller.h"
#include "rooms/light_controller.h"
#include "rooms/music_room.h"
#include "rooms/music_room_view.h"
#include "rooms/room_switcher.h"
#include "rooms/rooms_view.h"
#include "rooms/sleep_timer_window.h"
#include "rooms/sleepy_face.h"

namespace house_scene {

using engine::GameObject;
namespace ui = engine::ui;

namespace {

// Where the pet's mouth is now: the figure may have been rebuilt at another size since.
engine::Vec3 MouthOf(GameObject* unicorn) {
  if (!unicorn) return {0, -0.7f, 0};
  // The shown model's mouth, as its effects know it.
  if (auto* figure = unicorn->Get<rooms::PetFigure>(); figure && figure->Pet().looks)
    if (auto* effects = figure->Pet().looks->currentEffectFasad.Get())
      if (GameObject* mouth = effects->GetMouth()) return mouth->Position();
  return unicorn->Position();
}

// A slot belongs to the room whose pieces its name starts with; the tiles are the toilet room's (the
// other wet rooms wear the same ones).
bool InRoom(const std::string& slot, RoomType room) {
  auto starts = [&slot](const char* prefix) { return slot.rfind(prefix, 0) == 0; };
  switch (room) {
    case RoomType::Livingroom:
      return starts("living_");
    case RoomType::Kitchen:
      return starts("kitchen_");
    case RoomType::Toilet:
      return starts("toilet_") || slot == "wet_tiles";
    case RoomType::Badroom:
      return starts("bedroom_");
    case RoomType::SinkRoom:
      return starts("sink_");
    default:
      return false;
  }
}

void MakeKitchenCanvas(CanvasesController& canvases, KitchenController& kitchen) {
  ui::CanvasGroup& group = CanvasesController::MakeFeatureCanvas("KitchenCanvas", 5, false);
  canvases.kitchenCanvas = group;
  KitchenController* k = &kitchen;
  ui::Button& left = kit::IconButton(
      group.Object(), "LeftArrow", "ui/icon_arrow_left", kit::Tone::Violet, [k] { k->MoveFood(true); }, 150);
  kit::Place(left.Object(), {150, 160}, -455, 1204);
  ui::Button& right = kit::IconButton(
      group.Object(), "RightArrow", "ui/icon_arrow_right", kit::Tone::Violet, [k] { k->MoveFood(false); }, 150);
  kit::Place(right.Object(), {150, 160}, 455, 1204);
  kitchen.left = left.Object();
  kitchen.right = right.Object();
}

}  // namespace

void Build(engine::Scene&) {
  PlayerDataManager& record = splash::MakeRecordOwner();
  record.SetNeedsAccountedUntilNow(true);  // the house decays the needs while it runs
  splash::MakeSoundPlayer(0.5f);
  engine::Camera& camera = splash::MakeCamera();
  auto& back = GameObject::Create("BackButtonManager").Add<BackButtonManager>();

  GameObject& controllers = GameObject::Create("Controllers");
  auto& canvases = controllers.Add<CanvasesController>();
  auto& switcher = controllers.Add<RoomSwitcher>();
  auto& menu = controllers.Add<MainMenuController>();
  auto& light = controllers.Add<LightController>();
  auto& stats = controllers.Add<StatsUpdateController>();
  auto& games = controllers.Add<MiniGamesController>();
  auto& kitchen = controllers.Add<KitchenController>();
  auto& hints = controllers.Add<CheckNeedsController>();
  auto& sleep = controllers.Add<SleepTimerWindowController>();
  switcher.canvasesController = canvases;
  menu.roomSwitcher = switcher;
  menu.exitGame = [] {
    if (engine::Platform* platform = engine::Platform::GetOrNull()) platform->RequestQuit();
  };
  back.quitPopupRequested.Connect(&menu, [&menu] { menu.ActiveExit(); });
  games.lightController = light;
  sleep.statsUpdateController = stats;
  sleep.roomSwitcher = switcher;
  sleep.lightController = light;
  kitchen.roomSwitcher = switcher;
  kitchen.allShops = LoadFoodShops();
  if (const FoodItemSO* cake = kitchen.allShops.empty() || kitchen.allShops[0].shopItems.empty()
                                   ? nullptr
                                   : &kitchen.allShops[0].shopItems.back())
    kitchen.freeCakeItem = *cake;

  // The rooms, each hidden until the switcher shows it, and the pet.
  rooms::BuildRooms(switcher);
  rooms::FitRooms(switcher, camera);
  rooms::BuildPlates(kitchen, *switcher.kitchenRoom);
  rooms::WireBedroom(light, *switcher.badRoom);
  GameObject& unicorn = rooms::BuildUnicorn();
  switcher.unicorn = unicorn;
  unicorn.Add<SleepyFace>();
  GameObject* pet = &unicorn;
  kitchen.petMouth = [pet] { return MouthOf(pet); };
  hints.foodAnimator = rooms::BuildFoodHint(*switcher.kitchenRoom);
  hints.lightAnimator = switcher.badRoom->Require("bedroom_lamp").Add<HintPulse>();

  house_view::HouseParts parts{&menu, &switcher, &canvases, &games, &hints, &sleep};
  house_view::BuildHud(parts);
  MakeKitchenCanvas(canvases, kitchen);
  house_view::BuildMiniGames(parts);
  auto& start = GameObject::Create("BehavioursInitialisator").Add<BehavioursInitialisator>();
  // The interiors of the living room, the toilet room, the sink room, the bedroom and the kitchen.
  const std::vector<InteriorItemSO> catalogue = LoadInteriorCatalogue();
  for (RoomType room :
       {RoomType::Livingroom, RoomType::Toilet, RoomType::SinkRoom, RoomType::Badroom, RoomType::Kitchen}) {
    auto& interior = controllers.Add<RoomInterior>();
    interior.roomType = room;
    GameObject* roomObject = switcher.RoomObject(room);
    for (const InteriorItemSO& slot : catalogue) {
      if (!InRoom(slot.name, room)) continue;
      GameObject* piece = roomObject ? roomObject->Find(slot.name) : nullptr;
      if (!piece) continue;
      interior.interiorItems.push_back(slot);
      interior.ItemPosiotions.emplace_back(piece);
    }
    RoomInterior* r = &interior;
    start.interiorInits.emplace_back([r] { r->Init(); });
  }
  start.roomSwitcher = switcher;
  start.mainMenuController = menu;
  start.lightController = light;
  start.statsUpdateController = stats;
  start.miniGamesController = games;
  start.kitchenController = kitchen;
  start.checkNeedsController = hints;
  // The pet's looks start after the room HUD (the figure is built when the scene wakes).
  start.castomizationInit = [pet] {
    if (auto* figure = pet->Get<rooms::PetFigure>(); figure && figure->Pet().looks) figure->Pet().looks->Init();
  };

  // The music room, and talk-back with the pet's reactions (they find the pet when the scene starts).
  auto& music = controllers.Add<MusicRoomController>();
  rooms::BuildMusicRoom({&switcher, &canvases, &music});
  house_view::BuildTalkBack(parts, unicorn, start);

  // The daily quest, the login reward and the wheel (before the map, whose panel shows their buttons).
  daily_view::DailyParts dailyParts{&controllers, &menu, &switcher, &canvases, &games, &kitchen, &start};
  daily_view::Daily daily = daily_view::BuildDaily(dailyParts);
  ProgressMapController& map = map_view::BuildMap(controllers, canvases, switcher, economy::LoadLevelUpRewards());
  map_view::BuildBirthday(controllers, canvases, switcher, map);
  daily_view::JoinMap(daily, map, switcher);

  // The toilet's seat, the shower, the sink and the health-care corner.
  rooms::BuildCare({&switcher, &canvases, &menu, &start, &controllers, &hints});

  // The shop, the wardrobe, the rooms' settings, the store and the badges.
  economy_view::EconomyParts economy{&switcher, &canvases, &kitchen, &start, &controllers, &unicorn};
  economy_view::BuildEconomy(economy);
  // A level map's reward row opens its screen, then these put its thing on show there.
  RewardTargets::selectCastomisationById = [](PetClothItemType type, int id) { economy::OpenWardrobeOn(type, id); };
  RewardTargets::selectItemFromLevelup = [](RoomType, const InteriorItemSO& slot, int id) {
    return economy::ShowRoomVariant(slot.interiorItemType, id, false);
  };
  RewardTargets::openShopById = [](int id) { economy::OpenShopOn(id); };

  // The level map, after the bedroom light.
  ProgressMapController* m = &map;
  start.progressMapInit = [m] { m->Init(); };
}

}  // namespace house_scene
