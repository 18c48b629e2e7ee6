/*
 * Runs a room's settings panel: choosing a slot, stepping through its variants, buying, unlocking
 * and putting them in use. currInteriorItem is the centre of it; a press on a slot sets it,
 * ShowInfo draws its variant in the item panel, and that panel's buttons lead back to Swap,
 * BuyComponent and UseComponent. Payments go through the economy functions, and BuyItem records
 * what was paid for. Popup callbacks may arrive late, so they check slot and variant again before
 * paying. CloseSettings ends the preview and plays the pet's reaction to what was changed.
 */
#include "economy/room_ui_controller.h"

#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "economy/buy_popup_ui.h"
#include "economy/panel_animator.h"
#include "economy/purchase_rule.h"
#include "economy/selecting_bot_elements_ui.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "rooms/interior_item_so.h"
#include "rooms/pet_animations_hook.h"
#include "rooms/room_switcher.h"

namespace ui = engine::ui;

// Without a component the count is 0, which hides the badge.
void RoomSettingsItemUI::CheckInfo(int petLevel) {
  const int n = interiorComponent ? interiorComponent->GetNewItemsCount(petLevel) : 0;
  if (infoIconCount) infoIconCount->SetText(std::to_string(n));
  if (infoIcon) infoIcon->SetActive(n > 0);
}

// Places the line anew on each call, because the button slides and the piece can move on screen.
// The chosen state is read from the button's back picture, so it needs no flag of its own.
void InteriorLineToButton::LateUpdate() {
  if (!from || !to || !line) return;
  // Only the chosen slot's line shows, and only while the buttons are in view.
  const bool chosen = button && button->back && button->back->ActiveSelf() && !(strip && strip->IsHidden());
  if (line->Object().ActiveSelf() != chosen) line->Object().SetActive(chosen);
  if (!chosen || !line->Object().ActiveInHierarchy()) return;
  ui::RectTransform& start = ui::RectOf(*from);
  start.ApplyUp();
  const engine::Vec2 a = start.WorldRect().Center();
  // Starts equal to a, so when the piece's place cannot be found the line shrinks to zero length
  // at the button. The camera is tried only if no worldBounds function is set, not when that
  // function finds no box.
  engine::Vec2 b = a;
  if (ui::EventSystem::worldBounds) {
    if (auto box = ui::EventSystem::worldBounds(*to)) b = box->Center();
  } else if (engine::Camera* camera = engine::Camera::Main()) {
    const engine::Vec3 s = camera->WorldToScreen(to->Position());
    b = {s.x, s.y};
  }
  // The line is a thin picture from the button's centre to the piece's, in the parent's units.
  ui::RectTransform& rect = ui::RectOf(line->Object());
  ui::RectTransform* parent = rect.Parts().parentRect.Get();
  if (!parent) return;
  parent->ApplyUp();
  const engine::Rect world = parent->WorldRect();
  const engine::Rect local = parent->LocalRect();
  // Converts world units to the parent's own: a parent 1080 wide locally and 540 in the world
  // gives 2, so 100 becomes 200. The width's ratio serves both axes. A zero width falls back to 1
  // to avoid dividing by zero.
  const float scale = world.width > 0 ? local.width / world.width : 1.0f;
  const engine::Vec2 pa = (a - world.Center()) * scale, pb = (b - world.Center()) * scale;
  const engine::Vec2 d = pb - pa;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // The picture is centred on the midpoint and stretched to the distance. From (0, 0) to (30, 40)
  // it is 50 long, sits at (15, 20) and is turned by about 53 degrees.
  rect.SetAnchor({0.5f, 0.5f}, {length, 10}, (pa + pb) * 0.5f);
  // atan2 returns radians; the factor is 180 / pi, for degrees.
  line->Object().SetLocalRotation(engine::RotationZ(std::atan2(d.y, d.x) * 57.29578f));
}

int RoomUIController::CostByLevelDifference(int playerLvl, int itemLvl) {
  return economy::CostByLevelDifference(playerLvl, itemLvl);
}
int RoomUIController::CoinToCristal(int coins) { return economy::CoinToCristal(coins); }

// Fetches the record again while the stored reference is empty, so the panel may be built before
// the record exists. It can still return null, and callers have to check.
PlayerDataManager* RoomUIController::Record() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  return playerParam;
}

