#pragma once
// Builds the level map's screens and the birthday's from the widget kit and the "map" pictures.
#include <functional>
#include <vector>

#include "economy/level_up_reward.h"
#include "engine/scene/object.h"

class CanvasesController;
class HappyBirthdayController;
class LevelupRewardUI;
class ProgressMapController;
class RoomSwitcher;
namespace kit {
class Popup;
}

namespace map_view {

// A reward popup on `canvas` with `rows` rows; `closed` runs when it is closed by its own button.
LevelupRewardUI& BuildRewardPopup(engine::GameObject& canvas, const char* name, int rows, RoomSwitcher& switcher,
                                  std::function<void()> closed);

// The map canvas with its scroll of landscapes and items, the icon, the popups and the bottom panel.
ProgressMapController& BuildMap(engine::GameObject& controllers, CanvasesController& canvases, RoomSwitcher& switcher,
                                std::vector<LevelUpRewardSO> rewards);

// The birthday canvas and the birthday's things in the living room.
HappyBirthdayController& BuildBirthday(engine::GameObject& controllers, CanvasesController& canvases,
                                       RoomSwitcher& switcher, ProgressMapController& map);

// Whether a popup of the HUD is open: they lie above the map and the house's overlays.
bool HudPopupOpen();

// The longest list of things one level unlocks.
int LongestReward(const std::vector<LevelUpRewardSO>& rewards);

}  // namespace map_view
