// Builds the vertical jumper's scene. The world is in units of 100 logical pixels; the camera shows
// 19.2 units of height and follows the pet up; the sky behind hangs from the camera.
#include "minigames/jumpers/vertical/vertical_jumper_scene.h"

#include <memory>

#include "core/minigame_host/minigame_so.h"
#include "core/minigame_host/minigame_ui.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "minigames/jumpers/vertical/chunk_builder.h"
#include "minigames/jumpers/vertical/jump_tutorial.h"
#include "minigames/jumpers/vertical/platforms.h"

namespace MiniGames_EndlessJumper {
namespace {

using engine::AudioClip;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

constexpr float kHalfHeight = 9.6f;    // the camera's orthographic size
// The view starts out from -5.9 to 13.3, so the floor at -1.3 is 4.6 of 19.2 units above its lower
// edge.
constexpr float kCameraStartY = 3.7f;  // the floor sits a quarter up the screen
constexpr float kFloorY = -1.3f;       // so that the pet stands on it at height 0

engine::SpriteRenderer& Sprite(GameObject& o, const char* sprite, Vec2 size, int order) {
  auto& renderer = o.Add<engine::SpriteRenderer>(std::string(kAtlas) + "/" + sprite);
  renderer.SetSize(size);
  renderer.orderInLayer = order;
  return renderer;
}

// The camera, the five bands of sky behind the world (garden to stars) and the kill zone under the view.
CameraFollow& MakeCamera() {
  GameObject& o = GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  o.SetPosition(Vec3(0, kCameraStartY, -10));
  auto& camera = o.Add<engine::Camera>();
  camera.orthographicSize = kHalfHeight;
  camera.clearColor = engine::Color::Hex("#9FD8FF");
  auto& follow = o.Add<CameraFollow>();

  GameObject& sky = o.AddChild("Backdrop");
  // Local z 30 under a camera at -10 puts the sky at world z 20, behind the world at 0. It follows
  // the camera, so only CameraFollow's offset moves it across the view.
  sky.SetLocalPosition(Vec3(0, 0, 30));
  const char* bands[] = {"bg_garden", "bg_treetops", "bg_clouds", "bg_sunset", "bg_stars"};
  constexpr float kBand = 18.24f;  // 1824 px: five bands cover the screen and its travel of 7200
  for (int i = 0; i < 5; ++i) {
    GameObject& band = sky.AddChild(bands[i]);
    // Band 0 has its lower edge on the lower edge of the view. The top of band 4 is at -9.6 + 5 *
    // 18.24 = 81.6, so once the sky has slid down 72 units it is at 9.6, exactly the top of the
    // view.
    band.SetLocalPosition(Vec3(0, -kHalfHeight + kBand * (static_cast<float>(i) + 0.5f), 0));
    // A hair taller, so that no seam shows between bands.
    Sprite(band, bands[i], {10.8f * 1.25f, kBand + 0.04f}, -100);
  }

  GameObject& zone = o.AddChild("KillZone");
  // The box reaches from 10.2 to 14.2 below the camera's centre, so its top is 0.6 under the lower
  // edge of the view. Local z 10 cancels the camera's -10.
  zone.SetLocalPosition(Vec3(0, -kHalfHeight - 2.6f, 10));
  zone.Add<engine::Rigidbody2D>().SetType(engine::BodyType::Kinematic);
  auto& box = zone.Add<engine::BoxCollider2D>();
  box.SetSize({40, 4});  // too thick to fall through in one step
  box.SetIsTrigger(true);
  zone.Add<DeathCollider>().killAudioClip = AudioClip::Load("sounds/vj_fall");
  follow.backgroundImage = sky;
  return follow;
}

void MakeFloor(const PartLooks& looks) {
  GameObject& o = GameObject::Create("Floor");
  o.SetLayer(kPlatformLayer);
  o.SetPosition(Vec3(0, kFloorY, 0));
  auto& box = o.Add<engine::BoxCollider2D>();
  // The offset of half the height puts the top of the box exactly at kFloorY. At 40 wide it
  // reaches far past the edges where the pet wraps round, so there is no rim to fall off.
  box.SetSize({40, 0.6f});
  box.SetOffset({0, -0.3f});
  box.SetFriction(0);
  o.Add<engine::PlatformEffector2D>();
  // The floor is a Platform with the default force of 10, so the first landing on it starts the
  // bouncing.
  auto& platform = o.Add<Platform>();
  platform.jumpAudioClip = looks.plainJump;
  GameObject& look = o.AddChild("Look");
  look.SetLocalPosition(Vec3(0, -0.55f, 0));
  Sprite(look, "floor", {13.5f, 1.58f}, 1);
}

// The pet on its spring stick: the stick below, the unicorn astride it, the rocket on its back and the glow.
Player& MakePet(JumpGameManager& manager) {
  GameObject& o = GameObject::Create("Player");
  o.SetLayer(kPlayerLayer);
  o.SetPosition(Vec3(0, kFloorY + 1.3f, 0));
  auto& body = o.Add<engine::Rigidbody2D>();
  // The body stays upright; PetLook turns the drawn Look child instead, so a lean never tilts the
  // collider.
  body.SetFreezeRotation(true);
  body.SetGravityScale(1);
  auto& box = o.Add<engine::BoxCollider2D>();
  // The lower edge lies at -0.05 - 1.25 = -1.3 from the pet's centre, so a pet at height 0 stands
  // right on the floor. A change here must go along with the start height above.
  box.SetSize({0.8f, 2.5f});
  box.SetOffset({0, -0.05f});
  box.SetFriction(0);

  GameObject& glow = o.AddChild("Glow");
  glow.SetLocalPosition(Vec3(0, 0.2f, 0.2f));
  Sprite(glow, "glow", {2.6f, 2.6f}, 8);
  GameObject& look = o.AddChild("Look");
  // Figure sits between Look and the parts because PetLook rewrites Look's scale and angle every
  // frame; a fixed scale set there would be lost.
  GameObject& figure = look.AddChild("Figure");
  figure.SetLocalScale(1.35f);  // the figure was drawn for a 1.9-unit box
  GameObject& rocket = figure.AddChild("Rocket");
  rocket.SetLocalPosition(Vec3(-0.42f, 0.45f, 0.1f));
  rocket.SetLocalEuler({0, 0, 12});
  Sprite(rocket, "rocket", {0.78f, 1.26f}, 9);
  GameObject& flame = rocket.AddChild("Flame");
  flame.SetLocalPosition(Vec3(0, -0.6f, 0));
  Sprite(flame, "flame", {0.42f, 0.66f}, 9);
  GameObject& stick = figure.AddChild("Stick");
  stick.SetLocalPosition(Vec3(0, -0.35f, 0));
  Sprite(stick, "pogo_stick", {0.44f, 1.2f}, 10);
  GameObject& rider = figure.AddChild("Rider");
  rider.SetLocalPosition(Vec3(0, 0.12f, 0));
  auto& unicorn = rider.Add<engine::SpriteRenderer>("unicorn/unicorn_jump");
  unicorn.SetSize({1.36f, 1.7f});
  unicorn.orderInLayer = 11;
  GameObject& spawn = o.AddChild("JumperSpawnPoint");
  // The height matches the stick's own: -0.35 under a scale of 1.35 is about -0.47, so the thrown
  // stick starts where the ridden one was drawn.
  spawn.SetLocalPosition(Vec3(0, -0.47f, 0));

  auto& petLook = o.Add<PetLook>();
  petLook.body = look;
  petLook.rocket = rocket;
  petLook.flame = flame;
  rocket.SetActive(false);
  // Player::Awake looks up the body, the collider and the PetLook on this object, so they are
  // added before it.
  auto& pet = o.Add<Player>();
  pet.gameManager = manager;
  pet.effectSprite = glow;
  pet.jumpSound = AudioClip::Load("sounds/vj_jump_plain");
  pet.jumperSpawnPoint = spawn;
  // Die asks for this figure with no parent, then places and throws it through its Rigidbody2D;
  // without a body it would hang where it was put.
  pet.jumperSprite = [](GameObject*) -> GameObject& {
    GameObject& thrown = GameObject::Create("Jumper");
    auto& rb = thrown.Add<engine::Rigidbody2D>();
    rb.SetGravityScale(1);
    auto& s = thrown.Add<engine::SpriteRenderer>(std::string(kAtlas) + "/pogo_stick");
    // The ridden stick's 0.44 by 1.2 times the figure's scale of 1.35, so it keeps its size when
    // thrown.
    s.SetSize({0.6f, 1.62f});
    s.orderInLayer = 10;
    return thrown;
  };

  auto& bonusLoop = o.Add<engine::AudioSource>(nullptr);
  bonusLoop.SetVolume(0.6f);
  auto& bonuses = o.Add<BonusesController>();
  bonuses.player = pet;
  bonuses.gameManager = manager;
  bonuses.activeBonusAudioSource = bonusLoop;
  return pet;
}

// The marker of the last run's height: a dashed line across the view, a flag and the number.
GameObject& MakeRecordLine(JumpGameManager& manager) {
  GameObject& o = GameObject::Create("RecordLine");
  for (int i = 0; i < 9; ++i) {
    GameObject& dash = o.AddChild("Dash");
    // Dash centres run from -4.5 to 5.1, so nine of 1.2 units join into a line from -5.1 to 5.7.
    dash.SetLocalPosition(Vec3(-5.1f + 1.2f * static_cast<float>(i) + 0.6f, 0, 0));
    Sprite(dash, "record_line", {1.2f, 0.16f}, 2);
  }
  GameObject& flag = o.AddChild("Flag");
  flag.SetLocalPosition(Vec3(-4.7f, 0.05f, 0));
  Sprite(flag, "record_flag", {1.0f, 1.0f}, 3);
  GameObject& number = o.AddChild("Score");
  number.SetLocalPosition(Vec3(-3.6f, 0.35f, 0));
  number.SetLocalScale(0.01f);  // the text is laid out in logical pixels
  auto& text = number.Add<engine::TextMesh>();
  text.style = kit::OutlinedStyle(54);
  text.style.wrap = false;
  text.box = {300, 80};
  text.orderInLayer = 3;
  manager.recordScoreText = text;
  o.SetActive(false);
  return o;
}

// A warning marker for one enemy, under the panel at the top of the screen.
engine::Template DangerMarker() {
  return [](GameObject* parent) -> GameObject& {
    GameObject& o = GameObject::Create("Danger", parent);
    // Hung from the top middle of the panel, 80 pixels plus the host HUD's height down, so that
    // the HUD does not cover it.
    ui::RectOf(o).SetAnchor({0.5f, 1}, {110, 120}, {0, -kHostHudHeight - 80});
    kit::Picture(o, "Sign", "vjump/warning", {110, 120});
    auto& danger = o.Add<EnemyDanger>();
    danger.alertAudioClip = AudioClip::Load("sounds/vj_alert");
    return o;
  };
}

void LoadLooks(PartLooks& looks) {
  looks.plainJump = AudioClip::Load("sounds/vj_jump_plain");
  looks.bouncyJump = AudioClip::Load("sounds/vj_jump_bouncy");
  looks.movingJump = AudioClip::Load("sounds/vj_jump_moving");
  looks.pushJump = AudioClip::Load("sounds/vj_jump_push");
  looks.crackJump = AudioClip::Load("sounds/vj_jump_crack");
  looks.fallJump = AudioClip::Load("sounds/vj_jump_fall");
  looks.coinPlatformJump = AudioClip::Load("sounds/vj_jump_coinbox");
  looks.springJump = AudioClip::Load("sounds/vj_spring");
  looks.hit = AudioClip::Load("sounds/vj_hit");
  looks.enemyStillLoop = AudioClip::Load("sounds/vj_loop_spiky");
  looks.enemySidewaysLoop = AudioClip::Load("sounds/vj_loop_wasp");
  looks.enemyUpDownLoop = AudioClip::Load("sounds/vj_loop_bat");
  // Only the recipe is stored here; a marker is made each time it is called with a parent.
  looks.dangerMarker = DangerMarker();
}

void MakeBonuses(BonusSet& set) {
  // The set owns the bonuses, and PartLooks is later given the set's address, so the set has to
  // outlive whatever is built from those looks.
  set.rocket = std::make_unique<BonusRocket>();
  set.rocket->bonusDuration = 3;
  set.rocket->bonusSprite = "vjump/bonus_rocket";
  set.rocket->takeBonusSoundEffect = AudioClip::Load("sounds/vj_take_rocket");
  set.rocket->activeBonusSoundEffect = AudioClip::Load("sounds/vj_loop_rocket");
  set.multiplier = std::make_unique<BonusJumpMultiplier>();
  set.multiplier->bonusDuration = 8;
  set.multiplier->bonusSprite = "vjump/bonus_multiplier";
  set.multiplier->takeBonusSoundEffect = AudioClip::Load("sounds/vj_take_multiplier");
  set.multiplier->activeBonusSoundEffect = AudioClip::Load("sounds/vj_loop_multiplier");
  set.magnet = std::make_unique<BonusMagnet>();
  set.magnet->bonusDuration = 10;
  set.magnet->bonusSprite = "vjump/bonus_magnet";
  set.magnet->takeBonusSoundEffect = AudioClip::Load("sounds/vj_take_magnet");
  set.magnet->activeBonusSoundEffect = AudioClip::Load("sounds/vj_loop_magnet");
  set.magnet->magnetColliderPrefab = [](GameObject* parent) -> GameObject& {
    // The magnet is an object of its own with no Player on it, so PetOf returns null for its
    // circle, and a DeathCollider that the circle touches does not end the run.
    GameObject& o = GameObject::Create("Magnet", parent);
    o.SetLayer(kPickupLayer);
    auto& circle = o.Add<engine::CircleCollider2D>();
    circle.SetIsTrigger(true);
    o.Add<MagnetCollider>();
    GameObject& ring = o.AddChild("Ring");
    auto& s = ring.Add<engine::SpriteRenderer>(std::string(kAtlas) + "/glow");
    s.SetSize({4, 4});
    s.color = engine::Color(0.75f, 0.85f, 1, 0.35f);
    s.orderInLayer = 7;
    return o;
  };
}

LevelGenerator& MakeLevel(JumperAssets& assets, GameObject& pet) {
  GameObject& o = GameObject::Create("LevelGenerator");
  auto& generator = o.Add<LevelGenerator>();
  generator.levelsParent = GameObject::Create("Levels");
  generator.player = pet;
  JumperAssets* shared = &assets;
  auto templates = [shared](const std::vector<ChunkData>& list) {
    std::vector<ChunkTemplate> out;
    out.reserve(list.size());
    // Each builder keeps the address of its ChunkData, not a copy. The chunk lists must be filled
    // before this call and must not grow or be replaced later, or those addresses would point to
    // freed memory.
    for (const ChunkData& chunk : list)
      out.emplace_back(
          [shared, &chunk](GameObject* parent) -> GameObject& { return MakeChunk(chunk, shared->looks, parent); });
    return out;
  };
  generator.chunkLevels = templates(assets.chunks.chunks);
  generator.chunkTutorialLevels = templates(assets.chunks.tutorial);
  return generator;
}

// The first-run chooser: two pictured ways to steer; the tilt one also shows the arrow keys.
GameObject& MakeControlPanel(GameObject& canvas, JumpGameManager& manager) {
  GameObject& panel = canvas.AddChild("ControlTypePanel");
  ui::RectOf(panel).Stretch(0);
  ui::Image& dim = panel.Add<ui::Image>();
  dim.SetSprite("ui/dim");
  GameObject& card = panel.AddChild("Card");
  kit::Place(card, {940, 900}, 0, 1010);
  ui::Image& back = ui::MakePanel(card, "Back", "ui/panel");
  back.type = ui::ImageType::Sliced;
  back.Rect().Stretch(0);
  ui::Text& title = kit::Label(card, "Title", "VJChooseControl", kit::InkStyle(58));
  title.Rect().SetAnchor({0.5f, 1}, {840, 150}, {0, -110});
  // type follows Player::controlType, 0 for tilt and 1 for touch. The helper may capture by
  // reference because it is used only here, but the button's callback stays behind, so it holds
  // type by value.
  auto choice = [&](const char* name, const char* picture, const char* key, float x, int type) {
    ui::Button& b = kit::Button(card, key, type == 0 ? kit::Tone::Sky : kit::Tone::Pink,
                                [&manager, type] {
                                  manager.SetControlType(type);
                                  manager.HideControlTypePanel();
                                },
                                {380, 520});
    b.Object().SetName(name);
    // Two buttons of 380 at -205 and 205 leave a gap of 30 between them.
    ui::RectOf(b.Object()).anchoredPosition = {x, -90};
    if (GameObject* label = b.Object().Find("Label")) ui::RectOf(*label).SetAnchor({0.5f, 0}, {340, 110}, {0, 80});
    kit::Picture(b.Object(), "Picture", picture, {300, 300}).Rect().anchoredPosition = {0, 60};
  };
  choice("Tilt", "vjump/control_tilt", "VJTilt", -205, 0);
  choice("Touch", "vjump/control_touch", "VJTouch", 205, 1);
  panel.SetActive(false);
  return panel;
}

// The tutorial overlay: a dimmed screen that takes the tap that closes the step, a text box and a hand.
JumpTutorialManager& MakeTutorial(GameObject& canvas, MinigameCanvasController& host) {
  GameObject& root = canvas.AddChild("JumpTutorial");
  ui::RectOf(root).Stretch(0);
  // The manager sits on the root, which stays active; only the panel below is switched off, so
  // hiding a step does not switch the manager off with it.
  auto& tutorial = root.Add<JumpTutorialManager>();
  GameObject& panel = root.AddChild("TutorialPanel");
  ui::RectOf(panel).Stretch(0);
  ui::Button& tapAway = ui::MakeButton(panel, "", "", [&tutorial] { tutorial.CompleteTutorialStep(); });
  tapAway.Object().SetName("TapToContinue");
  ui::RectOf(tapAway.Object()).Stretch(0);
  // At 1 the dimmed screen keeps its size while pressed, so no undimmed border shows.
  tapAway.pressedScale = 1;
  if (auto* image = tapAway.Object().Get<ui::Image>()) image->color = engine::Color(0.1f, 0.05f, 0.25f, 0.28f);
  if (GameObject* label = tapAway.Object().Find("Label")) label->SetActive(false);

  ui::Image& box = ui::MakePanel(panel, "TextBox", "ui/panel");
  box.type = ui::ImageType::Sliced;
  // Taps on the box pass through to the full-screen button behind it, so they close the step too.
  box.raycastTarget = false;
  box.Rect().SetAnchor({0.5f, 0.5f}, {900, 120}, {0, 420});
  ui::Text& text = ui::MakeText(box.Object(), "Text", "", kit::InkStyle(46));
  text.Rect().Stretch(0);
  text.Rect().SetOffsetMin({40, 14});
  text.Rect().SetOffsetMax({-40, -14});
  text.raycastTarget = false;
  GameObject& bottom = panel.AddChild("BottomPlace");
  ui::RectOf(bottom).SetAnchor({0.5f, 0.5f}, {10, 10}, {0, -560});
  ui::Image& hand = kit::Picture(panel, "Hand", "ui/pointing_hand", {200, 276});
  // The pivot is near the top of the picture, 94 from the left and about 265 up, so a position
  // given to the hand places that point and not its middle.
  hand.Rect().pivot = {0.47f, 0.96f};
  hand.Rect().anchoredPosition = {0, -180};

  tutorial.miniGameUI = host;
  tutorial.tutorialPanel = panel;
  tutorial.tutorialText = text;
  tutorial.tutorialTextBackground = box.Rect();
  tutorial.handImage = hand;
  tutorial.handSprite = "ui/pointing_hand";
  tutorial.handClickSprite = "ui/pointing_hand";
  tutorial.tutorialTextPositionBottom = ui::RectOf(bottom);
  panel.SetActive(false);
  return tutorial;
}

}  // namespace

void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  CameraFollow& follow = MakeCamera();

