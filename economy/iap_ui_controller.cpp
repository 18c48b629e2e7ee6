/*
 * Fills the store's offers, takes their taps and grants what they sell. Setup gives each offer's
 * view its place in the list, and BuyButton turns that place into a charge and a grant on
 * PlayerDataManager. Offers priced in money get no callback; OnPurchaseCompleted finds them by
 * product id and hands their place to the same BuyButton. The listeners added in OnEnable redraw
 * the counters and the price colours when a balance changes. The developer panel at the end
 * changes the same player data directly, without going through an offer.
 */
#include "economy/iap_ui_controller.h"

#include <cstdio>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/data/player_data_manager.h"
#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"
#include "engine/scene/sequence.h"

namespace {
// "{0} coins" with the count in place of {0}.
std::string Coins(int count) {
  // The whole template is the translation key, so the count goes in after the lookup: 400 gives
  // "400 coins" in English. A translation without {0} comes back unchanged.
  std::string text = Localisation::GetString("{0} coins");
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(count));
  return text;
}
// The types that are owned once, as a flag, and have no count to add.
bool IsUpgrade(IAPItem::IAPType t) { return t == IAPItem::IAPType::coinx2 || t == IAPItem::IAPType::noAds; }
}  // namespace

// Replaces both lists. They are matched by index, so an offer added to one needs an entry at the
// same place in the other. The view handles start empty and must be filled before Setup, which
// skips offers without a view.
void ShippedOffers(std::vector<IAPItem>& items, std::vector<std::string>& productIds) {
  using T = IAPItem::IAPType;
  using C = IAPItem::IAPCostType;
  items = {
      {T::coin, 400, C::crystal, 10, {}},
      {T::coin, 1000, C::crystal, 20, {}},
      {T::coin, 3000, C::crystal, 50, {}},
      {T::coin, 7000, C::crystal, 100, {}},
      {T::coinx2, 0, C::crystal, 400, {}},
      // Paid by an outside store only: not shown.
      {T::crystal, 100, C::money, 0.99f, {}},
      {T::crystal, 550, C::money, 4.99f, {}},
      {T::crystal, 1200, C::money, 9.99f, {}},
      {T::coinx2, 0, C::money, 2.99f, {}},
      {T::noAds, 0, C::money, 1.99f, {}},
  };
  // Same order as the items: index 8 is the double-coins offer priced in money, while its
  // crystal-priced twin stands at index 4.
  productIds = {"",
                "",
                "",
                "",
                "",
                "com.dravik.velmora.crystals100",
                "com.dravik.velmora.crystals550",
                "com.dravik.velmora.crystals1200",
                IAPUIComtroller::kCoinsX2,
                IAPUIComtroller::kNoAds};
}

// ------------------------------------------------------------------ one offer

void IAPItemUI::OnEnable() {
  Listen(ChooseLanguage::OnLanguageChange, [this] { SetLocalizedText(); });
}

// Keeps its own copy of the offer, so later edits to the store's list do not reach this view. The
// id is what the callback gets back on a tap; -1 means a tap buys nothing.
void IAPItemUI::Initialization(const IAPItem& item, int id, std::function<void(int)> callback) {
  item_ = item;
  purchaseCallback = std::move(callback);
  // The switch below only ever turns this on, so it is cleared first in case the view held another
  // offer before.
  adCostType = false;
  itemId = id;
  if (costText) {
    switch (item.iAPCostType) {
      case IAPItem::IAPCostType::crystal:
        // BuyButton drops the fraction in the same way, so the price shown is the price charged.
        costText->SetText(std::to_string(static_cast<int>(item.cost)));
        break;
      case IAPItem::IAPCostType::ad:
        costText->SetText(Localisation::GetString("Free"));
        adCostType = true;
        break;
      case IAPItem::IAPCostType::money: {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f$", static_cast<double>(item.cost));
        costText->SetText(buffer);
        break;
      }
    }
  }
  if (costIcon) costIcon->SetActive(item.iAPCostType == IAPItem::IAPCostType::crystal);
  if (descrText) {
    switch (item.iAPType) {
      case IAPItem::IAPType::crystal:
        descrText->SetText(std::to_string(item.count));
        break;
      case IAPItem::IAPType::coinx2:
        descrText->SetText(Localisation::GetString("Coin X2"));
        break;
      case IAPItem::IAPType::noAds:
        descrText->SetText(Localisation::GetString("No ads"));
        break;
      // A pack priced in crystals reads "400 coins" and is rewritten when the language changes; at
      // another price it is a bare number that needs no translation.
      case IAPItem::IAPType::coin:
        descrText->SetText(item.iAPCostType == IAPItem::IAPCostType::crystal ? Coins(item.count)
                                                                             : std::to_string(item.count));
        break;
    }
  }
  // Comes last because WasBought replaces the cost text and drops the callback, both set above.
  if (const PlayerDataManager* p = PlayerDataManager::Instance.Get())
    if ((item.iAPType == IAPItem::IAPType::coinx2 && p->Is2X()) ||
        (item.iAPType == IAPItem::IAPType::noAds && p->IsNoAds()))
      WasBought();
}

