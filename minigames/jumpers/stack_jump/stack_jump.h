#pragma once
// The stack jump's behaviours: blocks that slide in and stop under the character, the taps that make it
// jump, the landings that pay coins, the burst of blocks from one side, the loss and the continue, the
// rising camera with its leapfrogging backdrop, and the game's dealings with the host. The rules they
// use are in stack_rules.h.
#include <array>
#include <string>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "minigames/jumpers/stack_jump/stack_rules.h"

namespace MiniGames_Vaulmir {

inline constexpr const char* kTapArea = "TapArea";  // the game's full-screen touch surface
inline constexpr int kBlockLayer = 8;
inline constexpr int kCharacterLayer = 9;
inline constexpr int kGroundLayer = 10;
inline constexpr int kWeightLayer = 14;  // the character's shape that meets nothing

class KontrolaBlokova;
class VaulmirGameManager;

// One sliding block (KretanjeBlokova: "block movement"): it slides at its speed until the character's
// underside lands on it, and ends the game when it runs into the character's side.
class KretanjeBlokova : public engine::Behaviour {
 public:
  float currentValue = 0;  // the block's x
  int direction = 1;       // +1 towards +x, -1 towards -x
  float speed = 2;         // world units per second
  bool move = false;
  bool jednomPosalji = true;  // the first contact is still to come

  void SetUpPoz(bool left, float startPos, float yPos);
  void StartMoving();
  void StopMoving();
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// A block's three looks (PodesiGrafikuZaBrod: "set the block's look"); one is shown at random.
class PodesiGrafikuZaBrod : public engine::Behaviour {
 public:
  std::array<engine::Handle<engine::GameObject>, 3> deloviBroda;  // the looks
  void PodesiGrafikuBroda();
  void UpaliDeo(int look);
};

// Destroys or hides its object a while after it appears (UnistiUgasiObjekatNaVreme: "destroy or hide in
// time"); the perfect-landing sparkle hides itself with it.
class UnistiUgasiObjekatNaVreme : public engine::Behaviour {
 public:
  float vreme = 1;           // seconds
  bool UnistiUgasi = false;  // true: destroy; false: hide
  void Start() override;
  void OnEnable() override;

 private:
  engine::Sequence Unisti();
};

// The character's look: standing, jumping or tumbling; and the check for a fall out of the world.
class StackJumpModelAnimator : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> animator;  // the character's picture
  engine::Handle<engine::Rigidbody2D> body;
  bool jednomPosalji = true;  // the fall check has not fired yet in this scene
  int BalerinaJump = 0;       // 0 standing, 1 jumping
  std::string standSprite = "unicorn/unicorn_stand", jumpSprite = "unicorn/unicorn_jump",
              fallSprite = "unicorn/unicorn_fall";
  float fallSpeed = -100;  // a fall faster than this ends the game

  void SetAnimationState(int state);
  void Update() override;

 private:
  float squash_ = 0;  // seconds left of the landing squash
  void ShowPose();
};

// The rising camera: it follows the character up, never down, and lifts the far backdrop.
class SmoothFollow2DStackJump : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> backgroundImage;  // the far sky
  float backgroundSpeed = 5;                           // world units per second of the sky's climb
  float m_DampTime = 10;
  engine::Handle<engine::GameObject> m_Target;
  float m_YOffset = 0;
  float margin = 0.1f;
  engine::Vec3 startPosition{0}, backgroundImagePosition{0};
  float maxHeight = 4;
  float skyClimbFrom = 40;  // the sky climbs only above this camera height

  void Awake() override;
  void LateUpdate() override;
  void ResetCamera();
};

// Sounds of the block control, each played while the sound switch is on.
struct StackSounds {
  engine::Handle<engine::AudioSource> source;
  engine::AudioClipPtr KlikZvuk, pinPointZvuk, jumpZvuk, jumpRotateZvuk, doskokZvuk;
};

// The block control (KontrolaBlokova): blocks, taps, jumps, landings, coins, the loss and the continue.
class KontrolaBlokova : public engine::Behaviour {
 public:
  static inline engine::Handle<KontrolaBlokova> _instanca;  // the scene's one
  static inline bool pauseGameStackJump = true;             // paused
  static inline bool gameOverStackJump = false;             // over

