/*
 * Builds the whole side runner scene in code. BuildScene first sets gravity and the layer
 * collisions, then makes the camera, backdrop, effects and touch input, the canvases with the host
 * and tutorial, and last the track, sounds, manager and pet. DashGameManager is the hub: the
 * objects made here are handed to it as handles, and the loaded chunks go to its ChankManager. The
 * small behaviours above it animate by themselves, from the camera's position or from a clock that
 * restarts when they are enabled.
 */
#include "minigames/jumpers/side_runner/side_runner_scene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/localisation/localisation.h"
#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/auto_disabler.h"
#include "core/widgets/kit.h"
#include "core/widgets/pools.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "minigames/jumpers/side_runner/dash_game_manager.h"
#include "minigames/jumpers/side_runner/effects.h"
#include "minigames/jumpers/side_runner/scene_build.h"
#include "minigames/jumpers/side_runner/track_objects.h"
#include "minigames/jumpers/side_runner/tutorial.h"

namespace MiniGames_SideRunner {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

using namespace build;

// ------------------------------------------------------------------ backdrop, effects, wind

// Three layers of backdrop, two copies each, leapfrogging behind the camera at their own pace.
class Backdrop : public engine::Behaviour {
 public:
  // Two copies of one picture and how they move. A factor near 1 keeps the layer almost still on
  // the screen, as if far away; a factor of 0 would fix it to the track.
  struct Layer {
    engine::Handle<GameObject> a, b;
    float factor = 0, width = 0, y = 0;
  };
  std::vector<Layer> layers;
  void LateUpdate() override {
    auto* camera = engine::Camera::Main();
    if (!camera) return;
    float cx = camera->Object().Position().x;
    for (Layer& l : layers) {
      // The layer moves at (1 - factor) of the camera's pace; the copies tile it.
      float shift = cx * l.factor;
      // For the trees (factor 0.4, width 21.83) with the camera at 100, the layer has slipped 60,
      // which leaves 16.33 after whole widths. The copies go to 83.67 and 105.5 and cover 72.8 to
      // 116.4. This relies on a camera x of zero or more, since fmod keeps the sign.
      float offset = std::fmod(cx - shift, l.width);
      // Pictures are centred on their objects: two copies a width apart always cover the view.
      float centre = cx - offset;
      if (l.a) l.a->SetPosition(Vec3(centre, l.y, 5));
      if (l.b) l.b->SetPosition(Vec3(centre + l.width, l.y, 5));
    }
  }
};

void MakeBackdrop() {
  GameObject& root = GameObject::Create("Backdrop");
  auto& backdrop = root.Add<Backdrop>();
  const float height = kCameraSize * 2;
  // The camera's view at 16:9 plus a margin: 12 · 16 / 9 + 0.5 is about 21.83. A wider screen
  // would need wider sheets, because the two copies cover the view only up to this width.
  const float width = height * 16 / 9 + 0.5f;
  struct Sheet {
    const char* sprite;
    float factor, h, y;
    int order;
  };
  for (Sheet s : {Sheet{"runner/sky", 0.9f, height + 0.2f, kCameraY, kSky},
                  Sheet{"runner/hills", 0.7f, height * 0.5f, 1.8f, kHills},
                  Sheet{"runner/trees", 0.4f, height * 0.37f, 1.4f, kTrees}}) {
    Backdrop::Layer layer;
    layer.factor = s.factor;
    layer.width = width;
    layer.y = s.y;
    for (int i = 0; i < 2; ++i) {
      // Dropping the seven characters of "runner/" names the copies sky0, sky1 and so on. Each
      // picture is 0.02 wider than its spacing, so neighbours overlap and no seam shows.
      SpriteRenderer& r =
          Sprite(root, std::string(s.sprite).substr(7) + std::to_string(i), s.sprite, {width + 0.02f, s.h}, s.order);
      (i ? layer.b : layer.a) = r.Object();
    }
    backdrop.layers.push_back(layer);
  }
}

// A pooled world effect: it swells and fades while shown; its AutoDisabler hands it back.
class Burst : public engine::Behaviour {
 public:
  float life = 0.5f, from = 0.3f, to = 1.4f;
  // A pooled object comes back with its last scale and alpha, so the first state is applied at
  // once and the finished burst does not flash up again.
  void OnEnable() override { t_ = 0, Apply(); }
  void Update() override {
    t_ += engine::Time::Delta();
    Apply();
  }

