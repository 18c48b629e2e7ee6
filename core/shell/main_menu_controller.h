#pragma once
// The room HUD: the level and experience, the four need buttons that lead to their rooms, the mini-game
// button, the money counters and the HUD's popups. It follows the record's change callbacks and the room
// switcher's notifications.
#include <functional>
#include <string>

#include "core/data/player_data_manager.h"
#include "core/data/types.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

class RoomSwitcher;

// A need button's percent label: "ShowButtonPercent" shows it for a moment, "ShowButtonPercentShown"
// keeps it shown, "ShowButtonPercentHide" hides it.
class ButtonPercentAnim : public engine::Behaviour {
 public:
  float showTime = 2;  // seconds
  void Play(const std::string& clip);
  void Rewind();
  bool IsPlaying() const { return playing_; }
  void Update() override;

 private:
  float left_ = 0;
  bool playing_ = false, held_ = false;
};

// The HUD's parts, set by the scene.
class MainMenuUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> petLevelTxt;
  engine::Handle<engine::ui::Image> petLevelFill;
  engine::Handle<engine::GameObject> boostXPInfo;
  engine::Handle<engine::ui::Text> boostXPText;
  engine::Handle<engine::ui::Image> livingroomFill, kitchenFill, toiletFill, badroomFill;
  engine::Handle<engine::GameObject> livingroomRedMask, kitchenRedMask, toiletRedMask, badroomRedMask;
  engine::Handle<engine::GameObject> livingroomOutline, kitchenOutline, toiletOutline, badroomOutline;
  engine::Handle<engine::ui::Text> livingroomPercentText, kitchenPercentText, toiletPercentText, badroomPercentText;
  engine::Handle<ButtonPercentAnim> livingroomPercentAnim, kitchenPercentAnim, toiletPercentAnim, badroomPercentAnim;
  engine::Handle<engine::GameObject> livingroomFaceSmile, livingroomFaceMid, livingroomFaceSad;
  engine::Handle<engine::GameObject> gameBtn, rouletteBtn, chestBtn;
  engine::Handle<engine::GameObject> progressmapNotification, suggestMinigames, popupBack, exitPopup, dialogPopup,
      sickDialogPopup, roulettePopup, microphonePopup, denyPermissionPopup;
  engine::Handle<engine::ui::Toggle> roulettePopupToggle;
  std::function<void()> screenTransitionAction;

  void UpdatePetLevel(const std::string& level);
  void UpdatePetExperience(float fill);
  void SuggestMinigames(bool active) { Show(suggestMinigames, active); }
  void ActiveMinigameBtn(bool active) { Show(gameBtn, active); }
  void ShowSleepDialogPopup(bool active) { Show(dialogPopup, active); }
  void ActiveRouletteBtn(bool active) { Show(rouletteBtn, active); }
  void ActiveSickDialogPopup(bool active) { Show(sickDialogPopup, active); }
  void ActiveChestBtn(bool active) { Show(chestBtn, active); }
  void ChengeRoulettePopupToggle(bool on) {
    if (roulettePopupToggle) roulettePopupToggle->SetIsOnWithoutNotify(on);
  }
  void ActiveRouletePopup(bool active) {
    Show(popupBack, active);
    Show(roulettePopup, active);
  }
  void DisableBoostXP() { Show(boostXPInfo, false); }
  void OnDeniedPermision(bool) {}
  void ActiveMicrophonePopup(bool active);
  void ScreenTransitionAction() {
    if (screenTransitionAction) screenTransitionAction();
  }

 private:
  engine::Sequence MicrophoneWhenFree(bool active);
};

class MainMenuController : public engine::Behaviour {
 public:
  static inline engine::Handle<MainMenuController> Instance;

  engine::Handle<MainMenuUI> mainMenuUI;
  engine::Handle<RoomSwitcher> roomSwitcher;
  float happySmilePercent = 0.5f;
  float redMaskPercentPercent = 0.35f;
  float buttonPercentIncreaceSpeed = 10;  // need units a second of the kitchen button's climb
  int videoTypeWatch = 0;                 // 1: the prize-wheel video
  bool doToiletStaff = false;
  bool eatFood = false;
  bool roulettePopupToggle = true;
  // Quits the game (the quit popup's Yes).
  std::function<void()> exitGame;
  // Plays the screen transition, running the action when the screen is covered; none: at once.
  std::function<void(std::function<void()>)> transitionPlayer;

  void Awake() override;
  void OnEnable() override;

  void Init();
  void UpdateKitchenMaskSlow(float add);
  void DoToiletStaff(bool active);
  void UpdateToiletMaskEveryFrame();
  void StartTransitionScreenAnimation(std::function<void()> doActionCullback);
  void ActiveSickDialogPopup(bool active);
  void ActiveExit();
  void ExitGame();
  void ActiveRoulette();
  void ActiveRouletteFromPopup();
  void ToggleInRouletteNotificationPopup(bool toggle);
  void ShowSleepDialogPopup(bool active);
  void OpenGameSettings();
  void VideoComplete();
  void VideoClose() {}
  void UpdateSelectedButtonOutline(RoomType room);

  // Need fractions, 0..1.
  float EntertainmentFraction(bool total) const;
  float HungerFraction() const;
  float HygieneFraction() const;
  float EnergyFraction() const;
  static std::string PercentText(float fraction);

 private:
  struct NeedButton {
    engine::ui::Image* fill;
    engine::GameObject* redMask;
    engine::ui::Text* text;
    ButtonPercentAnim* anim;
  };
  NeedButton Button(RoomType room) const;
  void UpdateNeed(RoomType room, float fraction, bool replay);
  void UpdateLivingroom(float fraction);
  void CheckRouletteButton();
  void OnRoomSwitched(RoomType from, RoomType to);
  void OnOverlay(bool shown, bool recheckWheel);
  engine::Sequence KitchenFill(float current, float target, float max);
  PlayerDataManager* playerParam = nullptr;
  engine::SequenceHandle kitchenFill_;
  std::function<void()> transitionAction_;
};

// Keeps a gold and a crystal counter up to date.
class PlayerMoneyUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> cristalTxt, goldTxt;
  void OnEnable() override;
  void Start() override;
};
