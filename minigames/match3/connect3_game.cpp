/*
 * Turns the rules' state into the running board, one frame at a time. Update passes keys and
 * touches to the rules and advances them, then plays the events they queued and brings the
 * pictures, display and dialogs into line with them. Events cover things that happen once, such as
 * a pop or a praise word; the Sync methods read the lasting state again each frame. Short-lived
 * pictures go through MakeEffect, which appends a record to effects_, and UpdateEffects, which
 * moves it and returns its object to freeEffects_. The order inside Update matters, because the
 * later steps read what the earlier ones left behind.
 */
#include "minigames/match3/connect3_game.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/introspection.h"
#include "minigames/match3/connect3_draw_order.h"
#include "minigames/match3/menus.h"

namespace Match3 {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// ------------------------------------------------------------------ frame

void Connect3Game::Start() {
  // Set ahead of SceneStart, so that the rules already know the mode while they set themselves up.
  rules.developer = engine::Runtime::Developer();
  rules.SceneStart();
}

void Connect3Game::OnDisable() {
  // Closing the scene forgets the run's level; the players fall silent with it.
  engine::Preferences::DeleteKey("OpenLevel");
  if (musicSource) musicSource->Stop();
  if (soundSource) soundSource->Stop();
}

// PlayEvents comes straight after the rules, because a LevelStart event rebuilds the board that
// the Sync calls below it then fill. UpdateEffects follows both, so an effect made this frame
// already ages by dt.
void Connect3Game::Update() {
  const float dt = engine::Time::Delta();
  clock_ += dt;
  ReadInput();
  rules.Update(dt);
  if (flyIn_ > 0) {
    // The board flies in from the right, overshoots a little and settles (keys at 0, 0.7 and 0.8 s).
    flyIn_ = std::max(0.0f, flyIn_ - dt);
    // t climbs to 1 as flyIn_ falls to 0. With 0.65 s left, t is 0.35 and the board stands 7.4
    // units right of its place; at t = 0.7 it is 0.2 too far left. From 0.8 on x is exactly
    // boardX0_, so no rounding error stays behind.
    const float t = 1 - flyIn_;
    float x = boardX0_;
    if (t < 0.7f)
      x = boardX0_ + 15 + (-15.2f) * (t / 0.7f);
    else if (t < 0.8f)
      x = boardX0_ - 0.2f + 0.2f * ((t - 0.7f) / 0.1f);
    const Vec3 p = GameField->LocalPosition();
    GameField->SetLocalPosition(Vec3{x, p.y, p.z});
  }
  PlayEvents();
  SyncSquares();
  SyncItems(dt);
  SyncChainLine();
  SyncFlowers();
  UpdateEffects(dt);
  SyncHud();
  SyncDialogs();
  SyncTutorial(dt);
}

// Escape deals with one thing per press: an open menu under CanvasGlobal that ClosesOnBack
// accepts, else the pause dialog, else it opens the pause. While the fail or end dialog is open it
// does not pause.
void Connect3Game::ReadInput() {
  if (Input::KeyUp(Key::Escape)) {
    if (GameObject* global = engine::Scene::Current().Find("CanvasGlobal"))
      for (GameObject* menu : global->Children())
        if (menu->ActiveSelf() && ClosesOnBack(menu->Name()))
          if (auto* manager = menu->Get<AnimationManager>()) {
            manager->CloseMenu();
            // Leaving here keeps the same press from also pausing or resuming the game.
            return;
          }
    if (pauseDialog && pauseDialog->IsOpen())
      ResumeButton();
    else if (!(failDialog && failDialog->IsOpen()) && !(endScreen && endScreen->IsOpen()))
      Pause();
  }
  if (rules.developer) {
    if (Input::KeyDown(Key::Space)) rules.DeveloperKey(' ');
    if (Input::KeyDown(Key::W)) rules.DeveloperKey('W');
    if (Input::KeyDown(Key::L)) rules.DeveloperKey('L');
  }
  // Outside play the hold is forgotten without a PointerReleased, so a finger lifted during a
  // dialog does not finish a chain later.
  if (rules.GameStatus() != GameState::Playing || rules.bannerShown) {
    wasHeld_ = false;
    return;
  }
  if (Input::PointerHeld()) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorld(Input::PointerPosition());
    // Sent in each frame of the hold, also with -1 when the pointer is between items.
    rules.PointerHeld(ItemAt({world.x, world.y}));
    // Remembers the hold, so that a release is still passed on in a frame where the pointer is up
    // but PointerUp did not report it.
    wasHeld_ = true;
  } else if (Input::PointerUp() || wasHeld_) {
    wasHeld_ = false;
    rules.PointerReleased();
  }
}

