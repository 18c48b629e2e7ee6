/*
 * Connects one mini-game to its host: the host's signals start, continue, pause and end the run,
 * and score, coins and losses go back to it. Points pass through SetScore, which also raises the
 * best score and tests for the quest key. The player record supplies the best score, quest and
 * energy, and receives the results.
 */
#include "core/minigame_host/hosted_game.h"

#include "engine/scene/log.h"
#include "engine/scene/scene.h"

void HostedGame::Awake() {
  if (!host) host = MinigameCanvasController::Instance;
  if (!host) engine::Log::Error("{} found no mini-game host", Describe());
}

void HostedGame::OnEnable() {
  if (!host) return;
  Listen(host->startGameCullback, [this] { StartGame(); });
  Listen(host->continueGameCullback, [this] { ContinueGame(); });
  Listen(host->pauseGameCullback, [this](bool paused) { PauseGame(paused); });
  Listen(host->finalStatsCullback, [this] { OnFinalStats(); });
  Listen(host->quitGameCullback, [this] { OnQuit(); });
}

void HostedGame::OnDisable() {}  // Listen detaches by itself

void HostedGame::Start() {
  if (auto* record = PlayerDataManager::Instance.Get())
    maxScore = record->GetMinigameHightScore(currentMinigameData.id);
  startMaxScore = maxScore;
}

void HostedGame::StartGame() {
  currentScore = 0;
  userCoinsCount = 0;
  isGameOver = false;
  keyShown_ = false;
  lossReported_ = false;
  ownHolds_.Clear();
  // Keeps the best score from before this run, since maxScore rises during play and the loss
  // report needs the old one.
  startMaxScore = maxScore;
  if (host) {
    host->UpdateScore("0");
    host->UpdateCoins(0);
    host->UpdateMaxScore(maxScore);
  }
  OnRunStart();
}

// Score, coins and the shown key survive a continue; clearing both loss flags lets the next loss
// count and be reported.
void HostedGame::ContinueGame() {
  isGameOver = false;
  lossReported_ = false;
  OnRunContinue();
}

void HostedGame::HoldFor(float seconds) {
  if (!host) return;
  host->HoldPlay(true);
  Run(Release(seconds));
}

engine::Sequence HostedGame::Release(float seconds) {
  co_await engine::Seconds(seconds);
  if (host) host->HoldPlay(false);
}

void HostedGame::SetScore(int score) {
  currentScore = score;
  if (host) host->UpdateScore(std::to_string(currentScore));
  if (currentScore > maxScore) {
    maxScore = currentScore;
    if (host) host->UpdateMaxScore(maxScore);
  }
  CheckKey();
}

void HostedGame::AddScore(int points) { SetScore(SaturatingAdd(currentScore, points)); }

void HostedGame::AddCoins(int count) {
  userCoinsCount = SaturatingAdd(userCoinsCount, count);
  if (host) host->UpdateCoins(userCoinsCount);
}

// Shows the key at most once per run. With a keyScore of 50, a score of 49 does nothing and 50
// shows it.
void HostedGame::CheckKey() {
  auto* record = PlayerDataManager::Instance.Get();
  if (keyShown_ || !record || !host || currentMinigameData.keyScore <= 0) return;
  if (currentScore < currentMinigameData.keyScore) return;
  DailyQuest quest = record->currentQuestData();
  if (!quest.IsMinigameHasQuest(currentMinigameData.id)) return;
  keyShown_ = true;
  // quest is a copy taken before completion, so the host gets the key count from before this key.
  host->ShowKey(quest.currentKeysCount);
  record->CurrentQuestComplete();
}

bool HostedGame::CanRestartGame() const {
  auto* record = PlayerDataManager::Instance.Get();
  return record && record->SleepCurrent() >= static_cast<float>(currentMinigameData.energyCost);
}

// Experience and best score are stored at once, without waiting for the report. An entertainment
// of 80, a share of 0.5 and a boost of 2 add 80 experience.
void HostedGame::Lose(float delaySeconds) {
  if (isGameOver) return;
  isGameOver = true;
  if (auto* record = PlayerDataManager::Instance.Get()) {
    record->SetPetExperienceCurrent(record->PetExperienceCurrent() +
                                    record->MinigameEntertainmentCurrent() * lossExperienceShare * record->BoostXP());
    record->SetMinigameHightScore(currentMinigameData.id, maxScore);
  }
  Run(ReportLoss(delaySeconds));
}

engine::Sequence HostedGame::ReportLoss(float delaySeconds) {
  if (delaySeconds > 0) co_await engine::Seconds(delaySeconds);
  // A loss is never reported behind the exit popup.
  while (host && host->IsExitMenuActive()) co_await engine::NextFrame();
  // Tested after the waits, so of two pending reports only the first gets through.
  if (!host || lossReported_) co_return;
  lossReported_ = true;
  host->GameOver(currentScore, startMaxScore, userCoinsCount, currentLevel, CanRestartGame());
}

// Credits only a run still in progress; after a loss it does nothing.
void HostedGame::OnApplicationQuit() {
  if (!creditsOnQuit || isGameOver || !host || host->isGameOver) return;
  auto* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  record->SetMinigameEntertainmentCurrent(record->MinigameEntertainmentCurrent() +
                                          record->MinigameEntertainmentMax() * quitEntertainmentShare);
  host->CreditOnQuit(userCoinsCount);
  // Must come last, because the setters change the record only in memory.
  record->SaveData();
}