// Gives each button its index as id, which SelectInteriorItem later uses to find the button to
// highlight. An empty entry is skipped but keeps its index. ActiveRoom may call this before the
// first frame, so it can run more than once.
void RoomUIController::Start() {
  playerParam = PlayerDataManager::Instance.Get();
  for (std::size_t i = 0; i < itemsUI.size(); ++i)
    if (RoomSettingsItemUI* button = itemsUI[i].Get())
      button->Init(static_cast<int>(i), [this](InteriorItemSO* item, int id) { SelectInteriorItem(item, id); });
}

void RoomUIController::RefreshBadges() {
  PlayerDataManager* record = Record();
  // Without a record the badges are counted for level 1.
  const int level = record ? record->PetLevel() : 1;
  for (auto& button : itemsUI)
    if (button) button->CheckInfo(level);
}

void RoomUIController::ActiveRoom() {
  // Handed out here too: the panel may open before its first frame.
  if (!itemsUI.empty() && itemsUI.front() && !itemsUI.front()->clickAction) Start();
  // The panel opens with nothing chosen: a slot chosen before (the sink chooses its toothbrush when it is
  // entered) ends its preview, so that the first press on it shows it rather than stepping on.
  if (currInteriorItem) currInteriorItem->CloseSettings();
  // Cleared after CloseSettings has ended the preview, so that the next press on any slot counts
  // as a first choice.
  currInteriorItem = nullptr;
  RefreshBadges();
  for (auto& button : itemsUI)
    if (button) button->ActiveBackground(false);
  if (botElement) botElement->SetActive(false);
  // The slots drop in from the top.
  if (PanelAnimator* a = selectingItemHideAnim.Get()) a->PlayIn();
}

// A press on the slot already chosen steps to its next variant and reports onSwap; a press on
// another slot makes it current and reports onSelect.
void RoomUIController::SelectInteriorItem(InteriorItemSO* item, int id) {
  if (!item) return;
  if (item == currInteriorItem) {
    if (currInteriorItem) currInteriorItem->Swap(false);
    ShowInfo(false);
    if (onSwap) onSwap(currInteriorItem);
    return;
  }
  for (auto& button : itemsUI)
    if (button) button->ActiveBackground(button->id == id);
  // The count of purchases restarts with each newly chosen slot; isBuyOrChengeItem does not and
  // lasts until the panel closes.
  buyItemsCount = 0;
  // The old slot's preview ends before the new slot takes over, or its untaken variant would stay
  // in the room.
  if (currInteriorItem) currInteriorItem->CloseSettings();
  currInteriorItem = item;
  ShowInfo(true);
  if (onSelect) onSelect(item);
}

void RoomUIController::Swap(bool left) {
  if (!currInteriorItem) return;
  currInteriorItem->Swap(left);
  ShowInfo(false);
  if (onSwap) onSwap(currInteriorItem);
}

// Picks the variant to describe: on first opening a new one if the slot has any, then the active
// one, then the default. The buttons receive fresh callbacks on each call.
void RoomUIController::ShowInfo(bool firstOpen) {
  if (botElement) botElement->SetActive(true);
  PlayerDataManager* record = Record();
  if (!currInteriorItem || !record) return;
  const int level = record->PetLevel();
  InteriorItemSO& slot = *currInteriorItem;
  const InteriorItemComponentSO* v = nullptr;
  if (firstOpen && slot.GetNewItemsCount(level) > 0) v = slot.GetNewComponent();
  if (!v) v = slot.GetActiveComponent();
  if (!v) v = slot.GetDefault();
  if (!v) return;
  // Read before SetIsNew clears it below, so the panel can still mark the variant as new this
  // once.
  const bool isNew = v->IsNew();
  if (SelectingBotElementsUI* panel = selectingBotElementsUI.Get()) {
    // Handed over as a field ahead of the call, since the price's affordability is not among
    // ShowInfo's arguments.
    panel->priceAffordable = record->IsEnoughMoney(v->cost, v->moneyType);
    panel->ShowInfo(
        v->GetLocalisedName(), std::to_string(v->cost), std::to_string(v->levelToUnlock),
        record->IsInteriorComponentWasBought(slot.interiorItemType, v->id) || v->useByDefault, slot.IsComponentActive(),
        v->isBirthday, v->IsUnlock(level), record->IsInteriorComponentIgnoreLevel(slot.interiorItemType, v->id), isNew,
        v->expBoost, false, v->moneyType, [this](bool left) { Swap(left); }, [this] { BuyComponent(); },
        [this] { UseComponent(); }, [this] { ChengeUIVisibility(); });
  }
  // A locked variant keeps its new mark until it is seen after its level is reached. The badges
  // are counted after this, so they drop at once.
  if (v->IsUnlock(level) && isNew) v->SetIsNew(false);
  RefreshBadges();
}

