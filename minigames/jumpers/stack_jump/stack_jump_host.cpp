// The stack jump's adapter to the mini-game host, and its older end and pause screens, never opened.
#include <algorithm>
#include <cmath>

#include "core/audio/game_fx.h"
#include "core/audio/mini_games_sound_button.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "minigames/jumpers/jumpers_common.h"
#include "minigames/jumpers/stack_jump/stack_jump.h"

namespace MiniGames_Vaulmir {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

// ------------------------------------------------------------------ host adapter

void VaulmirGameManager::Start() {
  HostedGame::Start();
  currentLevel = -1;
  // Muting leaves playback alone, so OnRunStart can still choose and start a track.
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get(); record && musicAudioSource)
    musicAudioSource->SetMute(!record->Music());
  // Blocks and jumps stay held until a run starts.
  if (kontrola) kontrola->PaliGasiPauzu(true);
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get()) record->PlayedMinigame(currentMinigameData.id);
}

void VaulmirGameManager::OnRunStart() {
  currentLevel = -1;
  if (musicAudioSource && !backMusics.empty()) {
    // The upper bound of the draw is exclusive, so 3 tracks give an index of 0 to 2; an empty list
    // is skipped above.
    musicAudioSource->SetClip(backMusics[engine::Random::Range(0, static_cast<int>(backMusics.size()))]);
    musicAudioSource->SetLoop(true);
    musicAudioSource->Play();
  }
  if (cameraFollowScript) cameraFollowScript->ResetCamera();
  if (kontrola) kontrola->StartGame();
  // Has to follow StartGame, which clears the pause flag itself; called earlier, the opening hold
  // would be lost on the block control.
  RemovePause(removePauseDelay);
}

void VaulmirGameManager::OnRunContinue() {
  // The loss stopped the music. The clip stays as OnRunStart chose it, so a continue draws no new
  // track.
  if (musicAudioSource) musicAudioSource->Play();
  if (kontrola) kontrola->ContinueGame();
  // ContinueGame also clears the pause flag, so the hold comes after it here too.
  RemovePause(removePauseDelay);
}

void VaulmirGameManager::RemovePause(float delay) {
  // The host holds play for the delay; its resume lifts the pause flag unless the exit popup is open.
  HoldFor(delay);
  // CanPlay is asked after HoldFor, so that its answer can take the new hold into account.
  if (kontrola) kontrola->PaliGasiPauzu(!CanPlay());
}

void VaulmirGameManager::EndGameDelay() { Lose(endGameDelay); }

void VaulmirGameManager::OnPause(bool paused) {
  // Once the game is over, a resume from the host leaves the block control paused.
  if (kontrola) kontrola->PaliGasiPauzu(paused || isGameOver);
}

// Reached from KontrolaBlokova::GameOverStackJump, whose guard lets one call through per loss. The
// pause flag goes up at once, while the host hears of the loss only after endGameDelay.
void VaulmirGameManager::GameOver() {
  if (musicAudioSource) musicAudioSource->Stop();
  game_fx::Play(fxAudioSource, loseClip);
  if (kontrola) kontrola->PaliGasiPauzu(true);
  EndGameDelay();
}

// ------------------------------------------------------------------ older screens, never opened

void KrajIgriceStackJump::Start() {
  if (pozadinskiZvuk) pozadinskiZvuk->Stop();
}

void KrajIgriceStackJump::OnEnable() {
  const int current = engine::Preferences::GetInt("HopsarelCurrentScore", 0);
  if (brojKoina) brojKoina->SetText("+ " + std::to_string(legacyCoins));
  if (score) score->SetText(std::to_string(current));
  // The best is raised before it is shown: a score of 12 over a stored 9 writes 12, and the label
  // then reads 12. A missing entry counts as 0.
  if (engine::Preferences::GetInt("StackJumpHighScore", 0) < current)
    engine::Preferences::SetInt("StackJumpHighScore", current);
  if (highScore) highScore->SetText(std::to_string(engine::Preferences::GetInt("StackJumpHighScore", 0)));
}

void KrajIgriceStackJump::OnDisable() { legacyCoins = 0; }

void KrajIgriceStackJump::Press(const std::string& name) { pressed_ = name; }

void KrajIgriceStackJump::Release(const std::string& name) {
  // A release on another name than the pressed one does nothing, and pressed_ is cleared in either
  // case.
  if (name == pressed_) {
    if (name == "RestartButton" || name == "ReturnToMenuButton") {
      engine::Log::Info("Klik na restart");
      legacyCoins = 0;
      game_fx::Play(KlikZvuk, KlikZvuk ? KlikZvuk->Clip() : nullptr);
      engine::SceneManager::Load(engine::SceneManager::ActiveName());
    } else if (name == "CloseDialogButton") {
      game_fx::Play(KlikZvuk, KlikZvuk ? KlikZvuk->Clip() : nullptr);
      Show(loader, true);
    } else if (name == "LeaderboardsButton") {
      // No leaderboards: the button does nothing.
    }
  }
  pressed_.clear();
}

// A scale of 0 stops scaled time while the screen is up; OnDisable sets it to 1, whatever it was
// before.
void PauseScriptStackJump::OnEnable() { engine::Time::SetScale(0); }

void PauseScriptStackJump::OnDisable() { engine::Time::SetScale(1); }

void PauseScriptStackJump::Update() {
  // Lifts only the pause flag; the time scale changes when the screen is disabled or one of its
  // buttons sets it.
  if (engine::Input::KeyUp(engine::Key::Escape)) KontrolaBlokova::pauseGameStackJump = false;
}

void PauseScriptStackJump::Press(const std::string& name) {
  engine::Log::Info("KLIK NA {}", name);
  pressed_ = name;
}

void PauseScriptStackJump::Release(const std::string& name) {
  if (name == pressed_) {
    const engine::AudioClipPtr click = KlikZvuk ? KlikZvuk->Clip() : nullptr;
    if (name == "RestartButton") {
      game_fx::Play(KlikZvuk, click);
      // Set before the load, so the reloaded scene does not rely on OnDisable for its time to run.
      engine::Time::SetScale(1);
      engine::SceneManager::Load(engine::SceneManager::ActiveName());
    } else if (name == "ExitButton") {
      game_fx::Play(KlikZvuk, click);
      engine::Time::SetScale(1);
      Show(loader, true);
    } else if (name == "ResumeButton" || name == "CloseDialogButton") {
      game_fx::Play(KlikZvuk, click);
      engine::Time::SetScale(1);
      // Play needs both: the time scale for whatever runs on scaled time, and this flag for jumps,
      // spawns and sliding blocks.
      KontrolaBlokova::pauseGameStackJump = false;
    } else if (name == "SoundButton") {
      // Unlike the buttons above, this one leaves the time scale and the pause flag as they are,
      // so play stays held. Without a sound button instance only the click is played.
      if (GameObject* button = MiniGamesSoundButton::soundButtonInstance.Get())
        if (auto* sound = button->Get<MiniGamesSoundButton>()) sound->SoundButtonClicked();
      game_fx::Play(KlikZvuk, click);
    }
  }
  pressed_.clear();
}

}  // namespace MiniGames_Vaulmir
