#include "economy/buy_popup_ui.h"

#include <string>
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/localisation/localisation.h"
#include "core/localisation/localised_text.h"
#include "core/widgets/kit.h"

namespace {
// A title that follows the language: its translator learns the new key.
void SetTitle(engine::ui::Text* text, const char* key) {
  if (!text) return;
  if (auto* localised = text->Object().Get<LocalisedUIText>()) localised->alias = key;
  text->SetText(Localisation::GetString(key));
}
}  // namespace

void BuyPopupUI::Awake() {
  // The popup's own close (its cross, the back key) drops the pending payment too.
  if (kit::Popup* p = popup.Get()) p->closed.Connect(this, [this] { buyCullback = nullptr; });
}

void BuyPopupUI::Open() {
  if (kit::Popup* p = popup.Get()) p->Open();
}

void BuyPopupUI::OpenLockPopup(int cost, int unlockLvl, std::function<void()> onBuyCullback) {
  buyCullback = std::move(onBuyCullback);
  Open();  // first, so that the title's translator is awake when it learns its key
  SetTitle(nameTxt.Get(), "Закрыто");
  if (unlockTxt) unlockTxt->SetText(std::to_string(unlockLvl));
  if (costUnlockTxt) costUnlockTxt->SetText(std::to_string(cost));
  if (lockType) lockType->SetActive(true);
  if (noMoneyType) noMoneyType->SetActive(false);
}

void BuyPopupUI::OpenNoMoneyPopup(int cristalCost, int moneyMiss, std::function<void()> onBuyCullback) {
  buyCullback = std::move(onBuyCullback);
  Open();
  SetTitle(nameTxt.Get(), "Монет не достаточно");
  if (moneyMissTxt) moneyMissTxt->SetText(std::to_string(moneyMiss));
  if (costBuyTxt) costBuyTxt->SetText(std::to_string(cristalCost));
  if (lockType) lockType->SetActive(false);
  if (noMoneyType) noMoneyType->SetActive(true);
}

void BuyPopupUI::Buy() {
  std::function<void()> pay = std::move(buyCullback);
  buyCullback = nullptr;
  Close();
  if (pay) pay();
}

void BuyPopupUI::ClosePopup() { Close(); }

void BuyPopupUI::Close() {
  buyCullback = nullptr;
  if (kit::Popup* p = popup.Get(); p && p->IsOpen()) p->Close();
}

bool BuyPopupUI::IsOpen() const {
  const kit::Popup* p = popup.Get();
  return p && p->IsOpen();
}