// ------------------------------------------------------------------ effects and events

// Effects come from a pool of hidden objects, so that a big move makes none.
GameObject& Connect3Game::MakeEffect(std::string_view sprite, Vec3 at, float life, int order) {
  GameObject* made = nullptr;
  // A pooled handle may point to an object that is gone; such handles are dropped until a live one
  // turns up or the pool is empty.
  while (!freeEffects_.empty() && !made) {
    if (freeEffects_.back()) made = &*freeEffects_.back();
    freeEffects_.pop_back();
  }
  if (!made) {
    made = &effects->AddChild("Effect");
    made->Add<engine::SpriteRenderer>();
  }
  GameObject& o = *made;
  // A reused object still carries the sprite, alpha, scale and turn of its last effect, so each of
  // them is set anew. The z passed in is replaced by -0.5.
  o.SetActive(true);
  auto& renderer = *o.Get<engine::SpriteRenderer>();
  if (!renderer.GetSprite() || renderer.GetSprite()->name != sprite) renderer.SetSprite(sprite);
  renderer.orderInLayer = order;
  renderer.color = engine::Color::White();
  o.SetLocalScale(1.0f);
  o.SetLocalEuler(Vec3{0, 0, 0});
  at.z = -0.5f;
  o.SetLocalPosition(at);
  Effect e;
  e.object = o;
  e.life = life;
  // The record goes to the end of the list: callers set grow, fall or fly through effects_.back()
  // right after this call, before another effect is made.
  effects_.push_back(e);
  return o;
}

// An effect moves in one way only: fly is tested before fall, and fall before grow. After an erase
// the index stays put, since the next record has moved into that slot.
void Connect3Game::UpdateEffects(float dt) {
  for (std::size_t i = 0; i < effects_.size();) {
    Effect& e = effects_[i];
    e.age += dt;
    if (!e.object || e.age >= e.life) {
      if (e.object) {
        e.object->SetActive(false);
        freeEffects_.push_back(e.object);
      }
      effects_.erase(effects_.begin() + static_cast<long>(i));
      continue;
    }
    GameObject& o = *e.object;
    const float k = e.age / e.life;
    if (e.fly) {
      // A collected copy: across to its box in the first four fifths, and up or down through a point
      // `rise` above its start at two fifths, turning at 1000 degrees a second.
      const float u = std::min(k / 0.8f, 1.0f);
      // Smooth start and stop: u = 0.25 gives 0.156, u = 0.5 gives 0.5.
      const float ease = u * u * (3 - 2 * u);
      const float y0 = e.from.y, y1 = e.from.y + e.rise, y2 = e.to.y;
      // The parabola through (0, y0), (0.4, y1) and (1, y2): at each of these k two terms vanish
      // and the third has factor 1. From y0 = 0 with rise -2 to y2 = 9, the copy dips to -2 at k =
      // 0.4 and ends at 9.
      const float y = y0 * (k - 0.4f) * (k - 1) / 0.4f + y1 * k * (k - 1) / -0.24f + y2 * k * (k - 0.4f) / 0.6f;
      o.SetLocalPosition(Vec3{e.from.x + (e.to.x - e.from.x) * ease, y, -2});
      o.SetLocalEuler(Vec3{0, 0, e.age * 1000});
    } else if (e.fall) {
      e.velocity.y -= 25 * dt;
      o.SetLocalPosition(o.LocalPosition() + e.velocity * dt);
      o.SetLocalEuler(Vec3{0, 0, e.age * 300 * (e.velocity.x > 0 ? -1.0f : 1.0f)});
    } else if (e.grow != 0) {
      const Vec3 s = o.LocalScale();
      o.SetLocalScale(Vec3{s.x + e.grow * dt, s.y + e.grow * dt, 1});
    }
    // Opaque for the first half of its life, then fading evenly: k = 0.75 gives alpha 0.5.
    if (e.fade)
      if (auto* r = o.Get<engine::SpriteRenderer>()) r->color.a = std::min(1.0f, 2 * (1 - k));
    ++i;
  }
}