  engine::Handle<VaulmirGameManager> gameManager;
  engine::Handle<StackJumpModelAnimator> animatorModela;
  engine::Handle<engine::GameObject> Container;           // parent of the blocks, in stacking order
  engine::Handle<engine::Camera> GlavnaKamera;            // the main camera
  engine::Template finalObjekat;                          // the block
  engine::Handle<engine::GameObject> instanciranObjekat;  // the newest block
  engine::Handle<engine::GameObject> character;
  engine::Handle<engine::Rigidbody2D> characterRigidbody;
  std::vector<engine::Handle<engine::GameObject>> characterColliders;  // left, right, underside
  bool grounded = true;
  float playerJumpHeight = 10.2f;  // the jump's impulse (the character weighs 1)
  float rightBounds = 0;           // start distance of a block from the centre line
  bool tutorijal = false;          // the tap-to-dismiss overlay is up
  engine::Handle<engine::GameObject> TutorijalObjekat;
  engine::Handle<engine::GameObject> efekatPinPoint;  // the perfect-landing sparkle
  engine::Handle<engine::GameObject> PauseDugme;      // an older pause button, not shown
  StackSounds sounds;
  engine::Handle<engine::GameObject> grupa1Poz, grupa2Poz;  // the two backdrop groups that leapfrog upward
  engine::Vec3 grupa1Start{0}, grupa2Start{0};
  float sectorHeight = 24;  // world units of one backdrop sector (a group's height)
  float groupShift = 48;    // how far a group leaps: both groups' height
  engine::Vec3 characterStartPosition{0}, characterContinuePosition{0};
  int zadnjaGranica = 0;  // the highest backdrop sector reached
  int brojSkokova = 0;    // jumps made
  bool jednomZoviGameOver = true;
  bool specijalBlokova = false;    // a burst is under way
  bool specijalSmer = false;       // the burst's side: true from the left
  int counter = 0;                 // blocks stacked in this game, released ones too
  int brojacSkokova = 0;           // landings in the burst
  int preskociNaredneSkokove = 0;  // blocks in the burst
  float speedDown = 4;
  float releaseBelow = 4;  // world units under the view's bottom where a block is released

  void Awake() override;
  void Start() override;
  void Update() override;

  void StartGame();
  void ContinueGame();
  void PaliGasiPauzu(bool paused) { pauseGameStackJump = paused; }
  void InstancirajObjekat();
  float returnSpeed();
  void KarakterNaZemlji(engine::GameObject& block);
  void ProveriZaPinPointEfekat(engine::GameObject& below, engine::GameObject& top);
  void GameOverStackJump(bool left, bool padaSam);
  void ResetCharacter();
  // A later contact of a block or the ground (`catcher`) with a character that is not rising.
  void ResetCharacterPosition(engine::GameObject* catcher = nullptr);
  float ReturnPos() const;
  void PodesiPozadinu();
  // The name of what a touch at this screen point presses: a UI control, else a touchable world object.
  std::string RaycastFunct2DCamera(engine::Vec2 screen) const;
  void AnimacijaDugmeta(const std::string& name, bool pressed);
  void KlikNa2DObjekat(const std::string& name);
  // Tries a jump as a tap would.
  bool Jump();
  std::vector<engine::GameObject*> Blocks() const;
  bool BurstRunning() const { return burst_.Running(); }
  // A burst of k blocks from one side, `interval` seconds apart (k is drawn from 2 to 6, the interval
  // from 0.8 to 1 s).
  void StartBurst(bool fromLeft, int k, float interval);

 private:
  engine::Sequence CreatePanel(float delay);
  engine::Sequence InstancirajObjekatKor(int k, float interval);
  void DestroyTop();
  void SetCharacterColliders(bool on);
  void ReleaseFarBlocks();
  void ResetBackground();
  engine::SequenceHandle burst_;
  std::string pressedName_;
};

// The host adapter (VaulmirGameManager): start, continue, pause and the loss, with the music.
class VaulmirGameManager : public HostedGame {
 public:
  engine::Handle<KontrolaBlokova> kontrola;
  engine::Handle<SmoothFollow2DStackJump> cameraFollowScript;
  engine::Handle<engine::AudioSource> musicAudioSource, fxAudioSource;
  engine::AudioClipPtr loseClip;
  std::vector<engine::AudioClipPtr> backMusics;
  float endGameDelay = 2;
  float removePauseDelay = 1;

  void Start() override;
  void GameOver();
  void EndGame() {}
  // Holds play for `delay` seconds after a start or continue.
  void RemovePause(float delay);
  // The host's game over, `endGameDelay` after the loss and once the exit popup is closed.
  void EndGameDelay();

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;
};

// The older end screen (KrajIgriceStackJump), kept but never opened: it shows a stored score and the
// stored best, and its buttons reload the scene.
class KrajIgriceStackJump : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> brojKoina, score, highScore;
  engine::Handle<engine::GameObject> loader;
  engine::Handle<engine::AudioSource> KlikZvuk, pozadinskiZvuk;
  static inline int legacyCoins = 0;  // the older coin count, never raised

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Press(const std::string& name);
  void Release(const std::string& name);

 private:
  std::string pressed_;
};

// The older pause screen (PauseScriptStackJump), kept but never opened.
class PauseScriptStackJump : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> loader;
  engine::Handle<engine::AudioSource> KlikZvuk;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Press(const std::string& name);
  void Release(const std::string& name);

 private:
  std::string pressed_;
};

}  // namespace MiniGames_Vaulmir
