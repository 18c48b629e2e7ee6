// Builds the chain-pop scene: the backdrop and the jar with its colliders and catcher, the pools of balls,
// bonuses and effects, the spawner, the game, the input, the lessons' overlay, the level bar, the pet,
// the "out of moves" ribbon, the sounds and the host.
#include "minigames/chainpop/chainpop_scene.h"

#include <string>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "core/widgets/pools.h"
#include "core/widgets/screen_fit.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/log.h"
#include "engine/ui/builders.h"
#include "minigames/chainpop/effects.h"
#include "minigames/chainpop/game_manager.h"
#include "minigames/chainpop/input.h"
#include "minigames/chainpop/tutorial.h"

namespace MiniGames_Bubble {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// Also the distance between the centres of two touching balls. The input's minDistance of 2
// therefore still links balls with a gap of up to 0.5 between them.
constexpr float kBallSize = 1.5f;      // world units across, balls and bonuses alike
// The inside is 10 units wide, so a level row holds six balls of 1.5, which take 9 units.
constexpr float kJarHalfWidth = 5;     // inside
constexpr float kJarRimY = -5.4f;      // where the bowl meets the walls
// The floor drops 1 unit over 5 on each side, a slope of about 11 degrees that lets balls roll
// towards the middle.
constexpr float kJarBottomY = -6.4f;   // the bowl's lowest point, at x = 0
// The jar is open at the top, so the walls have to reach past the highest spawn height: 36 leaves
// 5 units above 31.
constexpr float kWallTop = 36;         // above the spawn area
constexpr Vec3 kSpawnPoint{0, 23, 0};  // with the radius 4: y from 15 to 31, above any screen
// Indexed by the value of the plain colour, so the order must match those enum values; a new
// colour needs its name here and its pictures in the atlas.
constexpr const char* kColourNames[] = {"red", "green", "blue", "yellow", "purple"};

// Takes the picture from the game's atlas and sizes it in world units. The renderer is returned so
// that callers can go on to its object, as MakeJar does.
SpriteRenderer& Sprite(GameObject& o, const std::string& name, Vec2 size, int layer, int order = 0) {
  auto& s = o.Add<SpriteRenderer>(std::string(kAtlas) + "/" + name);
  s.SetSize(size);
  s.sortingLayer = layer;
  s.orderInLayer = order;
  return s;
}

// The physics of a ball or a bonus: a round body on its layer that falls back in when it drops out.
void MakeBody(GameObject& root, int layer) {
  root.SetLayer(layer);
  auto& body = root.Add<engine::Rigidbody2D>();
  body.SetMass(1);
  body.SetAngularDrag(0.5f);
  auto& collider = root.Add<engine::CircleCollider2D>();
  collider.SetRadius(kBallSize / 2);
  collider.SetMaterial({0.3f, 0.05f});
  // The stamp that Hit compares. Without it a hit on a reused copy would pass as live just because
  // the copy is active again.
  root.Add<PoolLife>();
  // Works together with the catcher that MakeJar creates under the name this class holds.
  root.Add<FallBackIn>();
}

engine::Template BallTemplate(BallType kind) {
  // The template runs later, when a copy is wanted, so the kind is captured by value.
  return [kind](GameObject* parent) -> GameObject& {
    const bool timer = IsTimerKind(kind);
    // A timer ball is stored under its plain colour, so the colour bonus for red also takes red
    // timers. The kind itself only decides the picture and the component.
    const BallType colour = PlainColourOf(kind);
    GameObject& root = GameObject::Create(std::string(timer ? "Timer " : "Ball ") + engine::EnumName(colour), parent);
    MakeBody(root, kBallLayer);
    GameObject& art = root.AddChild("Art");
    // The root rolls with the physics while the art stays upright, so everything meant to be read
    // or seen straight hangs under the art and not under the root.
    art.Add<FreezeRotationBall>();
    Sprite(art, std::string(timer ? "timer_" : "ball_") + kColourNames[Value(colour)], {kBallSize, kBallSize},
           kBoardSortLayer, 2);
    GameObject& outline = art.AddChild("Outline");
    // The outline is 1.5 x 1.22 = 1.83 across and lies one order below the ball, so a rim of about
    // 0.165 shows all round once it is switched on.
    Sprite(outline, "outline", {kBallSize * 1.22f, kBallSize * 1.22f}, kBoardSortLayer, 1);
    outline.SetActive(false);
    BallSelection* ball = nullptr;
    if (timer) {
      // The timer is itself a BallSelection, which is why the shared fields below can be set
      // through one pointer and why bombs and crosses pop timers like other balls.
      auto& t = root.Add<BallTimer>();
      engine::TextStyle style = kit::OutlinedStyle(64);
      style.outline = 6;
      style.wrap = false;
      auto& text = art.AddChild("Count").Add<engine::TextMesh>("15", style);
      text.box = {120, 90};
      text.sortingLayer = kBoardSortLayer;
      // Above the ball's picture at order 2, on the same layer.
      text.orderInLayer = 3;
      t.timeText = text;
      ball = &t;
    } else {
      ball = &root.Add<BallSelection>();
    }
    ball->ballType = colour;
    ball->art = art;
    ball->outline = outline;
    return root;
  };
}

// Every kind without a case gets the purple picture, so a new bonus needs its own case here as
// well as in BonusTemplate.
const char* BonusSprite(BallType kind) {
  switch (kind) {
    case BallType::BonusLightning:
      return "bonus_lightning";
    case BallType::BonusBomb:
      return "bonus_bomb";
    case BallType::BonusCoin:
      return "bonus_coin";
    case BallType::BonusCross:
      return "bonus_cross";
    case BallType::BonusVortex:
      return "bonus_vortex";
    case BallType::BonusPointRed:
      return "bonus_colour_red";
    case BallType::BonusPointGreen:
      return "bonus_colour_green";
    case BallType::BonusPointBlue:
      return "bonus_colour_blue";
    case BallType::BonusPointYellow:
      return "bonus_colour_yellow";
    default:
      return "bonus_colour_purple";
  }
}

engine::Template BonusTemplate(BallType kind, const engine::Handle<CoinToFlyPool>& coins) {
  // The coin pool's handle is copied into the template, so the pool should exist before the
  // templates are made.
  return [kind, coins](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::Create(std::string(engine::EnumName(kind)), parent);
    MakeBody(root, kBonusLayer);
    GameObject& art = root.AddChild("Art");
    art.Add<FreezeRotationBall>();
    SpriteRenderer& picture = Sprite(art, BonusSprite(kind), {kBallSize, kBallSize}, kBoardSortLayer, 2);
    IBoost* bonus = nullptr;
    switch (kind) {
      case BallType::BonusLightning:
        bonus = &root.Add<BonusLightning>();
        break;
      case BallType::BonusBomb:
        bonus = &root.Add<BonusBombBall>();
        break;
      case BallType::BonusCoin: {
        auto& coin = root.Add<BonusCoinBall>();
        coin.coinToFlyPool = coins;
        bonus = &coin;
        break;
      }
      case BallType::BonusCross:
        bonus = &root.Add<BonusCross>();
        break;
      case BallType::BonusVortex:
        bonus = &root.Add<BonusVortex>();
        break;
      // The colour bonuses share one class and differ only in the target, which is derived from
      // the kind.
      default: {
        auto& colour = root.Add<ExplosionByBallTypeBonus>();
        colour.targetType = PlainColourOf(kind);
        bonus = &colour;
      }
    }
    // The cross reads this field to tell a coin from the rest. Left at its default, every bonus
    // would pass for a bomb and the cross would swallow coins unpaid.
    bonus->kind = kind;
    auto& look = root.Add<BonusLook>();
    look.art = picture;
    look.bonus = bonus;
    // The vortex turns; its art is held upright by nothing then.
    if (kind == BallType::BonusVortex) {
      art.Get<FreezeRotationBall>()->SetEnabled(false);
      look.spin = -160;
    }
    return root;
  };
}

// A burst of `count` pieces of one picture and tint.
engine::Template BurstTemplate(const char* name, const std::string& sprite, const char* tint, int count, float size,
                               float reach, float lifetime) {
  // The sprite path is copied, but name and tint are copied as bare pointers, so callers must pass
  // text that outlives the template, such as literals.
  return [=](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::Create(name, parent);
    auto& burst = root.Add<BurstEffect>();
    burst.reach = reach;
    burst.lifetime = lifetime;
    // The pieces are built once with the copy, so a burst's cost is paid when the copy is created
    // and not at each showing.
    for (int i = 0; i < count; ++i) {
      GameObject& piece = root.AddChild("Piece");
      auto& s = piece.Add<SpriteRenderer>(sprite);
      s.SetSize({size, size});
      s.color = engine::Color::Hex(tint);
      s.sortingLayer = kEffectSortLayer;
    }
    return root;
  };
}

engine::Template LightningTemplate() {
  return [](GameObject* parent) -> GameObject& {
    GameObject& root = GameObject::Create("Lightning", parent);
    auto& rotation = root.Add<LightningRotation>();
    auto& burst = root.Add<BurstEffect>();
    burst.fadeOnly = true;
    burst.lifetime = 0.5f;
    // The bolt is a child so that LightningRotation can stretch it alone while turning the root
    // around the popped ball.
    GameObject& bolt = root.AddChild("Bolt");
    auto& s = bolt.Add<SpriteRenderer>(std::string(kAtlas) + "/bolt");
    // The height must stay 1: LightningRotation uses the distance as the y scale, so a bonus 5
    // units away gives a bolt 5 units long.
    s.SetSize({0.9f, 1});
    s.sortingLayer = kEffectSortLayer;
    rotation.lightningPS = bolt;
    return root;
  };
}

void MakeCamera() {
  // BuildScene looks the camera up by this exact name to attach the input.
  GameObject& o = GameObject::Create("Main Camera");
  o.SetTag("MainCamera");
  o.SetPosition(Vec3(0, 0, -10));
  auto& camera = o.Add<engine::Camera>();
  // Half the visible height: 19.2 units over 1920 pixels is 100 pixels to a unit, and 1080 pixels
  // show 10.8 units, the jar's 10 plus 0.4 on each side.
  camera.orthographicSize = 9.6f;
  // A taller window shows more sky above and below; the jar keeps its width.
  o.Add<CameraConstantWidth>().DefaultResolution = {1080, 1920};
}

// The backdrop, the jar's glass, its colliders, the vortex's container and the catcher below.
GameObject& MakeJar() {
  GameObject& back = GameObject::Create("Backdrop");
  // The extra quarter makes it 13.5 by 24 units, so at the constant width of 10.8 it still fills a
  // window 24 units tall, such as 1080 by 2400.
  Sprite(back, "backdrop", {10.8f * 1.25f, 19.2f * 1.25f}, 0, 0);
  GameObject& jar = GameObject::Create("Jar");
  jar.SetLayer(kJarLayer);
  Sprite(jar.AddChild("Glass"), "jar_back", {10.8f, 12.4f}, 0, 1).Object().SetPosition(Vec3(0, -0.5f, 0));
  // Lies one order above the chain links on the same layer, so the front of the glass covers the
  // links too.
  Sprite(jar.AddChild("Front"), "jar_front", {10.8f, 12.4f}, kLiftedSortLayer, 9)
      .Object()
      .SetPosition(Vec3(0, -0.5f, 0));
  auto& edge = jar.Add<engine::EdgeCollider2D>();
  // One open line: down the left wall, through the lowest point of the bowl and up the right wall.
  // The points have to stay in this order, or the line would cut across the inside.
  edge.SetPoints({{-kJarHalfWidth, kWallTop},
                  {-kJarHalfWidth, kJarRimY},
                  {0, kJarBottomY},
                  {kJarHalfWidth, kJarRimY},
                  {kJarHalfWidth, kWallTop}});
  edge.SetMaterial({0.2f, 0});
  auto& container = jar.Add<ContainerForVortexBonus>();
  // The vortex tests contact with this one edge, so the bowl counts just like the walls.
  container.coll2D = edge;
  // The object must carry this name for the falling bodies to be matched with it.
  GameObject& catcher = GameObject::Create(FallBackIn::kCatcherName);
  catcher.SetPosition(Vec3(0, -14, 0));
  auto& box = catcher.Add<engine::BoxCollider2D>();
  // Centred at y = -14, it spans -17 to -11, below both the bowl at -6.4 and the normal screen
  // bottom at -9.6. Its width of 60 also covers bodies that drift far sideways.
  box.SetSize({60, 6});
  // A trigger reports the contact without holding the body up.
  box.SetIsTrigger(true);
  return jar;
}

// The dim, the hand and the lesson's text line.
void MakeLessonOverlay(RainbowTutorialManager& tutorial, GameObject& canvas) {
  GameObject& dim = GameObject::Create("TutorialBack");
  auto& s = dim.Add<SpriteRenderer>("ui/dim");
  // Much larger than the 10.8 by 19.2 view, so taller windows are dimmed to the edges as well.
  s.SetSize({30, 40});
  s.sortingLayer = kOverlaySortLayer;
  dim.SetActive(false);
  tutorial.tutorialBack = dim;

  GameObject& hand = GameObject::Create("Hand");
  // The half turn sits on this child, so the hand object itself can be moved without regard to how
  // the picture is turned.
  GameObject& picture = hand.AddChild("Picture");
  auto& h = picture.Add<SpriteRenderer>("ui/pointing_hand");
  h.SetSize({1.3f, 1.8f});
  h.sortingLayer = kHandSortLayer;
  picture.SetLocalEuler({0, 0, 180});  // the glove points down, its fingertip at the hand's position
  hand.SetActive(false);
  tutorial.hand = hand;

  ui::Image& panel = ui::MakePanel(canvas, "TutorialText", "ui/panel");
  panel.type = ui::ImageType::Sliced;
  // The panel and its text do not take touches, so they cannot block input meant for what lies
  // beneath.
  panel.raycastTarget = false;
  kit::Place(panel.Object(), {780, 250}, 130, 1785);  // over the level bar, beside the pet
  engine::TextStyle style = kit::InkStyle(44);
  style.shrinkToFit = true;
  ui::Text& text = ui::MakeText(panel.Object(), "Text", "", style);
  // Stretch comes first and the offsets then inset the text: 780 by 250 becomes 700 by 190.
  // Calling it afterwards could undo the margins.
  text.Rect().Stretch(0);
  text.Rect().SetOffsetMin({40, 30});
  text.Rect().SetOffsetMax({-40, -30});
  text.raycastTarget = false;
  panel.Object().SetActive(false);
  tutorial.tutorialBonusBackground = panel.Object();
  tutorial.infoTxt = text;
}

// The level bar and badge, the pet below the jar, and the ribbon shown when the game is lost.
void MakeHud(BubbleGameManager& game, GameObject& canvas) {
  GameObject& bar = ui::MakeImage(canvas, "LevelBar", "ui/bar_back", {620, 64}).Object();
  bar.Get<ui::Image>()->type = ui::ImageType::Sliced;
  bar.Get<ui::Image>()->raycastTarget = false;
  kit::Place(bar, {620, 64}, 150, 1790);
  // 20 units smaller than the bar each way, which leaves a frame of 10 when centred.
  ui::Image& fill = ui::MakeImage(bar, "Fill", "ui/bar_fill_pink", {600, 44});
  fill.type = ui::ImageType::Filled;
  fill.fillMethod = ui::FillMethod::Horizontal;
  fill.fillOrigin = ui::FillOrigin::Left;
  // Starts empty; with the horizontal fill from the left, 0.5 would show the left 300 of the 600
  // units.
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  game.levelProgress = fill;
  ui::Image& badge = ui::MakeImage(canvas, "LevelBadge", "ui/level_badge", {130, 130});
  badge.raycastTarget = false;
  kit::Place(badge.Object(), {130, 130}, -170, 1790);
  ui::Text& level = ui::MakeText(badge.Object(), "Level", "0", kit::OutlinedStyle(56));
  level.Rect().Stretch(0);
  level.raycastTarget = false;
  game.levelTxt = level;

  GameObject& pet = canvas.AddChild("Pet");
  kit::Place(pet, {230, 288}, -400, 1770);
  kit::Picture(pet, "Shadow", "unicorn/unicorn_shadow", {180, 50}).Rect().anchoredPosition = {0, -130};
  auto& mood = pet.Add<PetMood>();
  // The three poses share one size and place, so just one should be active at a time; the pet
  // starts out standing.
  mood.standing = kit::Picture(pet, "Standing", "unicorn/unicorn_stand", {230, 288}).Object();
  mood.cheering = kit::Picture(pet, "Cheering", "unicorn/unicorn_cheer", {230, 288}).Object();
  mood.worried = kit::Picture(pet, "Worried", "unicorn/unicorn_sad", {230, 288}).Object();
  mood.cheering->SetActive(false);
  mood.worried->SetActive(false);
  game.pet = mood;

  ui::Image& ribbon = kit::Picture(canvas, "OutOfMoves", "ui/ribbon", {860, 200});
  ribbon.type = ui::ImageType::Sliced;
  kit::Place(ribbon.Object(), {860, 200}, 0, 900);
  ui::Text& caption = kit::Label(ribbon.Object(), "Caption", "Ходов больше нет!", kit::OutlinedStyle(60));
  caption.Rect().Stretch(0);
  // The bottom inset is 60 against 30 at the top, so the caption sits 15 units above the ribbon's
  // centre.
  caption.Rect().SetOffsetMin({90, 60});
  caption.Rect().SetOffsetMax({-90, -30});
  ribbon.Object().SetActive(false);
  game.gameOverPopup = ribbon.Object();
}

void MakeSounds(BubbleGameManager& game, PlayerInputController& input, GameObject& root) {
  using engine::AudioClip;
  auto& music = root.AddChild("Music").Add<engine::AudioSource>(AudioClip::Load("sounds/music_chainpop"));
  music.SetLoop(true);
  music.SetVolume(0.4f);
  game.musicAudioSource = music;
  // This source holds no clip of its own; it and the lose clip are handed to the game separately.
  auto& fx = root.AddChild("Fx").Add<engine::AudioSource>(nullptr);
  game.fxAudioSource = fx;
  game.loseClip = AudioClip::Load("sounds/chainpop_lose");
  auto& sfx = root.AddChild("Input").Add<engine::AudioSource>(nullptr);
  input.sfxAudioSource = sfx;
  input.ballSelectClip = AudioClip::Load("sounds/chainpop_select");
  input.ballPopClip = AudioClip::Load("sounds/chainpop_pop");
  auto& remote = root.AddChild("BonusSounds").Add<RemoteAudioPlayer>();
  remote.aSource = remote.Object().Add<engine::AudioSource>(nullptr);
  // Looked up by id and not by position, as the ids have gaps. A bonus sound left out of this
  // table would stay silent.
  remote.audioClipDatas = {{kSoundBomb, AudioClip::Load("sounds/chainpop_bomb")},
                           {kSoundCross, AudioClip::Load("sounds/chainpop_cross")},
                           {kSoundLightning, AudioClip::Load("sounds/chainpop_lightning")},
                           {kSoundColour, AudioClip::Load("sounds/chainpop_colour")},
                           {kSoundVortex, AudioClip::Load("sounds/chainpop_vortex")},
                           {kSoundCoin, AudioClip::Load("sounds/chainpop_coin")}};
}

void FillPools(BallPools& pools, const engine::Handle<CoinToFlyPool>& coins) {
  // Walks every kind by value, so each one gets a template; timers get a size of 2, plain balls
  // and bonuses 40.
  for (int k = 0; k < kBallTypeCount; ++k) {
    const BallType kind = Kind(k);
    const int size = IsTimerKind(kind) ? 2 : 40;
    pools.templatesList.push_back({IsBonusKind(kind) ? BonusTemplate(kind, coins) : BallTemplate(kind), kind, size});
  }
  using V = VisualEffectType;
  const std::string star = std::string(kAtlas) + "/star";
  // The numbers in BurstTemplate are count, size, reach and lifetime: StarBomb has 12 pieces of
  // 0.9, a reach of 3.2 and a lifetime of 0.8.
  pools.effectsList = {
      {BurstTemplate("StarBomb", star, "#FFE58A", 12, 0.9f, 3.2f, 0.8f), V::StarBomb, 6},
      {LightningTemplate(), V::Lightning, 4},
      {BurstTemplate("Coin", "ui/icon_coin", "#FFFFFF", 6, 0.6f, 1.4f, 0.6f), V::Coin, 6},
      {BurstTemplate("StarYellow", star, "#FFD45E", 5, 0.55f, 1.1f, 0.5f), V::StarYellow, 40},
      {BurstTemplate("StarRed", star, "#FF7E9E", 5, 0.55f, 1.1f, 0.5f), V::StarRed, 40},
      {BurstTemplate("StarPurple", star, "#BE9BFF", 5, 0.55f, 1.1f, 0.5f), V::StarPurple, 40},
      {BurstTemplate("StarGreen", star, "#8BEBB4", 5, 0.55f, 1.1f, 0.5f), V::StarGreen, 40},
      {BurstTemplate("StarBlue", star, "#9BE4FF", 5, 0.55f, 1.1f, 0.5f), V::StarBlue, 40},
      {BurstTemplate("Sparkle", std::string(kAtlas) + "/sparkle", "#FFFFFF", 8, 0.7f, 1.6f, 0.6f), V::Sparkle, 10},
  };
}

}  // namespace