 private:
  void Apply() {
    // Clamped so that a late frame cannot overshoot. With the default sizes, half of the life
    // gives scale 0.85 and alpha 0.75: the fade is slow at first and fast at the end. The alpha is
    // overwritten, so a tint's own alpha has no effect.
    float k = std::min(1.0f, t_ / life);
    Object().SetLocalScale(from + (to - from) * k);
    if (auto* r = Object().Get<SpriteRenderer>()) r->color.a = 1 - k * k;
  }
  float t_ = 0;
};

// Returns a recipe that builds one burst under a given parent. The values are captured by copy,
// but `sprite` is a bare pointer, so pass a string literal or something else that outlives the
// pool. AutoDisabler gets the same time as the burst, so the object goes away just as it has faded
// out.
engine::Template BurstTemplate(const char* sprite, engine::Color tint, float size, float life, float to) {
  return [=](GameObject* parent) -> GameObject& {
    GameObject& o = parent->AddChild("Effect");
    auto& r = o.Add<SpriteRenderer>(sprite);
    r.SetSize({size, size});
    r.color = tint;
    r.orderInLayer = kEffect;
    auto& b = o.Add<Burst>();
    b.life = life;
    b.to = to;
    o.Add<AutoDisabler>().time = life;
    return o;
  };
}

void MakeEffects() {
  auto& pool = GameObject::Create("Effects").Add<VisualEffectsPool>();
  using engine::Color;
  // The entries cover the ids 0 to 8 declared in effects.h; a new id needs an entry here as well.
  pool.prefabsList = {
      {BurstTemplate("runner/spark", Color::Hex("#FFE27A"), 1.2f, 0.4f, 1.6f), kEffectPad, 3},
      {BurstTemplate("runner/ring", Color::Hex("#FFC25C"), 2.0f, 0.6f, 2.2f), kEffectPortalA, 2},
      {BurstTemplate("runner/ring", Color::Hex("#B79CFF"), 1.6f, 0.5f, 1.8f), kEffectTeleportA, 2},
      {BurstTemplate("runner/ring", Color::Hex("#7FD0FF"), 2.0f, 0.6f, 2.2f), kEffectFlyerA, 2},
      {BurstTemplate("runner/spark", Color::Hex("#FFD0A0"), 1.6f, 0.5f, 2.0f), kEffectPortalB, 2},
      {BurstTemplate("runner/spark", Color::Hex("#D8C8FF"), 1.4f, 0.5f, 1.8f), kEffectTeleportB, 2},
      {BurstTemplate("runner/spark", Color::Hex("#C8ECFF"), 1.6f, 0.5f, 2.0f), kEffectFlyerB, 2},
      {BurstTemplate("runner/spark", Color::Hex("#FFF3A0"), 0.9f, 0.35f, 1.4f), kEffectCoin, 6},
      {BurstTemplate("runner/puff", Color::White(), 1.6f, 0.8f, 2.2f), kEffectDeath, 1},
  };
}

// Streaks of wind blowing past the camera while the game runs.
class Wind : public engine::Behaviour {
 public:
  void Update() override {
    auto* camera = engine::Camera::Main();
    if (!camera) return;
    t_ += engine::Time::Delta();
    float cx = camera->Object().Position().x;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
      // Phase runs from 0 to 1 and wraps, carrying a streak from 12 units right of the camera to
      // 12 left. The first crosses in about 1.8 s, the fourth in about 1.2 s. The i · 0.37 term
      // spreads them out: at time 0 the third has phase 0.74 and sits 5.76 left of the camera.
      float phase = std::fmod(t_ * (0.55f + 0.1f * i) + i * 0.37f, 1.0f);
      Object().Child(i).SetPosition(Vec3(cx + 12 - phase * 24, 2.2f + 1.5f * i, 0));
    }
  }

 private:
  float t_ = 0;
};

GameObject& MakeWind() {
  GameObject& wind = GameObject::Create("Wind");
  wind.Add<Wind>();
  // The number of children sets the number of streaks, since Wind walks over them; four of them
  // lie at heights 2.2 to 6.7.
  for (int i = 0; i < 4; ++i)
    Sprite(wind, "Streak" + std::to_string(i), "runner/wind", {3, 0.4f}, kEffect - 1).color =
        engine::Color(1, 1, 1, 0.6f);
  return wind;
}