void IAPItemUI::PurchaseButtonClick() {
  if (adCostType && waitingBackground) {
    waitingBackground->SetActive(true);
    Run(WaitForVideo());
  }
  // Money offers have id -1 and no callback, and a bought offer has lost its callback, so a tap on
  // either stops here.
  if (purchaseCallback && itemId != -1) purchaseCallback(itemId);
}

// Takes the cover down after two seconds even if neither VideoComplete nor VideoClose is called.
// Hiding it a second time changes nothing.
engine::Sequence IAPItemUI::WaitForVideo() {
  co_await engine::Seconds(2);
  VideoDone();
}

void IAPItemUI::VideoDone() {
  if (waitingBackground) waitingBackground->SetActive(false);
}

// May run many times on one view, as MarkUpgrades calls it for each owned offer: every step sets a
// fixed state, so repeats change nothing.
void IAPItemUI::WasBought() {
  // Set before SetLocalizedText, which chooses between the in-use text and the offer's own by this
  // flag.
  bought = true;
  SetLocalizedText();
  purchaseCallback = nullptr;
  if (costIcon) costIcon->SetActive(false);
  if (costText) {
    // With no currency beside it, the in-use text takes the button's width.
    costText->Rect().SetOffsetMin({-40, 0});
    costText->Rect().SetOffsetMax({40, 0});
    costText->EditStyle().hAlign = engine::HAlign::Center;
  }
  // RefreshAffordable passes over bought offers, so a red left from an unaffordable price has to
  // be cleared here.
  SetAffordable(true);
}

void IAPItemUI::SetLocalizedText() {
  // Only a bought offer's text changes with the language; the others keep their prices.
  if (bought && costText) costText->SetText(Localisation::GetString("Используется"));
  if (!bought && descrText && item_.iAPType == IAPItem::IAPType::coin &&
      item_.iAPCostType == IAPItem::IAPCostType::crystal)
    descrText->SetText(Coins(item_.count));
  if (!bought && descrText && item_.iAPType == IAPItem::IAPType::coinx2)
    descrText->SetText(Localisation::GetString("Coin X2"));
}

// Changes the colour and the flag only. The button still takes taps, and BuyButton answers one
// that can't be paid with the message panel.
void IAPItemUI::SetAffordable(bool canPay) {
  affordable = canPay;
  if (costText) costText->EditStyle().color = engine::Color::Hex(canPay ? "#FFFFFF" : "#FF8E8E");
}

// ------------------------------------------------------------------ the store

void IAPUIComtroller::OnEnable() {
  Listen(PlayerDataManager::PlayerCristalsChangeCullback, [this](int c) { UpdateCristalls(c); });
  Listen(PlayerDataManager::PlayerGoldChangeCullback, [this](int g) { UpdateGold(g); });
}

void IAPUIComtroller::Start() { Setup(); }

