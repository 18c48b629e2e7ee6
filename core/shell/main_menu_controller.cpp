/*
 * Keeps the room HUD in step with the player record. The controller listens to callbacks of the
 * record and the room switcher, turns current values into fractions of their maxima, and writes
 * bar, red mask, percent text and label through one lookup of a room's button. Init must run once
 * the record and the HUD view exist, as the fractions stay 0 without the record pointer it
 * fetches. While eating or a toilet activity drives a button, a flag keeps the matching need
 * callbacks away from it. The money counters work apart, from callbacks of their own.
 */
#include "core/shell/main_menu_controller.h"

#include <algorithm>
#include <cmath>

#include "core/data/date_binary.h"
#include "core/widgets/kit.h"
#include "economy/daily/daily_quest_controller.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "rooms/room_switcher.h"

using engine::Handle;

// ------------------------------------------------------------------ percent label

void ButtonPercentAnim::Rewind() {
  // Ends the timed show without hiding the label; a hold set by ShowButtonPercentShown survives.
  playing_ = false;
  left_ = 0;
}

// The clip name only sets the state, and the last two lines turn it into visibility. A hold
// outlives a later ShowButtonPercent, since only ShowButtonPercentHide clears held_.
void ButtonPercentAnim::Play(const std::string& clip) {
  if (clip == "ShowButtonPercent") {
    playing_ = true;
    left_ = showTime;
  } else if (clip == "ShowButtonPercentShown") {
    held_ = true;
    playing_ = true;
  } else if (clip == "ShowButtonPercentHide") {
    held_ = false;
    playing_ = false;
  }
  Object().SetActive(true);
  if (!playing_) Object().SetActive(false);
}

void ButtonPercentAnim::Update() {
  if (held_ || !playing_) return;
  left_ -= engine::Time::Delta();
  if (left_ <= 0) {
    playing_ = false;
    Object().SetActive(false);
  }
}

// ------------------------------------------------------------------ HUD view

void MainMenuUI::UpdatePetLevel(const std::string& level) {
  if (petLevelTxt) petLevelTxt->SetText(level);
}

void MainMenuUI::UpdatePetExperience(float fill) {
  if (petLevelFill) petLevelFill->fillAmount = std::clamp(fill, 0.0f, 1.0f);
}

// popupBack is shared with other popups, so while it is active the coroutine looks again each
// frame and touches nothing.
engine::Sequence MainMenuUI::MicrophoneWhenFree(bool active) {
  while (popupBack && popupBack->ActiveSelf()) co_await engine::NextFrame();
  Show(popupBack, active);
  Show(microphonePopup, active);
}

void MainMenuUI::ActiveMicrophonePopup(bool active) { Run(MicrophoneWhenFree(active)); }

// ------------------------------------------------------------------ controller

void MainMenuController::Awake() { Instance = this; }

