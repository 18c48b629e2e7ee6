#pragma once
// The host's view: the HUD texts, the key row, the popups and the final panel. It holds no rules; the
// host tells it what to show. The shared backdrop stays while any popup is open.
#include <string>
#include <vector>

#include "core/widgets/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Logical pixels that the host's HUD strip takes from the top of the screen; a game lays out below it.
inline constexpr float kHostHudHeight = 310;

// The quest key's reward: pops in over the HUD, then hides itself.
class KeyInfoPopup : public engine::Behaviour {
 public:
  float showSeconds = 2.2f;
  engine::Handle<engine::GameObject> panel;
  // "Show" (and "ShowWithAds", which has no video here and shows the same).
  void SetTrigger(const std::string& trigger);

 private:
  engine::Sequence Pop();
};

// Shakes its object sideways for a moment, as a refused button does.
class Shaker : public engine::Behaviour {
 public:
  void Shake();

 private:
  engine::Sequence Run_();
  engine::Vec2 home_{0, 0};
  bool shaking_ = false;
};

class MiniGameUI : public engine::Behaviour {
 public:
  // HUD.
  engine::Handle<engine::ui::Text> scoreTxt, coinTxt, maxScoreTxt;
  // The final panel's record line, and its level line.
  engine::Handle<engine::ui::Text> newMaxScoreTxt, levelTxt;
  engine::Handle<engine::GameObject> newScore, plainResult, levelTextGo;
  engine::Handle<engine::GameObject> watchVideo;  // the double-coins video button, kept hidden
  engine::Handle<kit::Popup> finalStatsMenu;
  engine::Handle<engine::ui::Text> finalScoreTxt, coinsRevardTxt;
  engine::Handle<engine::GameObject> popupBack;
  engine::Handle<kit::Popup> continuePopup;
  engine::Handle<engine::ui::Text> continuePopupText, continuePriceTxt;
  engine::Handle<engine::GameObject> continuePopupVideoBtn, continuePopupFreeBtn, continuePopupCristalBtn;
  engine::Handle<kit::Popup> exitPopup, pausePopup, noEnergyPopup;
  engine::Handle<engine::GameObject> noEnergyPopupVideoBtn, noEnergyPopupPotionBtn, noEnergyPopupCristalBtn;
  engine::Handle<engine::ui::Text> potionCountTxt, cristalPriceTxt;
  engine::Handle<engine::GameObject> endgameSplash;
  // The splash's unicorn: its picture is set only when the splash is shown, so that opening a game
  // decodes no page for it.
  engine::Handle<engine::ui::Image> endgameSplashImage;
  std::string endgameSplashSprite = "unicorn/unicorn_portrait";
  engine::Handle<KeyInfoPopup> keyInfoPopup;
  std::vector<engine::Handle<engine::GameObject>> keys;  // the collected look of each key slot
  engine::Handle<engine::ui::Image> timerBack;           // the countdown's fill
  engine::Handle<engine::ui::Text> timerTxt;             // seconds left

  void ShowFinalStats(int score, bool newRecord, int coins, int level);
  // The loading splash over everything, on the way out.
  void ShowEndgameSplash();
  // Shows the backdrop while any popup is open, and hides it with the last.
  void RefreshBackdrop();
  // A refused purchase: the button shakes and its price turns red for a moment.
  void RefusePrice(engine::GameObject* button, engine::ui::Text* price);
};
