/*
 * Runs one mini-game session as a set of reasons that hold play. SetReason changes a reason, then
 * brings the play clock and the game's pause signal into step with it. A loss enters through
 * GameOver, which pays coins, turns play time into needs and leads to the timed continue offer or
 * the final panel; Continue and Restart lift the loss and signal the game. ExitGame settles needs,
 * saves and loads the next scene. Popup close signals call back into these methods, so flags and
 * reasons must change before a popup is closed.
 */
#include "core/minigame_host/minigame_canvas_controller.h"

#include "core/localisation/localisation.h"
#include "core/minigame_host/came_from_minigame.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "core/minigame_host/minigame_ui.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

void MinigameCanvasController::Awake() {
  Instance = this;
  playerParam = PlayerDataManager::Instance;
  currentContinueCount = 0;
  // Set on the reasons directly, not through SetReason, so no pause signal is sent from here.
  // StartGame lifts it.
  reasons_.Set(HoldReason::Delay, true);  // the wait before the first start
  if (!playerParam) {
    engine::Log::Error("The mini-game host found no PlayerDataManager in its scene");
    return;
  }
  if (playerParam->IsNoAds() && topItemUI) engine::ui::RectOf(*topItemUI).anchoredPosition = {0, 0};
  playerParam->AddSickness(2, HealthReduceReason::Games);
}

void MinigameCanvasController::Start() {
  if (fxAudioSource && playerParam) fxAudioSource->SetMute(!playerParam->Sound());
  if (miniGameUI && playerParam) {
    int collected = playerParam->currentQuestData().currentKeysCount;
    // Keys fill from the left: a count of 2 lights indices 0 and 1 and leaves 2 dark. The loop is
    // bounded by the icons, so a larger count does no harm.
    for (int i = 0; i < static_cast<int>(miniGameUI->keys.size()); ++i)
      if (miniGameUI->keys[i]) miniGameUI->keys[i]->SetActive(i < collected);
  }
  Invoke("StartGame", 1, [this] { StartGame(); });
}

void MinigameCanvasController::OnDestroy() {
  // Cleared only while it still points here, so a host that has since registered itself in Awake
  // keeps its place.
  if (Instance.Get() == this) Instance = nullptr;
}

void MinigameCanvasController::Update() {
  if (timerIsRunning && !isGameOver) inGameTimer += engine::Time::Delta();
}

// The clock and the signal follow different tests: a reason may hold play and yet let play time
// count on. The game is signalled only when this reason really changed, and it receives the state
// of all reasons together, so lifting one while another remains still reports paused.
void MinigameCanvasController::SetReason(HoldReason reason, bool on) {
  bool changed = reasons_.Set(reason, on);
  timerIsRunning = !reasons_.StopsPlayTime();
  if (changed) pauseGameCullback(!CanPlay());
}

void MinigameCanvasController::Click() {
  if (fxAudioSource && clickClip) fxAudioSource->PlayOneShot(clickClip);
}

void MinigameCanvasController::StartGame() {
  isGameOver = false;
  // Lifted without a signal, because the Delay change below reports the combined state. The game
  // thus hears about the resume before it gets the start signal.
  reasons_.Set(HoldReason::Loss, false);
  SetReason(HoldReason::Delay, false);
  timerIsRunning = !reasons_.StopsPlayTime();
  startGameCullback();
}

// Settles the play time gathered since the last call. With the default rates, 60 seconds give 30
// entertainment and take 3 sleep and 3 hunger. Zeroing the timer lets GameOver, Continue and
// ExitGame all call this without charging the same seconds twice.
void MinigameCanvasController::ChangePlayerStats() {
  if (playerParam) {
    float t = inGameTimer;
    playerParam->SetMinigameEntertainmentCurrent(playerParam->MinigameEntertainmentCurrent() +
                                                 intertainmentGainPerSecond * t);
    playerParam->SetSleepCurrent(playerParam->SleepCurrent() - sleepLosePerSecond * t);
    playerParam->SetHungryCurrent(playerParam->HungryCurrent() - hungerLosePerSecond * t);
  }
  inGameTimer = 0;
}

// ------------------------------------------------------------------ what the game manager calls

void MinigameCanvasController::UpdateScore(const std::string& score) {
  if (miniGameUI && miniGameUI->scoreTxt) miniGameUI->scoreTxt->SetText(score);
}

void MinigameCanvasController::UpdateCoins(int count) {
  if (miniGameUI && miniGameUI->coinTxt) miniGameUI->coinTxt->SetText(std::to_string(count));
}

void MinigameCanvasController::UpdateMaxScore(int score) {
  if (!miniGameUI) return;
  if (miniGameUI->maxScoreTxt) miniGameUI->maxScoreTxt->SetText(std::to_string(score));
  if (miniGameUI->newMaxScoreTxt) miniGameUI->newMaxScoreTxt->SetText(std::to_string(score));
}

