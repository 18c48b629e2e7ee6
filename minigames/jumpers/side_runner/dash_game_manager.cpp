/*
 * Runs a side-scrolling game: lays track ahead of the player, follows with the camera, and handles
 * score, pause, death and restart. In each active frame the manager passes the player's x to the
 * track streamer, which adds and drops chunks and notes the restart point, and then gives points
 * by time. Death arrives as an event, pauses the player's forms and leads to the loss after a
 * delay. A start rebuilds the track and a continue keeps it; both bring back the normal form.
 * Gravity and screen orientation are global, so they are restored on leaving.
 */
#include "minigames/jumpers/side_runner/dash_game_manager.h"

#include <string>

#include "core/data/player_data_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "minigames/jumpers/side_runner/effects.h"
#include "minigames/jumpers/side_runner/track_objects.h"
#include "minigames/jumpers/side_runner/tutorial.h"

namespace MiniGames_SideRunner {

using engine::GameObject;
using engine::Vec3;

// ------------------------------------------------------------------ track streaming

void ChankManager::Awake() { firstChankPosition = startChankPosition = lastChankPosition; }

// A pick function, when set, replaces the random choice and must return an index below count. The
// callers check for an empty list first, since the 0 returned for it would not be a valid index.
int ChankManager::Pick(int count) {
  if (count <= 0) return 0;
  return pick ? pick(count) : engine::Random::Range(0, count);
}

GameObject& ChankManager::Place(const Chunk& chunk) {
  GameObject* parent = chankParent ? chankParent.Get() : &Object();
  GameObject& placed = placer(chunk, *parent, lastChankPosition);
  // Child 0 is the chunk's end marker, so chunks join without gaps: one placed at x 20 with length
  // 15 puts the next at 35.
  lastChankPosition = placed.Child(0).Position();
  return placed;
}

void ChankManager::ClearAll() {
  for (auto& h : loadedTutorialChanks)
    if (h) engine::Destroy(*h);
  loadedTutorialChanks.clear();
  for (auto& h : loadedChanks)
    if (h) engine::Destroy(*h);
  loadedChanks.clear();
}

void ChankManager::StartGame() {
  ClearAll();
  // All positions go back to the origin saved in Awake. This has to precede Place, which reads
  // lastChankPosition and moves it on.
  lastChankPosition = playerSpawnPosition = startChankPosition = firstChankPosition;
  // Once the tutorial is done a run opens with one chosen start chunk; before that, all the
  // tutorial chunks are laid in order.
  if (engine::Preferences::GetInt("tutorialComplete", 0) != 0) {
    if (!startChanks.empty()) loadedChanks.emplace_back(Place(startChanks[Pick(static_cast<int>(startChanks.size()))]));
  } else {
    for (const Chunk& chunk : tutorialChanks) loadedTutorialChanks.emplace_back(Place(chunk));
  }
  UpdatePlayerPosition(0.5f);
}

// lastChankPosition is the end of the track and startChankPosition the start of the newest main
// chunk. With a range of 20 and the track ending at 115, a player at 95 causes a chunk to be added
// at 115. The respawn point moves there when the player reaches 115, and at 135 the oldest chunk
// goes if more than two are loaded. One call adds at most one chunk.
void ChankManager::UpdatePlayerPosition(float posX) {
  playerPositionX = posX;
  if (lastChankPosition.x <= posX + chankReplaseRange) AddChunk();
  if (startChankPosition.x <= posX - chankReplaseRange && loadedChanks.size() > 2) RemoveChunk();
  if (startChankPosition.x <= posX) playerSpawnPosition = startChankPosition;
}

// The tutorial counts as complete when the first main chunk is needed, that is, when the player
// comes within range of the end of the tutorial track.
void ChankManager::AddChunk() {
  if (mainChanks.empty()) return;
  if (engine::Preferences::GetInt("tutorialComplete", 0) == 0) engine::Preferences::SetInt("tutorialComplete", 1);
  // The old end is the new chunk's start, so it must be saved before Place overwrites it.
  startChankPosition = lastChankPosition;
  loadedChanks.emplace_back(Place(mainChanks[Pick(static_cast<int>(mainChanks.size()))]));
}

// The list must not be empty, which the caller's size test ensures. The entry is dropped before
// the handle is checked, so a chunk that is already gone still leaves the list.
void ChankManager::RemoveChunk() {
  engine::Handle<GameObject> oldest = loadedChanks.front();
  loadedChanks.pop_front();
  if (!oldest) return;
  engine::Log::Info("Chunk {} removed", oldest->Name());
  engine::Destroy(*oldest);  // never used again: out of the scene at once
}

// The pointers are plain and do not own the chunks, so they should not be kept past the next
// update, which may destroy one.
std::vector<GameObject*> ChankManager::Placed() const {
  std::vector<GameObject*> out;
  for (auto& h : loadedTutorialChanks)
    if (h) out.push_back(h.Get());
  for (auto& h : loadedChanks)
    if (h) out.push_back(h.Get());
  return out;
}

// ------------------------------------------------------------------ camera and screen

void CameraFolow::LateUpdate() {
  if (!target) return;
  Vec3 p = Object().Position();
  float x = target->Position().x;
  // A running form is followed by its body, drawn back by the part of a step still to come: the same
  // glide as the form's own, and unbroken when a portal swaps the form mid-step.
  if (auto* form = target->Get<BasePlayer>(); form && form->rb2D && !form->pause && !form->isDead)
    x = form->rb2D->Position().x - (1 - engine::Time::FixedAlpha()) * form->moveSpeed * engine::Time::FixedDelta();
  // Only x follows the target; height and depth stay as set. With the body at 5, speed 10, a fixed
  // step of 0.02 and an alpha of 0.25, x is 5 - 0.75 * 0.2 = 4.85 before the offset.
  Object().SetPosition(Vec3(x + offsetRight, p.y, p.z));
}

void ChangeSceneOrientation::Awake() {
  // Saved before the run can alter it, because both ExitGame and OnDestroy put this value back.
  gravity = engine::Physics2D::Gravity();
  // Started directly too, the game turns the screen itself.
  engine::Screen::SetOrientation(engine::Orientation::Landscape);
}

void ChangeSceneOrientation::ExitGame() {
  engine::Screen::SetOrientation(engine::Orientation::Portrait);
  engine::Physics2D::SetGravity(gravity);
  engine::Log::Info("Exit Minigame Portrait");
}

// Covers a scene that is torn down without ExitGame; after ExitGame it merely sets the same value
// again.
void ChangeSceneOrientation::OnDestroy() { engine::Physics2D::SetGravity(gravity); }

// ------------------------------------------------------------------ the run

void DashGameManager::Awake() {
  HostedGame::Awake();
  creditsOnQuit = true;
  currentLevel = -1;
  defaultGravity = engine::Physics2D::Gravity();
  scoreByTime = addScoreRateNormalMode;
  if (auto* record = PlayerDataManager::Instance.Get()) {
    if (musicAudioSource) musicAudioSource->SetMute(!record->Music());
    record->PlayedMinigame(currentMinigameData.id);
  }
  pause = true;
}

void DashGameManager::OnEnable() {
  HostedGame::OnEnable();
  Listen(BasePlayer::OnPlayerDie, [this] { PlayerDie(); });
  Listen(Coin::coinPickupCullback, [this] { AddCoin(); });
  PauseGame(true);
}

void DashGameManager::OnDisable() { HostedGame::OnDisable(); }

// Null is also returned for a known mode whose form is not set; the error is logged only for a
// value outside the three cases.
BasePlayer* DashGameManager::GetPlayerByMode(PlayerMode mode) const {
  switch (mode) {
    case PlayerMode::Normal:
      return playerNormalForm.Get();
    case PlayerMode::Pegas:
      return playerPegasForm.Get();
    case PlayerMode::Umbrella:
      return playerUmbrellaForm.Get();
  }
  engine::Log::Error("No mode: {}", ModeName(mode));
  return nullptr;
}

// Only records the form now in play and its scoring pace; it does not activate or hide any form.
// Entering the Pegas or Umbrella form also reports tutorial step 2 or 3.
void DashGameManager::PlayerChangeMode(PlayerMode mode, BasePlayer& playerGO) {
  currentPlayer = playerGO;
  scoreByTime = mode == PlayerMode::Pegas      ? addScoreRatePegasMode
                : mode == PlayerMode::Umbrella ? addScoreRateUmbrelaMode
                                               : addScoreRateNormalMode;
  if (DashTutorialManager::Instance) {
    if (mode == PlayerMode::Pegas) DashTutorialManager::Instance->CheckTutorial(2, nullptr);
    if (mode == PlayerMode::Umbrella) DashTutorialManager::Instance->CheckTutorial(3, nullptr);
  }
}

// Without a normal form currentPlayer stays empty, and Update then does nothing.
void DashGameManager::ResetPet(Vec3 at) {
  for (BasePlayer* form : {playerNormalForm.Get(), playerPegasForm.Get(), playerUmbrellaForm.Get()})
    if (form && form != playerNormalForm.Get()) form->Object().SetActive(false);
  currentPlayer = playerNormalForm;
  if (!playerNormalForm) return;
  BasePlayer& runner = *playerNormalForm;
  runner.Object().SetActive(true);
  runner.isDead = false;
  runner.Object().SetLocalEuler({0, 0, 0});
  // With a body the position goes through physics and at.z is not used; the old velocity is
  // cleared so that it does not carry into the new run.
  if (runner.rb2D) {
    runner.rb2D->SetPosition({at.x, at.y});
    runner.rb2D->SetVelocity({0, 0});
  } else {
    runner.Object().SetPosition(at);
  }
  // The runner takes over the manager's present pause state, since it may have been inactive or
  // dead until now.
  runner.Pause(pause);
  if (cameraFolow) cameraFolow->SetTarget(runner.Object());
}

void DashGameManager::PlayMusic() {
  if (!musicAudioSource) return;
  // A clip is chosen only if none is set, so a continued run keeps the music that OnRunStart
  // picked.
  if (!musicAudioSource->Clip() && !backMusics.empty())
    musicAudioSource->SetClip(
        engine::AudioClip::Load(backMusics[engine::Random::Range(0, static_cast<int>(backMusics.size()))]));
  musicAudioSource->Play();
}

void DashGameManager::OnRunStart() {
  engine::Physics2D::SetGravity(defaultGravity);
  startMaxScore = maxScore;
  scoreByTime = addScoreRateNormalMode;
  if (musicAudioSource && !backMusics.empty()) {
    musicAudioSource->Stop();
    musicAudioSource->SetClip(
        engine::AudioClip::Load(backMusics[engine::Random::Range(0, static_cast<int>(backMusics.size()))]));
  }
  if (startWordAnim) {
    // Switched off first so that switching on is a fresh enable even if the last run left it
    // active.
    startWordAnim->SetActive(false);
    startWordAnim->SetActive(true);
  }
  // The track is rebuilt first, so the runner is placed on new chunks and not on ones about to be
  // destroyed.
  if (chankManager) chankManager->StartGame();
  ResetPet(spawnPoint);
  playerDiePosX = 0;
  PlayMusic();
  // The scene's first run waits a second; a restart runs at once.
  if (runs++ == 0) HoldFor(1);
}

// The track, the score and playerDiePosX are left alone. The runner returns to the start of the
// last chunk it reached, and Update withholds points until it has passed the place of death again.
void DashGameManager::OnRunContinue() {
  engine::Physics2D::SetGravity(defaultGravity);
  PlayMusic();
  scoreByTime = addScoreRateNormalMode;
  ResetPet(chankManager ? chankManager->GetPlayerRespawnPosition() : spawnPoint);
  HoldFor(1);
}

// Touch input is a shared static switch, so it has to follow the pause along with the forms.
// Inactive forms are set too, which keeps one that a portal brings in later in step.
void DashGameManager::PauseGame(bool active) {
  if (windEffects) windEffects->SetActive(!active);
  pause = active;
  OneTouch::accepting = !active;
  for (BasePlayer* form : {playerNormalForm.Get(), playerPegasForm.Get(), playerUmbrellaForm.Get()})
    if (form) form->Pause(active);
}

void DashGameManager::Update() {
  if (pause || isGameOver || !currentPlayer || !CanPlay()) return;
  float x = currentPlayer->Object().Position().x;
  if (chankManager) chankManager->UpdatePlayerPosition(x);
  if (x < playerDiePosX) return;  // after a continue, points resume past the place of death
  timer += engine::Time::Delta();
  // The timer restarts from zero and drops the surplus: at a rate of 0.5 with frames of 0.3 s the
  // point comes at 0.6 s. A frame gives one point at most.
  if (timer >= scoreByTime) {
    timer = 0;
    AddPoint();
  }
}

void DashGameManager::AddPoint() {
  // The marker disappears with the point that beats the record: with a best of 10 it stays at 10
  // and goes as 11 is reached.
  if (currentScore + 1 > maxScore && maxScoreLine) maxScoreLine->SetActive(false);
  AddScore(1);
}

void DashGameManager::AddCoin() {
  PlaySound(Sound::Coin);
  AddCoins(5);
}

void DashGameManager::PlayerDie() {
  // A death event that arrives once the game is over is ignored, so the loss is not reported
  // twice.
  if (isGameOver) return;
  if (musicAudioSource) musicAudioSource->Stop();
  PauseGame(true);
  if (currentPlayer) playerDiePosX = currentPlayer->Object().Position().x;
  // Matching the record is enough to move the marker to the place of death.
  if (currentScore >= maxScore && maxScoreLine) {
    maxScoreLine->SetPosition(Vec3(playerDiePosX, maxScoreLine->Position().y, maxScoreLine->Position().z));
    maxScoreLine->SetActive(true);
    if (maxScoreText) maxScoreText->SetText(std::to_string(currentScore));
  }
  PlaySound(Sound::Lose);
  Lose(endGameDelay);
}

void DashGameManager::OnApplicationQuit() {
  // The death delay still belongs to the run: until the host is told of the loss, quitting pays it.
  const bool dying = isGameOver && host && !host->isGameOver;
  // The flag is lowered only around the base call, which then sees a run still in progress, and is
  // raised again afterwards.
  if (dying) isGameOver = false;
  HostedGame::OnApplicationQuit();
  if (dying) isGameOver = true;
}

void DashGameManager::OnQuit() {
  engine::Physics2D::SetGravity(defaultGravity);
  // ExitGame also sets gravity, to the value the orientation object saved, so that one is final
  // when such an object exists.
  if (auto* orientation = engine::Scene::FindObjectOfType<ChangeSceneOrientation>()) orientation->ExitGame();
}

}  // namespace MiniGames_SideRunner
