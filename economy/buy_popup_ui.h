#pragma once
// The shared buy popup: pay a level lock or a gold shortfall with crystals. It sits on a kit popup whose
// dimmed backdrop is its own, so popup and backdrop always open and close together: on either button,
// on the back key and when its screen closes. The buy callback runs at most once for each opening.
#include <functional>

#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace kit {
class Popup;
}

class BuyPopupUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> nameTxt, unlockTxt, costUnlockTxt, moneyMissTxt, costBuyTxt;
  engine::Handle<engine::GameObject> lockType, noMoneyType;
  engine::Handle<kit::Popup> popup;
  std::function<void()> buyCullback;

  void Awake() override;

  void OpenLockPopup(int cost, int unlockLvl, std::function<void()> onBuyCullback);
  void OpenNoMoneyPopup(int cristalCost, int moneyMiss, std::function<void()> onBuyCullback);
  // The buy button: closes, then pays through the callback of this opening.
  void Buy();
  // The close button.
  void ClosePopup();
  // Closes without a sound, as its screen closes; the callback is dropped.
  void Close();
  bool IsOpen() const;

 private:
  void Open();
};
