/*
 * Fills the item panel from one ShowInfo call and passes its button presses back to the caller.
 * The item's state arrives as flags together with four callbacks, which are kept until the next
 * ShowInfo replaces them, so a press acts for the item shown last. Affordability is not worked out
 * here: priceAffordable has to be set before ShowInfo, which reads it to colour the price.
 */
#include "economy/selecting_bot_elements_ui.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/localisation/localisation.h"

std::string SelectingBotElementsUI::BoostText(float boostXP) {
  // Two decimals at most, trailing zeros dropped (x1.25, x0.5, x0.05).
  const double rounded = std::round(static_cast<double>(boostXP) * 100.0) / 100.0;
  char buffer[32];
  // Two fixed decimals are written first and then trimmed: 1.5 becomes "1.50" and loses one zero,
  // 2 becomes "2.00" and ends as "x2".
  std::snprintf(buffer, sizeof buffer, "%.2f", rounded);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The zero loop stops at the point, so "10.00" ends as "10" and keeps the zero of its whole
  // part.
  if (!text.empty() && text.back() == '.') text.pop_back();
  // The decimal separator of the current language: of the game's languages only English writes a point.
  const std::string& language = Localisation::CurrentLanguageName();
  if (language == "Russian" || language == "French" || language == "Serbian" || language == "Croatian")
    for (char& c : text)
      if (c == '.') c = ',';
  return "x" + text;
}

void SelectingBotElementsUI::ShowInfo(const std::string& name, const std::string& cost, const std::string& unlockLvl,
                                      bool isBought, bool isActiveItemEnable, bool isBirthday, bool isUnlock,
                                      bool isIgnoreLevel, bool isNew, float boostXP, bool isWardrome,
                                      MoneyType moneyType, std::function<void(bool)> onSwapCullback,
                                      std::function<void()> onBuyCullback, std::function<void()> onUseCullback,
                                      std::function<void()> onHideUICullback) {
  onSwapLeft = std::move(onSwapCullback);
  onBuy = std::move(onBuyCullback);
  onUse = std::move(onUseCullback);
  onHideUI = std::move(onHideUICullback);
  if (itemName) itemName->SetText(name);
  Show(hideUIbtn, !isWardrome);
  if (isBought) {
    Show(buyButton, false);
    Show(toHBIcon, false);
    Show(usedIcon, isActiveItemEnable);
    Show(useButton, !isActiveItemEnable);
  } else {
    Show(useButton, false);
    // A birthday item that is still locked cannot be bought and shows toHBIcon instead of the buy
    // button; once unlocked it is offered like the others.
    if (!isBirthday || isUnlock) {
      Show(usedIcon, false);
      Show(toHBIcon, false);
      Show(buyButton, true);
      if (itemCost) itemCost->SetText(moneyType == MoneyType::VideoRevard ? std::string("AD") : cost);
      if (itemMoneyCost) itemMoneyCost->SetText("0.99$");
    } else {
      Show(toHBIcon, true);
      Show(usedIcon, false);
      Show(buyButton, false);
    }
  }
  Show(newIcon, isUnlock && isNew);
  Show(videoNotLoadedText, false);
  Show(goldIcon, moneyType == MoneyType::Gold);
  Show(cristalIcon, moneyType == MoneyType::Cristal);
  Show(adIcon, false);
  Show(moneyIcon, false);
  if (itemCost) {
    itemCost->Object().SetActive(true);
    itemCost->EditStyle().color = engine::Color::Hex(priceAffordable ? "#FFFFFF" : "#FF8E8E");
  }
  if (itemMoneyCost) itemMoneyCost->Object().SetActive(false);
  const std::string boost = BoostText(boostXP);
  // The boost has three places and at most one of them shows: bottom right when the item is open
  // to the player, otherwise top right in the wardrobe and top left elsewhere. A boost of zero
  // hides all three.
  if (isUnlock || isIgnoreLevel) {
    Show(lockElement, false);
    Show(boostXPInfoTopLeft, false);
    Show(boostXPInfoTotRight, false);
    Show(boostXPInfoBotRight, boostXP > 0);
    if (boostXPBotRightTxt) boostXPBotRightTxt->SetText(boost);
  } else {
    if (unlockLevel) unlockLevel->SetText(unlockLvl);
    Show(lockElement, true);
    Show(boostXPInfoBotRight, false);
    Show(boostXPInfoTotRight, isWardrome && boostXP > 0);
    Show(boostXPInfoTopLeft, !isWardrome && boostXP > 0);
    if (boostXPTopLeftTxt) boostXPTopLeftTxt->SetText(boost);
    if (boostXPTotRightTxt) boostXPTotRightTxt->SetText(boost);
  }
}

void SelectingBotElementsUI::SwapLeft() {
  // Both arrows share one callback; true means left and false means right.
  if (onSwapLeft) onSwapLeft(true);
}
void SelectingBotElementsUI::SwapRight() {
  if (onSwapLeft) onSwapLeft(false);
}
void SelectingBotElementsUI::Buy() {
  if (onBuy) onBuy();
}
void SelectingBotElementsUI::Use() {
  if (onUse) onUse();
}
void SelectingBotElementsUI::ChengeUIVisibility() {
  if (onHideUI) onHideUI();
}
