/*
 * Recounts the new-item badges from scratch whenever a level-up, a room switch or a closing screen
 * may have changed them. The signals all lead to CheckDropdownNotification, which reads the
 * player's level and room, stores the three counts and shows them with their sum.
 */
#include "economy/dropdown_notification_chekker.h"

#include <string>

#include "core/data/player_data_manager.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/interior_item_so.h"
#include "rooms/room_switcher.h"

void DropdownNotificationChekker::OnEnable() {
  Listen(PlayerDataManager::PetLevelupCullback, [this](int level) { PetLevelup(level); });
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  // These three recount only on closing, since Closed ignores an opening.
  Listen(RoomSwitcher::OnRouletteActiveCullback, [this](bool a) { ActiveRoulette(a); });
  Listen(RoomSwitcher::OnShopActiveCullback, [this](bool a) { ActiveShop(a); });
  Listen(RoomSwitcher::OnRoomSettingsActiveCullback, [this](bool a) { ActiveRoomSettings(a); });
}

void DropdownNotificationChekker::RoomSwitched(RoomType, RoomType switchedTo) {
  if (switchedTo != RoomType::Wardrobe) CheckDropdownNotification();
}

void DropdownNotificationChekker::CheckDropdownNotification() {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  const int level = record->PetLevel();
  // The room comes from the record, not from the switch signal, so the record must hold the new
  // room before the signal fires.
  const RoomType room = record->CurrentLocation();
  shopsCount = 0;
  // Each page adds 0 or 1, however many new goods it holds.
  for (const ShopTypeSO& shop : shops) shopsCount += shop.IsUnlock(level) && shop.IsNew();
  interiorsCount = 0;
  for (const auto& interior : interiors)
    if (interior && interior->roomType == room) interiorsCount += interior->GetNewItemsCount(level);
  wardrobeCount = petCastomizationManager ? petCastomizationManager->GetAllNewItemsCount() : 0;
  const int total = shopsCount + interiorsCount + wardrobeCount;
  auto show = [](const engine::Handle<engine::GameObject>& badge, const engine::Handle<engine::ui::Text>& text,
                 int count) {
    if (text) text->SetText(std::to_string(count));
    // A count of 0 hides the badge.
    if (badge) badge->SetActive(count > 0);
  };
  show(shopsInfoIcon, shopsInfoIconText, shopsCount);
  show(interiorItemsInfoIcon, interiorItemsInfoIconText, interiorsCount);
  show(wardrobeInfoIcon, wardrobeInfoIconText, wardrobeCount);
  show(allInfoIcon, allInfoIconText, total);
}
