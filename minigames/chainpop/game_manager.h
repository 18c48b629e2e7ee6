#pragma once
// The chain-pop game over the host: it scores each popped chain, brings its bonus, timer ball and new
// balls, ticks the timer balls and ends the game when one runs out, keeps the board's registry, and
// reshuffles a resting board that offers no chain.
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/chainpop/board.h"
#include "minigames/chainpop/bonuses.h"

namespace MiniGames_Bubble {

class PlayerInputController;
class RainbowTutorialManager;

// The unicorn under the jar: it cheers a bonus and worries while a timer ball shows 3 or less.
class PetMood : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> standing, cheering, worried;
  float cheerSeconds = 1.6f;
  bool worry = false;
  void Cheer() { cheerLeft_ = cheerSeconds; }
  void Update() override;

 private:
  float cheerLeft_ = 0;
};

class BubbleGameManager : public HostedGame {
 public:
  static inline engine::Handle<BubbleGameManager> Instance;

  engine::Handle<SpawnManager> spawnManager;
  engine::Handle<PlayerInputController> input;
  engine::Handle<RainbowTutorialManager> tutorial;
  engine::Handle<engine::ui::Text> levelTxt;
  engine::Handle<engine::ui::Image> levelProgress;
  engine::Handle<engine::GameObject> gameOverPopup;  // the "Out of moves!" ribbon
  engine::Handle<engine::GameObject> container;      // the "Container" that holds the pools of balls and bonuses
  engine::Handle<PetMood> pet;
  engine::Handle<engine::AudioSource> musicAudioSource, fxAudioSource;
  engine::AudioClipPtr loseClip;

  int startBallsCount = 40;
  int maxMoveCountForTimers = 3;  // chains between two timer balls
  int maxTimerBullsCount = 2;
  int maxTimerCount = 15;  // moves of a new timer ball at level 0
  int minTimerCount = 5;
  int scoreToLevelup = 1500;
  int bonusPopCoins = 5;
  int coinBonusCoins = 10;
  int crossBonusScore = 1000;
  float endGameDelay = 2;      // seconds from the lost chain to the end of the game
  float cantMoveDelay = 3;     // seconds from a start or a pop until the new balls have fallen
  float moveLinkDistance = 2;  // centre distance of a link for the no-move test and the combo search

  int currentMoveCountForTimers = 0;  // chains since the last timer ball; it outlives a restart
  int continueBallsPopCount = 0;      // length of the chain that lost the game
  bool waitNewBubbles = false;
  std::vector<BallTimer*> ballTimersList;
  std::vector<BallSelection*> ballsOnScreenList;
  std::vector<IBoost*> bonusesOnScreenList;
  std::vector<BallSelection*> finalTree;
  int reshuffles = 0;  // boards reshuffled so far
  int swallowed = 0;   // bonuses a cross removed this game: the board holds that many fewer

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // A new game: the host's start and restart, and the end of the base lesson.
  void StartGame();
  void ContinueGame();
  void EndGame() {}

  // A chain of `count` balls popped; `ballType` is its first ball's, `lastBallPosition` its last's.
  void BubblesPup(int count, BallType ballType, engine::Vec2 lastBallPosition);
  void CalculateScore(int bubblesPop);
  bool CheckTimersBallCount();
  void UpdateLevelUI();
  bool CheckGameOver();
  void WaitNewBubbleDisable();

  void BubblesPupByBonus(int count);
  void PopCoinBonus();
  void CrossBonusPop(int ballCount);

  void RemoveBall(BallSelection* ball);
  void TimerPop(BallTimer* ballTimer);
  void RemoveBonus(IBoost* bonus);

  bool IsAllBallsStayStrong() const;
  bool IsMoveAwailable() const;
  std::vector<int> FindTree() const;
  void ResetBalls();
  // Shuffles in place (Fisher-Yates on the game's generator) and returns the array.
  static std::vector<engine::Vec3>& Shuffle(std::vector<engine::Vec3>& array);
  // Shows the score, raises the best and plays the daily quest's key once it is due.
  void CheckQuest() { SetScore(currentScore); }
  void FreezeBalls(bool freeze);
  // The plain balls, then the timer balls, as the searches see them.
  std::vector<BallSelection*> Candidates() const;

 protected:
  void OnRunStart() override { StartGame(); }
  void OnRunContinue() override { ContinueGame(); }
  void OnPause(bool paused) override;

 private:
  void ScheduleWait();
  void Refill(int count);
  bool ComboSearch(int depth);
  void PlayMusic();
  engine::Sequence HideRibbonLater();
};

}  // namespace MiniGames_Bubble
