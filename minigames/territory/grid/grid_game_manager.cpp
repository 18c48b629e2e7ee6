/*
 * Drives the grid match from the engine's callbacks and turns the match's events into sounds,
 * popups, effects and host calls. Physics steps move the players, frame updates run the match's
 * timers, and the late update draws the players between two steps before the camera follows. The
 * match stays paused until the first run starts; after that its pause follows CanPlay().
 */
#include "core/audio/game_fx.h"
#include "core/widgets/pools.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/territory/grid/grid_behaviours.h"

namespace MiniGames_Territory {

void GridGameManager::Awake() {
  HostedGame::Awake();
  Instance = *this;
  match.events = this;
  creditsOnQuit = true;
}

void GridGameManager::Start() {
  HostedGame::Start();
  match.mapManager.isTutorialComplete = engine::Preferences::GetInt("GridTutorialComplete") == 1;
  match.mapManager.ResetMap();
  match.PauseGame(true);
}

void GridGameManager::OnRunStart() {
  const bool tutorialDone = engine::Preferences::GetInt("GridTutorialComplete") == 1;
  // Read afresh for each run: the tutorial saves its completion before it asks for a new game, so
  // that game starts with bots.
  match.mapManager.isTutorialComplete = tutorialDone;
  match.StartGame(tutorialDone);
  currentLevel = match.currentLevel;
  for (auto& view : views)
    if (view) view->StopPopups();
  if (mapView) mapView->ClearShimmer();
  started_ = true;
  HoldFor(startDelay);
  // Has to follow StartGame, which puts the user on the fresh map: the tutorial measures distance
  // from the position it reads here.
  if (!tutorialDone && tutorial) tutorial->PlayerReborn();
  if (musicSource && music && !musicSource->IsPlaying()) {
    musicSource->SetClip(music);
    musicSource->SetLoop(true);
    musicSource->Play();
  }
}

void GridGameManager::OnRunContinue() { match.ContinueGame(); }

void GridGameManager::OnPause(bool paused) {
  // Before the first run, lifting the host's pause still leaves the match paused.
  match.PauseGame(paused || !started_);
  if (musicSource) musicSource->SetMute(paused);
}

void GridGameManager::FixedUpdate() {
  const bool play = started_ && CanPlay();
  // The two flags are opposites when they agree with each other, so equality means the match is
  // out of step, and PauseGame is called just on a change.
  if (match.isPause == play) match.PauseGame(!play);
  match.FixedStep(engine::Time::FixedDelta());
  // Steps take time off and frames add it, kept between zero and one step. With a step of 0.02 s,
  // 0.015 s gives a StepFraction of 0.75.
  sinceStep_ -= engine::Time::FixedDelta();
  if (sinceStep_ < 0) sinceStep_ = 0;
}

void GridGameManager::Update() {
  sinceStep_ += engine::Time::Delta();
  if (sinceStep_ > engine::Time::FixedDelta()) sinceStep_ = engine::Time::FixedDelta();
  match.Update(engine::Time::Delta());
}

void GridGameManager::LateUpdate() {
  for (auto& view : views)
    if (view) view->Follow(StepFraction());
  if (cameraFollow) cameraFollow->Follow();
}

void GridGameManager::Play(const engine::AudioClipPtr& clip) const { game_fx::Play(fxAudioSource, clip); }

void GridGameManager::UpdateUserScore(int score, int gain) {
  SetScore(score);
  if (gain > 0 && !views.empty() && views.front()) views.front()->ShowScore(gain);
}

void GridGameManager::CollectCoin(int count, bool withoutSound) {
  AddCoins(count);
  if (!withoutSound) Play(coinClip);
  if (!views.empty() && views.front()) views.front()->ShowCoins(count);
}

void GridGameManager::UserDead() {
  currentLevel = match.currentLevel;
  // Grows by a quarter per level: 0.5 on level 2. It is set before Lose() so that the host's
  // ending can use it.
  lossExperienceShare = 0.25f * static_cast<float>(match.currentLevel);
  Play(loseClip);
  Lose();
}

void GridGameManager::PlayerDied(const PlayerController& player) {
  // Views stand in the order of player numbers. A negative number turns into a huge index here and
  // fails the bounds check.
  const std::size_t id = static_cast<std::size_t>(player.PlayerID());
  if (id < views.size() && views[id]) views[id]->StopPopups();
  if (auto* pool = VisualEffectsPool::Instance.Get()) {
    const glm::vec2 p = player.playerMovement.position;
    pool->SpawnVisualEffect(player.playerParam ? player.playerParam->dethEffectId : 0, {p.x, p.y, -1}, true);
  }
}

void GridGameManager::Captured(const PlayerController& player, const std::vector<int>& takenIndices) {
  if (!player.IsUser()) return;
  Play(closeZoneClip);
  if (mapView) mapView->Shimmer(takenIndices);
}

void GridGameManager::UserKilled() { Play(killClip); }

void GridGameManager::LevelChanged(int level) {
  currentLevel = level;
  if (mapView) mapView->ClearShimmer();
  HoldFor(startDelay);
}

void GridGameManager::TutorialPlayerDie() {
  if (tutorial) tutorial->PlayerDie();
}

void GridGameManager::TutorialOpen(int page) {
  if (tutorial) tutorial->OpenTutorial(page);
}

}  // namespace MiniGames_Territory
