#pragma once
// Starts the house's controllers in a fixed order once every object of the scene exists (so the record
// has been loaded and brought up to date) and before the first frame. A step whose controller the scene
// lacks (a test scene) is skipped.
#include <functional>
#include <vector>

#include "core/data/player_data_manager.h"
#include "engine/scene/object.h"

class RoomSwitcher;
class MainMenuController;
class LightController;
class StatsUpdateController;
class MiniGamesController;
class KitchenController;
class CheckNeedsController;

class BehavioursInitialisator : public engine::Behaviour {
 public:
  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<MainMenuController> mainMenuController;
  engine::Handle<LightController> lightController;
  engine::Handle<StatsUpdateController> statsUpdateController;
  engine::Handle<MiniGamesController> miniGamesController;
  engine::Handle<KitchenController> kitchenController;
  engine::Handle<CheckNeedsController> checkNeedsController;
  // The interiors of the living room, toilet room, sink room, bedroom and kitchen, in that order.
  std::vector<std::function<void()>> interiorInits;
  PlayerDataManager* playerParam = nullptr;
  // The pet's appearance manager, after the room HUD.
  std::function<void()> castomizationInit;
  // The toilet, after the mini-game launcher and before the kitchen.
  std::function<void()> toiletInit;
  // The start-up popups step; without them the pet is handed over at once.
  std::function<void()> startPopupChecker;
  // The new-item badges' first count.
  std::function<void()> newItemBadges;
  // The daily quest, the gift box and the login reward, after the needs decay.
  std::function<void()> dailyInit;
  // The level map, after the bedroom light.
  std::function<void()> progressMapInit;

  void Start() override;
  void Initialise();

 private:
  bool done_ = false;
};
