/*
 * Runs the wardrobe: browsing clothes by category, buying them, lifting level locks and putting
 * them on. The category being browsed, currentType, is shared by nearly all methods, and the item
 * on show is whatever the customization manager holds as active for it. Most actions end in
 * ShowInfo, which refills the panel and hands it the callbacks that lead back to Swap,
 * BuyComponent and UseComponent. A purchase either pays at once or opens a popup, whose answer
 * returns later with the type and id it was opened for. Entering the room starts from the Cloth
 * category, and leaving it drops the preview.
 */
#include "economy/wardrobe_controller.h"

#include <string>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "economy/buy_popup_ui.h"
#include "economy/purchase_rule.h"
#include "economy/selecting_bot_elements_ui.h"
#include "pet/customization_items.h"
#include "pet/pet_castomization_manager.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

namespace {
// Plays when an item is bought directly, used or selected by id; stepping through items with Swap
// stays silent.
void React() {
  house::PetAnimationsHook::Play("NEWCLOTHES", true);
  AudioManager::PlayById(31, AudioManager::SoundType::Pet);
}
}  // namespace

// With no new items the count is still written as "0", but the icon around it is hidden. Either
// handle may be unset.
void WardrobeSettingsItemUI::CheckInfo(PetCastomizationManager& petCastomization) {
  const int n = petCastomization.GetNewItemsCount(enumType);
  if (infoIconCount) infoIconCount->SetText(std::to_string(n));
  if (infoIcon) infoIcon->SetActive(n > 0);
}

int WardrobeController::CostByLevelDifference(int playerLvl, int itemLvl) {
  return economy::CostByLevelDifference(playerLvl, itemLvl);
}
int WardrobeController::CoinToCristal(int coins) { return economy::CoinToCristal(coins); }

// Fetches the record on demand, so a room switch that arrives after OnEnable but before Start can
// still find it. The result may be null; Grant and BuyItem do not check it and rely on their
// callers having done so.
PlayerDataManager* WardrobeController::Record() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  return playerParam;
}

void WardrobeController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
}

void WardrobeController::Start() {
  playerParam = PlayerDataManager::Instance.Get();
  // An empty slot is skipped without shifting the others, so a tab's index remains its position in
  // the list.
  for (std::size_t i = 0; i < settingItemsUI.size(); ++i)
    if (WardrobeSettingsItemUI* tab = settingItemsUI[i].Get())
      tab->Init(static_cast<int>(i), [this](PetClothItemType type, int index) { SelectClothItemByType(type, index); });
}

void WardrobeController::MarkTab() {
  // Only the tab of the category being browsed looks chosen.
  for (auto& tab : settingItemsUI)
    if (tab) tab->ActiveBackground(tab->enumType == currentType);
}

void WardrobeController::RoomSwitched(RoomType switchFrom, RoomType switchedTo) {
  if (switchedTo == RoomType::Wardrobe) {
    if (PetCastomizationManager* looks = petCastomization.Get())
      for (auto& tab : settingItemsUI)
        if (tab) tab->CheckInfo(*looks);
    // Set before MarkTab and ShowInfo, since both read currentType.
    currentType = PetClothItemType::Cloth;
    MarkTab();
    ShowInfo(false);
  } else if (switchFrom == RoomType::Wardrobe) {
    CloseSettings();
  }
}

// A tap on the tab already chosen steps to the next item, as the right arrow does. The index
// passed by the tab is not used.
void WardrobeController::SelectClothItemByType(PetClothItemType clothItemType, int) {
  if (clothItemType == currentType) {
    Swap(false);
    return;
  }
  // The preview of the old category must be reset before currentType changes, because ResetItem
  // needs the category being left.
  if (PetCastomizationManager* looks = petCastomization.Get()) looks->ResetItem(currentType);
  currentType = clothItemType;
  MarkTab();
  ShowInfo(true);
}

void WardrobeController::Swap(bool left) {
  if (PetCastomizationManager* looks = petCastomization.Get()) looks->SwarItem(currentType, left);
  ShowInfo(false);
}

