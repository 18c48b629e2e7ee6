#pragma once
// The new-item badges of the HUD's menu: unseen unlocked shop pages, furniture variants of the current
// room, wardrobe items, and their total.
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "rooms/food_item_so.h"

class PetCastomizationManager;
class RoomInterior;

class DropdownNotificationChekker : public engine::Behaviour {
 public:
  engine::Handle<PetCastomizationManager> petCastomizationManager;
  std::vector<engine::Handle<RoomInterior>> interiors;
  std::vector<ShopTypeSO> shops;  // the food pages and the potions page
  engine::Handle<engine::GameObject> shopsInfoIcon, interiorItemsInfoIcon, wardrobeInfoIcon, allInfoIcon;
  engine::Handle<engine::ui::Text> shopsInfoIconText, interiorItemsInfoIconText, wardrobeInfoIconText, allInfoIconText;

  void OnEnable() override;
  void CheckDropdownNotification();
  void PetLevelup(int) { CheckDropdownNotification(); }
  void RoomSwitched(RoomType switchFrom, RoomType switchedTo);
  void ActiveRoulette(bool active) { Closed(active); }
  void ActiveShop(bool active) { Closed(active); }
  void ActiveRoomSettings(bool active) { Closed(active); }

  int shopsCount = 0, interiorsCount = 0, wardrobeCount = 0;

 private:
  void Closed(bool active) {
    if (!active) CheckDropdownNotification();
  }
};