void MinigameCanvasController::ShowKey(int id) {
  if (!miniGameUI) return;
  if (miniGameUI->keyInfoPopup) miniGameUI->keyInfoPopup->SetTrigger("Show");
  // An id outside the row still shows the popup but lights nothing. The list holds the filled
  // icons, while the Shaker sits on the slot above them, hence the search through the parents.
  if (id >= 0 && id < static_cast<int>(miniGameUI->keys.size()) && miniGameUI->keys[id]) {
    miniGameUI->keys[id]->SetActive(true);
    if (auto* shaker = miniGameUI->keys[id]->GetInParent<Shaker>()) shaker->Shake();
  }
}

void MinigameCanvasController::TutorialPauseGame(bool active) { SetReason(HoldReason::Tutorial, active); }

int MinigameCanvasController::CreditOnQuit(int coins) {
  // After a game over the run's coins have already been paid by GameOver, so nothing is due here.
  if (!playerParam || isGameOver) return 0;
  int gold = runCoins.Pay(coins, 1);
  playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), gold));
  return gold;
}

void MinigameCanvasController::GameOver(int score, int maxScoreAtStart, int coins, int level, bool canRestartGame) {
  canRestart = canRestartGame;
  startMaxScore = maxScoreAtStart;
  finalScoreCount = score;
  finalLevelCount = level;
  isGameOver = true;
  SetReason(HoldReason::Loss, true);
  // The factor scales both the panel's total and the gold paid: 30 coins with the upgrade show as
  // 60.
  int factor = playerParam && playerParam->Is2X() ? coinMultiplayerByVideo : 1;
  finalCoinsCount = coins * factor;  // the run's total; only what is not yet paid becomes gold
  ChangePlayerStats();
  if (!playerParam) return;
  // Paid before the price check below, so coins from this run can fund the continue: 45 gold plus
  // 10 newly paid covers a cost of 50.
  playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), runCoins.Pay(coins, factor)));
  // The counter rises when an offer is made, not when it is accepted. With a limit of 2, a third
  // loss in the same run goes straight to the final panel. Restart sets it back to 0.
  if (currentContinueCount >= maxContinueCount || !playerParam->IsEnoughMoney(goldCostToContinue, MoneyType::Gold)) {
    OpenFinalStatsMenu();
    return;
  }
  if (fxAudioSource && continuePopupClip) fxAudioSource->PlayOneShot(continuePopupClip);
  ++currentContinueCount;
  offerOpen_ = true;
  if (miniGameUI) {
    auto& view = *miniGameUI;
    if (view.continuePopupText) view.continuePopupText->SetText(Localisation::GetString("Продолжить играть?"));
    if (view.continuePopupVideoBtn) view.continuePopupVideoBtn->SetActive(false);
    if (view.continuePopupCristalBtn) view.continuePopupCristalBtn->SetActive(true);
    if (view.continuePopupFreeBtn) view.continuePopupFreeBtn->SetActive(false);
    if (view.continuePriceTxt) {
      view.continuePriceTxt->SetText(std::to_string(goldCostToContinue));
      view.continuePriceTxt->color = engine::Color::White();
    }
    if (view.continuePopup) view.continuePopup->Open();
    view.RefreshBackdrop();
  }
  StopTimer();
  timer_ = Run(StartTimer());
}

// ------------------------------------------------------------------ the continue offer

engine::Sequence MinigameCanvasController::StartTimer() {
  restartTimeLeft = 0;
  // One full turn is split over the countdown: 25 seconds give -14.4 degrees a step. After 10
  // steps the hand stands at -144 degrees, the ring is 0.4 full and the text reads 15.
  float step = -360.0f / restartTime;
  auto show = [this] {
    if (!miniGameUI) return;
    if (miniGameUI->timerBack) miniGameUI->timerBack->fillAmount = restartTimeLeft / restartTime;
    if (miniGameUI->timerTxt)
      miniGameUI->timerTxt->SetText(std::to_string(static_cast<int>(restartTime - restartTimeLeft)));
  };
  show();
  if (timerArrow) timerArrow->SetLocalEuler({0, 0, 0});
  while (restartTimeLeft < restartTime) {
    co_await engine::Seconds(1);
    restartTimeLeft += 1;
    show();
    if (timerArrow) timerArrow->Rotate({0, 0, step});
  }
  OpenFinalStatsMenu();
}

void MinigameCanvasController::StopTimer() { timer_.Stop(); }