// Works once, whether called directly or by Start. The offers and their views must be in place by
// then, since a later call returns at once.
void IAPUIComtroller::Setup() {
  if (setUp_) return;
  setUp_ = true;
  playerData = PlayerDataManager::Instance.Get();
  if (playerData) {
    UpdateCristalls(playerData->PlayerCristals());
    UpdateGold(playerData->PlayerGold());
  }
  for (std::size_t i = 0; i < iAPItems.size(); ++i) {
    IAPItemUI* view = iAPItems[i].iAPItemsUI.Get();
    if (!view) continue;
    if (iAPItems[i].iAPCostType != IAPItem::IAPCostType::money)
      view->Initialization(iAPItems[i], static_cast<int>(i), [this](int id) { BuyButton(id); });
    else
      view->Initialization(iAPItems[i], -1, nullptr);  // paid only through OnPurchaseCompleted
  }
  // Owned upgrades are marked first, so that the colouring after it leaves them alone.
  MarkUpgrades();
  RefreshAffordable();
}

// Goes by type, not by the offer that was paid for: buying double coins for 400 crystals at index
// 4 also marks the money offer at index 8.
void IAPUIComtroller::MarkUpgrades() {
  if (!playerData) return;
  // An owned upgrade marks every offer of it.
  for (IAPItem& item : iAPItems)
    if (IAPItemUI* view = item.iAPItemsUI.Get())
      if ((item.iAPType == IAPItem::IAPType::coinx2 && playerData->Is2X()) ||
          (item.iAPType == IAPItem::IAPType::noAds && playerData->IsNoAds()))
        view->WasBought();
}

// Only crystal prices can be compared with the balance; the others count as affordable. With 20
// crystals the packs at 10 and 20 are white, and the offers at 50, 100 and 400 are red.
void IAPUIComtroller::RefreshAffordable() {
  if (!playerData) return;
  for (IAPItem& item : iAPItems)
    if (IAPItemUI* view = item.iAPItemsUI.Get(); view && !view->bought)
      view->SetAffordable(item.iAPCostType != IAPItem::IAPCostType::crystal ||
                          playerData->PlayerCristals() >= static_cast<int>(item.cost));
}

// Every check comes before the charge, so a refused purchase leaves the balance as it was. An
// offer not priced in crystals skips the charge and is granted straight away: the caller answers
// for its payment.
void IAPUIComtroller::BuyButton(int id) {
  if (id < 0 || id >= static_cast<int>(iAPItems.size())) {
    engine::Log::Error("Wrong id {}", id);
    return;
  }
  // Tried again here because the manager may not have existed when Setup ran.
  if (!playerData) playerData = PlayerDataManager::Instance.Get();
  if (!playerData) return;
  // VideoComplete and VideoClose use this to find the view whose waiting cover must go.
  iAPItem = id;
  IAPItem& item = iAPItems[static_cast<std::size_t>(id)];
  // An upgrade already owned is neither paid nor granted again.
  if ((item.iAPType == IAPItem::IAPType::coinx2 && playerData->Is2X()) ||
      (item.iAPType == IAPItem::IAPType::noAds && playerData->IsNoAds())) {
    MarkUpgrades();
    return;
  }
  if (item.iAPCostType == IAPItem::IAPCostType::crystal) {
    const int cost = static_cast<int>(item.cost);
    // An exact balance is enough: 10 crystals buy the 10-crystal pack and leave 0.
    if (cost > playerData->PlayerCristals()) {
      ActiveMessagePanel(true);
      return;
    }
    // An unknown type is turned away before the charge; otherwise the crystals would be gone by
    // the time the switch below rejects it.
    if (item.iAPType != IAPItem::IAPType::coin && item.iAPType != IAPItem::IAPType::crystal &&
        !IsUpgrade(item.iAPType)) {
      engine::Log::Error("Wrong IAPType {}", static_cast<int>(item.iAPType));
      return;
    }
    playerData->SetPlayerCristals(playerData->PlayerCristals() - cost);
  }
  switch (item.iAPType) {
    case IAPItem::IAPType::crystal:
      // The balance is read again, after any charge, so the grant adds to what is left.
      playerData->SetPlayerCristals(SaturatingAdd(playerData->PlayerCristals(), item.count));
      break;
    case IAPItem::IAPType::coinx2:
      playerData->SetIs2X(true);
      MarkUpgrades();
      break;
    case IAPItem::IAPType::noAds:
      playerData->SetIsNoAds(true);
      MarkUpgrades();
      break;
    case IAPItem::IAPType::coin:
      playerData->SetPlayerGold(SaturatingAdd(playerData->PlayerGold(), item.count));
      break;
    default:
      engine::Log::Error("Wrong IAPType {}", static_cast<int>(item.iAPType));
      break;
  }
  AudioManager::PlayById(5);
}

