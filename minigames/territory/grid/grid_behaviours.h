#pragma once
// The grid game's behaviours: they connect the rules (grid_match.h) to frames, physics steps, swipes,
// pictures, sounds and the host. The scene builder (territory_grid_scene.cpp) makes and wires them.
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/territory/grid/grid_match.h"

namespace MiniGames_Territory {

class PlayerView;
class GridTutorialManager;
class UserInput;

// Draws the map's layers for the tiles in view: the meadow with its flowers, the hedge, the land, the
// trails and coins, a shimmer over newly taken land, and the scenery beyond the hedge.
class MapView : public engine::Renderer {
 public:
  const MapManager* map = nullptr;
  float shimmerSeconds = 0.7f;

  void Shimmer(const std::vector<int>& indices);
  void ClearShimmer() { shimmer_.clear(); }
  engine::Bounds WorldBounds() const override;
  void Submit() override;

 private:
  struct Glow {
    int index;
    double start;
  };
  const engine::Sprite* SpriteOf(const std::string& name) const;
  std::vector<Glow> shimmer_;
  mutable std::unordered_map<std::string, const engine::Sprite*> sprites_;
  std::vector<engine::Vertex2D> quads_;
};

// One player on screen: its picture facing its way and bobbing as it runs, drawn between physics
// steps; the "+N" score and coin popups above it; the sparkle that streams out behind it.
class PlayerView : public engine::Behaviour {
 public:
  PlayerController* player = nullptr;
  engine::Handle<engine::GameObject> body;     // the picture, turned to face the way
  engine::Handle<engine::TextMesh> sizeText;   // "+N" score
  engine::Handle<engine::TextMesh> coinsText;  // "+N" coins
  engine::Handle<engine::SpriteRenderer> coinsSprite;
  engine::Handle<engine::ParticleSystem> paintEffect;
  float disableTime = 1.5f;  // seconds of a popup's fade
  engine::Vec3 coinTextOriginalLocal{0, 0, 0};
  bool sizeShow = false;

  void ShowScore(int gain);
  void ShowCoins(int count);
  void StopPopups();
  // Places the picture between the last two steps: `fraction` of a step since the last one.
  void Follow(float fraction);
  void Awake() override;

 private:
  engine::Sequence FadeScore();
  engine::Sequence FadeCoins();
  engine::SequenceHandle scoreFade_, coinFade_;
  float bob_ = 0;
  float facing_ = 90;
};

// The camera keeps the user in the middle, after each frame's updates (the game manager's late update
// calls it once the players are placed).
class CameraFolowPlayer : public engine::Behaviour {  // (sic)
 public:
  engine::Handle<PlayerView> player;
  engine::Vec3 cameraOffset{0, 0, -10};
  void Follow();
};

// Turns the user's unicorn by swipes and the arrow keys. A swipe that begins on a HUD control does not
// steer; a swipe that steers closes a swipe-closed tutorial page.
class UserInput : public engine::Behaviour {
 public:
  float minSwipeLength = 200;  // logical pixels
  PlayerMovement* playerMovement = nullptr;
  engine::Vec2 firstPressPos{0, 0}, secondPressPos{0, 0}, currentSwipe{0, 0};
  Int3 direction = kLeft, playerDirection = kLeft;
  bool isTutorialComplete = false;
  engine::Handle<GridTutorialManager> tutorial;

  void Start() override;
  void Update() override;

 private:
  bool pressed_ = false;  // the press began off the HUD
};

// The first-run tutorial: swipe to turn, come home to close a loop, well done. It pauses the game on
// each page through the host.
class GridTutorialManager : public engine::Behaviour {
 public:
  static inline engine::Handle<GridTutorialManager> Instance;
  engine::Handle<MinigameCanvasController> mniGameUI;  // (sic) the host
  engine::Handle<PlayerView> mainPlayer;
  engine::Handle<engine::GameObject> tutorialBack;  // the page
  engine::Handle<engine::ui::Text> secondInfoTxt, infoTxt;
  engine::Handle<engine::GameObject> hand;
  engine::Handle<engine::ui::Image> buttlonImage;  // (sic) takes the touch that closes page 3
  engine::Handle<UserInput> userInput;
  std::function<void()> startGame;  // a full game with bots
  MapManager* map = nullptr;
  bool isTutorialComplete = false, slideDownTut = false, fillAreaTut = false, isPlayerReborn = false;
  int tutOpen = 0;
  engine::Vec3 lastPlayerPos{0, 0, 0};

  void PlayerReborn();
  void PlayerDie();
  void OpenTutorial(int type);
  void CompleteTutorial();
  void Awake() override;
  void Update() override;

 private:
  engine::Vec3 UserPosition() const;
  engine::Sequence SwipeHand();
};

// The game manager: the host's start, continue and pause; the match's steps; its events as sounds,
// popups, effects and the host's score, coins and game over.
class GridGameManager : public HostedGame, public GridEvents {
 public:
  static inline engine::Handle<GridGameManager> Instance;
  GridMatch match;
  PlayerController* mainPlayerController = nullptr;  // the user, first of the match's players
  std::deque<PlayerParamSO> looks;                   // one per player, the user's first
  std::vector<engine::Handle<PlayerView>> views;
  engine::Handle<MapView> mapView;
  engine::Handle<GridTutorialManager> tutorial;
  engine::Handle<CameraFolowPlayer> cameraFollow;
  engine::Handle<engine::AudioSource> fxAudioSource, musicSource;
  engine::AudioClipPtr loseClip, coinClip, closeZoneClip, killClip, music;
  float startDelay = 1;  // seconds each start holds the game

  // Closing the tutorial's last page: a full game with bots.
  void RestartFromTutorial() { RestartRun(); }
  // The share of a physics step since the last one, for drawing between steps.
  float StepFraction() const { return sinceStep_ / engine::Time::FixedDelta(); }
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  // GridEvents.
  void UpdateUserScore(int score, int gain) override;
  void CollectCoin(int count, bool withoutSound) override;
  void UserDead() override;
  void PlayerDied(const PlayerController& player) override;
  void Captured(const PlayerController& player, const std::vector<int>& takenIndices) override;
  void UserKilled() override;
  void LevelChanged(int level) override;
  void TutorialPlayerDie() override;
  void TutorialOpen(int page) override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;

 private:
  void Play(const engine::AudioClipPtr& clip) const;
  bool started_ = false;
  float sinceStep_ = 0;
};

}  // namespace MiniGames_Territory
