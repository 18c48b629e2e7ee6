#include "minigames/match3/connect3_game.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/introspection.h"
#include "minigames/match3/menus.h"

namespace Match3 {

using engine::GameObject;
using engine::Input;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

namespace {

constexpr int kOrderTile = -2, kOrderLayer = -1, kOrderItem = 2, kOrderCage = 4, kOrderEffect = 6;

std::string Colour(int c) { return std::to_string(std::clamp(c, 0, kColours - 1)); }

}  // namespace

// ------------------------------------------------------------------ frame

void Connect3Game::Start() {
  rules.developer = engine::Runtime::Developer();
  rules.SceneStart();
}

void Connect3Game::OnDisable() {
  // Closing the scene forgets the run's level; the players fall silent with it.
  engine::Preferences::DeleteKey("OpenLevel");
  if (musicSource) musicSource->Stop();
  if (soundSource) soundSource->Stop();
}

void Connect3Game::Update() {
  const float dt = engine::Time::Delta();
  clock_ += dt;
  ReadInput();
  rules.Update(dt);
  if (flyIn_ > 0) {
    // The board flies in from the right, overshoots a little and settles (keys at 0, 0.7 and 0.8 s).
    flyIn_ = std::max(0.0f, flyIn_ - dt);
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

void Connect3Game::ReadInput() {
  if (Input::KeyUp(Key::Escape)) {
    if (GameObject* global = engine::Scene::Current().Find("CanvasGlobal"))
      for (GameObject* menu : global->Children())
        if (menu->ActiveSelf() && ClosesOnBack(menu->Name()))
          if (auto* manager = menu->Get<AnimationManager>()) {
            manager->CloseMenu();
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
  if (rules.GameStatus() != GameState::Playing || rules.bannerShown) {
    wasHeld_ = false;
    return;
  }
  if (Input::PointerHeld()) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorld(Input::PointerPosition());
    rules.PointerHeld(ItemAt({world.x, world.y}));
    wasHeld_ = true;
  } else if (Input::PointerUp() || wasHeld_) {
    wasHeld_ = false;
    rules.PointerReleased();
  }
}

// ------------------------------------------------------------------ board

Vec3 Connect3Game::SquarePosition(int col, int row) const {
  const Vec3 root = GameField ? GameField->Position() : Vec3{0, 0, 0};
  return {root.x + static_cast<float>(col) * kPitch, root.y - static_cast<float>(row) * kPitch, 0};
}

int Connect3Game::ItemAt(Vec2 world) const {
  const Vec3 origin = SquarePosition(0, 0);
  const int col = static_cast<int>(std::lround((world.x - origin.x) / kPitch));
  const int row = static_cast<int>(std::lround((origin.y - world.y) / kPitch));
  const Square* s = rules.GetSquare(col, row);
  if (!s || s->item < 0) return -1;
  const Vec3 centre = SquarePosition(col, row);
  const float dx = world.x - centre.x, dy = world.y - centre.y;
  // A round collider a little smaller than the square, so that a diagonal drag can pass between two.
  return dx * dx + dy * dy <= 0.62f * 0.62f ? s->item : -1;
}

void Connect3Game::FitCamera() {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const float aspect = engine::Screen::Width() / std::max(1.0f, engine::Screen::Height());
  float size = std::round(aspect * 100) / 100 < 0.5f ? 13.5f : 10.2f;
  // Wide enough for every column and its rim, and tall enough for the level display and the pet.
  const float width = static_cast<float>(rules.MaxCols()) * kPitch + 0.8f;
  const float height = static_cast<float>(rules.MaxRows()) * kPitch + 8.2f;
  size = std::max({size, width / (2 * aspect), height / 2});
  camera->orthographicSize = size;
  camera->Object().SetLocalPosition(Vec3{0, 0, -20});
}

void Connect3Game::BuildBoard() {
  for (auto& [id, view] : itemViews_)
    if (view.object) view.object->Destroy();
  itemViews_.clear();
  for (GameObject* child : GameField->Children()) child->Destroy();
  squareViews_.assign(rules.squares.size(), {});
  FitCamera();
  const int cols = rules.MaxCols(), rows = rules.MaxRows();
  const float x0 = -(static_cast<float>(cols) * kPitch * 0.5f) + 0.8f;
  float y0 = static_cast<float>(rows) / 1.4f;
  if (rules.settings.target == Target::COLLECT) y0 += 0.3f;
  boardX0_ = x0;
  GameField->SetLocalPosition(Vec3{x0 + 15, y0, 0});
  flyIn_ = 1;
  for (std::size_t i = 0; i < rules.squares.size(); ++i) {
    const Square& s = rules.squares[i];
    GameObject& o = GameField->AddChild("Square" + std::to_string(s.col) + "_" + std::to_string(s.row));
    o.SetLocalPosition(Vec3{static_cast<float>(s.col) * kPitch, -static_cast<float>(s.row) * kPitch, 0});
    if (s.IsNone()) continue;
    GameObject& rim = o.AddChild("Rim");
    auto& rimSprite = rim.Add<engine::SpriteRenderer>("connect3/frame");
    rimSprite.orderInLayer = kOrderTile - 1;
    rim.SetLocalScale(0.96f);
    auto& tile = o.AddChild("Tile").Add<engine::SpriteRenderer>((s.col + s.row + cols) % 2 == 0 ? "connect3/square_a"
                                                                                                : "connect3/square_b");
    tile.orderInLayer = kOrderTile;
    tile.color = engine::Color(1, 1, 1, 0.85f);
    SquareView& view = squareViews_[i];
    view.tile = tile;
    view.object = o;
    // Layers are made when first needed; a cage's count only where a cage stands.
    if (s.type == SquareTypes::WIREBLOCK) {
      engine::TextStyle style = kit::OutlinedStyle(44);
      auto& hp = o.AddChild("CageHP").Add<engine::TextMesh>("", style);
      hp.Object().SetLocalPosition(Vec3{0.5f, -0.5f, -0.3f});
      hp.box = {80, 60};
      hp.orderInLayer = kOrderCage + 1;
      view.cageHP = hp;
    }
  }
}

void Connect3Game::SyncSquares() {
  if (squareViews_.size() != rules.squares.size()) return;
  std::vector<char> lit(rules.squares.size(), 0);
  for (int i : rules.HighlightedSquares()) lit[static_cast<std::size_t>(i)] = 1;
  const float pulse = 0.85f + 0.15f * std::sin(clock_ * 10);
  for (std::size_t i = 0; i < rules.squares.size(); ++i) {
    const Square& s = rules.squares[i];
    SquareView& view = squareViews_[i];
    if (!view.tile) continue;
    view.tile->color = lit[i] ? engine::Color(1, 0.93f * pulse, 0.55f * pulse, 1) : engine::Color(1, 1, 1, 0.85f);
    // Layers: the block layers under the item, then the cage or the block that fills the square.
    std::array<std::string, 2> sprites;
    std::array<int, 2> orders{kOrderLayer, kOrderLayer};
    int blocks = 0;
    for (SquareTypes t : s.block) blocks += t == SquareTypes::BLOCK;
    if (blocks >= 1) sprites[0] = blocks >= 2 ? "connect3/block2" : "connect3/block";
    if (!s.block.empty() && s.block.back() != SquareTypes::BLOCK) {
      int solids = 0;
      for (SquareTypes t : s.block) solids += t == SquareTypes::SOLIDBLOCK;
      switch (s.block.back()) {
        case SquareTypes::WIREBLOCK:
          sprites[1] = "connect3/cage";
          break;
        case SquareTypes::SOLIDBLOCK:
          sprites[1] = solids >= 2 ? "connect3/solid2" : "connect3/solid";
          if (solids >= 2) sprites[0] = "connect3/solid", orders[0] = kOrderCage - 1;
          break;
        case SquareTypes::UNDESTROYABLE:
          sprites[1] = "connect3/undestroyable";
          break;
        case SquareTypes::THRIVING:
          sprites[1] = "connect3/thriving";
          break;
        default:
          break;
      }
      orders[1] = kOrderCage;
    }
    for (std::size_t k = 0; k < 2; ++k) {
      if (!view.layers[k]) {
        if (sprites[k].empty()) continue;
        view.layers[k] = view.object->AddChild("Layer" + std::to_string(k)).Add<engine::SpriteRenderer>();
      }
      engine::SpriteRenderer& layer = *view.layers[k];
      layer.Object().SetActive(!sprites[k].empty());
      if (sprites[k].empty()) continue;
      if (!layer.GetSprite() || layer.GetSprite()->name != sprites[k]) layer.SetSprite(sprites[k]);
      layer.orderInLayer = orders[k];
    }
    if (view.cageHP) {
      const bool cage = s.type == SquareTypes::WIREBLOCK;
      view.cageHP->Object().SetActive(cage);
      if (cage && view.shownCageHP != s.cageHP) {
        view.shownCageHP = s.cageHP;
        view.cageHP->SetText(std::to_string(s.cageHP));
      }
    }
  }
}

std::string Connect3Game::ItemSprite(const Item& item) const {
  if (item.IsIngredient()) {
    const int kind = item.COLOR - kIngredientColour;
    if (kind >= 0 && kind < static_cast<int>(rules.settings.ingrTarget.size()) &&
        !rules.settings.ingrTarget[static_cast<std::size_t>(kind)].sprite.empty())
      return rules.settings.ingrTarget[static_cast<std::size_t>(kind)].sprite;
    return "connect3/ingredient_acorn";
  }
  const std::string c = Colour(item.COLOR);
  switch (item.CurrentType) {
    case ItemsTypes::VERTICAL_STRIPPED:
      return "connect3/item_" + c + "_v";
    case ItemsTypes::HORIZONTAL_STRIPPED:
      return "connect3/item_" + c + "_h";
    case ItemsTypes::BOMB:
      return "connect3/bomb_" + c;
    default:
      return item.awaken ? "connect3/item_" + c + "_awake" : "connect3/item_" + c;
  }
}

void Connect3Game::SyncItems(float dt) {
  // Views of items that are gone.
  for (auto it = itemViews_.begin(); it != itemViews_.end();) {
    const Item* item = rules.FindItem(it->first);
    if (item && item->square >= 0) {
      ++it;
      continue;
    }
    if (it->second.object) it->second.object->Destroy();
    it = itemViews_.erase(it);
  }
  std::vector<int> newInColumn(static_cast<std::size_t>(std::max(1, rules.MaxCols())), 0);
  for (int id : rules.GetItems()) {
    const Item& item = *rules.FindItem(id);
    const Square& sq = rules.squares[static_cast<std::size_t>(item.square)];
    Vec3 target = SquarePosition(sq.col, sq.row);
    target.z = -0.2f;
    auto found = itemViews_.find(id);
    if (found == itemViews_.end()) {
      ItemView view;
      GameObject& o = effects->AddChild("Item");
      view.object = o;
      auto& sprite = o.Add<engine::SpriteRenderer>();
      sprite.orderInLayer = kOrderItem;
      view.sprite = sprite;
      if (item.IsIngredient()) {
        // A little arrow says where an ingredient must go.
        GameObject& arrow = o.AddChild("arrow_ingredients");
        arrow.Add<engine::SpriteRenderer>("connect3/arrow_ingredients").orderInLayer = kOrderItem + 1;
        arrow.SetLocalPosition(Vec3{0.5f, -0.45f, -0.1f});
        arrow.SetLocalScale(0.6f);
      }
      Vec3 start = target;
      if (item.fallIn) {
        // A refill falls in from above the board, the items of a column one above another.
        const int k = ++newInColumn[static_cast<std::size_t>(std::clamp(sq.col, 0, rules.MaxCols() - 1))];
        start.y = std::max(target.y + 3, SquarePosition(0, 0).y + static_cast<float>(k) * kPitch);
      }
      o.SetLocalPosition(start);
      found = itemViews_.emplace(id, view).first;
    }
    ItemView& view = found->second;
    GameObject& o = *view.object;
    if (view.square != item.square) {
      view.square = item.square;
      o.SetName("Item" + std::to_string(sq.col) + "_" + std::to_string(sq.row));
    }
    // Falls with growing speed, and lands exactly on its square.
    Vec3 p = o.Position();
    if (flyIn_ > 0) {
      view.speed = 0;
      p = target;
    } else {
      const Vec3 d = target - p;
      const float distance = std::sqrt(d.x * d.x + d.y * d.y);
      if (distance > 0.001f) {
        view.speed = std::min(view.speed + 40 * dt, 24.0f);
        const float step = std::max(view.speed, 6.0f) * dt;
        p = step >= distance ? target : p + d * (step / distance);
      } else {
        view.speed = 0;
      }
    }
    o.SetLocalPosition(p);
    // Items falling in from above show only as they enter the board, never over the level display.
    const float top = SquarePosition(0, 0).y + 0.8f;
    const float alpha = std::clamp(1 - (p.y - top) / 0.8f, 0.0f, 1.0f);
    view.sprite->color.a = alpha;
    const int look = (item.COLOR * 8 + static_cast<int>(item.CurrentType)) * 2 + (item.awaken ? 1 : 0);
    if (view.look != look) {
      view.look = look;
      view.sprite->SetSprite(ItemSprite(item));
    }
    float scale = 0.9f;
    if (view.bounce > 0) {
      view.bounce = std::max(0.0f, view.bounce - dt);
      scale *= 1 + 0.15f * std::sin(view.bounce * 3.14159265f * 4);
    } else if (item.awaken) {
      scale *= 1.08f;
    } else {
      scale *= 1 + 0.02f * std::sin(clock_ * 3 + static_cast<float>(id));  // idle breathing
    }
    o.SetLocalScale(Vec3{scale, scale, 1});
    const bool glowing = item.light || (item.CurrentType == ItemsTypes::BOMB && item.awaken);
    if (glowing && !view.glow) {
      GameObject& glow = o.AddChild("BombSelection");
      glow.Add<engine::SpriteRenderer>("connect3/glow").orderInLayer = kOrderItem - 1;
      glow.SetLocalScale(1.1f);
      view.glow = glow;
    }
    if (view.glow) view.glow->SetActive(glowing);
    const bool bomb = item.CurrentType == ItemsTypes::BOMB;
    if (bomb && !view.timer) {
      engine::TextStyle style = kit::OutlinedStyle(46);
      auto& timer = o.AddChild("Timer").Add<engine::TextMesh>("", style);
      timer.box = {80, 60};
      timer.orderInLayer = kOrderItem + 1;
      timer.Object().SetLocalPosition(Vec3{0.42f, -0.42f, -0.1f});
      view.timer = timer;
    }
    if (view.timer) view.timer->Object().SetActive(bomb);
    if (bomb && view.shownTimer != item.bombTimer) {
      view.shownTimer = item.bombTimer;
      view.timer->SetText(std::to_string(std::max(item.bombTimer, 0)));
    }
  }
}

void Connect3Game::SyncChainLine() {
  if (!line) return;
  line->points.clear();
  for (int id : rules.destroyAnyway) {
    auto v = itemViews_.find(id);
    if (v == itemViews_.end() || !v->second.object) continue;
    Vec3 p = v->second.object->Position();
    p.z = -0.4f;
    line->points.push_back(p);
  }
  line->Object().SetActive(line->points.size() >= 2);
}

void Connect3Game::SyncFlowers() {
  for (std::size_t i = 0; i < flowerViews_.size(); ++i) {
    const Flower& f = rules.flowers[i];
    if (!f.shown) {
      if (flowerViews_[i]) flowerViews_[i]->SetActive(false);
      continue;
    }
    if (!flowerViews_[i]) {
      GameObject& o = effects->AddChild("Flower" + std::to_string(i));
      o.Add<engine::SpriteRenderer>("connect3/flower").orderInLayer = kOrderEffect + 2;
      flowerViews_[i] = o;
    }
    GameObject& o = *flowerViews_[i];
    o.SetActive(true);
    Vec3 at;
    if (f.fromY < 0 && !f.flying) {
      at = LimitWorld();
    } else if (f.fromY < 0) {
      // From the moves label to the board: blend the label's place into the board's.
      const Vec3 from = LimitWorld();
      const Item* target = rules.FindItem(f.target);
      Vec3 to = from;
      if (target && target->square >= 0) {
        const Square& s = rules.squares[static_cast<std::size_t>(target->square)];
        to = SquarePosition(s.col, s.row);
      }
      const float k = std::clamp(f.progress, 0.0f, 1.0f);
      at = from + (to - from) * k;
    } else {
      const Vec3 origin = SquarePosition(0, 0);
      at = {origin.x + f.x * kPitch, origin.y - f.y * kPitch, 0};
    }
    at.z = -1;
    o.SetLocalPosition(at);
    o.SetLocalEuler(Vec3{0, 0, -clock_ * 1000});
  }
}

// ------------------------------------------------------------------ effects and events

// Effects come from a pool of hidden objects, so that a big move makes none.
GameObject& Connect3Game::MakeEffect(std::string_view sprite, Vec3 at, float life, int order) {
  GameObject* made = nullptr;
  while (!freeEffects_.empty() && !made) {
    if (freeEffects_.back()) made = &*freeEffects_.back();
    freeEffects_.pop_back();
  }
  if (!made) {
    made = &effects->AddChild("Effect");
    made->Add<engine::SpriteRenderer>();
  }
  GameObject& o = *made;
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
  effects_.push_back(e);
  return o;
}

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
      // A collected copy: an arc to its box, turning as it goes.
      Vec3 p = e.from + (e.to - e.from) * k;
      p.y += std::sin(k * 3.14159265f) * 1.5f;
      p.z = -2;
      o.SetLocalPosition(p);
      o.SetLocalEuler(Vec3{0, 0, e.age * 400});
    } else if (e.fall) {
      e.velocity.y -= 25 * dt;
      o.SetLocalPosition(o.LocalPosition() + e.velocity * dt);
      o.SetLocalEuler(Vec3{0, 0, e.age * 300 * (e.velocity.x > 0 ? -1.0f : 1.0f)});
    } else if (e.grow != 0) {
      const Vec3 s = o.LocalScale();
      o.SetLocalScale(Vec3{s.x + e.grow * dt, s.y + e.grow * dt, 1});
    }
    if (e.fade)
      if (auto* r = o.Get<engine::SpriteRenderer>()) r->color.a = std::min(1.0f, 2 * (1 - k));
    ++i;
  }
}

Vec3 Connect3Game::BoxWorld(int box) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || box < 0 || box >= static_cast<int>(boxes.size()) || !boxes[static_cast<std::size_t>(box)].root)
    return {0, 9, 0};
  std::optional<engine::Rect> r = engine::ScreenRectOf(*boxes[static_cast<std::size_t>(box)].root);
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
  events.swap(rules.events);
  for (const Event& e : events) {
    const Vec3 at = SquarePosition(e.col, e.row);
    switch (e.kind) {
      case Event::LevelStart:
        BuildBoard();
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
        std::string sprite = e.colour == -2                  ? "connect3/bomb_0"
                             : e.colour < 0                  ? "connect3/block"
                             : e.colour >= kIngredientColour ? "connect3/ingredient_acorn"
                                                             : "connect3/item_" + Colour(e.colour);
        if (e.colour >= kIngredientColour) {
          const std::size_t kind = static_cast<std::size_t>(e.colour - kIngredientColour);
          if (kind < rules.settings.ingrTarget.size()) sprite = rules.settings.ingrTarget[kind].sprite;
        }
        GameObject& copy = MakeEffect(sprite, at, 0.7f, kOrderEffect + 3);
        copy.SetLocalScale(0.5f);
        Effect& fx = effects_.back();
        fx.fly = true;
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
