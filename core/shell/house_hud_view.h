#pragma once
// Builds the house's screens from the widget kit: the room HUD and its popups, the menu with the
// settings and the pet's info, the mini-game list with its refusals, and the sleep window.
#include <string_view>

#include "core/widgets/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

class MainMenuController;
class MainMenuUI;
class RoomSwitcher;
class CanvasesController;
class MiniGamesController;
class SettingsMenuUI;
class CheckNeedsController;
class SleepTimerWindowController;
class BackButtonManager;

namespace house_view {

// Places a piece by its centre, `fromTop` below the top edge or `fromBottom` above the bottom edge of
// the screen, `x` right of the middle: the HUD keeps to the screen's edges on tall screens.
void PlaceTop(engine::GameObject& o, engine::Vec2 size, float x, float fromTop);
void PlaceBottom(engine::GameObject& o, engine::Vec2 size, float x, float fromBottom);
// The kit's Centre, and a centred ink label of a text key.
using kit::Centre;
engine::ui::Text& PanelText(engine::GameObject& parent, const char* name, std::string_view key, float size,
                            engine::Vec2 box, float x, float y);

// A need button as the HUD draws it: the halo, the back, the fill and its red mask, the glass, the icon
// and the percent badge (hidden) with its text. Its click is the caller's.
struct NeedButtonLook {
  engine::GameObject* root = nullptr;
  engine::ui::Button* button = nullptr;
  engine::GameObject* outline = nullptr;
  engine::ui::Image* fill = nullptr;
  engine::GameObject* red = nullptr;
  engine::ui::Text* percent = nullptr;
  engine::GameObject* badge = nullptr;
};
NeedButtonLook MakeNeedButtonLook(engine::GameObject& canvas, const char* name, const char* icon, float x);

struct HouseParts {
  MainMenuController* mainMenu = nullptr;
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  MiniGamesController* miniGames = nullptr;
  CheckNeedsController* hints = nullptr;
  SleepTimerWindowController* sleep = nullptr;
};

// The body of a popup that says the pet is too sick: the first-aid kit that cures it, and a button that
// closes the popup.
void SickPopupBody(engine::GameObject& popup);

// The HUD canvas: level, money, the menu and its popups, the need buttons, the mini-game button.
void BuildHud(HouseParts& parts);
// The mini-game list, over the HUD, with the no-energy and sickness popups.
void BuildMiniGames(HouseParts& parts);
// The sleep window on the HUD canvas.
void BuildSleepWindow(HouseParts& parts, engine::GameObject& hudCanvas);

}  // namespace house_view