// Falls back to a point above the middle, (0, 9), when no box shows the entry or its place on
// screen is unknown. SyncHud writes the entries after PlayEvents has run, so a flight aims by the
// boxes of the frame before.
Vec3 Connect3Game::BoxWorld(int entry) const {
  engine::Camera* camera = engine::Camera::Main();
  // The box that shows this target entry.
  auto box = std::find_if(boxes.begin(), boxes.end(), [&](const TargetBox& b) { return b.entry == entry && b.root; });
  if (!camera || box == boxes.end()) return {0, 9, 0};
  std::optional<engine::Rect> r = engine::ScreenRectOf(*box->root);
  if (!r) return {0, 9, 0};
  return camera->ScreenToWorld(r->Center());
}

Vec3 Connect3Game::LimitWorld() const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || !limitText) return {0, 9, 0};
  std::optional<engine::Rect> r = engine::ScreenRectOf(limitText->Object());
  return r ? camera->ScreenToWorld(r->Center()) : Vec3{0, 9, 0};
}

void Connect3Game::PlayEvents() {
  std::vector<Event> events;
  // Swapping empties the rules' queue before anything plays, so each event is shown once and one
  // raised meanwhile waits for the next frame.
  events.swap(rules.events);
  for (const Event& e : events) {
    const Vec3 at = SquarePosition(e.col, e.row);
    switch (e.kind) {
      case Event::LevelStart:
        BuildBoard();
        // 99 stands above the alert limit of 5 moves, which arms SyncHud's alert for the new
        // level.
        alertShownAt_ = 99;
        endShown_ = false;
        break;
      case Event::Pop:
        if (e.value < 0) break;  // a regeneration: the old items just go
        MakeEffect("connect3/pop", at, 0.3f, kOrderEffect).SetLocalScale(0.5f);
        effects_.back().grow = 3;
        PlayAny(sounds.pops);
        break;
      case Event::Blast: {
        // A nonzero value draws the beam along the row, centred on x = 0. Zero turns it by 90
        // degrees to lie along the column, and it is then moved to the height of the middle row.
        GameObject& beam =
            MakeEffect("connect3/beam", e.value ? Vec3{0, at.y, 0} : Vec3{at.x, 0, 0}, 0.45f, kOrderEffect + 1);
        beam.SetLocalScale(Vec3{1.4f, 1, 1});
        if (!e.value) beam.SetLocalEuler(Vec3{0, 0, 90});
        if (!e.value) beam.SetLocalPosition(Vec3{at.x, SquarePosition(0, rules.MaxRows() / 2).y, -0.5f});
        Play(sounds.blast);
        break;
      }
      case Event::BlockHit: {
        std::string sprite = e.type == SquareTypes::BLOCK       ? "connect3/block"
                             : e.type == SquareTypes::WIREBLOCK ? "connect3/cage"
                             : e.type == SquareTypes::THRIVING  ? "connect3/thriving"
                                                                : "connect3/solid";
        MakeEffect(sprite, at, 1.0f, kOrderEffect);
        effects_.back().fall = true;
        effects_.back().velocity = {engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(6.0f, 9.0f), 0};
        if (e.type != SquareTypes::BLOCK) Play(sounds.blockDestroy);
        break;
      }
      case Event::CageHit:
        MakeEffect("connect3/ice", at, 0.6f, kOrderEffect);
        effects_.back().grow = 1;
        Play(sounds.iceCrack);
        break;
      case Event::Flight: {
        // The colour doubles as a kind: -2 is a bomb, other negatives a block, kIngredientColour
        // and above an ingredient, the rest an item. An ingredient outside ingrTarget keeps the
        // acorn.
        std::string sprite = e.colour == -2                  ? "connect3/bomb_0"
                             : e.colour < 0                  ? "connect3/block"
                             : e.colour >= kIngredientColour ? "connect3/ingredient_acorn"
                                                             : "connect3/item_" + Colour(e.colour);
        if (e.colour >= kIngredientColour) {
          const std::size_t kind = static_cast<std::size_t>(e.colour - kIngredientColour);
          if (kind < rules.settings.ingrTarget.size()) sprite = rules.settings.ingrTarget[kind].sprite;
        }
        GameObject& copy = MakeEffect(sprite, at, e.seconds > 0 ? e.seconds : 0.7f, kOrderEffect + 3);
        copy.SetLocalScale(0.5f);
        Effect& fx = effects_.back();
        fx.fly = true;
        fx.rise = engine::Random::Range(-2.0f, 0.5f);
        fx.fade = false;
        fx.from = at;
        fx.to = BoxWorld(e.value);
        break;
      }
      case Event::FlightEnd:
        Play(sounds.collect);
        break;
      case Event::FlowerLand:
        break;
      case Event::FlowerStart:
        Play(sounds.flower);
        break;
      case Event::Select:
        // Longer chains repeat the last clip: with ten clips, value 11 plays number 9.
        if (!sounds.selecting.empty())
          Play(sounds.selecting[static_cast<std::size_t>(
              std::min<int>(e.value, static_cast<int>(sounds.selecting.size()) - 1))]);
        break;
      case Event::Praise:
        for (std::size_t k = 0; k < gratzWords.size(); ++k)
          if (gratzWords[k]) gratzWords[k]->SetActive(static_cast<int>(k) == e.value);
        praiseLeft_ = 1.4f;
        Play(sounds.star);
        break;
      case Event::Star:
        Play(sounds.star);
        break;
      case Event::Striped:
        MakeEffect("connect3/glow", at, 0.5f, kOrderEffect);
        effects_.back().grow = 2;
        Play(sounds.striped);
        break;
      case Event::Tip:
        for (int id : rules.nextMoveItems)
          if (auto v = itemViews_.find(id); v != itemViews_.end()) v->second.bounce = 0.5f;
        break;
      case Event::NoMoreMatches:
        if (noMoreMatches) noMoreMatches->SetActive(true);
        noMatchesLeft_ = 1.6f;
        Play(sounds.noMatch);
        break;
      case Event::BombFail:
        MakeEffect("connect3/bomb_0", at, 2.3f, kOrderEffect + 4);
        // rise stays 0 here, so the path passes through its starting height again at two fifths of
        // the 2.3 s before ending at the world's origin.
        effects_.back().fly = true;
        effects_.back().fade = false;
        effects_.back().from = at;
        effects_.back().to = {0, 0, 0};
        Play(sounds.bomb);
        break;
      case Event::Complete:
        Play(sounds.complete);
        if (petHappy) petHappy->SetActive(true);
        if (pet) pet->SetActive(false);
        break;
      case Event::Banner:
        if (banner) banner->SetActive(true);
        Play(sounds.swish);
        break;
      case Event::FailDialog:
        Play(sounds.gameOver);
        if (petSad) petSad->SetActive(true);
        if (pet) pet->SetActive(false);
        if (failDialog) failDialog->Open();
        break;
      case Event::Drop:
        PlayAny(sounds.drop);
        break;
    }
  }
}

}  // namespace Match3
