#pragma once
// The side runner's run against the host: starts, pauses, continues and ends runs, scores by time at
// the form's rate, credits coins, streams the track ahead of the pet with checkpoints, follows the pet
// with the camera, and turns the screen to landscape and back.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_source.h"
#include "engine/render/text.h"
#include "minigames/jumpers/side_runner/players.h"
#include "minigames/jumpers/side_runner/track.h"

namespace MiniGames_SideRunner {

// Places one chunk under `parent`, its origin at its start joint and its first child the end joint.
using ChunkPlacer = std::function<engine::GameObject&(const Chunk&, engine::GameObject& parent, engine::Vec3 at)>;

class ChankManager : public engine::Behaviour {
 public:
  float chankReplaseRange = 20;
  engine::Handle<engine::GameObject> chankParent;
  std::vector<Chunk> tutorialChanks, startChanks, mainChanks;
  engine::Vec3 lastChankPosition{0, kJointHeight, 0};
  std::deque<engine::Handle<engine::GameObject>> loadedChanks;
  std::vector<engine::Handle<engine::GameObject>> loadedTutorialChanks;
  float playerPositionX = 0;
  engine::Vec3 startChankPosition{0, 0, 0};
  engine::Vec3 playerSpawnPosition{0, 0, 0};
  engine::Vec3 firstChankPosition{0, 0, 0};
  ChunkPlacer placer;
  std::function<int(int count)> pick;  // a uniform choice in [0, count); the engine's random when unset

  void Awake() override;
  void StartGame();
  void UpdatePlayerPosition(float posX);
  engine::Vec3 GetPlayerRespawnPosition() const { return playerSpawnPosition; }
  // The chunks in the scene, oldest first (tutorial ones, then the queue).
  std::vector<engine::GameObject*> Placed() const;

 private:
  engine::GameObject& Place(const Chunk& chunk);
  void AddChunk();
  void RemoveChunk();
  void ClearAll();
  int Pick(int count);
};

class CameraFolow : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> target;
  float offsetRight = 6;

  void SetTarget(engine::GameObject& newTarget) { target = newTarget; }
  void LateUpdate() override;
};

// Turns the screen to landscape while the game is open, and back when the player leaves.
class ChangeSceneOrientation : public engine::Behaviour {
 public:
  engine::Vec2 gravity{0, -9.81f};

  void Awake() override;
  void ExitGame();
  void OnDestroy() override;
};

class DashGameManager : public HostedGame {
 public:
  engine::Handle<ChankManager> chankManager;
  engine::Handle<CameraFolow> cameraFolow;
  engine::Handle<BasePlayer> playerNormalForm, playerPegasForm, playerUmbrellaForm;
  engine::Vec3 spawnPoint{0, kJointHeight, 0};
  engine::Handle<engine::GameObject> startWordAnim;
  engine::Handle<engine::GameObject> windEffects;
  engine::Handle<engine::GameObject> maxScoreLine;
  engine::Handle<engine::TextMesh> maxScoreText;
  engine::Handle<engine::AudioSource> musicAudioSource;
  std::vector<std::string> backMusics;  // decoded when chosen
  float addScoreRateNormalMode = 5;
  float addScoreRatePegasMode = 2.5f;
  float addScoreRateUmbrelaMode = 2.5f;
  float endGameDelay = 5;

  engine::Handle<BasePlayer> currentPlayer;
  engine::Vec2 defaultGravity{0, -9.81f};
  float playerDiePosX = 0;
  bool pause = false;
  float scoreByTime = 5;
  float timer = 0;
  int runs = 0;

  BasePlayer* GetPlayerByMode(PlayerMode mode) const;
  void PlayerChangeMode(PlayerMode mode, BasePlayer& playerGO);
  void PlayerDie();
  void AddCoin();
  void PauseGame(bool active);
  void EndGame() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationQuit() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override { PauseGame(paused); }
  void OnQuit() override;

 private:
  void ResetPet(engine::Vec3 at);
  void AddPoint();
  void PlayMusic();
};

}  // namespace MiniGames_SideRunner
