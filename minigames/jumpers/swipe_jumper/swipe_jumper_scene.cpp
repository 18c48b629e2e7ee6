// Builds the swipe jumper: the sky and its far clouds, the floor, the terrain pieces from their data,
// the pet with its power-up looks, the fall trigger under the view, the warning icons, the best-score
// line, the start word with its swiping hand, and the host.
#include "minigames/jumpers/swipe_jumper/swipe_jumper_scene.h"

#include <cmath>
#include <string>

#include "core/splash/scene_parts.h"
#include "core/widgets/kit.h"
#include "engine/math/random.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/time.h"
#include "engine/ui/builders.h"
#include "minigames/jumpers/jumpers_common.h"
#include "minigames/jumpers/swipe_jumper/swipe_jumper.h"

namespace MiniGames_InfinitJumper {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// This is the middle of the floor's box. The box is 0.3 high, so its top lies at -0.75, about one
// unit below firstPieceY (0.3), where BuildScene lets the terrain begin.
constexpr float kFloorY = -0.9f;

// Keeps a band of far clouds behind the view, drifting up slower than the camera and repeating.
class FarClouds : public engine::Behaviour {
 public:
  engine::Handle<engine::Camera> viewCamera;
  // At 0 the clouds would stand still in the world, and at 1 they would be fixed to the camera.
  float factor = 0.6f;  // of the camera's climb
  // Must equal the step between the bands in MakeSky, or the clouds jump visibly each time the
  // offset wraps.
  float tile = 9.6f;    // the band's height, world units
  void LateUpdate() override {
    if (!viewCamera) return;
    const float camY = viewCamera->Object().Position().y;
    const float drift = camY * factor;
    // The clouds fall behind by 0.4 of the climb, and fmod folds that lag into one tile. With the
    // camera at 30, drift is 18, the lag is 12 and the offset 2.4, so the object goes to 27.6.
    // When the offset drops from 9.6 back to 0, the object moves by exactly one tile and the next
    // band takes the place of the last, so the step is not seen.
    const float offset = std::fmod(camY - drift, tile);
    Object().SetPosition(Vec3(0, camY - offset, 0));
  }
};

// Moves the start word's hand to and fro, as a swipe.
class SwipeHint : public engine::Behaviour {
 public:
  float reach = 170;  // logical pixels
  void Update() override {
    // One full swing to and fro takes 2π / 3.2, about 2 seconds.
    const float t = static_cast<float>(engine::Time::Now()) * 3.2f;
    // Only x is written, so the height that MakeStartWord gives the hand stays as it is.
    ui::RectOf(Object()).anchoredPosition.x = std::sin(t) * reach;
  }
};

// The sky is a child of the camera and moves with it, while the clouds hang on an object of their
// own that FarClouds moves.
void MakeSky(engine::Camera& camera) {
  auto& sky = jumpers::WorldSprite(camera.Object(), "Sky", "swipejumper/sky", {0, 0}, {14, 24}, 0);
  sky.Object().SetLocalPosition(Vec3(0, 0, 20));
  sky.sortingLayer = -10;
  sky.blend = engine::Blend::Opaque;
  GameObject& far = GameObject::Create("FarClouds");
  // Four bands are needed because the object sinks by up to one tile below the camera. At offset 0
  // they stand at -9.6, 0, 9.6 and 19.2 from it, and just before the wrap at about -19.2, -9.6, 0
  // and 9.6, so there is a band below and above in both cases.
  for (int i = -1; i <= 2; ++i) {
    auto& band = jumpers::WorldSprite(far, "Band", "swipejumper/far_clouds", {0, 9.6f * static_cast<float>(i)},
                                      {10.8f, 9.6f}, 0);
    band.sortingLayer = -9;
  }
  far.Add<FarClouds>().viewCamera = camera;
}

// Returns the collider so that a caller can set more on it, as MakePet does with friction.
engine::BoxCollider2D& Box(GameObject& o, Vec2 size, bool trigger) {
  auto& box = o.Add<engine::BoxCollider2D>();
  box.SetSize(size);
  box.SetIsTrigger(trigger);
  return box;
}

// The place is relative to the parent, which is a piece for a loose coin and the platform itself
// for a coin platform. The trigger's radius of 0.4 is a little larger than half the picture, 0.35,
// so a near touch also takes the coin.
void MakeCoin(GameObject& parent, Vec2 at) {
  GameObject& coin = parent.AddChild("Coin");
  coin.SetLayer(kPickupLayer);
  coin.SetLocalPosition(Vec3(at, 0));
  auto& circle = coin.Add<engine::CircleCollider2D>();
  circle.SetRadius(0.4f);
  circle.SetIsTrigger(true);
  coin.Add<Coin>();
  jumpers::WorldSprite(coin, "Picture", "swipejumper/coin", {0, 0}, {0.7f, 0.7f}, 4);
}

// Normal has no case of its own and takes the default, as would a type added without a picture
// here.
const char* PlatformSprite(PlatformType type) {
  switch (type) {
    case PlatformType::Direction:
      return "swipejumper/platform_direction";
    case PlatformType::Unstable:
      return "swipejumper/platform_unstable";
    case PlatformType::Breakable:
      return "swipejumper/platform_breakable";
    case PlatformType::Trampoline:
      return "swipejumper/platform_trampoline";
    case PlatformType::Star:
      return "swipejumper/platform_star";
    case PlatformType::Coin:
      return "swipejumper/platform_coin";
    default:
      return "swipejumper/platform_normal";
  }
}

GameObject& MakePlatform(GameObject& parent, PlatformType type, Vec2 at, float width) {
  GameObject& o = parent.AddChild("Platform");
  o.SetLayer(kTerrainLayer);
  o.SetLocalPosition(Vec3(at, 0));
  // Star and coin platforms get a taller box and no platform effector, so they are met from every
  // side. The flat ones get the effector, which makes a surface one-way: the pet rises through it
  // and lands on top.
  const bool round = type == PlatformType::Star || type == PlatformType::Coin;
  Box(o, {width, round ? 0.7f : 0.4f}, false);
  if (!round) o.Add<engine::PlatformEffector2D>();
  auto& platform = o.Add<Platform>();
  platform.platformType = type;
  // These forces belong together with reachBoost in ReadPiece, which lets a piece have bigger
  // rises after a trampoline or a direction platform. If a force is lowered here and the boost is
  // not, pieces that can no longer be climbed will still be accepted.
  platform.jumpForce = type == PlatformType::Direction ? 13 : type == PlatformType::Trampoline ? 17 : 10;
  const float tall = type == PlatformType::Trampoline ? 1.0f : type == PlatformType::Star ? 1.3f : 0.75f;
  // A star is drawn at one size whatever its width in the data. The other pictures are 0.1 wider
  // than their box.
  const float shown = type == PlatformType::Star ? 1.4f : width + 0.1f;
  jumpers::WorldSprite(o, "Picture", PlatformSprite(type), {0, type == PlatformType::Star ? 0.1f : 0}, {shown, tall},
                       3);
  if (type == PlatformType::Coin) MakeCoin(o, {0, 0.2f});  // the coin it carries
  return o;
}

void MakeEnemy(GameObject& parent, const PieceItem& item) {
  const bool cloud = item.kind == ItemKind::Cloud;
  GameObject& o = parent.AddChild(cloud ? "StormCloud" : "Monster");
  o.SetLayer(kEnemyLayer);
  o.SetLocalPosition(Vec3(item.at, 0));
  // Kinematic, so gravity and the pet's weight do not move it and the sway alone does.
  o.Add<engine::Rigidbody2D>().SetType(engine::BodyType::Kinematic);
  // The cloud is a trigger and the monster is solid, which decides whether Enemy hears of the pet
  // through OnTriggerEnter2D or OnCollisionEnter2D. A monster must be solid for the pet to land on
  // its head.
  Box(o, cloud ? Vec2{2.0f, 1.1f} : Vec2{1.2f, 1.2f}, cloud);
  auto& enemy = o.Add<Enemy>();
  enemy.enemyType = cloud ? EnemyType::Cloud : EnemyType::Monster;
  enemy.moveSpeed = item.speed;
  enemy.moveDirection = item.sway;
  // The look from the data chooses between the two monsters; a cloud ignores it.
  jumpers::WorldSprite(o, "Picture",
                       cloud            ? "swipejumper/storm_cloud"
                       : item.look == 1 ? "swipejumper/monster_1"
                                        : "swipejumper/monster_0",
                       {0, cloud ? -0.15f : 0}, cloud ? Vec2{2.6f, 2.0f} : Vec2{1.6f, 1.6f}, 4);
}

void MakeThorns(GameObject& parent, const PieceItem& item) {
  GameObject& o = parent.AddChild("Thorns");
  o.SetLayer(kThornLayer);
  o.SetLocalPosition(Vec3(item.at, 0));
  // The box is 0.2 narrower and 0.4 lower than the picture, so brushing the drawn edge does not
  // count as a touch.
  Box(o, {item.width, 1.8f}, true);
  o.Add<Thorns>();
  jumpers::WorldSprite(o, "Picture", "swipejumper/thorns", {0, 0}, {item.width + 0.2f, 2.2f}, 3);
}

void MakePickup(GameObject& parent, const PieceItem& item) {
  static const char* names[] = {"Magnet", "Magnifier", "Kettlebell", "Butterfly", "Breeze"};
  static const char* sprites[] = {"swipejumper/magnet", "swipejumper/magnifier", "swipejumper/kettlebell",
                                  "swipejumper/butterfly", "swipejumper/breeze"};
  // The kind becomes an index into both tables, so they must keep the order of ItemKind from
  // Magnet on: Magnet gives 0 and Breeze 4. A kind declared before Magnet would give a negative
  // index, and one added after Breeze would read past the end.
  const int k = static_cast<int>(item.kind) - static_cast<int>(ItemKind::Magnet);
  GameObject& o = parent.AddChild(names[k]);
  o.SetLayer(kPickupLayer);
  o.SetLocalPosition(Vec3(item.at, 0));
  auto& circle = o.Add<engine::CircleCollider2D>();
  circle.SetRadius(0.55f);
  circle.SetIsTrigger(true);
  // The data sets only the place of a pick-up. Its duration and strength are the defaults of its
  // class.
  switch (item.kind) {
    case ItemKind::Magnet:
      o.Add<Magnet>();
      break;
    case ItemKind::Magnifier:
      o.Add<Magnifier>();
      break;
    case ItemKind::Kettlebell:
      o.Add<Kettlebell>();
      break;
    case ItemKind::Butterfly:
      o.Add<Butterfly>();
      break;
    default:
      o.Add<Breeze>();
      break;
  }
  jumpers::WorldSprite(o, "Picture", sprites[k], {0, 0}, {1.15f, 1.15f}, 4);
}

void MakePiece(LevelGenerator& generator, const Piece& piece, engine::Camera& camera) {
  GameObject& o = generator.Object().AddChild("Piece " + piece.name);
  for (const PieceItem& item : piece.items) {
    switch (item.kind) {
      case ItemKind::Platform:
        MakePlatform(o, item.platform, item.at, item.width);
        break;
      case ItemKind::Coin:
        MakeCoin(o, item.at);
        break;
      case ItemKind::Monster:
      case ItemKind::Cloud:
        MakeEnemy(o, item);
        break;
      case ItemKind::Thorns:
        MakeThorns(o, item);
        break;
      // The five pick-ups come here, and so would any new kind without a case of its own, which
      // MakePickup's tables could not serve.
      default:
        MakePickup(o, item);
        break;
    }
  }
  // Marks the piece's top, the joint where the next piece is set.
  GameObject& snap = o.AddChild("SnapObject");
  snap.SetLocalPosition(Vec3(0, piece.height, 0));
  auto& bg = o.Add<MoveBg>();
  bg.endPos = snap;
  bg.viewCamera = camera;
  bg.generator = generator;
  // Must come after all the children are placed, since it records where each of them lies at this
  // moment; a child added later would have no home to return to.
  bg.TakeHomes();
  // Each piece starts hidden and spare, and LevelGenerator shows the ones it puts in play.
  o.SetActive(false);
}

// The floor is a Normal platform with the default force of 10, so the pet bounces from it at the
// start. It is not a child of the terrain and so takes no part in the recycling.
void MakeFloor() {
  GameObject& floor = GameObject::Create("Floor");
  floor.SetLayer(kTerrainLayer);
  floor.SetPosition(Vec3(0, kFloorY, 0));
  Box(floor, {14, 0.3f}, false);
  floor.Add<engine::PlatformEffector2D>();
  floor.Add<Platform>();
  jumpers::WorldSprite(floor, "Picture", "swipejumper/floor", {0, 0.15f}, {12, 10}, 2);
}

// The pet, with a look for each power-up, shown while it runs.
Player& MakePet(engine::Camera& camera, JumperGameManager& manager) {
  GameObject& pet = GameObject::Create("Pet");
  pet.SetLayer(kPetLayer);
  auto& body = pet.Add<engine::Rigidbody2D>();
  // Without this, a landing on the edge of a platform would turn the pet over.
  body.SetFreezeRotation(true);
  // Physics moves in fixed steps; interpolation smooths the picture between them.
  body.SetInterpolate(true);
  // With no friction the pet does not cling to the side of a solid box while it is steered against
  // it.
  Box(pet, {0.8f, 0.9f}, false).SetFriction(0);
  auto& player = pet.Add<Player>();
  player.viewCamera = camera;
  // The pet keeps a pointer to the manager's own struct, so the manager must outlive it. The clips
  // may be loaded later, as LoadSounds does, and the pet still finds them.
  player.sounds = &manager.sounds;
  player.picture = jumpers::WorldSprite(pet, "Picture", "unicorn/unicorn_jump", {0, -0.45f}, {1.3f, 1.62f}, 6);
  struct Look {
    const char* name;
    const char* sprite;
    Vec2 at, size;
    int order;
  };
  // The order must be that of Player::bonusLooks, since a look is found by its index. Order 5 puts
  // the large butterfly and breeze behind the pet's picture, which has 6, and 7 puts the small
  // signs before it.
  const Look looks[] = {{"MagnetLook", "swipejumper/magnet", {0, 1.25f}, {0.7f, 0.7f}, 7},
                        {"MagnifierLook", "swipejumper/magnifier", {0.55f, 0.55f}, {0.6f, 0.6f}, 7},
                        {"KettlebellLook", "swipejumper/kettlebell", {0, -0.75f}, {0.6f, 0.6f}, 7},
                        {"ButterflyLook", "swipejumper/butterfly", {0, 0.2f}, {1.9f, 1.9f}, 5},
                        {"BreezeLook", "swipejumper/breeze", {0, -0.2f}, {1.9f, 1.9f}, 5}};
  for (int i = 0; i < 5; ++i) {
    auto& look = jumpers::WorldSprite(pet, looks[i].name, looks[i].sprite, looks[i].at, looks[i].size, looks[i].order);
    look.Object().SetActive(false);
    player.bonusLooks[i] = look.Object();
  }
  pet.Add<UserInput>().player = player;
  return player;
}

void MakeFallTrigger(engine::Camera& camera) {
  GameObject& fall = camera.Object().AddChild("FallTrigger");
  // The box is 1 high, so its top lies one unit under the view's lower edge. With an orthographic
  // size of 10 its middle is at -11.5 and its top at -11; the pet's box, 0.9 high, touches it when
  // its own top is at -10.1, just out of sight. The size is read once, so a later change to it
  // does not move the trigger.
  fall.SetLocalPosition(Vec3(0, -(camera.orthographicSize + 1.5f), 10));
  fall.Add<engine::Rigidbody2D>().SetType(engine::BodyType::Kinematic);
  Box(fall, {16, 1}, true);
}

CanvasInfo& MakeWarnings(GameObject& canvas, engine::Camera& camera) {
  GameObject& overlay = canvas.AddChild("CanvasInfo");
  ui::RectOf(overlay).Stretch(0);
  auto& info = overlay.Add<CanvasInfo>();
  info.viewCamera = camera;
  // The icons are made once and hidden, to be shown and moved as needed, so a warning creates no
  // objects during play.
  for (int i = 0; i < 4; ++i) {
    ui::Image& icon = kit::Picture(overlay, "Alert" + std::to_string(i), "swipejumper/alert", {130, 130});
    kit::Place(icon.Object(), {130, 130}, 0, 420);
    icon.Object().SetActive(false);
    info.enemyAlertIcons.emplace_back(icon.Object());
  }
  return info;
}

GameObject& MakeBestLine(JumperGameManager& manager) {
  GameObject& line = GameObject::Create("MaxScoreLine");
  jumpers::WorldSprite(line, "Picture", "swipejumper/best_line", {0, 0}, {10.8f, 1.2f}, 1);
  GameObject& number = line.AddChild("Number");
  number.SetLocalPosition(Vec3(-3.3f, 0.45f, 0));
  engine::TextStyle style = kit::OutlinedStyle(52);
  auto& text = number.Add<engine::TextMesh>("0", style);
  text.box = {220, 80};
  text.sortingLayer = 1;
  // The number is handed to the manager here, while the line itself is returned for the caller to
  // store.
  manager.maxScoreText = text;
  line.SetActive(false);
  return line;
}

GameObject& MakeStartWord(GameObject& canvas) {
  GameObject& word = canvas.AddChild("StartWord");
  kit::Place(word, {900, 520}, 0, 900);
  ui::Text& text = kit::Label(word, "Word", "Свайпай!", kit::OutlinedStyle(110));
  text.Rect().SetAnchor({0.5f, 0.5f}, {900, 180}, {0, 150});
  kit::Picture(word, "Trail", "swipejumper/swipe_hand_trail", {420, 80}).Rect().anchoredPosition = {0, -40};
  // Made after the trail, so the hand is drawn over it.
  ui::Image& hand = kit::Picture(word, "Hand", "ui/pointing_hand", {180, 180});
  hand.Rect().anchoredPosition = {0, -150};
  hand.Object().Add<SwipeHint>();
  word.SetActive(false);
  return word;
}

// Fills the clips and sources but plays nothing. Effects and music have a source each, so the
// lower music volume set in BuildScene leaves the effects alone.
void LoadSounds(JumperGameManager& manager, engine::AudioSource& fx, engine::AudioSource& music) {
  using engine::AudioClip;
  SwipeSounds& s = manager.sounds;
  s.source = fx;
  s.swipe = AudioClip::Load("sounds/swipe_swoosh");
  s.bounce = AudioClip::Load("sounds/swipe_bounce");
  s.breakClip = AudioClip::Load("sounds/swipe_break");
  s.coin = AudioClip::Load("sounds/swipe_coin");
  s.pickup = AudioClip::Load("sounds/swipe_pickup");
  s.hit = AudioClip::Load("sounds/swipe_hit");
  s.fall = AudioClip::Load("sounds/swipe_fall");
  manager.musicAudioSource = music;
  manager.music = AudioClip::Load("sounds/music_swipe");
}

// The layers that never meet: coins and pick-ups meet only the pet.
void SetLayers() {
  std::vector<std::pair<int, int>> pairs;
  // The pick-up layer is also paired with itself, so coins do not meet each other. The pet's layer
  // is left out, which is what lets it take them. Any new layer must be added here, or pick-ups
  // will meet it.
  for (int layer : {0, kEnemyLayer, kThornLayer, kPickupLayer, kTerrainLayer}) pairs.emplace_back(kPickupLayer, layer);
  jumpers::IgnoreLayers(std::move(pairs));
}

}  // namespace