void MainMenuController::OnEnable() {
  Listen(DailyQuestController::DailyQuestUpdateCullback, [this] {
    if (mainMenuUI) Show(mainMenuUI->progressmapNotification, true);
  });
  Listen(PlayerDataManager::PetLevelupCullback, [this](int level) {
    if (mainMenuUI) mainMenuUI->UpdatePetLevel(std::to_string(level));
  });
  Listen(PlayerDataManager::PetExperienceChangeCullback, [this] {
    if (!playerParam || !mainMenuUI) return;
    if (playerParam->PetExperienceeMax() > 0)
      mainMenuUI->UpdatePetExperience(playerParam->PetExperienceCurrent() / playerParam->PetExperienceeMax());
    if (playerParam->BoostXP() != 1) {
      // Only the part above 1 is shown, rounded to hundredths: a boost of 1.5 gives 0.5, then
      // x0.50, then x0.5.
      const double shown = std::nearbyint((playerParam->BoostXP() - 1.0) * 100) / 100;
      std::string text = fmt::format("x{:.2f}", shown);
      while (text.back() == '0') text.pop_back();
      // A whole number loses its point as well: x2.00 becomes "x2." and then x2. The trimming of
      // zeros stops at the point, so x10.00 keeps its 10.
      if (text.back() == '.') text.pop_back();
      if (mainMenuUI->boostXPText) mainMenuUI->boostXPText->SetText(text);
      Show(mainMenuUI->boostXPInfo, true);
      Invoke("DisableBoostXP", 3, [this] {
        if (mainMenuUI) mainMenuUI->DisableBoostXP();
      });
    }
  });
  // KitchenFill moves this button while eatFood is set; an update here would make it jump to the
  // final value.
  Listen(PlayerDataManager::HungryChangeCullback, [this] {
    if (!eatFood) UpdateNeed(RoomType::Kitchen, HungerFraction(), true);
  });
  Listen(PlayerDataManager::IntertainmentChangeCullback, [this] { UpdateLivingroom(EntertainmentFraction(true)); });
  Listen(PlayerDataManager::MusicEntertainmentChangeCallback,
         [this] { UpdateLivingroom(EntertainmentFraction(true)); });
  Listen(PlayerDataManager::ToiletChangeCullback, [this] {
    if (!doToiletStaff) UpdateNeed(RoomType::Toilet, HygieneFraction(), true);
  });
  Listen(PlayerDataManager::ShowerChangeCullback, [this] {
    if (!doToiletStaff) UpdateNeed(RoomType::Toilet, HygieneFraction(), false);
  });
  Listen(PlayerDataManager::SleepChangeCullback, [this] { UpdateNeed(RoomType::Badroom, EnergyFraction(), true); });
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { OnRoomSwitched(from, to); });
  // Overlays that pass !shown have the wheel's button checked again when they close; the shop and
  // the IAP screen don't ask for that check.
  Listen(RoomSwitcher::OnMapActiveCullback, [this](bool shown) { OnOverlay(shown, !shown); });
  Listen(RoomSwitcher::OnRouletteActiveCullback, [this](bool shown) { OnOverlay(shown, !shown); });
  Listen(RoomSwitcher::OnShopActiveCullback, [this](bool shown) { OnOverlay(shown, false); });
  Listen(RoomSwitcher::OnIAPActiveCullback, [this](bool shown) { OnOverlay(shown, false); });
  Listen(RoomSwitcher::OnRoomSettingsActiveCullback, [this](bool shown) { OnOverlay(shown, !shown); });
  Listen(RoomSwitcher::OnMiniGamesActiveCullback, [this](bool shown) {
    OnOverlay(shown, !shown);
    if (shown && mainMenuUI) mainMenuUI->SuggestMinigames(false);
  });
}

// With total, mini-games and music count together: 30 and 10 of a maximum of 100 give 0.4. Without
// it, mini-games alone are measured against their own maximum. A missing record or a maximum of
// zero gives 0.
float MainMenuController::EntertainmentFraction(bool total) const {
  if (!playerParam) return 0;
  if (total)
    return playerParam->MaximumEntertainment > 0
               ? (playerParam->MinigameEntertainmentCurrent() + playerParam->MusicEntertainmentCurrent()) /
                     playerParam->MaximumEntertainment
               : 0;
  const float max = playerParam->MinigameEntertainmentMax();
  return max > 0 ? playerParam->MinigameEntertainmentCurrent() / max : 0;
}

float MainMenuController::HungerFraction() const {
  return playerParam && playerParam->HungryMax > 0 ? playerParam->HungryCurrent() / playerParam->HungryMax : 0;
}

// The mean of two fractions, so each counts half whatever its maximum: toilet 80 of 100 and shower
// 20 of 50 give (0.8 + 0.4) / 2 = 0.6.
float MainMenuController::HygieneFraction() const {
  if (!playerParam || playerParam->ToiletMax <= 0 || playerParam->ShowerMax <= 0) return 0;
  return (playerParam->ToiletCurrent() / playerParam->ToiletMax +
          playerParam->ShowerCurrent() / playerParam->ShowerMax) *
         0.5f;
}

float MainMenuController::EnergyFraction() const {
  return playerParam && playerParam->SleepMax > 0 ? playerParam->SleepCurrent() / playerParam->SleepMax : 0;
}

// Rounds to the nearest whole percent; in the default rounding mode a half goes to the even side,
// so 0.125 reads 12%. The value isn't clamped, unlike the bars.
std::string MainMenuController::PercentText(float fraction) {
  return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(fraction) * 100))) + "%";
}

