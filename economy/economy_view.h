#pragma once
// Builds the economy's screens in the house from the widget kit: the shop, the wardrobe, the five
// room-settings panels, the store with its developer panel, the shared buy popup and the badges, and
// shows their controls on the HUD. The entries at the end open a screen on one thing (the level map's
// rewards use them).
#include "core/data/types.h"
#include "engine/scene/object.h"

class RoomSwitcher;
class CanvasesController;
class KitchenController;
class BehavioursInitialisator;

namespace economy_view {

struct EconomyParts {
  RoomSwitcher* switcher = nullptr;
  CanvasesController* canvases = nullptr;
  KitchenController* kitchen = nullptr;
  BehavioursInitialisator* start = nullptr;
  engine::GameObject* controllers = nullptr;  // holds the rooms' interiors
  engine::GameObject* unicorn = nullptr;      // carries the pet's figure
};

void BuildEconomy(EconomyParts& parts);

}  // namespace economy_view

namespace economy {

// The shop, on the page with this id.
void OpenShopOn(int shopId);
// The wardrobe, with this item on the pet in its own tab.
void OpenWardrobeOn(PetClothItemType type, int itemId);
// The room-settings panel of the slot's room, with this variant on show.
void OpenRoomSettingsOn(InteriorItemType slot, int variantId);
// The variant on show in its panel; the panel opens first when asked. False when no panel holds the slot.
bool ShowRoomVariant(InteriorItemType slot, int variantId, bool openPanel);
// The sink room's own panel (the toothbrush and the toothpaste), for the sink room's button.
void ActiveSinkRoomSettings(bool active);

}  // namespace economy
