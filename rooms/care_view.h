#pragma once
// Builds the care rooms' pieces into the house: the toilet room's seat, door and the ways into the shower,
// the sink and the health-care corner; the shower's washcloth, duck, watering can and soap; the sink's
// close-up pet, toothbrush and foam; the health-care corner's medicines; their canvases and the screen
// transition; and the controllers that run them.

class RoomSwitcher;
class CanvasesController;
class MainMenuController;
class BehavioursInitialisator;
class CheckNeedsController;

namespace engine {
class GameObject;
}

namespace rooms {

struct CareParts {
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  MainMenuController* menu = nullptr;
  BehavioursInitialisator* start = nullptr;
  engine::GameObject* controllers = nullptr;  // holds the rooms' interiors too
  CheckNeedsController* hints = nullptr;
};

void BuildCare(const CareParts& parts);

}  // namespace rooms
