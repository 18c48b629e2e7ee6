#pragma once
// The item panel at the bottom of the wardrobe and of the room settings: the chosen item's name, price,
// lock, experience boost, and the browse, buy and use buttons.
#include <functional>
#include <string>

#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

class SelectingBotElementsUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> itemName, itemCost, itemMoneyCost, unlockLevel, boostXPTopLeftTxt,
      boostXPTotRightTxt, boostXPBotRightTxt;
  engine::Handle<engine::GameObject> lockElement, moneyIcon, adIcon, cristalIcon, goldIcon, buyButton,
      videoNotLoadedText, useButton, usedIcon, toHBIcon, newIcon, boostXPInfoTopLeft, boostXPInfoTotRight,
      boostXPInfoBotRight, hideUIbtn;
  std::function<void(bool)> onSwapLeft;
  std::function<void()> onBuy, onUse, onHideUI;
  // The price turns to the warning colour when it cannot be paid (the caller decides).
  bool priceAffordable = true;

  void ShowInfo(const std::string& name, const std::string& cost, const std::string& unlockLvl, bool isBought,
                bool isActiveItemEnable, bool isBirthday, bool isUnlock, bool isIgnoreLevel, bool isNew, float boostXP,
                bool isWardrome, MoneyType moneyType, std::function<void(bool)> onSwapCullback,
                std::function<void()> onBuyCullback, std::function<void()> onUseCullback,
                std::function<void()> onHideUICullback);
  void SwapLeft();
  void SwapRight();
  void Buy();
  void Use();
  void ChengeUIVisibility();
  // "x" and the boost to two decimals, in the current culture's number format.
  static std::string BoostText(float boostXP);
};
