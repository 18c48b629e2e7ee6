// Builds the stack jump: the sky, the meadow and the two leapfrogging groups of clouds and stars, the
// unicorn with its three touch sides, the block template with its three looks, the sparkle, the touch
// surface, the older screens (kept hidden) and the host.
#include "minigames/jumpers/stack_jump/stack_jump_scene.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/draw.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "minigames/jumpers/jumpers_common.h"
#include "minigames/jumpers/stack_jump/stack_jump.h"

namespace MiniGames_Vaulmir {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float kCameraY = 4;        // the camera's start: the character sits low in the view
constexpr float kGroundY = -0.8f;    // the ground stands in for a block under the first one
constexpr float kBlockWidth = 2.0f;  // world units
constexpr float kSkyBottom = -8;

// Fades its sprite in and out with its world height: clouds thin out towards the stars, stars come out.
class HeightFade : public engine::Behaviour {
 public:
  float fadeInFrom = 0, fadeInTo = 0;          // fully shown from here...
  float fadeOutFrom = 1e9f, fadeOutTo = 1e9f;  // ...until here
  float twinkle = 0;                           // phase of a slow shimmer; 0: none
  void Update() override {
    auto* sprite = Get<engine::SpriteRenderer>();
    if (!sprite) return;
    const float y = Object().Position().y;
    float a = engine::mathf::InverseLerp(fadeInFrom, fadeInTo, y) *
              (1 - engine::mathf::InverseLerp(fadeOutFrom, fadeOutTo, y));
    if (twinkle != 0) a *= 0.75f + 0.25f * std::sin(static_cast<float>(engine::Time::Now()) * 2 + twinkle);
    sprite->color.a = a;
  }
};

void MakeSky(engine::Camera& camera, SmoothFollow2DStackJump& follow) {
  camera.clearColor = engine::Color::Hex("#1E1240");  // the sky's top, beyond which the night goes on
  GameObject& sky = GameObject::Create("Sky");
  auto& picture = sky.Add<engine::SpriteRenderer>("stackjump/sky");
  picture.SetSize({16, 160});
  picture.sortingLayer = -10;
  picture.blend = engine::Blend::Opaque;
  sky.SetPosition(Vec3(0, kSkyBottom + 80, 0));
  auto& moon = jumpers::WorldSprite(sky, "Moon", "stackjump/moon", {2.6f, 38}, {2.6f, 2.6f}, 1);
  moon.sortingLayer = -10;
  follow.backgroundImage = sky;
}

void MakeMeadow() {
  GameObject& meadow = GameObject::Create("Meadow");
  meadow.SetPosition(Vec3(0, kGroundY + kBlockStep / 2, 0));
  auto& picture = meadow.Add<engine::SpriteRenderer>("stackjump/meadow");
  picture.SetSize({13, 10});
  picture.sortingLayer = -5;
}

// One leapfrogging group: a band of sky 24 units high with clouds and stars that fade with height.
GameObject& MakeGroup(const char* name, float bottom) {
  GameObject& group = GameObject::Create(name);
  group.SetPosition(Vec3(0, bottom, 0));
  for (int i = 0; i < 5; ++i) {
    const float x = (i % 2 == 0 ? -2.6f : 2.4f) + engine::Random::Range(-0.8f, 0.8f);
    const float y = 2.4f + static_cast<float>(i) * 4.7f;
    const float w = engine::Random::Range(2.6f, 3.6f);
    auto& cloud = jumpers::WorldSprite(group, "Cloud", "stackjump/cloud", {x, y}, {w, w * 0.52f}, 0);
    cloud.sortingLayer = -8;
    auto& fade = cloud.Object().Add<HeightFade>();
    fade.fadeInFrom = 3, fade.fadeInTo = 8, fade.fadeOutFrom = 55, fade.fadeOutTo = 75;
  }
  for (int i = 0; i < 12; ++i) {
    const Vec2 p{engine::Random::Range(-4.8f, 4.8f), static_cast<float>(i) * 2 + engine::Random::Range(0.0f, 1.6f)};
    const float s = engine::Random::Range(0.35f, 0.7f);
    auto& star = jumpers::WorldSprite(group, "Star", "stackjump/star", p, {s, s}, 0);
    star.sortingLayer = -9;
    auto& fade = star.Object().Add<HeightFade>();
    fade.fadeInFrom = 38, fade.fadeInTo = 60, fade.twinkle = static_cast<float>(i) + 0.5f;
  }
  return group;
}

// A trigger box on a child named for the side it guards; the blocks read the name.
GameObject& Side(GameObject& character, const char* name, Vec2 at, Vec2 size) {
  GameObject& side = character.AddChild(name);
  side.SetLayer(kCharacterLayer);
  side.SetLocalPosition(Vec3(at, 0));
  auto& box = side.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(true);
  return side;
}

GameObject& MakeCharacter(KontrolaBlokova& control) {
  GameObject& character = GameObject::Create("Character");
  character.SetLayer(kCharacterLayer);
  character.SetPosition(Vec3(0, kEmptyStackY, 0));
  auto& body = character.Add<engine::Rigidbody2D>();
  body.SetType(engine::BodyType::Static);
  body.SetGravityScale(5);  // a quick, snappy hop
  body.SetFreezeRotation(true);
  body.SetInterpolate(true);
  const float feet = -kBlockStep / 2;
  // The sides guard the lower body at the height of a coming block; the underside is narrower, so a
  // block meets a side first, and reaches below the feet, so a block that slides in under a hop that
  // has just cleared its top is caught at once.
  control.characterColliders = {Side(character, "levo", {-0.3f, 0.15f}, {0.1f, 0.3f}),
                                Side(character, "desno", {0.3f, 0.15f}, {0.1f, 0.3f}),
                                Side(character, "dole", {0, feet - 0.125f}, {0.2f, 0.35f})};
  // A body with no shape does not fall: this one meets nothing and keeps the character falling while
  // its sides are off after a loss.
  GameObject& weight = character.AddChild("Weight");
  weight.SetLayer(kWeightLayer);
  auto& core = weight.Add<engine::CircleCollider2D>();
  core.SetRadius(0.1f);
  core.SetIsTrigger(true);
  auto& picture = jumpers::WorldSprite(character, "Picture", "unicorn/unicorn_stand", {0, feet}, {1.6f, 2.0f}, 5);
  auto& animator = character.Add<StackJumpModelAnimator>();
  animator.animator = picture;
  animator.body = body;
  control.character = character;
  control.animatorModela = animator;
  return character;
}

GameObject& MakeBlock(GameObject* parent) {
  GameObject& block = GameObject::Create("Blok", parent);
  block.SetLayer(kBlockLayer);
  auto& body = block.Add<engine::Rigidbody2D>();
  body.SetGravityScale(0);
  body.SetFreezeRotation(true);
  body.SetInterpolate(false);
  auto& box = block.Add<engine::BoxCollider2D>();
  box.SetSize({kBlockWidth, kBlockStep});
  box.SetIsTrigger(true);
  block.Add<KretanjeBlokova>();
  auto& looks = block.Add<PodesiGrafikuZaBrod>();
  const char* sprites[] = {"stackjump/block_cake", "stackjump/block_gift", "stackjump/block_cookie"};
  for (int i = 0; i < 3; ++i) {
    auto& look = jumpers::WorldSprite(block, "Look", sprites[i], {0, -0.05f}, {2.2f, 1.0f}, 2);
    looks.deloviBroda[i] = look.Object();
  }
  return block;
}

void MakeGround() {
  GameObject& ground = GameObject::Create("Ground");
  ground.SetLayer(kGroundLayer);
  ground.SetPosition(Vec3(0, kGroundY, 0));
  auto& box = ground.Add<engine::BoxCollider2D>();
  box.SetSize({12, kBlockStep});
  box.SetIsTrigger(true);
  ground.Add<KretanjeBlokova>().jednomPosalji = false;  // it catches the character as a landed block does
}

GameObject& MakeSparkle() {
  GameObject& sparkle = GameObject::Create("PinPoint");
  auto& star = sparkle.Add<engine::SpriteRenderer>("stackjump/sparkle");
  star.SetSize({1.6f, 1.6f});
  star.orderInLayer = 8;
  auto& p = sparkle.Add<engine::ParticleSystem>();
  p.looping = false;
  p.duration = 0.6f;
  p.rateOverTime = 0;
  p.bursts = {{0, 24}};
  p.startLifetime = {0.4f, 0.8f};
  p.startSpeed = {2, 4};
  p.startSize = {0.15f, 0.35f};
  p.startColor = {engine::Color::Hex("#FFE58A"), engine::Color::Hex("#FF9CC8")};
  p.gravityModifier = 0.4f;
  p.shape.type = engine::ParticleShape::Point;
  p.sprite = engine::Sprites::Find("stackjump/star");
  p.sortKey.layer = 6;
  p.SetColorOverLifetime(engine::Gradient({{0, engine::Color::White()}}, {{0, 1}, {1, 0}}));
  auto& hide = sparkle.Add<UnistiUgasiObjekatNaVreme>();
  hide.vreme = 0.8f;
  sparkle.SetActive(false);
  return sparkle;
}

void LoadSounds(KontrolaBlokova& control, VaulmirGameManager& manager, engine::AudioSource& fx,
                engine::AudioSource& music) {
  using engine::AudioClip;
  control.sounds.source = fx;
  control.sounds.KlikZvuk = AudioClip::Load("sounds/click");
  control.sounds.pinPointZvuk = AudioClip::Load("sounds/stack_perfect");
  control.sounds.jumpZvuk = AudioClip::Load("sounds/stack_jump");
  control.sounds.jumpRotateZvuk = AudioClip::Load("sounds/stack_spin");
  control.sounds.doskokZvuk = AudioClip::Load("sounds/stack_land");
  manager.fxAudioSource = fx;
  manager.loseClip = AudioClip::Load("sounds/stack_lose");
  manager.musicAudioSource = music;
  manager.backMusics = {AudioClip::Load("sounds/music_stack_1"), AudioClip::Load("sounds/music_stack_2")};
}

// The tap-to-jump overlay: a hand over a hint. Nothing in this game raises it.
GameObject& MakeTutorial(GameObject& canvas) {
  GameObject& overlay = canvas.AddChild("TutorijalObjekat");
  ui::RectOf(overlay).Stretch(0);
  ui::Image& hand = kit::Picture(overlay, "Hand", "ui/pointing_hand", {200, 200});
  kit::Place(hand.Object(), {200, 200}, 120, 1250);
  ui::Text& hint = kit::Label(overlay, "Hint", "Нажми, чтобы прыгнуть!", kit::OutlinedStyle(60));
  kit::Place(hint.Object(), {900, 160}, 0, 1050);
  overlay.SetActive(false);
  return overlay;
}

// The older end and pause screens, kept hidden: nothing in this game opens them.
void MakeOlderScreens(GameObject& canvas, engine::AudioSource& fx) {
  GameObject& end = canvas.AddChild("KrajIgriceStackJump");
  ui::RectOf(end).Stretch(0);
  auto& kraj = end.Add<KrajIgriceStackJump>();
  kraj.score = ui::MakeText(end, "Score", "0", kit::OutlinedStyle(60));
  kraj.highScore = ui::MakeText(end, "HighScore", "0", kit::OutlinedStyle(60));
  kraj.brojKoina = ui::MakeText(end, "Coins", "+ 0", kit::OutlinedStyle(60));
  kraj.KlikZvuk = fx;
  end.SetActive(false);
  GameObject& pause = canvas.AddChild("PauseScriptStackJump");
  ui::RectOf(pause).Stretch(0);
  pause.Add<PauseScriptStackJump>().KlikZvuk = fx;
  pause.SetActive(false);
}

// The older pause button in the world, hidden.
GameObject& MakePauseButton() {
  GameObject& button = GameObject::Create("PauseDugme");
  button.SetPosition(Vec3(4.2f, 12, 0));
  button.Add<engine::SpriteRenderer>("ui/icon_pause").SetSize({1, 1});
  button.Add<engine::BoxCollider2D>().SetIsTrigger(true);
  button.SetActive(false);
  return button;
}

}  // namespace

