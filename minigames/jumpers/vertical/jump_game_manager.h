#pragma once
// Plays one vertical-jumper run after another against the mini-game host: the score is the height
// reached, coins are picked up on the way, and a fall below the view or an enemy ends the run.
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "core/widgets/pools.h"
#include "engine/audio/audio_source.h"
#include "engine/render/text.h"
#include "minigames/jumpers/vertical/player.h"

namespace MiniGames_EndlessJumper {

class LevelGenerator;
class JumpTutorialManager;

// A platform that a continue restores.
class IResetable {
 public:
  virtual ~IResetable() = default;
  virtual void AddToList() = 0;
  virtual void RemoveFromList() = 0;
  virtual void ResetObject() = 0;
};

class JumpGameManager : public HostedGame {
 public:
  static inline engine::Signal<> OnGameOver;
  static inline engine::Signal<> OnContinueGame;
  static inline engine::Signal<bool> OnPauseGame;

  engine::Handle<CoinToFlyPool> coinToFlyPool;
  engine::Handle<engine::AudioSource> musicAudioSource, fxAudioSource;
  std::vector<engine::AudioClipPtr> coinClips;
  float coinAudioVolume = 1;
  engine::Handle<LevelGenerator> levelGenerator;
  engine::Handle<CameraFollow> cameraFollow;
  engine::Handle<Player> player;
  engine::Template standartPlatform;
  int platformMask = 1 << kPlatformLayer, enemyMask = 1 << kEnemyLayer;
  engine::Handle<engine::GameObject> recordLine;
  engine::Handle<engine::TextMesh> recordScoreText;
  int scoreMultiplier = 1;
  engine::Handle<engine::GameObject> controlTypePanel;
  engine::Handle<JumpTutorialManager> tutorial;

  bool playerDied = false;
  int height = 0;
  int coins = 0;
  std::vector<IResetable*> platformsToReset;

  void ShowControlTypePanel();
  void HideControlTypePanel();
  void SetControlType(int type);
  void AddPlatformToResetList(IResetable* platform) { platformsToReset.push_back(platform); }
  void RemovePlatformFromResetList(IResetable* platform);
  void GetCoins(engine::Vec3 position, int value);
  void PlaySoundEffect(const engine::AudioClipPtr& clip, float volume) const;
  void PlayerDied();
  // The final panel's handler: nothing to do here.
  void EndGame() {}
  // Whether the run is held: paused, behind a popup or a panel, or lost.
  bool Paused() const { return paused_; }

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;
  void OnFinalStats() override { EndGame(); }

 private:
  enum OwnHold { kControlPanel };
  void ResetMusic();
  void Refresh() { OnPause(!CanPlay()); }
  bool paused_ = false;
};

}  // namespace MiniGames_EndlessJumper
