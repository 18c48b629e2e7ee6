#pragma once
// The mini-game host, one per mini-game scene: it starts a run a second after the scene opens, counts
// play time into the pet's needs, pays the run's coins as gold, offers a paid continue with a countdown,
// shows the final panel, restarts with an energy check, pauses for focus, the pause button and the exit
// popup, and leads back to the house. The game manager fills the five callback fields and calls the
// public operations (HostedGame does both for a game).
#include <string>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/pause_reasons.h"
#include "core/minigame_host/run_coins.h"
#include "core/widgets/back_button.h"
#include "core/widgets/video_starter.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"

class MiniGameUI;

class MinigameCanvasController : public engine::Behaviour, public IVideoStarter {
 public:
  static inline engine::Handle<MinigameCanvasController> Instance;

  engine::Handle<MiniGameUI> miniGameUI;
  engine::Handle<engine::GameObject> topItemUI;   // the top HUD strip
  engine::Handle<engine::GameObject> timerArrow;  // the countdown dial's hand
  engine::Handle<engine::AudioSource> fxAudioSource;
  engine::AudioClipPtr clickClip;
  engine::AudioClipPtr continuePopupClip;

  float restartTime = 25;  // seconds of the continue countdown
  int maxContinueCount = 2;
  int goldCostToContinue = 50;
  float energyRecoverByAds = 50;
  float energyRecoverByCristallUse = 50;
  float energyRecoverByPotionlUse = 50;
  int energyRecoverCristallCost = 3;
  int coinMultiplayerByVideo = 2;  // the double-coins upgrade's factor, and the video's
  bool landscapeGame = false;
  float intertainmentGainPerSecond = 0.5f;
  float sleepLosePerSecond = 0.05f;
  float hungerLosePerSecond = 0.05f;

  engine::Signal<> startGameCullback;
  engine::Signal<> continueGameCullback;
  engine::Signal<bool> pauseGameCullback;  // true: paused
  engine::Signal<> quitGameCullback;
  engine::Signal<> finalStatsCullback;

  engine::Handle<PlayerDataManager> playerParam;
  int currentContinueCount = 0;
  bool canRestart = false;
  bool isGameOver = false;
  bool isExitGamePopupOpen = false;
  int startMaxScore = 0;
  int finalScoreCount = 0, finalCoinsCount = 0, finalLevelCount = 0;
  bool timerIsRunning = false;
  float inGameTimer = 0;      // seconds of play not yet turned into needs
  float restartTimeLeft = 0;  // seconds elapsed in the countdown
  int videoCompleteType = 0;  // 0 nothing, 1 continue, 2 restart with energy, 3 double coins
  RunCoins runCoins;

  // ---------------------------------------------------------------- called by the game manager
  void UpdateScore(const std::string& score);
  void UpdateCoins(int count);
  void UpdateMaxScore(int score);
  void ShowKey(int id);
  void GameOver(int score, int maxScoreAtStart, int coins, int level, bool canRestartGame);
  // Holds play for a tutorial page; play time counts on.
  void TutorialPauseGame(bool active);
  bool IsExitMenuActive() const { return isExitGamePopupOpen; }
  bool IsContinueOffered() const { return offerOpen_; }
  // A game's start or continue delay.
  void HoldPlay(bool active) { SetReason(HoldReason::Delay, active); }
  // The application quits during a run that is not over: pays the run's coins not yet paid, unscaled.
  // Returns the gold added.
  int CreditOnQuit(int coins);

  // True when no reason holds play.
  bool CanPlay() const { return !reasons_.Any(); }
  const PauseReasons& Reasons() const { return reasons_; }

  // ---------------------------------------------------------------- buttons and the back key
  void PauseGame(bool active);
  void ExitGamePopup(bool active);
  void ExitGame();
  void Restart();
  void ContinueCristal();
  void ContinueFree();
  // The continue offer closed without a continue: the final panel.
  void DeclineContinue();
  void UsePotion();
  void UseCristals();
  // The no-energy popup closed: back to the final panel.
  void CloseNoEnergyPopup();
  void OpenFinalStatsMenu();
  void VideoComplete() override;
  void VideoClose() override;

  void StartGame();
  void ChangePlayerStats();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnDestroy() override;

 private:
  void SetReason(HoldReason reason, bool on);
  void Click();
  void Continue();
  void StopTimer();
  engine::Sequence StartTimer();
  engine::SequenceHandle timer_;
  PauseReasons reasons_;
  bool offerOpen_ = false;  // the continue offer is shown
};

// The mini-games' back key: with no menu open it acts as a click on the HUD's exit button.
class MinigamesBackButtonManager : public BackButtonManager {
 public:
  engine::Handle<engine::ui::Button> minigameUIExit;
  void PauseOrQuit() override {
    if (minigameUIExit) minigameUIExit->Click();
  }
};

// Builds the host, its view and its back key into the current scene, for this game, in this orientation.
MinigameCanvasController& AddMinigameHost(const MiniGameSO& game, engine::Orientation orientation);