void MinigameCanvasController::ContinueCristal() {
  Click();
  StopTimer();
  // The balance is checked again at the click, since it may differ from what GameOver saw. On
  // refusal the offer stays open, with its countdown already stopped.
  if (!playerParam || !playerParam->IsEnoughMoney(goldCostToContinue, MoneyType::Gold)) {
    if (miniGameUI)
      miniGameUI->RefusePrice(miniGameUI->continuePopupCristalBtn.Get(), miniGameUI->continuePriceTxt.Get());
    return;
  }
  playerParam->SetPlayerGold(playerParam->PlayerGold() - goldCostToContinue);
  Continue();
}

void MinigameCanvasController::ContinueFree() {
  Click();
  StopTimer();
  Continue();
}

void MinigameCanvasController::Continue() {
  // Must come before the popup closes: its close signal calls DeclineContinue, which would
  // otherwise open the final panel over the resumed run.
  offerOpen_ = false;
  ChangePlayerStats();
  isGameOver = false;
  if (miniGameUI && miniGameUI->continuePopup) miniGameUI->continuePopup->Close();
  if (miniGameUI) miniGameUI->RefreshBackdrop();
  if (fxAudioSource) fxAudioSource->Stop();
  SetReason(HoldReason::Loss, false);
  continueGameCullback();
}

void MinigameCanvasController::DeclineContinue() {
  // Reached from the popup's close signal, whatever closed it. The flag separates a refusal from a
  // close made by Continue or after the final panel has opened.
  if (!offerOpen_) return;
  OpenFinalStatsMenu();
}

void MinigameCanvasController::OpenFinalStatsMenu() {
  offerOpen_ = false;
  StopTimer();
  finalStatsCullback();
  if (miniGameUI)
    miniGameUI->ShowFinalStats(finalScoreCount, finalScoreCount > startMaxScore, finalCoinsCount, finalLevelCount);
}

// ------------------------------------------------------------------ restart and the no-energy popup

void MinigameCanvasController::Restart() {
  Click();
  // This is the answer the game gave at GameOver, not a fresh energy check, so the ways of
  // restoring energy must set it to true before they call Restart.
  if (!canRestart) {
    if (!miniGameUI || !miniGameUI->noEnergyPopup) return;
    auto& view = *miniGameUI;
    bool hasPotion = playerParam && playerParam->GetPotionCount(PotionType::Energy) > 0;
    if (view.noEnergyPopupVideoBtn) view.noEnergyPopupVideoBtn->SetActive(false);
    if (view.noEnergyPopupPotionBtn) view.noEnergyPopupPotionBtn->SetActive(hasPotion);
    if (view.noEnergyPopupCristalBtn) view.noEnergyPopupCristalBtn->SetActive(!hasPotion);
    if (view.potionCountTxt && playerParam)
      view.potionCountTxt->SetText(std::to_string(playerParam->GetPotionCount(PotionType::Energy)));
    if (view.cristalPriceTxt) {
      view.cristalPriceTxt->SetText(std::to_string(energyRecoverCristallCost));
      view.cristalPriceTxt->color = engine::Color::White();
    }
    // The popup takes the final panel's place, which comes back when it closes.
    if (view.finalStatsMenu) view.finalStatsMenu->Object().SetActive(false);
    view.noEnergyPopup->Open();
    view.RefreshBackdrop();
    return;
  }
  if (miniGameUI && miniGameUI->finalStatsMenu) miniGameUI->finalStatsMenu->Close();
  if (miniGameUI) miniGameUI->RefreshBackdrop();
  // A new run gets its continue offers back and a fresh record of paid coins, which must be reset
  // before the game can report coins again.
  currentContinueCount = 0;
  runCoins.NewRun();
  isGameOver = false;
  SetReason(HoldReason::Loss, false);
  startGameCullback();
}

void MinigameCanvasController::UsePotion() {
  if (miniGameUI && miniGameUI->noEnergyPopup) miniGameUI->noEnergyPopup->Close();
  Click();
  if (!playerParam) return;
  playerParam->RemovePotion(PotionType::Energy);
  playerParam->SetSleepCurrent(energyRecoverByPotionlUse);
  // Without this, Restart would take the no-energy branch again and reopen the popup.
  canRestart = true;
  Restart();
}

void MinigameCanvasController::UseCristals() {
  Click();
  // Checked before anything is closed or charged, so a refusal leaves the popup open for another
  // choice.
  if (!playerParam || playerParam->PlayerCristals() < energyRecoverCristallCost) {
    if (miniGameUI)
      miniGameUI->RefusePrice(miniGameUI->noEnergyPopupCristalBtn.Get(), miniGameUI->cristalPriceTxt.Get());
    return;
  }
  if (miniGameUI && miniGameUI->noEnergyPopup) miniGameUI->noEnergyPopup->Close();
  playerParam->SetPlayerCristals(playerParam->PlayerCristals() - energyRecoverCristallCost);
  playerParam->SetSleepCurrent(energyRecoverByCristallUse);
  canRestart = true;
  Restart();
}