// With firstOpen set, a category that has new items opens on one of them; otherwise the active
// item is shown. Without the manager or the record nothing changes.
void WardrobeController::ShowInfo(bool firstOpen) {
  PetCastomizationManager* looks = petCastomization.Get();
  PlayerDataManager* record = Record();
  if (!looks || !record) return;
  const PetCustomizationBaseItemSO* item = firstOpen && looks->GetNewItemsCount(currentType) > 0
                                               ? looks->GetNewItem(currentType)
                                               : looks->GetActiveItem(currentType);
  if (botElement) botElement->SetActive(true);
  if (!item) return;
  const int level = record->PetLevel();
  const bool isNew = item->IsNew();
  // Default items count as owned even though the record has no purchase for them.
  const bool owned = record->IsCastomizationItemWasBought(currentType, item->id) || item->useByDefault;
  // True when the level lock was paid off earlier; the item itself may still be unbought.
  const bool freed = record->IsCastomizationItemIgnoreLevel(currentType, item->id);
  if (SelectingBotElementsUI* panel = selectingBotElementsUI.Get()) {
    panel->priceAffordable = record->IsEnoughMoney(item->cost, item->moneyType);
    panel->ShowInfo(
        item->GetLocalisedName(), std::to_string(item->cost), std::to_string(item->levelToUnlock), owned,
        looks->IsActiveItemEnable(currentType), item->isBirthday, item->IsUnlock(level), freed, isNew, item->expBoost,
        true, item->moneyType, [this](bool left) { Swap(left); }, [this] { BuyComponent(); },
        [this] { UseComponent(); }, nullptr);
  }
  // An item below the player's reach keeps its new mark until its level is met. The panel above
  // was given the value read earlier, so the mark still appears on this first viewing.
  if (item->IsUnlock(level) && isNew) item->SetIsNew(false);
  // Runs after the mark is cleared so that the tabs count without it: a category whose only new
  // item was just shown goes from 1 to 0 and loses its icon.
  for (auto& tab : settingItemsUI)
    if (tab) tab->CheckInfo(*looks);
}

void WardrobeController::BuyComponent() {
  PetCastomizationManager* looks = petCastomization.Get();
  PlayerDataManager* record = Record();
  if (!looks || !record) return;
  const PetCustomizationBaseItemSO* item = looks->GetActiveItem(currentType);
  // Stops a second payment for something the player already has.
  if (!item || record->IsCastomizationItemWasBought(currentType, item->id) || item->useByDefault) return;
  const economy::Price price{item->cost, item->levelToUnlock, item->moneyType,
                             record->IsCastomizationItemIgnoreLevel(currentType, item->id)};
  // The popup answers later, when another item may be on show, so its callbacks carry copies of
  // the type and id, not the item or currentType.
  const PetClothItemType type = currentType;
  const int id = item->id;
  switch (economy::Decide(*record, price)) {
    case economy::BuyStep::Locked:
      if (BuyPopupUI* popup = buyPopupUI.Get())
        popup->OpenLockPopup(economy::CostByLevelDifference(record->PetLevel(), item->levelToUnlock),
                             item->levelToUnlock, [this, type, id] { ConfirnRemoveLevel(type, id); });
      break;
    case economy::BuyStep::Pay:
      if (economy::PayPrice(*record, price)) BuyItem(*item);
      break;
    case economy::BuyStep::Shortfall:
      if (BuyPopupUI* popup = buyPopupUI.Get()) {
        // Only the gap is sold: for an item costing 500 and a player with 320 gold, 180 coins are
        // missing and the popup asks for the crystal price of those 180.
        const int missing = item->cost - record->PlayerGold();
        popup->OpenNoMoneyPopup(economy::CoinToCristal(missing), missing, [this, type, id] { BuyFromPopup(type, id); });
      }
      break;
    case economy::BuyStep::TooFewCrystals:
      if (RoomSwitcher* s = roomSwitcher.Get()) s->ActiveIAP(true);
      break;
    case economy::BuyStep::WrongMoneyType:
      economy::PayPrice(*record, price);  // logs the money type; nothing is granted
      break;
  }
}

// Records the item under currentType and puts on the active item of that type, so the granted item
// must already be the one on show. Payment has to be settled before the call, as nothing is
// charged here. Besides the item, the player gains 10 entertainment and the item's experience
// boost.
void WardrobeController::Grant(const PetCustomizationBaseItemSO& item) {
  PlayerDataManager* record = Record();
  record->BuyCloth(PetClothesComponent(item.id, currentType, true));
  record->SetMinigameEntertainmentCurrent(record->MinigameEntertainmentCurrent() + 10);
  record->SetBoostXP(record->BoostXP() + item.expBoost);
  if (PetCastomizationManager* looks = petCastomization.Get()) looks->ActivateItem(currentType);
}