// Acts on the variant the slot shows now. Default and already bought variants are turned away
// first, so they can never be charged.
void RoomUIController::BuyComponent() {
  PlayerDataManager* record = Record();
  if (!currInteriorItem || !record) return;
  InteriorItemSO* slot = currInteriorItem;
  const InteriorItemComponentSO* v = slot->GetActiveComponent();
  if (!v || v->useByDefault || record->IsInteriorComponentWasBought(slot->interiorItemType, v->id)) return;
  const economy::Price price{v->cost, v->levelToUnlock, v->moneyType,
                             record->IsInteriorComponentIgnoreLevel(slot->interiorItemType, v->id)};
  // The popups remember the id and not the pointer, because the player may step to another variant
  // while one is open; the callback finds the variant again through Preview.
  const int variantId = v->id;
  switch (economy::Decide(*record, price)) {
    case economy::BuyStep::Locked:
      if (BuyPopupUI* popup = buyPopupUI.Get())
        popup->OpenLockPopup(economy::CostByLevelDifference(record->PetLevel(), v->levelToUnlock), v->levelToUnlock,
                             [this, slot, variantId] { RemoveComponentLevel(slot, variantId); });
      break;
    case economy::BuyStep::Pay:
      // Nothing is granted unless PayPrice has really taken the money.
      if (economy::PayPrice(*record, price)) BuyItem(*slot, *v, true);
      break;
    case economy::BuyStep::Shortfall:
      if (BuyPopupUI* popup = buyPopupUI.Get()) {
        // Positive here, since Shortfall means that the gold is below the cost. These figures are
        // for display; PayShortfall works them out again.
        const int missing = v->cost - record->PlayerGold();
        popup->OpenNoMoneyPopup(economy::CoinToCristal(missing), missing,
                                [this, slot, variantId] { BuyFromPopup(slot, variantId); });
      }
      break;
    case economy::BuyStep::TooFewCrystals:
      break;
    case economy::BuyStep::WrongMoneyType:
      if (v->cost > 0) economy::PayPrice(*record, price);  // logs the money type; nothing is granted
      break;
  }
}

// Grants a variant that is already paid for. The caller must have a record, and v must be the
// variant the slot shows, because SetActiveComponentID takes no id. Payment, ownership and the
// experience boost are thus all in the record before save writes it.
void RoomUIController::BuyItem(InteriorItemSO& slot, const InteriorItemComponentSO& v, bool save) {
  PlayerDataManager* record = Record();
  if (slot.interiorItemType == InteriorItemType::Toothpaste) record->SetToothpasteBuyDate(v.id);
  record->BuyInteriorComponent({v.id, true, slot.interiorItemType});
  record->SetBoostXP(record->BoostXP() + v.expBoost);
  // In use before the save, so the file never holds two variants in use.
  slot.SetActiveComponentID();
  if (save) record->SaveData();
  ShowInfo(false);
  if (onBuy) onBuy(&slot);
  isBuyOrChengeItem = true;
  buyItemsCount += 1;
}

// Makes the slot show the given variant and returns it, or null if the slot does not end up
// showing it. A variant already shown is not selected again.
const InteriorItemComponentSO* RoomUIController::Preview(InteriorItemSO* slot, int variantId) {
  if (!slot) return nullptr;
  const InteriorItemComponentSO* shown = slot->GetActiveComponent();
  if (!shown || shown->id != variantId) slot->SelectComponentById(variantId);
  shown = slot->GetActiveComponent();
  return shown && shown->id == variantId ? shown : nullptr;
}

void RoomUIController::BuyFromPopup(InteriorItemSO* slot, int variantId) {
  PlayerDataManager* record = Record();
  // If the panel was closed or another slot chosen meanwhile, the popup's answer no longer applies
  // and nothing is paid.
  if (!slot || !record || slot != currInteriorItem) return;
  if (record->IsInteriorComponentWasBought(slot->interiorItemType, variantId)) return;
  // Comes before the payment, so a variant that cannot be shown costs nothing.
  const InteriorItemComponentSO* v = Preview(slot, variantId);
  if (!v || v->moneyType != MoneyType::Gold) return;
  // Both other results mean paid, whether in gold alone or with crystals.
  if (economy::PayShortfall(*record, v->cost) == economy::ShortfallPaid::No) return;
  BuyItem(*slot, *v, false);
}

