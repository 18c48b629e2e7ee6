#pragma once
// The arena game's behaviours: they connect the rules (arena_match.h) to physics steps, the pointer,
// pictures, sounds and the host. The scene builder (territory_arena_scene.cpp) makes and wires them.
#include <deque>
#include <vector>

#include "core/minigame_host/hosted_game.h"
#include "core/widgets/pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "minigames/territory/arena/arena_match.h"
#include "minigames/territory/character_looks.h"

namespace MiniGames_Territory {

// Draws the island in the clouds, the areas with their darker lower edge (the latest grown on top),
// the ribbon trails, the footprints and the coins. What does not change from frame to frame is built
// once and kept: the island for good, an area until its ring changes, a ribbon as its trail grows.
class ArenaView : public engine::Renderer {
 public:
  const Arena::ArenaMatch* match = nullptr;
  std::vector<const CharacterLook*> looks;  // per PlayerID
  engine::Bounds WorldBounds() const override;
  void Submit() override;

 private:
  struct Batch {
    std::vector<engine::Vertex2D> verts;
    std::vector<std::uint16_t> indices;
    void Clear() { verts.clear(), indices.clear(); }
    std::uint16_t Vert(float x, float y, engine::Color c);
    void Tri(std::uint16_t a, std::uint16_t b, std::uint16_t c) { indices.insert(indices.end(), {a, b, c}); }
    void Disc(float cx, float cy, float r, engine::Color c, int segments);
    void Band(float r0, float r1, engine::Color c0, engine::Color c1, int segments);
    // A ribbon quad's four corners from a to b, `w` either side, without indices.
    void Ribbon(engine::Vec3 a, engine::Vec3 b, float w, engine::Color c);
  };
  struct AreaCache {
    int version = -1;
    Batch edge, land, pattern;
  };
  struct TrailCache {
    std::size_t points = 0;  // trail points that the ribbon covers
    engine::Vec3 first{0, 0, 0}, last{0, 0, 0};
    Batch ribbon;
  };
  void BuildIsland();
  void BuildArea(const Arena::Character& c, AreaCache& cache) const;
  void ExtendTrail(const Arena::Character& c, TrailCache& cache) const;
  void Draw(const Batch& b, int order) const;
  Batch clouds_, earth_, grass_, scratch_;
  bool islandBuilt_ = false;
  std::vector<AreaCache> areas_;    // per PlayerID
  std::vector<TrailCache> trails_;  // per PlayerID
};

// One character on screen: its picture turned to its heading and bobbing as it runs, drawn between
// physics steps, with a sparkle behind it while it lays a trail.
class CharacterView : public engine::Behaviour {
 public:
  Arena::Character* character = nullptr;
  engine::Handle<engine::GameObject> body;
  engine::Handle<engine::ParticleSystem> sparkle;
  void Follow();

 private:
  float bob_ = 0;
};

// The camera follows the user exactly; after a crash it glides 5 % of the way to the crash each frame.
class CameraMovement : public engine::Behaviour {
 public:
  engine::Handle<CharacterView> target;
  float speedToCrash = 0.05f;
  engine::Vec3 startOffset{0, 0, -10};
  bool playerDead = false;
  engine::Vec3 accidentPosition{0, 0, 0};  // on the screen plane
  void ResetCamera() { playerDead = false; }
  void GoToPlayerCrash(engine::Vec3 crashPosition) {
    playerDead = true;
    accidentPosition = crashPosition;
  }
  void Follow();
};

// One share bar: fill in the character's colour, its portrait and "1 - 12.50% Name".
struct ShareBarView {
  engine::Handle<engine::GameObject> root;
  engine::Handle<engine::ui::Image> fill;
  engine::Handle<engine::ui::Text> label;
};

// The three tutorial pages: hold to steer; close a loop; guard your trail and cut theirs.
class ArenaTutorialManager : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> panel;
  engine::Handle<engine::ui::Text> hintText;
  engine::Handle<engine::GameObject> previousButton, nextButton, closeButton;
  engine::Handle<engine::ui::Image> picture;
  std::vector<engine::Handle<engine::ui::Image>> dots;
  std::vector<std::vector<std::string>> hints;  // each page's looping pictures
  std::function<void()> closed;
  float unactiveTime = 5, speed = 10;
  int currentPanelId = 0;
  float unactiveTimer = 0, timer = 0, startPointerX = 0;
  bool animating = false, shown = false;

  void ShowTutorial();
  void CloseTutorial();
  void NextHint();
  void PreviousHint();
  void SwipePointerDown();
  void SwipePointerUp();
  void Update() override;

 private:
  void ShowCurrentHint();
};

// The tutorial card's touch: a swipe to the left turns the page on, any other release turns it back.
class TutorialSwipe : public engine::Behaviour, public engine::ui::PressHandler {
 public:
  engine::Handle<ArenaTutorialManager> tutorial;
  void OnPointerDown(const engine::PointerEvent&) override {
    if (tutorial) tutorial->SwipePointerDown();
  }
  void OnPointerUp(const engine::PointerEvent&) override {
    if (tutorial) tutorial->SwipePointerUp();
  }
};

class ArenaGameManager : public HostedGame, public Arena::ArenaEvents {
 public:
  static inline engine::Handle<ArenaGameManager> Instance;
  Arena::ArenaMatch match;
  std::deque<PlayerParamSO> looks;
  std::vector<engine::Handle<CharacterView>> views;
  std::vector<ShareBarView> bars;
  engine::Handle<engine::GameObject> nextLevelPanel;
  engine::Handle<engine::ui::Text> nextLevelText;
  engine::Handle<ArenaTutorialManager> arenaTutorialManager;
  engine::Handle<CameraMovement> cameraMovement;
  engine::Handle<CoinToFlyPool> coinToFlyPool;
  engine::Handle<engine::AudioSource> fxAudioSource, musicSource;
  engine::AudioClipPtr loseClip, coinClip, closeZoneClip, killClip, music;
  float startDelay = 1;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  // ArenaEvents.
  void UpdateUserScore(int score) override;
  void CollectCoin(int count, bool withoutSound) override;
  void UserDead(engine::Vec3 crash, float gameOverDelay) override;
  void PlayerKillsBot() override;
  void CloseZone(const Arena::Character&) override;
  void CharacterDied(const Arena::Character& c) override;
  void CoinTaken(engine::Vec3 at, bool byUser) override;
  void LevelBanner(int level, bool shown) override;
  void ShowTutorial() override;

 protected:
  void OnRunStart() override;
  void OnRunContinue() override;
  void OnPause(bool paused) override;

 private:
  void Play(const engine::AudioClipPtr& clip) const;
  void LayOutBars();
  bool steering_ = false;
};

}  // namespace MiniGames_Territory
