#pragma once
// The finger on the board: a press starts a chain, dragging over touching balls of the chain's colour
// adds them (from any chained ball, so a chain may branch), and the release pops a chain of three or
// more; a tap on a bonus sets it off. The lessons limit it through two statics.
#include <vector>

#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "minigames/chainpop/board.h"

namespace MiniGames_Bubble {

class BubbleGameManager;

class PlayerInputController : public engine::Behaviour {
 public:
  engine::Handle<MinigameCanvasController> miniGameUI;
  engine::Handle<BubbleGameManager> bubbleGameManager;
  engine::Handle<engine::AudioSource> sfxAudioSource;
  engine::AudioClipPtr ballSelectClip, ballPopClip;
  engine::Handle<engine::LineRenderer> links;  // a line from each chained ball to the one it joined
  float minDistance = 1;                       // largest centre distance at which a ball joins the chain
  int minBallCount = 3;
  engine::Handle<engine::Camera> myCamera;
  std::vector<BallSelection*> selectedBallList;
  std::vector<int> joinedTo;  // per chained ball, the index of the ball it joined (itself for the first)
  bool isPause = false;

  static inline bool isTutorialBonus = false;                              // a bonus lesson waits for a tap
  static inline std::vector<BallSelection*>* tutorialBallsList = nullptr;  // a combo lesson's path

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  void PauseGame(bool active) { isPause = active; }
  void ClearBallList();
  void PupBalls();
  static void SetTutorialBalls(const std::vector<BallSelection*>& balls);
  static void ClearTutorialBalls();

 private:
  engine::GameObject* Probe() const;
  void Add(BallSelection& ball, int joined);
  void Release();
  void PlaySound(const engine::AudioClipPtr& clip) const;
  static inline std::vector<BallSelection*> tutorialBalls_;
};

}  // namespace MiniGames_Bubble