// Resolves the handles to plain pointers for use at once, not across frames. Each can be null, and
// all are for a room without a need button, so callers test them one by one.
MainMenuController::NeedButton MainMenuController::Button(RoomType room) const {
  MainMenuUI* ui = mainMenuUI.Get();
  if (!ui) return {nullptr, nullptr, nullptr, nullptr};
  switch (room) {
    case RoomType::Livingroom:
      return {ui->livingroomFill.Get(), ui->livingroomRedMask.Get(), ui->livingroomPercentText.Get(),
              ui->livingroomPercentAnim.Get()};
    case RoomType::Kitchen:
      return {ui->kitchenFill.Get(), ui->kitchenRedMask.Get(), ui->kitchenPercentText.Get(),
              ui->kitchenPercentAnim.Get()};
    case RoomType::Toilet:
      return {ui->toiletFill.Get(), ui->toiletRedMask.Get(), ui->toiletPercentText.Get(), ui->toiletPercentAnim.Get()};
    case RoomType::Badroom:
      return {ui->badroomFill.Get(), ui->badroomRedMask.Get(), ui->badroomPercentText.Get(),
              ui->badroomPercentAnim.Get()};
    default:
      return {nullptr, nullptr, nullptr, nullptr};
  }
}

// With replay the percent label comes up for a new showTime; without it only bar, mask and text
// change.
void MainMenuController::UpdateNeed(RoomType room, float fraction, bool replay) {
  NeedButton b = Button(room);
  if (b.fill) b.fill->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
  if (b.redMask) b.redMask->SetActive(fraction <= redMaskPercentPercent);
  // The Badroom label isn't restarted while it plays, so a run of energy changes doesn't keep
  // pushing back its end.
  if (b.anim && replay && !(room == RoomType::Badroom && b.anim->IsPlaying())) {
    b.anim->Rewind();
    b.anim->Play("ShowButtonPercent");
  }
  if (b.text) b.text->SetText(PercentText(fraction));
}

void MainMenuController::UpdateLivingroom(float fraction) {
  UpdateNeed(RoomType::Livingroom, fraction, true);
  if (!mainMenuUI) return;
  // Exactly one face shows. With the defaults, 0.5 and up smiles, 0.35 and down is sad, and 0.4
  // gets the middle face. The smile is tested first, so it wins if the limits are ever set to
  // overlap.
  const bool smile = fraction >= happySmilePercent;
  const bool red = fraction <= redMaskPercentPercent;
  Show(mainMenuUI->livingroomFaceSmile, smile);
  Show(mainMenuUI->livingroomFaceSad, !smile && red);
  Show(mainMenuUI->livingroomFaceMid, !smile && !red);
}

// Draws the HUD's starting state, since the callbacks report only later changes. With no record or
// no view it stops before drawing.
void MainMenuController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam || !mainMenuUI) return;
  // The room that the switcher will open (it starts later): a house saved in the music room opens in
  // the living room, which must show its mini-game button.
  UpdateSelectedButtonOutline(RoomSwitcher::StartRoom(playerParam->CurrentLocation()));
  mainMenuUI->UpdatePetLevel(std::to_string(playerParam->PetLevel()));
  if (playerParam->PetExperienceeMax() > 0)
    mainMenuUI->UpdatePetExperience(playerParam->PetExperienceCurrent() / playerParam->PetExperienceeMax());
  UpdateLivingroom(EntertainmentFraction(false));
  UpdateNeed(RoomType::Kitchen, HungerFraction(), true);
  UpdateNeed(RoomType::Toilet, HygieneFraction(), true);
  UpdateNeed(RoomType::Badroom, EnergyFraction(), true);
  Show(mainMenuUI->progressmapNotification, !playerParam->currentQuestData().IsComplete());
  roulettePopupToggle =
      !engine::Preferences::HasKey("RouletPopupToggle") || engine::Preferences::GetInt("RouletPopupToggle") == 1;
  mainMenuUI->ChengeRoulettePopupToggle(roulettePopupToggle);
  CheckRouletteButton();
}

