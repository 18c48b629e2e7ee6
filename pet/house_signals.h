#pragma once
// What the pet hears of the house: room switches, overlays and the bedroom light. The room switcher
// and the light controller derive from these, so that RoomSwitcher::OnRoomSwitchedCullback and
// LightController::OnLightChengeEvent are these very signals, and the pet needs neither of them.
#include <array>

#include "core/data/types.h"
#include "core/minigame_host/came_from_minigame.h"
#include "engine/scene/signal.h"

struct RoomSwitcherSignals {
  // (from, to), raised once the new room is current.
  static inline engine::Signal<RoomType, RoomType> OnRoomSwitchedCullback;
  // Overlays over the room: true when one opens, false when it closes.
  static inline engine::Signal<bool> OnMapActiveCullback;
  static inline engine::Signal<bool> OnRouletteActiveCullback;
  static inline engine::Signal<bool> OnShopActiveCullback;
  static inline engine::Signal<bool> OnMiniGamesActiveCullback;
  static inline engine::Signal<bool> OnIAPActiveCullback;
  static inline engine::Signal<bool> OnHappyBirthdayActiveCullback;
  static inline engine::Signal<bool> OnRoomSettingsActiveCullback;
  // The overlays a pet rests under, all but the birthday (which it takes part in).
  static std::array<engine::Signal<bool>*, 6> PetOverlays() {
    return {&OnMapActiveCullback,       &OnRouletteActiveCullback, &OnShopActiveCullback,
            &OnMiniGamesActiveCullback, &OnIAPActiveCullback,      &OnRoomSettingsActiveCullback};
  }
  // The house was entered from a mini-game.
  static inline bool& cameFromMinigame = minigame_return::cameFromMinigame;
};

struct LightControllerSignals {
  // true: the light went on.
  static inline engine::Signal<bool> OnLightChengeEvent;
};