  GameObject& managerObject = GameObject::Create("JumpGameManager");
  auto& assets = managerObject.Add<JumperAssets>();
  // Loaded before MakeLevel, which turns the chunks into builders that point into these lists.
  assets.chunks = LoadChunks();
  LoadLooks(assets.looks);
  MakeBonuses(assets.bonuses);
  assets.looks.bonuses = &assets.bonuses;

  // The game's canvas (warnings, the control panel, the tutorial) lies under the host's HUD, so that
  // the exit stays usable over a panel or a step.
  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  GameObject& dangers = canvas.Object().AddChild("EnemyDangerPanel");
  ui::RectOf(dangers).Stretch(0);
  dangers.Add<EnemyDangerPanel>();
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);

  auto& manager = managerObject.Add<JumpGameManager>();
  manager.host = host;
  manager.currentMinigameData = so;
  auto& music = managerObject.Add<engine::AudioSource>(AudioClip::Load("sounds/music_vjump"));
  music.SetLoop(true);
  music.SetVolume(0.4f);
  manager.musicAudioSource = music;
  manager.fxAudioSource = managerObject.Add<engine::AudioSource>(nullptr);
  manager.coinClips = {AudioClip::Load("sounds/vj_coin_1"), AudioClip::Load("sounds/vj_coin_2"),
                       AudioClip::Load("sounds/vj_coin_3")};

  MakeFloor(assets.looks);
  // The pet and the manager refer to each other, so the manager comes first and gets its pet on
  // the next line.
  Player& pet = MakePet(manager);
  manager.player = pet;
  follow.target = pet.Object();
  manager.cameraFollow = follow;
  manager.levelGenerator = MakeLevel(assets, pet.Object());
  manager.recordLine = MakeRecordLine(manager);
  // The looks are captured by address since the callback outlives this function. They belong to a
  // component on the manager's own object, so they last as long as the manager that holds the
  // callback.
  PartLooks* looks = &assets.looks;
  manager.standartPlatform = [looks](GameObject* parent) -> GameObject& { return MakePlainPlatform(*looks, parent); };
  manager.controlTypePanel = MakeControlPanel(canvas.Object(), manager);
  manager.tutorial = MakeTutorial(canvas.Object(), host);

  // The 18 coins are made under the host's object and not under GameCanvas, which lies below the
  // host's HUD.
  manager.coinToFlyPool = MakeFlyingCoins(host.Object(), 18);
}

}  // namespace MiniGames_EndlessJumper
