/*
 * Turns chunk data into game objects, with one switch that picks the recipe for each kind of part.
 * Ledges, triggers, enemies and bonuses each have a helper that makes the common object, and the
 * switch adds the behaviour and numbers that set a kind apart. Positions are local to the chunk's
 * root, so the whole chunk can be placed by moving that root. The root is handed back inactive,
 * and the caller has to activate it after placing it.
 */
#include "minigames/jumpers/vertical/chunk_builder.h"

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/jumpers/vertical/jump_tutorial.h"
#include "minigames/jumpers/vertical/platforms.h"

namespace MiniGames_EndlessJumper {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// World units. Every ledge except a plain one has this width, whatever its data says.
constexpr Vec2 kPlatformSize{1.5f, 0.46f};

// Sprite names are relative to "vjump/". The orders in use stack the pictures from back to front:
// ledges 0, crack 1, springboard 2, coin 3, bonuses 4, enemies 5.
engine::SpriteRenderer& Picture(GameObject& o, const char* sprite, Vec2 size, int order = 0) {
  auto& renderer = o.Add<engine::SpriteRenderer>(std::string("vjump/") + sprite);
  renderer.SetSize(size);
  renderer.orderInLayer = order;
  return renderer;
}

// A ledge: a one-way box whose top is the part's point, and its picture on a child that wobbles.
GameObject& Ledge(GameObject* parent, const ChunkPart& part, const char* sprite, bool flip = false) {
  GameObject& o = GameObject::Create(std::string("Platform_") + KindName(part.kind), parent);
  o.SetLayer(kPlatformLayer);
  o.SetLocalPosition(Vec3(part.x, part.y, 0));
  auto& box = o.Add<engine::BoxCollider2D>();
  const float width = part.kind == PartKind::Plain ? part.width : kPlatformSize.x;
  // The box is 0.1 narrower than the picture, so a standard ledge of 1.5 carries the pet on 1.4.
  // Being 0.3 high and shifted down by 0.15, its top edge lies exactly on the part's y, the height
  // that the route check in chunks.cpp measures.
  box.SetSize({width - 0.1f, 0.3f});
  box.SetOffset({0, -0.15f});
  box.SetFriction(0);
  o.Add<engine::PlatformEffector2D>();
  GameObject& look = o.AddChild("Look");
  // Puts the picture's child 0.19 below the part's point: half of 0.46 down, then 0.04 up. The
  // collider stays on the parent, so the wobble of the child does not move it.
  look.SetLocalPosition(Vec3(0, -kPlatformSize.y / 2 + 0.04f, 0));
  auto& picture = Picture(look, sprite, {width, kPlatformSize.y});
  picture.flipX = flip;
  // A plain ledge of another width is drawn sliced, which stretches the middle of the picture and
  // keeps its ends in shape.
  if (width != kPlatformSize.x) picture.drawMode = engine::SpriteDrawMode::Sliced;
  look.Add<Wobble>();
  return o;
}

// T is any behaviour with a jumpForce and a jumpAudioClip. The forces passed in set the kinds
// apart: 10 for most ledges, 14 for a bouncy one, 20 for a springboard.
template <class T>
T& Bouncing(GameObject& o, float force, const engine::AudioClipPtr& clip) {
  T& platform = o.Add<T>();
  platform.jumpForce = force;
  platform.jumpAudioClip = clip;
  return platform;
}

// Gives the object a patrol along one axis; the other axis gets a route of 0. A sideways part with
// route 3 has a horizontal length of 3 and a vertical length of 0.
void Moving(GameObject& o, const ChunkPart& part, bool sideways) {
  // Kinematic, so neither gravity nor the pet landing on it pushes the object off its route.
  o.Add<engine::Rigidbody2D>().SetType(engine::BodyType::Kinematic);
  auto& patrol = o.Add<Patrol>();
  // Each axis reads the speed and direction named after the other one.
  patrol.horizontalRouteLength = sideways ? part.route : 0;
  patrol.verticalRouteLength = sideways ? 0 : part.route;
  // Both speeds get the same value, so it does not matter which of them an axis reads.
  patrol.verticalSpeed = part.speed;
  patrol.horizontalSpeed = part.speed;
}

PlatformDestroyable& Breaking(GameObject& o, const engine::AudioClipPtr& clip, int health) {
  auto& platform = Bouncing<PlatformDestroyable>(o, 10, clip);
  // Both values are set so that the platform starts at full health.
  platform.health = health;
  platform.currentHealth = health;
  return platform;
}

// Makes only the placed object. The caller still has to add a collider and mark it as a trigger,
// or the pet would bump into it.
GameObject& Trigger(GameObject& parent, const ChunkPart& part, const std::string& name, int layer) {
  GameObject& o = parent.AddChild(name);
  o.SetLayer(layer);
  o.SetLocalPosition(Vec3(part.x, part.y, 0));
  return o;
}

void MakeEnemy(GameObject& parent, const ChunkPart& part, const PartLooks& looks) {
  const char* sprite = part.kind == PartKind::EnemyStill      ? "enemy_spiky"
                       : part.kind == PartKind::EnemySideways ? "enemy_wasp"
                                                              : "enemy_bat";
  // The sprite's name also serves as the object's name.
  GameObject& o = Trigger(parent, part, sprite, kEnemyLayer);
  Picture(o, sprite, part.kind == PartKind::EnemyStill ? Vec2(1.0f, 1.0f) : Vec2(1.3f, 0.92f), 5);
  auto& circle = o.Add<engine::CircleCollider2D>();
  circle.SetRadius(0.42f);
  circle.SetIsTrigger(true);
  const engine::AudioClipPtr& loop = part.kind == PartKind::EnemyStill      ? looks.enemyStillLoop
                                     : part.kind == PartKind::EnemySideways ? looks.enemySidewaysLoop
                                                                            : looks.enemyUpDownLoop;
  auto& hum = o.Add<engine::AudioSource>(loop);
  hum.SetLoop(true);
  hum.SetVolume(0.5f);
  auto& enemy = o.Add<Enemy>();
  enemy.killAudioClip = looks.hit;
  enemy.dangerPrefab = looks.dangerMarker;
  // A still enemy gets neither a body nor a patrol, so its route and speed are ignored.
  if (part.kind != PartKind::EnemyStill) Moving(o, part, part.kind == PartKind::EnemySideways);
}

void MakeBonus(GameObject& parent, const ChunkPart& part, const PartLooks& looks) {
  // Stays null when there is no bonus set. BonusTrigger::Start then hides the pick-up, so the
  // rocket picture chosen by default is not seen.
  Bonus* bonus = nullptr;
  const char* sprite = "bonus_rocket";
  if (looks.bonuses) {
    if (part.kind == PartKind::Rocket) bonus = looks.bonuses->rocket.get();
    if (part.kind == PartKind::Multiplier) bonus = looks.bonuses->multiplier.get(), sprite = "bonus_multiplier";
    if (part.kind == PartKind::Magnet) bonus = looks.bonuses->magnet.get(), sprite = "bonus_magnet";
  }
  GameObject& o = Trigger(parent, part, sprite, kPickupLayer);
  auto& circle = o.Add<engine::CircleCollider2D>();
  circle.SetRadius(0.5f);
  circle.SetIsTrigger(true);
  Picture(o.AddChild("Look"), sprite, {1.0f, 1.0f}, 4);
  // A plain pointer into the shared BonusSet: the set owns the bonus and must outlive every chunk
  // built from it. All pick-ups of one kind share the same bonus object.
  o.Add<BonusTrigger>().bonus = bonus;
}

void MakePart(GameObject& root, const ChunkPart& part, const PartLooks& looks) {
  switch (part.kind) {
    case PartKind::Plain:
      Bouncing<Platform>(Ledge(&root, part, "platform_plain"), 10, looks.plainJump);
      break;
    case PartKind::Bouncy:
      Bouncing<Platform>(Ledge(&root, part, "platform_bouncy"), 14, looks.bouncyJump);
      break;
    case PartKind::Moving: {
      GameObject& o = Ledge(&root, part, "platform_moving");
      Bouncing<Platform>(o, 10, looks.movingJump);
      Moving(o, part, true);
      break;
    }
    case PartKind::PushLeft:
    case PartKind::PushRight: {
      bool right = part.kind == PartKind::PushRight;
      // The picture is used as it is for a push to the right and mirrored for a push to the left.
      Bouncing<PlatformDirectional>(Ledge(&root, part, "platform_push", !right), 10, looks.pushJump).goRight = right;
      break;
    }
    case PartKind::Cracking: {
      GameObject& o = Ledge(&root, part, "platform_cracking");
      auto& platform = Breaking(o, looks.crackJump, 2);
      // The crack hangs under the "Look" child that Ledge made, so it wobbles with the picture. It
      // starts hidden, and the platform keeps a handle to it.
      GameObject& crack = o.Require("Look").AddChild("Crack");
      Picture(crack, "crack", kPlatformSize, 1);
      crack.SetActive(false);
      platform.crack = crack;
      break;
    }
    case PartKind::Falling: {
      GameObject& o = Ledge(&root, part, "platform_falling");
      // A static body holds the ledge in place until something changes its type.
      o.Add<engine::Rigidbody2D>().SetType(engine::BodyType::Static);
      auto& platform = Breaking(o, looks.fallJump, 1);
      platform.fallOnDeath = true;
      break;
    }
    case PartKind::CoinPlatform:
      Breaking(Ledge(&root, part, "platform_coin"), looks.coinPlatformJump, 1).giveCoinAfterDeath = true;
      break;
    case PartKind::Springboard: {
      GameObject& o = Trigger(root, part, "Springboard", kPickupLayer);
      auto& box = o.Add<engine::BoxCollider2D>();
      box.SetSize({0.9f, 0.6f});
      box.SetIsTrigger(true);
      GameObject& look = o.AddChild("Look");
      Picture(look, "springboard", {1.1f, 0.8f}, 2);
      look.Add<Wobble>();
      Bouncing<TriggerPlatform>(o, 20, looks.springJump);
      break;
    }
    case PartKind::Coin: {
      GameObject& o = Trigger(root, part, "Coin", kPickupLayer);
      auto& circle = o.Add<engine::CircleCollider2D>();
      circle.SetRadius(0.32f);
      circle.SetIsTrigger(true);
      Picture(o, "coin", {0.6f, 0.6f}, 3);
      o.Add<TriggerCoin>();
      break;
    }
    case PartKind::EnemyStill:
    case PartKind::EnemySideways:
    case PartKind::EnemyUpDown:
      MakeEnemy(root, part, looks);
      break;
    case PartKind::Rocket:
    case PartKind::Multiplier:
    case PartKind::Magnet:
      MakeBonus(root, part, looks);
      break;
    case PartKind::Step: {
      GameObject& o = Trigger(root, part, "TutorialStep" + std::to_string(part.step), kPickupLayer);
      auto& box = o.Add<engine::BoxCollider2D>();
      // Spans the chunk and one unit more on each side when the step is at x 0, so the pet cannot
      // pass it by at the edge.
      box.SetSize({2 * kChunkHalfWidth + 2, 0.6f});
      box.SetIsTrigger(true);
      auto& step = o.Add<LevelTutorial>();
      step.tutorialType = part.step;
      step.animateHand = part.animateHand;
      if (part.hasHand) {
        GameObject& hand = o.AddChild("Hand");
        // The hand is a child of the step, so its coordinates count from the step's point and not
        // from the chunk's floor.
        hand.SetLocalPosition(Vec3(part.handX, part.handY, 0));
        step.handPosition = hand;
      }
      break;
    }
  }
}

}  // namespace

GameObject& MakeChunk(const ChunkData& chunk, const PartLooks& looks, GameObject* parent) {
  GameObject& root = GameObject::Create("Chunk_" + chunk.name, parent);
  root.SetActive(false);  // its parts take their start positions once it is in place
  auto& level = root.Add<Level>();
  GameObject& start = root.AddChild("StartLevel");
  GameObject& end = root.AddChild("EndLevel");
  // Marks the joint at the chunk's top, the height at which the data must have a plain platform.
  end.SetLocalPosition(Vec3(0, chunk.height, 0));
  level.startLevel = start;
  level.endLevel = end;
  for (const ChunkPart& part : chunk.parts) MakePart(root, part, looks);
  return root;
}

// Takes its point, kind and width from a default ChunkPart, and bounces like a plain ledge in a
// chunk. Unlike MakeChunk it does not hide what it returns.
GameObject& MakePlainPlatform(const PartLooks& looks, GameObject* parent) {
  GameObject& o = Ledge(parent, ChunkPart{}, "platform_plain");
  Bouncing<Platform>(o, 10, looks.plainJump);
  return o;
}

}  // namespace MiniGames_EndlessJumper