// The first match wins, and the search stops at the end of the shorter list. The no-ads id is
// found at index 9, so BuyButton(9) sets the flag without taking crystals. An unknown id does
// nothing.
void IAPUIComtroller::OnPurchaseCompleted(const std::string& product) {
  if (product.empty()) return;
  for (std::size_t i = 0; i < productsIAPId.size() && i < iAPItems.size(); ++i)
    if (productsIAPId[i] == product) {
      BuyButton(static_cast<int>(i));
      return;
    }
}

void IAPUIComtroller::ActiveMessagePanel(bool active) {
  if (messagePanel) messagePanel->SetActive(active);
}

void IAPUIComtroller::VideoComplete() {
  rewardedVideoComplete = true;
  BuyButton(itemIdRewardedVideo);
  if (iAPItem >= 0 && iAPItem < static_cast<int>(iAPItems.size()))
    if (IAPItemUI* view = iAPItems[static_cast<std::size_t>(iAPItem)].iAPItemsUI.Get()) view->VideoDone();
}

// Ends the wait without granting anything. Until BuyButton accepts an id the current offer is -1,
// hence the range check.
void IAPUIComtroller::VideoClose() {
  if (iAPItem >= 0 && iAPItem < static_cast<int>(iAPItems.size()))
    if (IAPItemUI* view = iAPItems[static_cast<std::size_t>(iAPItem)].iAPItemsUI.Get()) view->VideoDone();
}

// The colours are worked out from playerData, not from count, so the new balance must already be
// stored when this is called.
void IAPUIComtroller::UpdateCristalls(int count) {
  if (cristalCountTxt) cristalCountTxt->SetText(std::to_string(count));
  RefreshAffordable();
}

// No offer is priced in gold, so the price colours need no refresh.
void IAPUIComtroller::UpdateGold(int count) {
  if (goldCountTxt) goldCountTxt->SetText(std::to_string(count));
}

// ------------------------------------------------------------------ the developer panel

void IAPCheat::Start() { Colour(); }

// Red marks an upgrade that is on, white one that is off.
void IAPCheat::Colour() {
  const PlayerDataManager* p = PlayerDataManager::Instance.Get();
  if (!p) return;
  if (adsBtn) adsBtn->color = p->IsNoAds() ? engine::Color::Hex("#F04F62") : engine::Color::White();
  if (doubleCoinBtn) doubleCoinBtn->color = p->Is2X() ? engine::Color::Hex("#F04F62") : engine::Color::White();
}

// The counter is written from the balance read back, so it shows what was stored.
void IAPCheat::AddCristals() {
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  if (!p) return;
  p->SetPlayerCristals(SaturatingAdd(p->PlayerCristals(), 99999));
  if (cristalCountTxt) cristalCountTxt->SetText(std::to_string(p->PlayerCristals()));
}

void IAPCheat::AddGolds() {
  PlayerDataManager* p = PlayerDataManager::Instance.Get();
  if (!p) return;
  p->SetPlayerGold(SaturatingAdd(p->PlayerGold(), 99999));
  if (goldCountTxt) goldCountTxt->SetText(std::to_string(p->PlayerGold()));
}

// A toggle: a second press turns the flag off again. Colour reads the flag back, so it has to run
// after the change.
void IAPCheat::NoAds() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) p->SetIsNoAds(!p->IsNoAds());
  Colour();
}

void IAPCheat::DoubleCoins() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) p->SetIs2X(!p->Is2X());
  Colour();
}

// Leaves the bar half a point short of full: with a maximum of 100 the experience becomes 99.5.
void IAPCheat::AddExp() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get())
    p->SetPetExperienceCurrent(p->PetExperienceeMax() - 0.5f);
}

void IAPCheat::Set20(int size) {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) p->SetPetSize(size);
}
