#pragma once
// The game side of the host contract, shared by every hosted mini-game: it attaches to the host's five
// callbacks while enabled, keeps the run's score, best and coins and shows them, plays the quest key
// once, holds play for its own reasons (the bot's turn, a shown result) beside the host's, reports the
// loss once the exit popup is closed, and credits an unfinished run when the application quits. A game
// derives from it and writes only its difference in the On... hooks.
#include <string>

#include "core/minigame_host/minigame_canvas_controller.h"
#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/pause_reasons.h"

class HostedGame : public engine::Behaviour {
 public:
  engine::Handle<MinigameCanvasController> host;
  MiniGameSO currentMinigameData;
  bool creditsOnQuit = false;            // the game pays its run when the application quits during play
  float quitEntertainmentShare = 0.15f;  // of MinigameEntertainmentMax, credited on quitting
  float lossExperienceShare = 0.25f;     // of MinigameEntertainmentCurrent, times BoostXP, at each loss

  int currentScore = 0;
  int maxScore = 0;       // the best score so far, this run included
  int startMaxScore = 0;  // the best when the run began
  int userCoinsCount = 0;
  int currentLevel = 0;
  bool isGameOver = false;

  // Play is allowed when neither the host nor the game holds it.
  bool CanPlay() const { return host && host->CanPlay() && !ownHolds_.Any(); }
  // The game's own reasons, numbered by the game (an enum of its own).
  void Hold(int reason, bool on) { ownHolds_.Set(reason, on); }
  bool Holds(int reason) const { return ownHolds_.Has(reason); }
  // Holds play for `seconds` (a start or continue delay), through the host so that play time counts on.
  void HoldFor(float seconds);

  void AddScore(int points);
  void SetScore(int score);
  void AddCoins(int count);
  // The run is lost: experience and best now, the host's game over once the exit popup is closed.
  void Lose(float delaySeconds = 0);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationQuit() override;

 protected:
  virtual void OnRunStart() {}
  virtual void OnRunContinue() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFinalStats() {}
  virtual void OnQuit() {}
  // What the host's restart check compares: the energy left against the game's cost.
  bool CanRestartGame() const;
  // Starts a new run from the game's side, as the host's start does (a tutorial that ends in a game).
  void RestartRun() { StartGame(); }

 private:
  void StartGame();
  void ContinueGame();
  void PauseGame(bool paused) { OnPause(paused || !CanPlay()); }
  void CheckKey();
  engine::Sequence ReportLoss(float delaySeconds);
  engine::Sequence Release(float seconds);
  PauseReasons ownHolds_;
  bool keyShown_ = false;
  bool lossReported_ = false;
};