// The start word springs up and fades once per run.
class StartWord : public engine::Behaviour {
 public:
  // Activating the object is all it takes to replay the word.
  void OnEnable() override { t_ = 0; }
  void Update() override {
    // Unscaled time keeps the word moving even if the game's time is slowed or stopped.
    t_ += engine::Time::UnscaledDelta();
    float k = std::min(1.0f, t_ / 1.4f);
    // Grows from 0.6 to 1.1 in the first quarter, 0.35 s, then holds. The alpha stays at 1 until k
    // = 0.7 and then falls in a straight line: k = 0.85 gives 0.5.
    Object().SetLocalScale(0.6f + 0.5f * std::min(1.0f, k * 4));
    if (auto* text = Object().Get<ui::Text>()) text->color.a = k < 0.7f ? 1 : 1 - (k - 0.7f) / 0.3f;
    if (k >= 1) Object().SetActive(false);
  }

 private:
  float t_ = 0;
};

// ------------------------------------------------------------------ the overlay

void MakeTutorial(GameObject& canvas, MinigameCanvasController& host) {
  // The manager sits on the outer object and only the inner TutorialBack is hidden, so the manager
  // stays active while no card is shown.
  auto& tut = canvas.AddChild("DashTutorial").Add<DashTutorialManager>();
  tut.mniGameUI = host;
  GameObject& back = tut.Object().AddChild("TutorialBack");
  ui::RectOf(tut.Object()).Stretch(0);
  ui::RectOf(back).Stretch(0);
  ui::Image& dim = back.Add<ui::Image>();
  dim.color = engine::Color(0.2f, 0.1f, 0.35f, 0.25f);
  ui::Image& card = ui::MakePanel(back, "Card", "ui/panel");
  card.type = ui::ImageType::Sliced;
  card.Rect().SetAnchor({0.5f, 1}, {1240, 270}, {0, -kHostHudHeight - 150});
  ui::Text& info = kit::Label(card.Object(), "Info", "DashTut1", kit::InkStyle(46));
  info.Rect().Stretch(0);
  info.Rect().SetOffsetMin({40, 30});
  info.Rect().SetOffsetMax({-360, -30});  // clear of the button
  ui::Button& ok = kit::Button(card.Object(), "ОК", kit::Tone::Mint, [&tut] { tut.CompleteTutorial(); }, {200, 130});
  ok.Object().SetName("TutorialOk");
  ui::RectOf(ok.Object()).SetAnchor({1, 0.5f}, {200, 130}, {-140, 0});
  ui::Image& hand = ui::MakeImage(back, "Hand", "ui/pointing_hand", {170, 170});
  // The hand is only a picture, so taps on it reach what lies beneath.
  hand.raycastTarget = false;
  // Position and rotation act on a point near the picture's top left corner, not on its centre.
  hand.Rect().pivot = {0.2f, 0.9f};
  tut.tutorialBack = back;
  tut.hand = hand.Object();
  tut.infoTxt = info;
  back.SetActive(false);
}

}  // namespace