// Only lifts the lock and does not buy. The next press on buy reaches Decide with freedFromLevel
// set and goes on to the price.
void RoomUIController::RemoveComponentLevel(InteriorItemSO* slot, int variantId) {
  PlayerDataManager* record = Record();
  if (!slot || !record || slot != currInteriorItem) return;
  const InteriorItemComponentSO* v = Preview(slot, variantId);
  if (!v) return;
  // A lock already lifted is not charged a second time; the panel is merely redrawn.
  if (!record->IsInteriorComponentIgnoreLevel(slot->interiorItemType, variantId)) {
    const economy::LockPaid paid = economy::PayLock(*record, v->levelToUnlock);
    if (paid == economy::LockPaid::No) return;
    // If the pet has reached the level meanwhile, nothing was paid and no exemption needs
    // recording.
    if (paid == economy::LockPaid::Freed) record->RemoveInteriorComponentLevel(slot->interiorItemType, variantId);
  }
  ShowInfo(false);
}

// Sets the change flag but not the purchase count, so closing plays the pet's reaction without
// adding entertainment.
void RoomUIController::UseComponent() {
  if (!currInteriorItem) return;
  isBuyOrChengeItem = true;
  currInteriorItem->SetActiveComponentID();
  ShowInfo(false);
  if (onUse) onUse(currInteriorItem);
}

void RoomUIController::ChengeUIVisibility() {
  isUIHide = !isUIHide;
  // Hidden: the slots slide up and the item panel down, so the whole room can be seen; the panel's
  // show button stays at the bottom edge.
  const std::string& trigger = isUIHide ? hideUIHash : showUIHash;
  if (PanelAnimator* a = botElemHideAnim.Get()) a->SetTrigger(trigger);
  if (PanelAnimator* a = selectingItemHideAnim.Get()) a->SetTrigger(trigger);
}

// Opens a slot on a given variant without a press on its button. The highlight is matched by slot,
// as there is no button id here, and ShowInfo gets false so that a new variant does not replace
// the requested one.
void RoomUIController::SelectItemFromLevelup(InteriorItemSO* item, int componentId) {
  if (!item) return;
  if (currInteriorItem && currInteriorItem != item) currInteriorItem->CloseSettings();
  currInteriorItem = item;
  for (auto& button : itemsUI)
    if (button) button->ActiveBackground(button->interiorComponent == item);
  item->SelectComponentById(componentId);
  ShowInfo(false);
}

void RoomUIController::CloseSettings() {
  if (BuyPopupUI* popup = buyPopupUI.Get()) popup->Close();
  if (currInteriorItem) currInteriorItem->CloseSettings();
  // After this, a late popup callback fails its comparison with the current slot and does nothing.
  currInteriorItem = nullptr;
  isUIHide = false;
  // Both pieces back in their places for the next opening.
  for (PanelAnimator* a : {botElemHideAnim.Get(), selectingItemHideAnim.Get()})
    if (a) a->Rebind();
  if (botElement) botElement->SetActive(false);
  for (auto& button : itemsUI)
    if (button) button->ActiveBackground(false);
  PlayerDataManager* record = Record();
  // Each counted purchase adds 10: three add 30.
  if (record && buyItemsCount > 0)
    record->SetMinigameEntertainmentCurrent(record->MinigameEntertainmentCurrent() + 10.0f * buyItemsCount);
  // Closing without a purchase or a change plays neither sound nor animation. The stronger
  // reaction needs a count above 3, so it starts at four.
  if (isBuyOrChengeItem) {
    if (AudioManager* a = AudioManager::Instance.Get()) {
      a->StopAllPetSoundEffects();
      a->PlaySoundById(39, AudioManager::SoundType::Pet);
    }
    house::PetAnimationsHook::Play(buyItemsCount > 3 ? "ROOMRENOVATIONVERY" : "ROOMRENOVATION", true);
  }
  // Reset last, since the reward and the reaction above still read both values.
  buyItemsCount = 0;
  isBuyOrChengeItem = false;
}

// Grants the shown variant after a video, and only if its currency is VideoRevard and it is not
// owned yet, so a repeated call adds nothing. No money is taken.
void RoomUIController::VideoComplete() {
  PlayerDataManager* record = Record();
  if (!currInteriorItem || !record) return;
  const InteriorItemComponentSO* v = currInteriorItem->GetActiveComponent();
  if (!v || v->moneyType != MoneyType::VideoRevard ||
      record->IsInteriorComponentWasBought(currInteriorItem->interiorItemType, v->id))
    return;
  BuyItem(*currInteriorItem, *v, true);
}
