/*
 * Brings up the house by running the controllers' set-up steps in a fixed order, once. Start leads
 * to Initialise, which fetches the player data first, skips steps that are unset and ends with the
 * level check.
 */
#include "core/shell/behaviours_initialisator.h"

#include "core/shell/main_menu_controller.h"
#include "core/shell/minigames_controller.h"
#include "pet/check_needs_controller.h"
#include "pet/stats_update_controller.h"
#include "rooms/kitchen_controller.h"
#include "rooms/light_controller.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

void BehavioursInitialisator::Start() { Initialise(); }

void BehavioursInitialisator::Initialise() {
  if (done_) return;
  // Set before the steps run, so a step that calls Initialise again returns at once instead of
  // starting the order over.
  done_ = true;
  playerParam = PlayerDataManager::Instance.Get();
  house::PetAnimationsHook::Call(house::PetAnimationsHook::Init);
  for (auto& init : interiorInits)
    if (init) init();
  if (mainMenuController) mainMenuController->Init();
  if (castomizationInit) castomizationInit();
  if (lightController) lightController->Init();
  if (progressMapInit) progressMapInit();
  if (statsUpdateController) statsUpdateController->Init();
  if (dailyInit) dailyInit();
  if (miniGamesController) miniGamesController->Init();
  if (toiletInit) toiletInit();
  if (kitchenController) kitchenController->Init();
  if (newItemBadges) newItemBadges();
  if (roomSwitcher) roomSwitcher->Init();
  if (startPopupChecker)
    startPopupChecker();
  else
    house::PetAnimationsHook::Call(house::PetAnimationsHook::StartPopupsClose);
  if (checkNeedsController) checkNeedsController->Initialize();
  if (playerParam) playerParam->CheckLevel();
}