void MinigameCanvasController::CloseNoEnergyPopup() {
  if (!miniGameUI) return;
  if (miniGameUI->noEnergyPopup) miniGameUI->noEnergyPopup->Close();
  // The final panel returns only while the run is still lost; after a restart it must stay closed.
  if (isGameOver && miniGameUI->finalStatsMenu && !miniGameUI->finalStatsMenu->IsOpen())
    miniGameUI->finalStatsMenu->Open();
  miniGameUI->RefreshBackdrop();
}

// ------------------------------------------------------------------ pausing and leaving

void MinigameCanvasController::PauseGame(bool active) {
  Click();
  // Changed before the popup closes, because the close signal resumes only while HostPause is
  // still set. This order keeps one click from resuming twice.
  SetReason(HoldReason::HostPause, active);
  if (miniGameUI && miniGameUI->pausePopup) {
    if (active)
      miniGameUI->pausePopup->Open();
    else
      miniGameUI->pausePopup->Close();
    miniGameUI->RefreshBackdrop();
  }
}

// Focus has its own reason, so coming back to the application does not lift a pause made by the
// button or a popup.
void MinigameCanvasController::OnApplicationFocus(bool focused) { SetReason(HoldReason::Focus, !focused); }

void MinigameCanvasController::ExitGamePopup(bool active) {
  if (reasons_.Has(HoldReason::Leaving)) return;
  Click();
  if (miniGameUI && miniGameUI->exitPopup) {
    if (active)
      miniGameUI->exitPopup->Open();
    else
      miniGameUI->exitPopup->Close();
    miniGameUI->RefreshBackdrop();
  }
  if (active && isGameOver) return;  // after a game over it only shows the popup
  // Set before SetReason, so a game that asks IsExitMenuActive from inside its pause signal gets
  // the new state.
  isExitGamePopupOpen = active;
  SetReason(HoldReason::ExitPopup, active);
}

void MinigameCanvasController::ExitGame() {
  if (reasons_.Has(HoldReason::Leaving)) return;
  // Marked first, so that closing the exit popup on the way out resumes nothing.
  bool wasPaused = !CanPlay();
  reasons_.Set(HoldReason::Leaving, true);
  timerIsRunning = false;
  isExitGamePopupOpen = false;
  // Comes before SaveData below, so the last stretch of play is part of what is saved.
  ChangePlayerStats();
  Click();
  StopTimer();
  if (miniGameUI) {
    if (miniGameUI->exitPopup) miniGameUI->exitPopup->Close();
    miniGameUI->ShowEndgameSplash();
  }
  if (playerParam) playerParam->SaveData();
  minigame_return::cameFromMinigame = true;
  quitGameCullback();
  // Leaving was set without a signal, so a game still in play is told here. If something already
  // held play, such as the exit popup, it has had its pause signal.
  if (!wasPaused) pauseGameCullback(true);
  if (landscapeGame) {
    LandscapeViewController::gameToLoad = LandscapeViewController::kHouse;
    engine::SceneManager::LoadAsync(landscape_loading::kName);
  } else {
    engine::SceneManager::LoadAsync(LandscapeViewController::kHouse);
  }
}

// ------------------------------------------------------------------ rewarded video

void MinigameCanvasController::VideoComplete() {
  switch (videoCompleteType) {
    case 3:
      // GameOver has already paid the total once, so the video adds the same amount again. With a
      // factor of 2, a total of 40 adds 40 gold and the panel then shows +80.
      if (playerParam) playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), finalCoinsCount));
      finalCoinsCount *= coinMultiplayerByVideo;
      if (miniGameUI && miniGameUI->coinsRevardTxt)
        miniGameUI->coinsRevardTxt->SetText("+" + std::to_string(finalCoinsCount));
      if (miniGameUI && miniGameUI->watchVideo) miniGameUI->watchVideo->SetActive(false);
      break;
    case 2:
      if (playerParam) playerParam->SetSleepCurrent(energyRecoverByAds);
      canRestart = true;
      if (miniGameUI && miniGameUI->noEnergyPopup) miniGameUI->noEnergyPopup->Close();
      Restart();
      break;
    case 1:
      StopTimer();
      Continue();
      break;
    default:
      break;
  }
  videoCompleteType = 0;
}

void MinigameCanvasController::VideoClose() {
  // GameOver's countdown may have nothing left to do here, so a video closed without its reward
  // ends the continue offer itself.
  if (videoCompleteType == 1) OpenFinalStatsMenu();
  videoCompleteType = 0;
}