void WardrobeController::BuyItem(const PetCustomizationBaseItemSO& item) {
  Grant(item);
  // Comes after Grant so that the panel is redrawn with the item as owned. The save is last and
  // takes in everything Grant changed.
  ShowInfo(false);
  React();
  Record()->SaveData();
}

// Brings the given item on show, changing category if needed and resetting the one left behind.
// Returns null when the manager did not end up on that id, so a caller never gets a different item
// by mistake.
const PetCustomizationBaseItemSO* WardrobeController::Show(PetClothItemType type, int id) {
  PetCastomizationManager* looks = petCastomization.Get();
  if (!looks) return nullptr;
  if (type != currentType) {
    looks->ResetItem(currentType);
    currentType = type;
    MarkTab();
  }
  const PetCustomizationBaseItemSO* shown = looks->GetActiveItem(type);
  if (!shown || shown->id != id) {
    looks->SelectCastomisationById(type, id);
    shown = looks->GetActiveItem(type);
  }
  return shown && shown->id == id ? shown : nullptr;
}

void WardrobeController::BuyFromPopup(PetClothItemType type, int id) {
  PlayerDataManager* record = Record();
  // Checks again instead of relying on the state at opening time, so an item bought meanwhile is
  // not paid for twice.
  if (!record || record->IsCastomizationItemWasBought(type, id)) return;
  const PetCustomizationBaseItemSO* item = PetItemCatalogue::Find(type, id);
  if (!item || item->moneyType != MoneyType::Gold) return;
  // When the crystals do not cover the gap, the player is sent to the in-app purchase screen and
  // nothing is granted.
  if (economy::PayShortfall(*record, item->cost) == economy::ShortfallPaid::No) {
    if (RoomSwitcher* s = roomSwitcher.Get()) s->ActiveIAP(true);
    return;
  }
  // Show comes first because Grant works on currentType and its active item, which may have
  // changed while the popup was open.
  if (const PetCustomizationBaseItemSO* shown = Show(type, id)) Grant(*shown);
  ShowInfo(false);
}

void WardrobeController::ConfirnRemoveLevel(PetClothItemType type, int id) {
  PlayerDataManager* record = Record();
  const PetCustomizationBaseItemSO* item = PetItemCatalogue::Find(type, id);
  if (!record || !item) return;
  // A lock already lifted is not charged again; the item is simply shown.
  if (!record->IsCastomizationItemIgnoreLevel(type, id)) {
    switch (economy::PayLock(*record, item->levelToUnlock)) {
      case economy::LockPaid::Freed:
        record->RemoveClothLevel(type, id);
        break;
      // The player's level is already enough, so no exemption needs recording.
      case economy::LockPaid::Reached:
        break;
      case economy::LockPaid::No:
        if (RoomSwitcher* s = roomSwitcher.Get()) s->ActiveIAP(true);
        return;
    }
  }
  // Stays on the freed item, which is bought next with the buy button.
  Show(type, id);
  ShowInfo(false);
}

void WardrobeController::UseComponent() {
  if (PetCastomizationManager* looks = petCastomization.Get()) looks->ActivateItem(currentType);
  ShowInfo(false);
  React();
}

void WardrobeController::SelectCastomisationById(PetClothItemType clothItemType, int id) {
  React();
  PetCastomizationManager* looks = petCastomization.Get();
  if (!looks) return;
  // Resets the old category only when it differs, then selects before currentType moves on to the
  // new one.
  if (clothItemType != currentType) looks->ResetItem(currentType);
  looks->SelectCastomisationById(clothItemType, id);
  currentType = clothItemType;
  MarkTab();
  ShowInfo(false);
}

// The popup is closed first, so a question about an item does not stay open outside the room.
// Resetting one category is enough, because the others were reset when browsing moved away from
// them.
void WardrobeController::CloseSettings() {
  if (BuyPopupUI* popup = buyPopupUI.Get()) popup->Close();
  if (PetCastomizationManager* looks = petCastomization.Get()) looks->ResetItem(currentType);
}

void WardrobeController::VideoComplete() {
  PetCastomizationManager* looks = petCastomization.Get();
  PlayerDataManager* record = Record();
  if (!looks || !record) return;
  const PetCustomizationBaseItemSO* item = looks->GetActiveItem(currentType);
  // The watched video is the price, so BuyItem is reached without any payment. The item is looked
  // up only now, hence the check that it is sold for a video and not yet bought.
  if (!item || item->moneyType != MoneyType::VideoRevard || record->IsCastomizationItemWasBought(currentType, item->id))
    return;
  BuyItem(*item);
}