void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  Localisation::EnsureLoaded();
  // Gravity is global and can be flipped during a run, so the scene sets it afresh. BasePlayer
  // takes its up direction from the sign.
  engine::Physics2D::SetGravity({0, -9.81f});
  // Track objects meet only the pet; the forms never meet each other.
  for (int layer : {kGroundLayer, kDeadlyLayer, kTrackObjectLayer, 0})
    engine::Physics2D::IgnoreLayerCollision(kTrackObjectLayer, layer);
  engine::Physics2D::IgnoreLayerCollision(kPetLayer, kPetLayer);

  GameObject& orientation = GameObject::Create("ChangeSceneOrientation");
  auto& turn = orientation.Add<ChangeSceneOrientation>();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  // With the pet at x = 0 this equals CameraFolow's default offsetRight of 6. The view spans
  // heights -0.8 to 11.2.
  cameraObject.SetLocalPosition({6, kCameraY, -10});
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.clearColor = engine::Color::Hex("#F4C4E6");
  auto& follow = cameraObject.Add<CameraFolow>();

  const MiniGameSO so = MiniGameOfScene(kSceneName);

  MakeBackdrop();
  MakeEffects();
  // Made ahead of the pet, so that the waiting press is handed over before a form's own code runs
  // in the same step.
  GameObject& input = GameObject::Create("OneTouch");
  input.Add<OneTouchInput>();

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  ui::Text& word = kit::Label(canvas.Object(), "StartWord", "Вперёд!", kit::OutlinedStyle(120));
  word.Rect().SetAnchor({0.5f, 0.5f}, {900, 200}, {0, 60});
  word.raycastTarget = false;
  word.Object().Add<StartWord>();
  // Starts hidden; the manager receives it below as startWordAnim.
  word.Object().SetActive(false);

  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Landscape);
  // Flying coins pass under the tutorial's card (and into the HUD's counter).
  ui::Canvas& coinCanvas = ui::MakeCanvas("CoinCanvas", 4);
  MakeFlyingCoins(coinCanvas.Object(), 12, 72);

  ui::Canvas& overlay = ui::MakeCanvas("TutorialCanvas", 5);
  MakeTutorial(overlay.Object(), host);

  GameObject& game = GameObject::Create("DashGameManager");
  auto& chunks = game.AddChild("ChankManager").Add<ChankManager>();
  chunks.placer = PlaceChunk;
  chunks.chankParent = GameObject::Create("Track");
  // Floor and roof behind the start, so that the view's left edge is never bare.
  Chunk lead;
  // Covers x from -20 to 0, where the run starts. At 16:9 the camera at x = 6 sees back to about
  // -4.7. The piece lies outside chankParent and loadedChanks, so it is not part of the streamed
  // track.
  lead.name = "LeadIn";
  lead.length = 20;
  lead.pieces = {{PieceKind::Ground, 0, 20}, {PieceKind::Ceiling, 0, 20, kTrackHeight}};
  PlaceChunk(lead, GameObject::Create("LeadIn"), Vec3(-20, kJointHeight, 0));
  if (std::optional<Track> track = LoadTrack()) {
    chunks.tutorialChanks = track->tutorial;
    chunks.startChanks = track->start;
    chunks.mainChanks = track->main;
    // A developer's preference lays one main chunk only, from the run's start: `bench` then measures
    // the game inside it (see the playtest page).
    if (const std::string only = engine::Preferences::GetString(kOnlyChunkPreference); !only.empty()) {
      // A match replaces both the start and the main list, so the same chunk repeats, while the
      // tutorial list is kept. An unknown name logs an error and leaves the full track in place.
      auto it = std::find_if(track->main.begin(), track->main.end(), [&](const Chunk& c) { return c.name == only; });
      if (it == track->main.end())
        engine::Log::Error("{}: no main chunk is named {}", kOnlyChunkPreference, only);
      else
        chunks.startChanks = chunks.mainChanks = {*it};
    }
  }
  auto& sounds = game.Add<RunnerSounds>();
  sounds.source = game.Add<engine::AudioSource>(nullptr);
  using engine::AudioClip;
  // The order must follow enum Sound, from Jump to Lose, because Play uses the enum value as the
  // index. Coin comes last in the enum and has its own list, so it needs no entry here.
  for (const char* name :
       {"runner_jump", "runner_flap", "runner_portal", "runner_pad", "runner_teleport", "runner_flip", "runner_lose"})
    sounds.clips.push_back(AudioClip::Load(std::string("sounds/") + name));
  sounds.coinClips = {AudioClip::Load("sounds/runner_coin_1"), AudioClip::Load("sounds/runner_coin_2"),
                      AudioClip::Load("sounds/runner_coin_3")};

  auto& manager = game.Add<DashGameManager>();
  manager.host = host;
  manager.currentMinigameData = so;
  manager.chankManager = chunks;
  manager.cameraFolow = follow;
  manager.startWordAnim = word.Object();
  manager.windEffects = MakeWind();
  // A second source, separate from the effects, so that the loop and the lower volume apply to the
  // music alone.
  auto& music = game.Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.4f);
  music.SetLoop(true);
  manager.musicAudioSource = music;
  manager.backMusics = {"sounds/music_runner_1", "sounds/music_runner_2"};
  // Needs the manager to exist: the forms are stored in its handles, and the shadow asks it for
  // the current form.
  MakePet(manager);
  manager.spawnPoint = Vec3(0, kJointHeight, 0);

  // Post and number are children of one object, so moving or showing the line takes both along. It
  // stays hidden until it is activated.
  GameObject& line = GameObject::Create("MaxScoreLine");
  Sprite(line, "Post", "runner/best_line", {0.5f, 6.2f}, kObject - 1, Vec3(0, 0, 0));
  GameObject& label = line.AddChild("Text");
  label.SetLocalPosition({0.9f, 5.9f, 0});
  auto& text = label.Add<engine::TextMesh>("0", kit::OutlinedStyle(56));
  text.box = {200, 90};
  text.orderInLayer = kObject;
  manager.maxScoreLine = line;
  manager.maxScoreText = text;
  line.SetActive(false);

  // Ties leaving through the host to the turn back from landscape. The captured reference is to a
  // component on the scene object made at the start of this function.
  host.quitGameCullback.Connect(&turn, [&turn] { turn.ExitGame(); });
}

}  // namespace MiniGames_SideRunner