// Builds the parts in order of need: camera, jar, canvas and host first, then the game and the
// helpers that take handles to them. Moving a block up may leave it without an object it refers
// to.
void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  MakeCamera();
  const MiniGameSO so = MiniGameOfScene(kSceneName);

  GameObject& jar = MakeJar();
  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);
  // Made before FillPools, which copies this handle into the coin bonus's template.
  auto& coins = MakeFlyingCoins(host.Object(), 24);

  GameObject& root = GameObject::Create("BubbleGame");
  auto& game = root.Add<BubbleGameManager>();
  game.host = host;
  game.currentMinigameData = so;
  // The game, the pools and the tutorial all use this one object as the home of the balls.
  GameObject& balls = root.AddChild("Container");
  game.container = balls;

  auto& spawner = root.AddChild("Spawner").Add<SpawnManager>();
  spawner.ballsSpawnPoint = kSpawnPoint;
  game.spawnManager = spawner;

  auto& pools = balls.Add<BallPools>();
  pools.spawnManager = spawner;
  FillPools(pools, coins);

  auto& tutorial = root.AddChild("Tutorial").Add<RainbowTutorialManager>();
  tutorial.miniGameUI = host;
  tutorial.bubbleGameManager = game;
  tutorial.spawnManager = spawner;
  tutorial.containerForVortexBonus = jar.Get<ContainerForVortexBonus>();
  tutorial.ballsContainer = balls;
  game.tutorial = tutorial;

  // Relies on MakeCamera having run, since the result is used at once.
  GameObject* cameraObject = engine::Scene::Find("Main Camera");
  auto& input = cameraObject->Add<PlayerInputController>();
  input.miniGameUI = host;
  input.bubbleGameManager = game;
  input.myCamera = cameraObject->Get<engine::Camera>();
  input.minDistance = 2;  // as far as the no-move test and the combo search link
  auto& links = root.AddChild("ChainLinks").Add<engine::LineRenderer>();
  links.startWidth = links.endWidth = 0.22f;
  links.startColor = links.endColor = engine::Color::Hex("#FFF7FB");
  links.sortingLayer = kLiftedSortLayer;
  links.orderInLayer = 8;
  input.links = links;
  game.input = input;

  MakeHud(game, canvas.Object());
  // Comes after the HUD on the same canvas, so that the lesson's panel is drawn over the level
  // bar.
  MakeLessonOverlay(tutorial, canvas.Object());
  MakeSounds(game, input, root);
}

}  // namespace MiniGames_Bubble
