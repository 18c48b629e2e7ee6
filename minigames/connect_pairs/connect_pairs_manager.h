#pragma once
// The connect-the-pairs behaviours: the run against the host (DrawLinesGameManager), the board
// schedule and the start of the scene (SelectLevelManualy), the touches on the grid (BoardInput) and the
// paged tutorial (TutorialScript).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "minigames/connect_pairs/board.h"
#include "minigames/connect_pairs/board_view.h"
#include "minigames/connect_pairs/missions.h"
#include "minigames/connect_pairs/run_rules.h"

namespace MiniGames_DrawLines {

class DrawLinesGameManager;
class TutorialScript;

// The network as the hints see it; the desktop is online unless told otherwise.
struct Network {
  static inline bool reachable = true;
};

// Sounds of this game: every effect obeys the player's sound switch.
struct Sounds {
  engine::Handle<engine::AudioSource> fxAudioSource;
  void Play(const engine::AudioClipPtr& clip) const;
};

// The board schedule and the start of the scene. What it counts lives for the whole process.
class SelectLevelManualy : public engine::Behaviour {
 public:
  static inline int partijaPoRedu = 0;       // boards chosen in this run so far
  static inline int kojaTabla = 0;           // the current board's kind
  static inline int brojOsvojenihPoena = 0;  // points: + PairPoints per joined pair; never reset
  static inline int brojOsvojenihNovcica = 0;

  bool debugTutorial = false;
  engine::Handle<DrawLinesGameManager> drawLinesGameManager;
  engine::Handle<TutorialScript> tutorijal;
  engine::Handle<engine::GameObject> noviCanvas;  // the start screen, hidden when play begins
  engine::Handle<engine::GameObject> tajmer;      // the countdown
  std::vector<Mission> missions;                  // one per board kind, in kind order
  LevelsTable leveliHolder;

  void Start() override;
  void OnDestroy() override;
  // Chooses the next board's kind and its mission.
  void Pokreni();
  // The level table is ready: take its first entry and start the tutorial or the game.
  void MozeUcitavanje();
  void UpaliTutorijal();
  void UpaliIgru();
  // A board was solved: the next one follows shortly.
  void PromeniMisiju();
  // Takes the first entry like MozeUcitavanje, unlocks it and loads the scene again; nothing calls it.
  void PromeniLevel();
  // The end screen after an advert; nothing calls it.
  void OdgledaoVideoDrawLines();
  engine::Handle<engine::GameObject> krajEkran, revievEkranPrvi, revievEkranDrugi;

 private:
  engine::Sequence SetNewLevel();
};

class DrawLinesGameManager : public HostedGame {
 public:
  // The game's own reasons to hold play, beside the host's.
  enum Reason { Starting = 0, Solved = 1, RanOut = 2, NotStarted = 3, Reward = 4 };
  static inline int helpCount = 3;  // hints left, kept in the preference "HelpCount"
  static inline NoviTajmer tajmer;  // the countdown, process-wide

  std::vector<LevelsManager> missions;  // one per board kind
  Board board;
  engine::Handle<BoardView> view;
  engine::Handle<SelectLevelManualy> selectLevelManualy;
  float endGameDelay = 2;
  bool enableSuggestedLine = true;
  bool resetGame = false;

  engine::Handle<engine::ui::Text> movementsText, flowsText, helpCountText, tajmerTXT;
  // Kept up to date for the level screens, which the run does not show.
  engine::Handle<engine::ui::Text> gameLevelText, missionTitleText, levelBestScoreText;
  std::array<engine::Handle<engine::ui::Image>, 3> levelStars;
  MissionData* currentMissionData = nullptr;
  LevelData* currentLevelData = nullptr;
  engine::Handle<engine::ui::Image> loaderSkale;
  engine::Handle<engine::GameObject> helpButton, coutner, video;
  std::function<void()> rewardDialog;  // opens the reward dialog before a refill with a text

  Sounds sounds;
  engine::AudioClipPtr waterBubbleSFX, connectedSFX, levelLockedSFX, loseClip;
  engine::Handle<engine::AudioSource> musicAudioSource;
  std::vector<engine::AudioClipPtr> backMusics;

  enum class ClickType { Began = 0, Moved = 1, Ended = 2, None = 3 };
  // Input and the countdown run only then: a board exists and nothing holds play.
  bool IsRunning() const { return board.Exists() && CanPlay(); }
  bool isRunning = false;  // IsRunning() as of this frame

