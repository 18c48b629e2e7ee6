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
#include "minigames/jumpers/side_runner/track_objects.h"
#include "minigames/jumpers/side_runner/tutorial.h"

namespace MiniGames_SideRunner {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float kCameraSize = 6;
constexpr float kCameraY = 5.2f;  // a band of floor at the bottom; the roof clear of the HUD above it
constexpr float kTile = 8;        // floor and roof tiles, units

// Draw order: backdrop, track, pet, effects.
enum Order { kSky = -30, kHills = -20, kTrees = -10, kTrack = 0, kObject = 5, kPet = 10, kEffect = 20 };

SpriteRenderer& Sprite(GameObject& parent, const std::string& name, std::string_view sprite, Vec2 size, int order,
                       Vec3 at = {0, 0, 0}) {
  GameObject& o = parent.AddChild(name);
  o.SetLocalPosition(at);
  auto& r = o.Add<SpriteRenderer>(sprite);
  r.SetSize(size);
  r.orderInLayer = order;
  return r;
}

template <class T>
T& Trigger(GameObject& o, Vec2 size) {
  o.SetLayer(kTrackObjectLayer);
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return o.Add<T>();
}

// ------------------------------------------------------------------ pieces of a chunk

void Span(GameObject& chunk, const Piece& p, bool roof, int index) {
  GameObject& o = chunk.AddChild((roof ? "Ceiling" : "Ground") + std::to_string(index));
  o.SetLayer(kGroundLayer);
  const float width = p.x2 - p.x;
  const float surface = roof ? p.y : 0;
  // Floors reach down and roofs up far enough to fill the view.
  const float depth = 3;
  o.SetLocalPosition(Vec3(p.x + width / 2, surface - kJointHeight + (roof ? depth / 2 : -depth / 2), 0));
  o.Add<engine::BoxCollider2D>().SetSize({width, depth});
  for (float x = 0; x < width - 1e-3f; x += kTile) {
    float w = std::min(kTile, width - x);
    SpriteRenderer& tile = Sprite(o, "Tile", roof ? "runner/ceiling" : "runner/ground", {w, 2}, kTrack,
                                  Vec3(-width / 2 + x, roof ? -depth / 2 : depth / 2, 0));
    if (roof) {
      tile.orderInLayer = kTrack + 1;
      // A second row of rock above and behind, so that the roof fills the top of the view.
      Sprite(o, "Rock", "runner/ceiling", {w, 2.4f}, kTrack - 1, Vec3(-width / 2 + x, -depth / 2 + 1.2f, 0));
    }
  }
  if (!roof)
    Sprite(o, "Soil", "runner/ground", {width, depth}, kTrack - 1, Vec3(-width / 2, -depth / 2 + 0.2f, 0)).color =
        engine::Color::Hex("#B98A6A");
}

void Deadly(GameObject& chunk, const Piece& p, int index) {
  GameObject& o = chunk.AddChild("Deadly" + std::to_string(index));
  o.SetLayer(kDeadlyLayer);
  float sign = p.top ? -1.0f : 1.0f;
  float base = p.top ? kTrackHeight : 0;
  auto& box = o.Add<engine::BoxCollider2D>();
  switch (p.kind) {
    case PieceKind::Thorns:
      o.SetLocalPosition(Vec3(p.x, base + sign * 0.35f - kJointHeight, 0));
      box.SetSize({1.6f, 0.6f});
      Sprite(o, "Picture", "runner/thorns", {2, 1.1f}, kObject, Vec3(0, -sign * 0.35f, 0)).flipY = p.top;
      break;
    case PieceKind::Crystal:
      o.SetLocalPosition(Vec3(p.x, p.y - kJointHeight, 0));
      box.SetSize({0.9f, 1.7f});
      Sprite(o, "Picture", "runner/crystal", {1.4f, 2.2f}, kObject);
      break;
    default:  // the prickly creature
      o.SetLocalPosition(Vec3(p.x, base + sign * 0.55f - kJointHeight, 0));
      box.SetSize({1.3f, 1.0f});
      Sprite(o, "Picture", "runner/creature", {1.6f, 1.4f}, kObject, Vec3(0, -sign * 0.55f, 0)).flipY = p.top;
      break;
  }
}

const char* PortalSprite(const Piece& p) {
  switch (p.mode) {
    case PlayerMode::Pegas:
      return "runner/portal_flyer";
    case PlayerMode::Umbrella:
      return "runner/portal_umbrella";
    default:
      return p.flyerStyle ? "runner/portal_runner_flyer" : "runner/portal_runner";
  }
}

void TrackPiece(GameObject& chunk, const Piece& p, int index) {
  const float y = p.y - kJointHeight;
  switch (p.kind) {
    case PieceKind::Portal: {
      GameObject& o = chunk.AddChild("Portal" + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, kTrackHeight / 2 - kJointHeight, 0));
      auto& portal = Trigger<Portal>(o, {0.8f, kTrackHeight});
      portal.switchTo = p.mode;
      portal.pegas = p.flyerStyle;
      Sprite(o, "Picture", PortalSprite(p), {1.8f, 4.2f}, kObject, Vec3(0, p.y + 2.5f - kTrackHeight / 2, 0));
      break;
    }
    case PieceKind::Pad: {
      GameObject& o = chunk.AddChild(std::string(p.clickable ? "PressPad" : "Pad") + std::to_string(index));
      bool roof = p.top;
      o.SetLocalPosition(Vec3(p.x, (roof ? kTrackHeight - 0.5f : 0.5f) - kJointHeight, 0));
      auto& pad = Trigger<JumpPlate>(o, {1.4f, 1.0f});
      pad.isClickable = p.clickable;
      Sprite(o, "Picture", p.clickable ? "runner/pad_press" : "runner/pad", {1.6f, 0.6f}, kObject,
             Vec3(0, roof ? 0.5f : -0.5f, 0))
          .flipY = roof;
      break;
    }
    case PieceKind::Flipper: {
      GameObject& o = chunk.AddChild(std::string(p.clickable ? "PressFlipper" : "Flipper") + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      auto& flip = Trigger<GravityChanger>(o, p.clickable ? Vec2(2.4f, 2.4f) : Vec2(1.2f, 1.6f));
      flip.isClickable = p.clickable;
      Sprite(o, "Picture", p.clickable ? "runner/flipper_press" : "runner/flipper", {1.6f, 1.6f}, kObject);
      break;
    }
    case PieceKind::Teleport: {
      GameObject& o = chunk.AddChild("Teleport" + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      auto& t = Trigger<Teleport>(o, {1.0f, 1.6f});
      Sprite(o, "Picture", "runner/teleport", {1.4f, 1.9f}, kObject);
      GameObject& exit = chunk.AddChild("TeleportExit" + std::to_string(index));
      exit.SetLocalPosition(Vec3(p.toX, p.toY - kJointHeight, 0));
      Sprite(exit, "Picture", "runner/teleport", {1.0f, 1.4f}, kObject).color = engine::Color(1, 1, 1, 0.6f);
      t.teleportTo = exit;
      break;
    }
    case PieceKind::Coin: {
      GameObject& o = chunk.AddChild("Coin" + std::to_string(index));
      o.SetLocalPosition(Vec3(p.x, y, 0));
      Trigger<Coin>(o, {0.7f, 0.7f});
      auto& picture = o.Add<SpriteRenderer>("ui/icon_coin");  // on the coin itself: chunks hold many
      picture.SetSize({0.7f, 0.7f});
      picture.orderInLayer = kObject;
      break;
    }
    case PieceKind::Tutorial: {
      GameObject& zone = chunk.AddChild("TutorialStep" + std::to_string(p.tutId));
      zone.SetLocalPosition(Vec3(p.x, y, 0));
      GameObject& o = zone.AddChild("Zone");
      auto& t = Trigger<TutorialTrigger>(o, {0.5f, kTrackHeight * 2});
      t.tutId = p.tutId;
      break;
    }
    case PieceKind::SpikeDetector: {
      GameObject& o = chunk.AddChild("TutorialSpikeDetector");
      o.SetLayer(kTrackObjectLayer);
      o.SetLocalPosition(Vec3(p.x, y, 0));
      auto& box = o.Add<engine::BoxCollider2D>();
      box.SetSize({0.5f, kTrackHeight * 2});
      box.SetIsTrigger(true);
      break;
    }
    case PieceKind::Platform: {
      GameObject& o = chunk.AddChild("Ledge" + std::to_string(index));
      o.SetLayer(kGroundLayer);
      const float width = p.x2 - p.x;
      o.SetLocalPosition(Vec3(p.x + width / 2, y - 0.25f, 0));
      o.Add<engine::BoxCollider2D>().SetSize({width, 0.5f});
      o.Add<engine::PlatformEffector2D>();
      auto& r = Sprite(o, "Picture", "runner/ground", {width, 0.7f}, kTrack, Vec3(-width / 2, 0.25f, 0));
      r.color = engine::Color::Hex("#E7D7FF");
      break;
    }
    default:
      break;
  }
}

// ------------------------------------------------------------------ the pet

// Steps through the gallop while the runner is on the ground.
class Gallop : public engine::Behaviour {
 public:
  engine::Handle<SpriteRenderer> picture;
  engine::Handle<PlayerCube> runner;
  void Update() override {
    if (!picture || !runner || runner->pause) return;
    t_ += engine::Time::Delta();
    int frame = runner->isGrounded ? static_cast<int>(t_ * 12) % 4 : -1;
    if (frame == shown_) return;
    shown_ = frame;
    picture->SetSprite(frame < 0 ? std::string("unicorn/unicorn_run_2")
                                 : "unicorn/unicorn_run_" + std::to_string(frame + 1));
  }

 private:
  float t_ = 0;
  int shown_ = -2;
};

// A soft shadow on the surface under the running form (the roof after a flip), smaller and fainter
// as the form rises from it.
class GroundShadow : public engine::Behaviour {
 public:
  engine::Handle<DashGameManager> manager;
  engine::Handle<SpriteRenderer> picture;
  void LateUpdate() override {
    if (!picture) return;
    BasePlayer* form = manager ? manager->currentPlayer.Get() : nullptr;
    engine::RaycastHit2D hit;
    Vec3 p{0, 0, 0};
    if (form && form->Object().ActiveInHierarchy() && !form->isDead) {
      p = form->Object().Position();
      hit = engine::Physics2D::Raycast({p.x, p.y}, -BasePlayer::Up(), kTrackHeight, engine::LayerBit(kGroundLayer));
    }
    picture->SetEnabled(static_cast<bool>(hit));
    if (!hit) return;
    const float k = std::clamp(1 - (hit.distance - kJointHeight) / 4, 0.3f, 1.0f);
    Object().SetPosition(Vec3(p.x, hit.point.y - hit.normal.y * 0.1f, 0));  // on the grass band
    Object().SetLocalScale(0.5f + 0.5f * k);
    picture->color.a = k;
  }
};

template <class T>
T& Form(GameObject& pet, const char* name, float gravityScale) {
  GameObject& o = pet.AddChild(name);
  o.SetLayer(kPetLayer);
  auto& rb = o.Add<engine::Rigidbody2D>();
  rb.SetGravityScale(gravityScale);
  rb.SetFreezeRotation(true);
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize({0.9f, 0.98f});
  box.SetFriction(0);
  auto& form = o.Add<T>();
  GameObject& picture = o.AddChild("Picture");
  form.picture = picture;
  return form;
}

// Gravity scales: a jump (14) or a flap (15) rises about 2.5 units.
constexpr float kRunnerGravity = 14.0f * 14.0f / (2 * 2.5f * 9.81f);
constexpr float kUmbrellaGravity = 15.0f * 15.0f / (2 * 2.5f * 9.81f);
constexpr float kFlyerGravity = 3.0f;

void MakePet(DashGameManager& manager) {
  GameObject& pet = GameObject::Create("Pet");
  auto& runner = Form<PlayerCube>(pet, "Runner", kRunnerGravity);
  SpriteRenderer& gallop =
      Sprite(*runner.picture, "Unicorn", "unicorn/unicorn_run_1", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  auto& g = runner.Object().Add<Gallop>();
  g.picture = gallop;
  g.runner = runner;

  auto& flyer = Form<PlayerShip>(pet, "Flyer", kFlyerGravity);
  Sprite(*flyer.picture, "Wing", "runner/wings", {1.2f, 0.83f}, kPet - 1, Vec3(-0.25f, 0.15f, 0));
  Sprite(*flyer.picture, "Unicorn", "unicorn/unicorn_run_2", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  flyer.Object().SetActive(false);

  auto& umbrella = Form<PlayerUmbrella>(pet, "Umbrella", kUmbrellaGravity);
  umbrella.wingAnim =
      Sprite(*umbrella.picture, "Canopy", "runner/umbrella_open", {1.5f, 1.0f}, kPet + 1, Vec3(0.05f, 0.35f, 0));
  Sprite(*umbrella.picture, "Unicorn", "unicorn/unicorn_run_3", {1.7f, 1.53f}, kPet, Vec3(-0.05f, -0.5f, 0));
  umbrella.Object().SetActive(false);

  manager.playerNormalForm = runner;
  manager.playerPegasForm = flyer;
  manager.playerUmbrellaForm = umbrella;

  GameObject& shadow = GameObject::Create("PetShadow");
  auto& ground = shadow.Add<GroundShadow>();
  ground.manager = manager;
  ground.picture = Sprite(shadow, "Picture", "runner/shadow", {1.4f, 0.36f}, kObject + 1);
}

// ------------------------------------------------------------------ backdrop, effects, wind

// Three layers of backdrop, two copies each, leapfrogging behind the camera at their own pace.
class Backdrop : public engine::Behaviour {
 public:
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
  void OnEnable() override { t_ = 0, Apply(); }
  void Update() override {
    t_ += engine::Time::Delta();
    Apply();
  }

 private:
  void Apply() {
    float k = std::min(1.0f, t_ / life);
    Object().SetLocalScale(from + (to - from) * k);
    if (auto* r = Object().Get<SpriteRenderer>()) r->color.a = 1 - k * k;
  }
  float t_ = 0;
};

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
  for (int i = 0; i < 4; ++i)
    Sprite(wind, "Streak" + std::to_string(i), "runner/wind", {3, 0.4f}, kEffect - 1).color =
        engine::Color(1, 1, 1, 0.6f);
  return wind;
}

// The start word springs up and fades once per run.
class StartWord : public engine::Behaviour {
 public:
  void OnEnable() override { t_ = 0; }
  void Update() override {
    t_ += engine::Time::UnscaledDelta();
    float k = std::min(1.0f, t_ / 1.4f);
    Object().SetLocalScale(0.6f + 0.5f * std::min(1.0f, k * 4));
    if (auto* text = Object().Get<ui::Text>()) text->color.a = k < 0.7f ? 1 : 1 - (k - 0.7f) / 0.3f;
    if (k >= 1) Object().SetActive(false);
  }

 private:
  float t_ = 0;
};

// ------------------------------------------------------------------ the overlay

void MakeTutorial(GameObject& canvas, MinigameCanvasController& host) {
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
  hand.raycastTarget = false;
  hand.Rect().pivot = {0.2f, 0.9f};
  tut.tutorialBack = back;
  tut.hand = hand.Object();
  tut.infoTxt = info;
  back.SetActive(false);
}

}  // namespace

// ------------------------------------------------------------------ chunk placement

GameObject& PlaceChunk(const Chunk& chunk, GameObject& parent, Vec3 at) {
  GameObject& o = parent.AddChild(chunk.name);
  o.SetPosition(at);
  GameObject& end = o.AddChild("End");
  end.SetLocalPosition(Vec3(chunk.length, 0, 0));
  int index = 0;
  for (const Piece& p : chunk.pieces) {
    switch (p.kind) {
      case PieceKind::Ground:
        Span(o, p, false, index);
        break;
      case PieceKind::Ceiling:
        Span(o, p, true, index);
        break;
      case PieceKind::Thorns:
      case PieceKind::Crystal:
      case PieceKind::Creature:
        Deadly(o, p, index);
        break;
      default:
        TrackPiece(o, p, index);
        break;
    }
    ++index;
  }
  return o;
}

void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  Localisation::EnsureLoaded();
  engine::Physics2D::SetGravity({0, -9.81f});
  // Track objects meet only the pet; the forms never meet each other.
  for (int layer : {kGroundLayer, kDeadlyLayer, kTrackObjectLayer, 0})
    engine::Physics2D::IgnoreLayerCollision(kTrackObjectLayer, layer);
  engine::Physics2D::IgnoreLayerCollision(kPetLayer, kPetLayer);

  GameObject& orientation = GameObject::Create("ChangeSceneOrientation");
  auto& turn = orientation.Add<ChangeSceneOrientation>();

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.SetLocalPosition({6, kCameraY, -10});
  auto& camera = cameraObject.Add<engine::Camera>();
  camera.orthographicSize = kCameraSize;
  camera.clearColor = engine::Color::Hex("#F4C4E6");
  auto& follow = cameraObject.Add<CameraFolow>();

  const MiniGameSO so = MiniGameOfScene(kSceneName);

  MakeBackdrop();
  MakeEffects();
  GameObject& input = GameObject::Create("OneTouch");
  input.Add<OneTouchInput>();

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  ui::Text& word = kit::Label(canvas.Object(), "StartWord", "Вперёд!", kit::OutlinedStyle(120));
  word.Rect().SetAnchor({0.5f, 0.5f}, {900, 200}, {0, 60});
  word.raycastTarget = false;
  word.Object().Add<StartWord>();
  word.Object().SetActive(false);

  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Landscape);
  // Flying coins pass under the tutorial's card (and into the HUD's counter).
  ui::Canvas& coinCanvas = ui::MakeCanvas("CoinCanvas", 4);
  auto& coinPool = coinCanvas.Object().AddChild("FlyingCoins").Add<CoinToFlyPool>();
  ui::RectOf(coinPool.Object()).Stretch();
  coinPool.coinToFly = FlyingCoinTemplate(72);
  coinPool.parent = coinPool.Object();
  coinPool.poolSize = 12;

  ui::Canvas& overlay = ui::MakeCanvas("TutorialCanvas", 5);
  MakeTutorial(overlay.Object(), host);

  GameObject& game = GameObject::Create("DashGameManager");
  auto& chunks = game.AddChild("ChankManager").Add<ChankManager>();
  chunks.placer = PlaceChunk;
  chunks.chankParent = GameObject::Create("Track");
  // Floor and roof behind the start, so that the view's left edge is never bare.
  Chunk lead;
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
  auto& music = game.Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.4f);
  music.SetLoop(true);
  manager.musicAudioSource = music;
  manager.backMusics = {"sounds/music_runner_1", "sounds/music_runner_2"};
  MakePet(manager);
  manager.spawnPoint = Vec3(0, kJointHeight, 0);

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

  host.quitGameCullback.Connect(&turn, [&turn] { turn.ExitGame(); });
}

}  // namespace MiniGames_SideRunner