void MainMenuController::UpdateSelectedButtonOutline(RoomType room) {
  if (!mainMenuUI) return;
  MainMenuUI& ui = *mainMenuUI;
  // All four go dark first, so a room without a need button, which returns in the default case
  // below, leaves none lit.
  for (auto* o : {&ui.livingroomOutline, &ui.kitchenOutline, &ui.toiletOutline, &ui.badroomOutline}) Show(*o, false);
  Show(ui.gameBtn, room == RoomType::Livingroom);
  Handle<engine::GameObject>* outline = nullptr;
  float fraction = 0;
  switch (room) {
    case RoomType::Livingroom:
      outline = &ui.livingroomOutline, fraction = EntertainmentFraction(false);
      break;
    case RoomType::Kitchen:
      outline = &ui.kitchenOutline, fraction = HungerFraction();
      break;
    case RoomType::Toilet:
      outline = &ui.toiletOutline, fraction = HygieneFraction();
      break;
    case RoomType::Badroom:
      outline = &ui.badroomOutline, fraction = EnergyFraction();
      break;
    default:
      return;
  }
  Show(*outline, true);
  NeedButton b = Button(room);
  if (b.anim && !b.anim->IsPlaying()) b.anim->Play("ShowButtonPercent");
  if (b.text) b.text->SetText(PercentText(fraction));
}

void MainMenuController::CheckRouletteButton() {
  // The wheel's button shows once its three hours have passed.
  if (!mainMenuUI || !playerParam) return;
  const bool ready = DateBinary::ToUtcTicks(playerParam->RouletteAwailableDateBinary()) <=
                     DateBinary::UtcTicks(engine::WallClock::Now());
  mainMenuUI->ActiveRouletteBtn(ready && mainMenuUI->rouletteBtn);
}

void MainMenuController::OnRoomSwitched(RoomType from, RoomType to) {
  if (!mainMenuUI) return;
  UpdateSelectedButtonOutline(to);
  mainMenuUI->ShowSleepDialogPopup(false);
  // The pet's "I feel unwell" bubble belongs to the room it was said in.
  if (from != to) mainMenuUI->ActiveSickDialogPopup(false);
  // This goes by the record's location, not by the room passed in, and overrides what
  // UpdateSelectedButtonOutline set; the record must therefore hold the new room before the switch
  // is announced.
  mainMenuUI->ActiveMinigameBtn(playerParam && playerParam->CurrentLocation() == RoomType::Livingroom);
  if (to != RoomType::Wardrobe) {
    CheckRouletteButton();
    if (to == RoomType::Bathroom)
      mainMenuUI->ActiveChestBtn(false);
    else if (to == RoomType::Badroom)
      mainMenuUI->ActiveSickDialogPopup(playerParam && playerParam->IsPetSick());
  }
  // Leaving is handled after entering. The chest button comes back only for a different room, as a
  // switch from Bathroom to itself has just hidden it.
  if (from == RoomType::Bathroom) {
    CheckRouletteButton();
    if (to != RoomType::Bathroom) mainMenuUI->ActiveChestBtn(true);
  } else if (from == RoomType::Badroom) {
    mainMenuUI->ActiveSickDialogPopup(false);
  }
}

void MainMenuController::OnOverlay(bool, bool recheckWheel) {
  if (!mainMenuUI) return;
  mainMenuUI->ShowSleepDialogPopup(false);
  if (recheckWheel) CheckRouletteButton();
}

// The button climbs in need units, not percent: from 40 to 60 of 100 at the default speed of 10
// takes about 2 seconds.
engine::Sequence MainMenuController::KitchenFill(float current, float target, float max) {
  NeedButton b = Button(RoomType::Kitchen);
  while (current < target && current < max) {
    current += engine::Time::Delta() * buttonPercentIncreaceSpeed;
    const float shown = std::min(current, target) / max;
    // Looked up again for each frame, because the HUD's parts may have gone during the wait.
    b = Button(RoomType::Kitchen);
    if (b.fill) b.fill->fillAmount = std::clamp(shown, 0.0f, 1.0f);
    if (b.redMask) b.redMask->SetActive(shown <= redMaskPercentPercent);
    if (b.text) b.text->SetText(PercentText(shown));
    co_await engine::NextFrame();
  }
  b = Button(RoomType::Kitchen);
  // The last write lands on the exact target even when the loop ran no step, and a maximum of zero
  // gives an empty bar.
  const float end = max > 0 ? target / max : 0;
  if (b.fill) b.fill->fillAmount = std::clamp(end, 0.0f, 1.0f);
  if (b.redMask) b.redMask->SetActive(end <= redMaskPercentPercent);
  if (b.text) b.text->SetText(PercentText(end));
  eatFood = false;
  if (b.anim) b.anim->Play("ShowButtonPercentHide");
}

