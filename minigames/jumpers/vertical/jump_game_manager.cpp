/*
 * Drives a vertical-jumper run through the host's callbacks: OnRunStart readies the pet, camera
 * and level, Update turns the climb into score, PlayerDied ends the run and OnRunContinue revives
 * it in place. The height reached is the shared thread: it sets the score, the record line and the
 * spot of a continue. Holds pass through Refresh and OnPause, which stores the state and signals
 * it to the patrols and enemies.
 */
#include "minigames/jumpers/vertical/jump_game_manager.h"

#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
#include "core/data/player_data_manager.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/storage/preferences.h"
#include "minigames/jumpers/vertical/jump_tutorial.h"
#include "minigames/jumpers/vertical/level_generator.h"

namespace MiniGames_EndlessJumper {

using engine::Vec2;
using engine::Vec3;

void JumpGameManager::Awake() {
  HostedGame::Awake();
  creditsOnQuit = true;  // quitting in a run credits entertainment and its coins
  if (player) player->Object().SetActive(false);
}

void JumpGameManager::Start() {
  HostedGame::Start();
  auto* record = PlayerDataManager::Instance.Get();
  if (player && record) player->SetControlType(record->EndlessJumperControlType());
  // Step 1 of the tutorial speaks of the scheme the player chose on an earlier visit.
  if (tutorial && record) tutorial->SetControlType(record->EndlessJumperControlType() == 0);
  ResetMusic();
  if (musicAudioSource) musicAudioSource->Play();
  if (record) record->PlayedMinigame(currentMinigameData.id);
}

void JumpGameManager::ResetMusic() {
  auto* record = PlayerDataManager::Instance.Get();
  if (musicAudioSource) musicAudioSource->SetMute(record && !record->Music());
}

void JumpGameManager::OnRunStart() {
  // Uses the height of the run just ended, so it must come before height is zeroed below: after a
  // death at 37 the line stands at y = 37. A run that did not end in death leaves the line as it
  // was.
  if (playerDied && recordLine) {
    Vec3 at = recordLine->Position();
    recordLine->SetPosition(Vec3(at.x, static_cast<float>(height), at.z));
    recordLine->SetActive(true);
    if (recordScoreText) recordScoreText->SetText(std::to_string(height));
  }
  playerDied = false;
  ResetMusic();
  if (player) {
    player->Object().SetActive(true);
    player->ResetPlayer();
  }
  if (cameraFollow) cameraFollow->ResetPosition();
  if (levelGenerator) levelGenerator->StartGame();
  if (engine::Preferences::GetInt("ControlTypeChosen", 0) == 0) {
    ShowControlTypePanel();
    engine::Preferences::SetInt("ControlTypeChosen", 1);
  }
  height = 0;
  coins = 0;
  SetScore(0);
  // Comes after the level has spawned, so that patrols enabled during StartGame also hear the
  // current hold.
  Refresh();
}

void JumpGameManager::Update() {
  if (!player || player->Dead() || !player->Object().ActiveSelf()) return;
  int h = static_cast<int>(player->Object().Position().y);  // towards zero: below 0 counts nothing
  // Only a new peak counts: from 12, y = 12.9 changes nothing and 13.2 scores 13 times the
  // multiplier.
  if (h <= height) return;
  height = h;
  SetScore(scoreMultiplier * h);  // also raises the best and plays the key once
  if (recordLine && recordLine->ActiveSelf() && recordLine->Position().y <= static_cast<float>(height))
    recordLine->SetActive(false);
}

void JumpGameManager::OnRunContinue() {
  ResetMusic();
  playerDied = false;
  const float h = static_cast<float>(height);
  const float z = player ? player->Object().Position().z : 0;
  // Looks for footing up to 2 units below the revival point: at height 30 the ray covers y = 30
  // down to 28, and failing a hit a platform is put at 29.
  if (!engine::Physics2D::Raycast({0, h}, {0, -1}, 2, platformMask).collider && standartPlatform) {
    engine::GameObject& platform =
        engine::Instantiate(standartPlatform, levelGenerator ? &levelGenerator->Object() : nullptr);
    platform.SetParent(nullptr);
    platform.SetPosition(Vec3(0, h - 1, z));
  }
  for (engine::Collider2D* enemy : engine::Physics2D::OverlapCircleAll({0, h}, 5, enemyMask))
    enemy->Object().SetActive(false);
  // Iterates over a copy, so a reset that changes the registration list cannot invalidate the
  // loop.
  for (IResetable* platform : std::vector<IResetable*>(platformsToReset)) platform->ResetObject();
  if (player) player->ContinueGame(Vec3(0, h, z));
  // The continue signal restarts enemy sounds, and the Refresh after it silences them again if the
  // run is still held.
  OnContinueGame();
  Refresh();
}

void JumpGameManager::OnPause(bool paused) {
  paused_ = paused;
  OnPauseGame(paused);
}

void JumpGameManager::ShowControlTypePanel() {
  if (controlTypePanel) controlTypePanel->SetActive(true);
  Hold(kControlPanel, true);
  Refresh();
}

void JumpGameManager::HideControlTypePanel() {
  if (controlTypePanel) controlTypePanel->SetActive(false);
  Hold(kControlPanel, false);
  Refresh();
}

void JumpGameManager::SetControlType(int type) {
  auto* record = PlayerDataManager::Instance.Get();
  if (record) record->SetEndlessJumperControlType(type);
  if (player) player->SetControlType(record ? record->EndlessJumperControlType() : type);
  if (tutorial) tutorial->SetControlType(type == 0);
}

void JumpGameManager::RemovePlatformFromResetList(IResetable* platform) {
  platformsToReset.erase(std::remove(platformsToReset.begin(), platformsToReset.end(), platform),
                         platformsToReset.end());
}

void JumpGameManager::GetCoins(Vec3 position, int value) {
  coins = SaturatingAdd(coins, value);
  if (coinToFlyPool) coinToFlyPool->SpawnCoin(position);
  if (!coinClips.empty())
    PlaySoundEffect(coinClips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(coinClips.size())))],
                    coinAudioVolume);
  AddCoins(value);
}

void JumpGameManager::PlaySoundEffect(const engine::AudioClipPtr& clip, float volume) const {
  game_fx::Play(fxAudioSource, clip, volume);
}

void JumpGameManager::PlayerDied() {
  // Muted rather than stopped, as the music is played just once, in Start; ResetMusic lifts the
  // mute on the next start or continue if the player's setting allows.
  if (musicAudioSource) musicAudioSource->SetMute(true);
  // Experience and the best now; the host's game over once the tumble has been seen.
  Lose(1.0f);
  OnGameOver();
  playerDied = true;
}

}  // namespace MiniGames_EndlessJumper