void BuildScene(engine::Scene&) {
  splash::MakeRecordOwner();
  SetLayers();
  const MiniGameSO so = jumpers::GameEntry(kSceneName);

  engine::Camera& camera = jumpers::MakeWorldCamera(0);
  MakeSky(camera);
  MakeFloor();
  MakeFallTrigger(camera);

  GameObject& terrain = GameObject::Create("Terrain");
  auto& generator = terrain.Add<LevelGenerator>();
  generator.firstPieceY = 0.3f;
  // Only the pieces that passed the checks arrive here; if the data cannot be read the list is
  // empty and no piece is made.
  for (const Piece& piece : LoadPieces()) MakePiece(generator, piece, camera);

  GameObject& managerObject = GameObject::Create("GameManager");
  // Made before the pet, which takes the address of the manager's sounds.
  auto& manager = managerObject.Add<JumperGameManager>();
  Player& player = MakePet(camera, manager);
  auto& follow = camera.Object().Add<CameraFollow>();
  follow.target = player.Object();

  ui::Canvas& canvas = ui::MakeCanvas("GameCanvas", 0);
  player.canvasInfo = MakeWarnings(canvas.Object(), camera);
  manager.startWordAnim = MakeStartWord(canvas.Object());
  MinigameCanvasController& host = AddMinigameHost(so, engine::Orientation::Portrait);

  manager.host = host;
  manager.currentMinigameData = so;
  manager.player = player;
  manager.cameraFollow = follow;
  manager.maxScoreLine = MakeBestLine(manager);
  auto& fx = managerObject.Add<engine::AudioSource>(nullptr);
  auto& music = camera.Object().Add<engine::AudioSource>(nullptr);
  music.SetVolume(0.35f);
  LoadSounds(manager, fx, music);
}

}  // namespace MiniGames_InfinitJumper
