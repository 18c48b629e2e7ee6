#pragma once
// Builds the daily screens in the house: the quest panel, the reminder, the chest's reward, the login
// reward, the HUD's chest and wheel buttons and the wheel's overlay, and joins them to the level map.
#include <vector>

#include "engine/scene/object.h"

class BehavioursInitialisator;
class CanvasesController;
class DailyOfferController;
class DailyQuestController;
class DailyQuestUI;
class DailyRewardController;
class KitchenController;
class MainMenuController;
class MiniGamesController;
class ProgressMapController;
class RoomSwitcher;
class RouletteController;
class StartPopupChecker;

namespace daily_view {

struct DailyParts {
  engine::GameObject* controllers = nullptr;
  MainMenuController* menu = nullptr;
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  MiniGamesController* games = nullptr;
  KitchenController* kitchen = nullptr;
  BehavioursInitialisator* start = nullptr;
};

struct Daily {
  DailyQuestController* quest = nullptr;
  DailyQuestUI* panel = nullptr;
  DailyRewardController* reward = nullptr;
  StartPopupChecker* checker = nullptr;
  RouletteController* wheel = nullptr;
  DailyOfferController* offer = nullptr;
};

// After the HUD, the mini-game list and the talk-back (whose start step it takes over), before the map
// (whose panel shows the buttons of the screens that exist).
Daily BuildDaily(DailyParts& parts);
// After the map: the quest's changes reach it, and a level-up closes the map's own panels.
void JoinMap(const Daily& daily, ProgressMapController& map, RoomSwitcher& switcher);

}  // namespace daily_view