  void StartGameDrawLines();
  void CreateNewLevel();
  void RefreshGrid();
  void Help();
  bool LoadHelpCount();
  void SaveHelpCount();
  void ResetHelpCount(const std::string& text);
  int GetHelpCount() const { return helpCount; }
  void PointerDown(engine::Vec2 screen);
  void PointerUp();
  // Each frame: ends a drag when input goes off, follows the pointer while drawing, runs the clock.
  void GameLoop();
  void RayCast(engine::Vec2 screen, ClickType type);
  // Another board of the same mission; the previous one is refused with a sound below entry 2.
  void NextLevel();
  void PreviousLevel();
  void SetMovementsText();
  void SetFlowsText();
  void SetHelpCountText();
  void SetLevelStars();
  void SetCurrentLevelBestScoreText(float bestScore);
  void DisableCursorTarget();
  void SetUpNewSuggestedLine();
  void EnableSuggestedLine();
  void DisableSuggestedLine();
  int suggestedLine = -1;
  void EndGame() {}                       // the final statistics need nothing of this game
  void Resume() { Hold(Reward, false); }  // a closed reward or connection dialog
  void StopTimer() {}                     // the template timer counts nothing

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;

 private:
  void Texts();
  void ShowHints();
  void OnJoined();
  void OnSolved();
  void GameOver();
  void Release();
  void PlayMusic();
  engine::Sequence EndGameDelay();
  engine::Sequence RemovePause(float seconds, int reason);
};

// A run display of points and coins. The scene has none: the host shows the run.
class HudKontrola : public engine::Behaviour {
 public:
  static inline engine::Handle<HudKontrola> hudKontrola;
  engine::Handle<engine::ui::Text> novcici, poeni;
  void Start() override;
  void PodesiPoene();
  void PodesiNovcice();
};

// The template timer: it shows and counts nothing.
class Timer : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> uiText;
  float timeInSeconds = 0;
  bool isRunning = false;
  bool isPaused = false;
  void Start() override;
  void StartTimer() {}
  void StopTimer() {}
  void PauseTimer() {}
  void ResumeTimer() { isPaused = false; }
};

// Takes the touches on the grid for the manager.
class BoardInput : public engine::Behaviour, public engine::ui::PressHandler {
 public:
  engine::Handle<DrawLinesGameManager> manager;
  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
};

// A tutorial hand that shows a gesture: it presses at the first point, slides along the others, lifts
// and starts again.
class MovingHand : public engine::Behaviour {
 public:
  std::vector<engine::Vec2> route;  // in its parent's space
  float secondsPerStep = 0.45f;
  void OnEnable() override { t_ = 0; }
  void Update() override;

 private:
  float t_ = 0;
};

// The four-page tutorial: swipe or tap the arrows and the continue button; each page's hand shows how.
class TutorialScript : public engine::Behaviour, public engine::ui::PressHandler {
 public:
  static constexpr float kPageWidth = 1200;
  engine::Handle<engine::GameObject> tutorialHolder;  // the strip of pages
  float sliderSpeed = 4000;
  float currentPosition = 0;
  std::vector<engine::Handle<engine::GameObject>> handTutorial;  // one moving hand per page
  engine::Handle<engine::GameObject> leftArrowObj, rightArrowObj, continueTXT, closeTXT, closeButton;
  std::vector<engine::Handle<engine::ui::Image>> dots;
  int counter = 0;
  float startPointerX = 0;
  bool mozePoziv = true;
  engine::Handle<SelectLevelManualy> selectLevelManualy;
  Sounds sounds;
  engine::AudioClipPtr pageSound;

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEvent& e) override { SwipePointerDown(e.position.x); }
  void OnPointerUp(const engine::PointerEvent& e) override { SwipePointerUp(e.position.x); }
  void SwipePointerDown(float x) { startPointerX = x; }
  void SwipePointerUp(float x);
  void MoveTutorialRight();
  void MoveTutorialLeft();
  void CloseTutaMutaButo();
  void CloseTutorial();
  void SetDots();
  void TurnOffHandTut();
  void DelayHandTutorial(float delay, int page);

 private:
  bool Accept();
  void Page(int step, bool showClose);
};

}  // namespace MiniGames_DrawLines