// Call it after the record has taken the food: the climb starts at the current hunger value less
// add and ends at the value itself.
void MainMenuController::UpdateKitchenMaskSlow(float add) {
  if (!playerParam) return;
  eatFood = true;
  if (ButtonPercentAnim* anim = Button(RoomType::Kitchen).anim) anim->Play("ShowButtonPercentShown");
  // An earlier climb is stopped first; left running, it would write to the same button and clear
  // eatFood while the new one still climbs.
  kitchenFill_.Stop();
  const float target = playerParam->HungryCurrent();
  kitchenFill_ = Run(KitchenFill(target - add, target, playerParam->HungryMax));
}

// While active, toilet and shower callbacks leave the button alone and the label is held;
// UpdateToiletMaskEveryFrame ignores the flag and can still redraw it.
void MainMenuController::DoToiletStaff(bool active) {
  doToiletStaff = active;
  if (ButtonPercentAnim* anim = Button(RoomType::Toilet).anim)
    anim->Play(active ? "ShowButtonPercentShown" : "ShowButtonPercentHide");
}

void MainMenuController::UpdateToiletMaskEveryFrame() { UpdateNeed(RoomType::Toilet, HygieneFraction(), false); }

void MainMenuController::StartTransitionScreenAnimation(std::function<void()> doActionCullback) {
  // The transition is a quick fade; its action runs at the darkest point.
  if (transitionPlayer) {
    transitionPlayer(std::move(doActionCullback));
    return;
  }
  // Without a player there is no fade: the action runs within this call, by way of the HUD view,
  // and is only stored if that is missing.
  transitionAction_ = std::move(doActionCullback);
  if (mainMenuUI) mainMenuUI->screenTransitionAction = transitionAction_;
  if (mainMenuUI) mainMenuUI->ScreenTransitionAction();
}

void MainMenuController::ActiveSickDialogPopup(bool active) {
  if (mainMenuUI) mainMenuUI->ActiveSickDialogPopup(active);
}

void MainMenuController::ActiveExit() {
  if (!mainMenuUI) return;
  if (kit::Popup* popup = mainMenuUI->exitPopup ? mainMenuUI->exitPopup->Get<kit::Popup>() : nullptr) {
    popup->Open();  // it holds its own backdrop
    return;
  }
  Show(mainMenuUI->popupBack, true);
  Show(mainMenuUI->exitPopup, true);
}

void MainMenuController::ExitGame() {
  if (exitGame) exitGame();
}

void MainMenuController::ActiveRoulette() {
  if (roomSwitcher) roomSwitcher->ActiveRoulette(true);
}

void MainMenuController::ActiveRouletteFromPopup() {
  if (mainMenuUI) mainMenuUI->ActiveRouletePopup(false);
  if (roomSwitcher) roomSwitcher->ActiveRoulette(true);
}

void MainMenuController::ToggleInRouletteNotificationPopup(bool toggle) {
  engine::Preferences::SetInt("RouletPopupToggle", toggle ? 1 : 0);
  roulettePopupToggle = toggle;
}

void MainMenuController::ShowSleepDialogPopup(bool active) {
  if (mainMenuUI) mainMenuUI->ShowSleepDialogPopup(active);
}

void MainMenuController::OpenGameSettings() {
  // The desktop has no page of the app in the system settings.
  engine::Log::Info("OpenGameSettings: no system settings page on this platform");
}

void MainMenuController::VideoComplete() {
  if (videoTypeWatch == 1) {
    engine::Preferences::SetInt("RouletVideoWasWached", 1);
    if (roomSwitcher) roomSwitcher->ActiveRoulette(true);
  } else {
    engine::Log::Error("No VideoType: {}", videoTypeWatch);
  }
  // The type is used up, so a second call without a new one ends in the error branch.
  videoTypeWatch = 0;
}

void PlayerMoneyUI::OnEnable() {
  Listen(PlayerDataManager::PlayerGoldChangeCullback, [this](int count) {
    if (goldTxt) goldTxt->SetText(std::to_string(count));
  });
  Listen(PlayerDataManager::PlayerCristalsChangeCullback, [this](int count) {
    if (cristalTxt) cristalTxt->SetText(std::to_string(count));
  });
}

// The callbacks carry only changes, so the counters get their first values here.
void PlayerMoneyUI::Start() {
  if (PlayerDataManager* p = PlayerDataManager::Instance.Get()) {
    if (cristalTxt) cristalTxt->SetText(std::to_string(p->PlayerCristals()));
    if (goldTxt) goldTxt->SetText(std::to_string(p->PlayerGold()));
  }
}