void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  std::vector<std::pair<int, int>> ignored = {{kBlockLayer, kBlockLayer}, {kBlockLayer, kGroundLayer}};
  for (int layer = 0; layer < 32; ++layer) ignored.emplace_back(kWeightLayer, layer);
  jumpers::IgnoreLayers(std::move(ignored));
  const MiniGameSO so = jumpers::GameEntry(kSceneName);

  engine::Camera& camera = jumpers::MakeWorldCamera(kCameraY);
  auto& follow = camera.Object().Add<SmoothFollow2DStackJump>();
  follow.m_YOffset = kCameraY;     // the camera rises once the character climbs past y 0
  follow.backgroundSpeed = 0.35f;  // the sky climbs slowly: the night comes on gradually
  MakeSky(camera, follow);
  MakeMeadow();

  GameObject& controller = GameObject::Create("KontrolaBlokova");
  auto& control = controller.Add<KontrolaBlokova>();
  control.GlavnaKamera = camera;
  control.grupa1Poz = MakeGroup("Grupa1", -12);
  control.grupa2Poz = MakeGroup("Grupa2", 12);
  MakeGround();
  control.Container = GameObject::Create("Container");
  control.finalObjekat = [](GameObject* parent) -> GameObject& { return MakeBlock(parent); };
  follow.m_Target = MakeCharacter(control);
  control.efekatPinPoint = MakeSparkle();
  control.PauseDugme = MakePauseButton();

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  ui::Image& tap = ui::MakePanel(canvas.Object(), kTapArea, {}, engine::Color(1, 1, 1, 0));
  tap.Rect().Stretch(0);
  control.TutorijalObjekat = MakeTutorial(canvas.Object());
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);

  GameObject& managerObject = GameObject::Create("GameManager");
  auto& manager = managerObject.Add<VaulmirGameManager>();
  manager.host = host;
  manager.currentMinigameData = so;
  manager.kontrola = control;
  manager.cameraFollowScript = follow;
  control.gameManager = manager;
  auto& fx = managerObject.Add<engine::AudioSource>(nullptr);
  auto& music = camera.Object().Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.35f);
  LoadSounds(control, manager, fx, music);
  MakeOlderScreens(canvas.Object(), fx);
}

}  // namespace MiniGames_Vaulmir
