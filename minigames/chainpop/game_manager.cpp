/*
 * Runs a game from the first fill of the jar to its loss. A popped chain enters through BubblesPup
 * and a fired bonus through one of three other methods; they pay out and, unless the game is lost,
 * refill the jar, with a new timer ball taking the place of a plain one. While waitNewBubbles is
 * raised the board counts as unsettled; WaitNewBubbleDisable lowers it and is also where the combo
 * lessons start. The on-screen lists are what the searches, the timer ticks and the reshuffle
 * read, so they must match the board.
 */
#include "minigames/chainpop/game_manager.h"

#include <algorithm>
#include <ranges>

#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/chainpop/input.h"
#include "minigames/chainpop/tutorial.h"

namespace MiniGames_Bubble {

using engine::Preferences;

// Picks one look of the three: a running cheer hides the worry, which shows again when the cheer
// runs out, as FixedUpdate keeps the flag up to date.
void PetMood::Update() {
  cheerLeft_ = std::max(0.0f, cheerLeft_ - engine::Time::Delta());
  const bool cheer = cheerLeft_ > 0;
  if (cheering) cheering->SetActive(cheer);
  if (worried) worried->SetActive(!cheer && worry);
  if (standing) standing->SetActive(!cheer && !worry);
}

void BubbleGameManager::Awake() {
  Instance = this;
  lossExperienceShare = 0;  // this game's experience comes from its level
  creditsOnQuit = true;
  HostedGame::Awake();
}

void BubbleGameManager::Start() {
  HostedGame::Start();
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (musicAudioSource) musicAudioSource->SetMute(record && !record->Music());
  ballTimersList.clear();
  ballsOnScreenList.clear();
  bonusesOnScreenList.clear();
  if (auto* r = PlayerDataManager::Instance.Get()) r->PlayedMinigame(currentMinigameData.id);
}

void BubbleGameManager::PlayMusic() {
  if (musicAudioSource && !musicAudioSource->IsPlaying()) musicAudioSource->Play();
}

void BubbleGameManager::StartGame() {
  if (tutorial) tutorial->CloseOpenLesson();
  // The two loops walk copies, so a ball that leaves its list through TimerPop or RemoveBall while
  // it is switched off cannot upset the iteration.
  for (BallTimer* timer : std::vector<BallTimer*>(ballTimersList)) timer->Object().SetActive(false);
  for (BallSelection* ball : std::vector<BallSelection*>(ballsOnScreenList)) ball->Object().SetActive(false);
  for (auto& it : std::ranges::reverse_view(bonusesOnScreenList)) it->Disable();
  SetScore(0);
  AddCoins(-userCoinsCount);
  startMaxScore = maxScore;
  ballTimersList.clear();
  ballsOnScreenList.clear();
  bonusesOnScreenList.clear();
  swallowed = 0;
  waitNewBubbles = true;
  isGameOver = false;
  if (gameOverPopup) gameOverPopup->SetActive(false);
  if (host) host->UpdateMaxScore(maxScore);
  currentLevel = LevelOf(currentScore, scoreToLevelup);
  UpdateLevelUI();
  if (Preferences::GetInt("RainbowBaseTutorialComplete") != 0) {
    ballsOnScreenList = spawnManager ? spawnManager->SpawnRandomBalls(startBallsCount) : std::vector<BallSelection*>{};
  } else if (tutorial) {
    tutorial->CheckTutorial(1);
  }
  PlayMusic();
  ScheduleWait();
}

void BubbleGameManager::ContinueGame() {
  if (tutorial) tutorial->CloseOpenLesson();
  isGameOver = false;
  currentMoveCountForTimers = 0;
  if (gameOverPopup) gameOverPopup->SetActive(false);
  // Counted before the list is emptied, because each removed timer ball is replaced by a plain
  // one. The lost chain's balls are still owed too, as BubblesPup returned before its refill: a
  // chain of 5 and two timer balls bring 7 new balls.
  const int timers = static_cast<int>(ballTimersList.size());
  for (BallTimer* timer : std::vector<BallTimer*>(ballTimersList)) timer->Object().SetActive(false);
  ballTimersList.clear();
  Refill(continueBallsPopCount + timers);
  continueBallsPopCount = 0;
  PlayMusic();
  ScheduleWait();
}

void BubbleGameManager::ScheduleWait() {
  Invoke("WaitNewBubbleDisable", cantMoveDelay, [this] { WaitNewBubbleDisable(); });
}

void BubbleGameManager::Refill(int count) {
  if (!spawnManager || count <= 0) return;
  for (BallSelection* ball : spawnManager->SpawnRandomBalls(count)) ballsOnScreenList.push_back(ball);
}

void BubbleGameManager::BubblesPup(int count, BallType ballType, engine::Vec2 lastBallPosition) {
  engine::Log::Info("Balls Pop {}", count);
  waitNewBubbles = true;
  CalculateScore(count);
  // CheckGameOver also ticks the timer balls, so it must run just once per chain. It follows the
  // scoring so that the losing chain still counts, also for the level that sets the experience
  // below.
  if (CheckGameOver()) {
    if (musicAudioSource) musicAudioSource->Stop();
    const PlayerDataManager* record = PlayerDataManager::Instance.Get();
    if (fxAudioSource && loseClip && record && record->Sound()) fxAudioSource->PlayOneShot(loseClip);
    continueBallsPopCount = count;
    if (gameOverPopup) gameOverPopup->SetActive(true);
    // A loss at level 4 adds 60 times BoostXP; one at level 0 adds nothing.
    if (auto* r = PlayerDataManager::Instance.Get())
      r->SetPetExperienceCurrent(r->PetExperienceCurrent() + r->BoostXP() * static_cast<float>(currentLevel * 15));
    Lose(endGameDelay);
    Run(HideRibbonLater());
    return;
  }
  ++currentMoveCountForTimers;
  // Each popped ball is owed one replacement, and a bonus or a timer ball uses one up: a chain of
  // 8 that brings both gets 6 plain balls.
  int remaining = count;
  BonusDraw draw{count, ballType, !ballTimersList.empty(), Preferences::GetInt("BonusLightning") != 0};
  if (count == 6 || count == 7) engine::Log::Info("Kill 6");
  bool badColour = false;
  // Range leaves out its upper bound. Three outcomes are drawn where ChainBonus may choose among
  // three, and two where it picks between bomb and coin; a roll of 0 to 2 there would favour the
  // bomb, since both 0 and 2 are even.
  const int roll = count >= 8 || draw.timerOnBoard || draw.lightningTaught ? engine::Random::Range(0, 3)
                                                                           : engine::Random::Range(0, 2);
  if (std::optional<BallType> bonus = ChainBonus(draw, roll, &badColour)) {
    if (badColour) engine::Log::Error("Лопнули не обычный шар");  // "a ball that is not plain was popped"
    if (IBoost* placed = spawnManager ? spawnManager->SpawnBonus(lastBallPosition, *bonus) : nullptr) {
      bonusesOnScreenList.push_back(placed);
      if (pet) pet->Cheer();
    }
    --remaining;
  }
  if (CheckTimersBallCount()) --remaining;
  Refill(remaining);
  ScheduleWait();
}

engine::Sequence BubbleGameManager::HideRibbonLater() {
  co_await engine::Seconds(endGameDelay);
  if (gameOverPopup) gameOverPopup->SetActive(false);
}

void BubbleGameManager::CalculateScore(int bubblesPop) {
  currentScore = SaturatingAdd(currentScore, ChainScore(bubblesPop));
  UpdateLevelUI();
  CheckQuest();
}

void BubbleGameManager::UpdateLevelUI() {
  currentLevel = LevelOf(currentScore, scoreToLevelup);
  if (levelProgress) levelProgress->fillAmount = LevelFill(currentScore, scoreToLevelup);
  if (levelTxt) levelTxt->SetText(std::to_string(currentLevel));
}

bool BubbleGameManager::CheckGameOver() {
  // Stops at the first timer ball that runs out, so those after it in the list are not ticked in
  // this pass.
  for (BallTimer* timer : ballTimersList)
    if (timer->UpdateTime()) return true;
  return false;
}

bool BubbleGameManager::CheckTimersBallCount() {
  // The counter is reset only when a timer ball is really placed. While the board holds its
  // maximum the counter keeps growing, so the first check after one has gone can bring the next at
  // once.
  if (currentMoveCountForTimers < maxMoveCountForTimers) return false;
  if (static_cast<int>(ballTimersList.size()) >= maxTimerBullsCount || !spawnManager) return false;
  BallTimer* timer = spawnManager->SpawnRandomTimerBall(NewTimerMoves(currentLevel, maxTimerCount, minTimerCount));
  if (!timer) return false;
  ballTimersList.push_back(timer);
  currentMoveCountForTimers = 0;
  return true;
}

void BubbleGameManager::WaitNewBubbleDisable() {
  waitNewBubbles = false;
  // One lesson at a time, and none on a lost game.
  const bool lessonOpen = PlayerInputController::isTutorialBonus || (tutorial && tutorial->tutOpen != 0);
  if (lessonOpen || isGameOver) return;
  if (Preferences::GetInt("6BallTut") != 0 && Preferences::GetInt("8BallTut") != 0) return;
  finalTree.clear();
  engine::Log::Info("Start");
  // The longer path is tried first: a path of 8 always contains one of 6, so the shorter search
  // would hide it.
  if (Preferences::GetInt("8BallTut") == 0 && ComboSearch(8)) return;
  finalTree.clear();
  if (Preferences::GetInt("6BallTut") == 0) ComboSearch(6);
}

bool BubbleGameManager::ComboSearch(int depth) {
  const std::vector<BallSelection*> candidates = Candidates();
  std::vector<Dot> dots;
  for (BallSelection* ball : candidates) {
    const engine::Vec3 p = ball->Object().Position();
    dots.push_back({{p.x, p.y}, ball->ballType});
  }
  const std::vector<int> path = FindPath(dots, depth, moveLinkDistance);
  if (path.empty()) return false;
  // The dots were built in the order of candidates, so a path index fits both. Balls are appended
  // here, which is why the caller clears finalTree before each search.
  for (int i : path) finalTree.push_back(candidates[i]);
  engine::Log::Info("Find {}", depth);
  FreezeBalls(true);
  if (tutorial) tutorial->ShowBallComboTutorial(finalTree, depth);
  return true;
}

void BubbleGameManager::BubblesPupByBonus(int count) {
  engine::Log::Info("Balls Pop {}", count);
  waitNewBubbles = true;
  CalculateScore(count);
  AddCoins(bonusPopCoins);
  if (pet) pet->Cheer();
  const bool timer = CheckTimersBallCount();
  // The fired bonus leaves a gap of its own, hence the extra ball: clearing 4 balls brings 5 plain
  // ones, or 4 and a timer ball.
  Refill(timer ? count : count + 1);
  ScheduleWait();
}

void BubbleGameManager::PopCoinBonus() {
  engine::Log::Info("CoinPop");
  AddCoins(coinBonusCoins);
  if (pet) pet->Cheer();
  if (!CheckTimersBallCount()) Refill(1);
}

void BubbleGameManager::CrossBonusPop(int ballCount) {
  waitNewBubbles = true;
  currentScore = SaturatingAdd(currentScore, crossBonusScore);
  CheckQuest();
  UpdateLevelUI();
  AddCoins(bonusPopCoins);
  if (pet) pet->Cheer();
  Refill(ballCount);
  ScheduleWait();
}

void BubbleGameManager::RemoveBall(BallSelection* ball) { std::erase(ballsOnScreenList, ball); }

void BubbleGameManager::TimerPop(BallTimer* ballTimer) {
  engine::Log::Info("TimerPop");
  std::erase(ballTimersList, ballTimer);
}

void BubbleGameManager::RemoveBonus(IBoost* bonus) { std::erase(bonusesOnScreenList, bonus); }

bool BubbleGameManager::IsAllBallsStayStrong() const {
  // An empty list has to be refused here, because all_of is true for an empty range and the board
  // would pass as resting.
  if (ballsOnScreenList.empty() || waitNewBubbles) return false;
  return std::all_of(ballsOnScreenList.begin(), ballsOnScreenList.end(),
                     [](const BallSelection* b) { return b->IsStayStrong(); });
}

std::vector<BallSelection*> BubbleGameManager::Candidates() const {
  std::vector<BallSelection*> all(ballsOnScreenList);
  all.insert(all.end(), ballTimersList.begin(), ballTimersList.end());
  return all;
}

std::vector<int> BubbleGameManager::FindTree() const {
  std::vector<Dot> dots;
  for (BallSelection* ball : Candidates()) {
    const engine::Vec3 p = ball->Object().Position();
    dots.push_back({{p.x, p.y}, ball->ballType});
  }
  return FindTriple(dots, moveLinkDistance);
}

bool BubbleGameManager::IsMoveAwailable() const { return !bonusesOnScreenList.empty() || FindTree().size() > 2; }

void BubbleGameManager::ResetBalls() {
  std::vector<BallSelection*> order(ballTimersList.begin(), ballTimersList.end());
  order.insert(order.end(), ballsOnScreenList.begin(), ballsOnScreenList.end());
  std::vector<engine::Vec3> positions;
  positions.reserve(order.size());
  for (BallSelection* ball : order) positions.push_back(ball->Object().Position());
  // Only the spots already occupied are dealt out again, so no ball lands where none had been. The
  // new order may still offer no chain; FixedUpdate then reshuffles once more when the balls rest.
  Shuffle(positions);
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->rb2D)
      order[i]->rb2D->SetPosition({positions[i].x, positions[i].y});
    else
      order[i]->Object().SetPosition(positions[i]);
  }
  ++reshuffles;
  engine::Log::Info("ResetBalls");
}

std::vector<engine::Vec3>& BubbleGameManager::Shuffle(std::vector<engine::Vec3>& array) {
  // The signed index matters: for an empty array it starts at -1 and the loop is skipped.
  for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i)
    std::swap(array[i], array[engine::Random::Range(0, i + 1)]);
  return array;
}

void BubbleGameManager::FreezeBalls(bool freeze) {
  for (BallSelection* ball : ballsOnScreenList) ball->FreezBalls(freeze);
  for (BallTimer* timer : ballTimersList) timer->FreezBalls(freeze);
}

void BubbleGameManager::FixedUpdate() {
  bool worry = false;
  for (const BallTimer* timer : ballTimersList) worry = worry || timer->moveCount <= 3;
  if (pet) pet->worry = worry;
  // The cheap resting test comes first and spares the triple search, whose cost can grow with the
  // cube of the ball count, while balls still move.
  if (IsAllBallsStayStrong() && !IsMoveAwailable()) ResetBalls();
}

void BubbleGameManager::OnPause(bool paused) {
  if (input) input->PauseGame(paused);
}

}  // namespace MiniGames_Bubble
