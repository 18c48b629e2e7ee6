#pragma once
// The match-3 scene's behaviours: Connect3Game connects the rules (level_manager.h) to touches, the
// board's pictures, the level display, the dialogs and the sounds. It reads the pointer, feeds the
// rules, then shows what they hold: squares and their layers, items sliding to their squares, the
// chain line, flowers, flights to the target boxes, and the events of the frame.
#include <array>
#include <map>
#include <vector>

#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/match3/level_manager.h"

namespace Match3 {

inline constexpr const char* kSceneName = "23.Connect3";
inline constexpr float kPitch = 1.6f;  // world units between square centres

// The clips of the sound player; every list holds at least one.
struct Connect3Sounds {
  std::vector<engine::AudioClipPtr> selecting, pops, drop;
  engine::AudioClipPtr click, complete, gameOver, star, alert, timeOut, blockDestroy, iceCrack, striped, blast, noMatch,
      flower, collect, swish, bomb;
  std::vector<engine::AudioClipPtr> music;  // 0 menu, 1 game
};

// One target box of the level display.
struct TargetBox {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::ui::Image> image;
  engine::Handle<engine::ui::Text> count;
  engine::Handle<engine::GameObject> check;
  int entry = -1;  // the target entry it shows, -1 while hidden
};

class Connect3Game : public engine::Behaviour {
 public:
  LevelManager rules;
  Connect3Sounds sounds;
  engine::Handle<engine::AudioSource> soundSource, musicSource;

  engine::Handle<engine::GameObject> GameField;  // the board root
  engine::Handle<engine::LineRenderer> line;     // the chain line
  engine::Handle<engine::GameObject> effects;    // pops, beams and flying copies
  engine::Handle<engine::GameObject> pet, petHappy, petSad;

  // Level display.
  engine::Handle<engine::ui::Text> scoreText, limitText, levelText, coinsText;
  engine::Handle<engine::GameObject> movesLabel, timeLabel;
  engine::Handle<engine::ui::Image> bar;
  std::array<engine::Handle<engine::GameObject>, 3> barStars;
  engine::Handle<engine::GameObject> targetRow;
  std::array<TargetBox, 6> boxes;
  std::array<engine::Handle<engine::GameObject>, 3> gratzWords;
  engine::Handle<engine::GameObject> noMoreMatches;
  engine::Handle<engine::GameObject> tutorial, hand;
  std::array<engine::Handle<engine::GameObject>, 3> hintSteps;  // over the hinted items, in drawing order

  // Dialogs.
  engine::Handle<kit::Popup> pauseDialog, failDialog, endScreen;
  engine::Handle<engine::GameObject> banner, goOnButton, failMoves, failTime, failBomb, endAllLevels;
  engine::Handle<engine::ui::Text> endScore, endBest, endCoins;
  engine::Handle<engine::GameObject> soundButton;

  // Dialog actions.
  void ResumeButton();
  void RestartButton();
  void EndRestartButton();  // the end screen's: the run starts again at level 1
  void ExitButton();
  void SoundButton();
  void GoOnFailed();
  void GiveUp();
  void TapBanner();
  void ShowEndScreen();
  void Pause();
  void PlayClick() { Play(sounds.click); }
  void PlaySwish(int) { Play(sounds.swish); }
  void PlayGameOver(int) { Play(sounds.gameOver); }
  void PlayStar() { Play(sounds.star); }

  // Where square (col, row) stands in the world.
  engine::Vec3 SquarePosition(int col, int row) const;
  // The item whose round collider holds this world point, or -1.
  int ItemAt(engine::Vec2 world) const;

 private:
  struct ItemView {
    engine::Handle<engine::GameObject> object;
    engine::Handle<engine::SpriteRenderer> sprite;
    engine::Handle<engine::GameObject> glow;
    engine::Handle<engine::TextMesh> timer;
    float speed = 0;
    float bounce = 0;     // seconds of the hint bounce left
    int square = -1;      // the square its name was made for
    int look = -1;        // colour, type and awake state of the picture shown
    int shownTimer = -1;  // the bomb count shown
  };
  struct SquareView {
    engine::Handle<engine::SpriteRenderer> tile;
    std::array<engine::Handle<engine::SpriteRenderer>, 2> layers;
    engine::Handle<engine::TextMesh> cageHP;
    engine::Handle<engine::GameObject> object;
    int shownCageHP = -1;
  };
  struct Effect {
    engine::Handle<engine::GameObject> object;
    float age = 0, life = 0.4f;
    engine::Vec3 from{0, 0, 0}, to{0, 0, 0}, velocity{0, 0, 0};
    float grow = 0;
    float rise = 0;  // a flight's height above its start at two fifths of the way
    bool fade = true, fly = false, fall = false;
  };
  std::map<int, ItemView> itemViews_;
  std::vector<SquareView> squareViews_;
  std::vector<Effect> effects_;
  std::vector<engine::Handle<engine::GameObject>> freeEffects_;
  std::array<engine::Handle<engine::GameObject>, kFlowers> flowerViews_;
  float flyIn_ = 0;    // seconds left of the board's fly-in
  float boardX0_ = 0;  // where the board settles
  float praiseLeft_ = 0, noMatchesLeft_ = 0;
  int alertShownAt_ = 99;
  float lastTimeOut_ = -100;
  float clock_ = 0;
  int handStep_ = 0;
  float handT_ = 0;
  bool endShown_ = false;
  int shownMusic_ = -2;
  int shownLevel_ = -1;
  bool wasHeld_ = false;
  std::map<const engine::AudioClip*, double> lastPlayed_;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void ReadInput();
  void BuildBoard();
  void SyncItems(float dt);
  void SyncSquares();
  void SyncChainLine();
  void SyncFlowers();
  void SyncHud();
  void SyncDialogs();
  void SyncTutorial(float dt);
  void PlayEvents();
  void UpdateEffects(float dt);
  void FitCamera();
  void Play(const engine::AudioClipPtr& clip);
  void PlayAny(const std::vector<engine::AudioClipPtr>& clips);
  engine::GameObject& MakeEffect(std::string_view sprite, engine::Vec3 at, float life, int order);
  engine::Vec3 BoxWorld(int entry) const;  // the box of this target entry, in the world
  engine::Vec3 LimitWorld() const;
  std::string ItemSprite(const Item& item) const;
  void Leave();
};

}  // namespace Match3
