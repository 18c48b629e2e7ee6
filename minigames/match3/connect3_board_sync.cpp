// The board of the match-3 scene on screen: the camera fitted to it, its squares, items, chain line
// and flowers kept in step with the rules' board each frame.
#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "minigames/match3/connect3_draw_order.h"
#include "minigames/match3/connect3_game.h"

namespace Match3 {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// ------------------------------------------------------------------ board

Vec3 Connect3Game::SquarePosition(int col, int row) const {
  // Rows count downwards while y grows upwards, hence the minus. The root's current position is
  // used, so results follow the board while it slides in; without a GameField the world origin
  // stands in.
  const Vec3 root = GameField ? GameField->Position() : Vec3{0, 0, 0};
  return {root.x + static_cast<float>(col) * kPitch, root.y - static_cast<float>(row) * kPitch, 0};
}

// The inverse of SquarePosition: rounding finds the nearest square centre, so 2.4 pitches from the
// first column gives column 2 and 2.6 gives column 3. Points off the board get no square and
// return -1.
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
  // Narrow screens start from the larger size: 1080 by 2400 gives 0.45 and 13.5, while 1080 by
  // 1920 gives 0.56 and 10.2. Rounding to hundredths makes 0.496 count as 0.5, so it takes the
  // smaller size.
  float size = std::round(aspect * 100) / 100 < 0.5f ? 13.5f : 10.2f;
  // Wide enough for every column and its rim, and tall enough for the level display and the pet.
  const float width = static_cast<float>(rules.MaxCols()) * kPitch + 0.8f;
  const float height = static_cast<float>(rules.MaxRows()) * kPitch + 8.2f;
  // The orthographic size is half the visible height, so a needed width is divided by twice the
  // aspect and a needed height by two. The largest wins, which means a big board can only zoom the
  // camera out.
  size = std::max({size, width / (2 * aspect), height / 2});
  camera->orthographicSize = size;
  camera->Object().SetLocalPosition(Vec3{0, 0, -20});
}

// Has to run again whenever the rules' squares are laid out anew, because views are matched to
// squares by index. Item views hang under effects, not under GameField, so they are destroyed
// separately; SyncItems makes new ones.
void Connect3Game::BuildBoard() {
  for (auto& [id, view] : itemViews_)
    if (view.object) view.object->Destroy();
  itemViews_.clear();
  for (GameObject* child : GameField->Children()) child->Destroy();
  squareViews_.assign(rules.squares.size(), {});
  FitCamera();
  const int cols = rules.MaxCols(), rows = rules.MaxRows();
  const float x0 = -(static_cast<float>(cols) * kPitch * 0.5f) + 0.8f;
  // Seven rows put the top row at y 5, or 5.3 on a collect level.
  float y0 = static_cast<float>(rows) / 1.4f;
  if (rules.settings.target == Target::COLLECT) y0 += 0.3f;
  boardX0_ = x0;
  // The board starts 15 units to the right of its resting place. boardX0_ keeps the resting x, and
  // flyIn_ above 0 tells SyncItems to hold items on their squares during the slide.
  GameField->SetLocalPosition(Vec3{x0 + 15, y0, 0});
  flyIn_ = 1;
  for (std::size_t i = 0; i < rules.squares.size(); ++i) {
    const Square& s = rules.squares[i];
    GameObject& o = GameField->AddChild("Square" + std::to_string(s.col) + "_" + std::to_string(s.row));
    o.SetLocalPosition(Vec3{static_cast<float>(s.col) * kPitch, -static_cast<float>(s.row) * kPitch, 0});
    // A hole keeps its named object but gets no tile, and the empty tile reference is what makes
    // SyncSquares skip it.
    if (s.IsNone()) continue;
    GameObject& rim = o.AddChild("Rim");
    auto& rimSprite = rim.Add<engine::SpriteRenderer>("connect3/frame");
    rimSprite.orderInLayer = kOrderTile - 1;
    rim.SetLocalScale(0.96f);
    // Adding the column count to the sum only decides which of the two shades the top left square
    // has; neighbours alternate either way.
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
  // After a change of level the views may still belong to the old board, and indexing them with
  // the new squares could run past the end.
  if (squareViews_.size() != rules.squares.size()) return;
  std::vector<char> lit(rules.squares.size(), 0);
  for (int i : rules.HighlightedSquares()) lit[static_cast<std::size_t>(i)] = 1;
  // Swings between 0.7 and 1, and dims only the green and blue of lit tiles, so they throb towards
  // a deeper yellow.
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
    // Each comparison adds 0 or 1, so this counts the BLOCK layers. A stack of {BLOCK, BLOCK,
    // WIREBLOCK} gives block2 in slot 0 and the cage in slot 1.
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
          // A double solid needs both slots: the lower one moves to slot 0, just beneath the top
          // one, and takes the place of any block sprite there.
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
      // An unused layer is switched off rather than destroyed, so it can be shown again without
      // making a new object.
      layer.Object().SetActive(!sprites[k].empty());
      if (sprites[k].empty()) continue;
      if (!layer.GetSprite() || layer.GetSprite()->name != sprites[k]) layer.SetSprite(sprites[k]);
      layer.orderInLayer = orders[k];
    }
    if (view.cageHP) {
      const bool cage = s.type == SquareTypes::WIREBLOCK;
      view.cageHP->Object().SetActive(cage);
      // The text is set only when the number changes, not every frame.
      if (cage && view.shownCageHP != s.cageHP) {
        view.shownCageHP = s.cageHP;
        view.cageHP->SetText(std::to_string(s.cageHP));
      }
    }
  }
}

// For an ingredient, the colour number minus kIngredientColour is the index into the level's
// targets; an index out of range or a target without a sprite falls back to the acorn. Only
// ordinary items have an awake picture, since striped items and bombs return before awaken is
// looked at.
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

// Drops stale views first, then makes or updates one view per item on the board. The rules move an
// item at once; the view only chases its square, so what is seen may lag behind the board. World
// positions are written as local ones, which requires effects to stay at the origin, unscaled and
// unrotated.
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
    // While the whole board slides in, items are pinned to their moving squares; chasing them at
    // fall speed would leave them trailing.
    if (flyIn_ > 0) {
      view.speed = 0;
      p = target;
    } else {
      const Vec3 d = target - p;
      const float distance = std::sqrt(d.x * d.x + d.y * d.y);
      if (distance > 0.001f) {
        view.speed = std::min(view.speed + 40 * dt, 24.0f);
        // The step uses at least 6 units a second, so a fall starts without a crawl. Speed grows
        // by 40 a second, passing 6 after 0.15 seconds and reaching its cap of 24 after 0.6. A
        // step that covers the remaining distance lands on the target, which prevents
        // overshooting.
        const float step = std::max(view.speed, 6.0f) * dt;
        p = step >= distance ? target : p + d * (step / distance);
      } else {
        view.speed = 0;
      }
    }
    o.SetLocalPosition(p);
    // Items falling in from above show only as they enter the board, never over the level display.
    const float top = SquarePosition(0, 0).y + 0.8f;
    // Full opacity up to 0.8 above the top row's centre, then fading to nothing over the next 0.8;
    // halfway, at 0.4, alpha is 0.5.
    const float alpha = std::clamp(1 - (p.y - top) / 0.8f, 0.0f, 1.0f);
    view.sprite->color.a = alpha;
    // Packs colour, type and awake state into one number so that a single comparison shows whether
    // the sprite must change. Colour 2 with type value 1, awake, gives (16 + 1) * 2 + 1 = 35. Type
    // values must stay below 8 or they would run into the colour.
    const int look = (item.COLOR * 8 + static_cast<int>(item.CurrentType)) * 2 + (item.awaken ? 1 : 0);
    if (view.look != look) {
      view.look = look;
      view.sprite->SetSprite(ItemSprite(item));
    }
    float scale = 0.9f;
    if (view.bounce > 0) {
      view.bounce = std::max(0.0f, view.bounce - dt);
      // bounce is the time left in seconds and one swing takes half a second. The sine is 0 when
      // the time runs out, so the scale returns to normal without a jump.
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

// Reads the positions of the item views, so it should follow SyncItems in the frame or the line
// trails moving items. Chain items without a view are passed over, and fewer than two points hide
// the line.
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
    // Flowers and views are paired by index, so the rules must hold at least as many flowers as
    // there are views.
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
    // A negative fromY marks a flower that comes from the moves label: it rests there until flying
    // is set, then heads for its target item. Other flowers carry their place in squares, so x 2.5
    // and y 1 is midway between columns 2 and 3 in row 1.
    if (f.fromY < 0 && !f.flying) {
      at = LimitWorld();
    } else if (f.fromY < 0) {
      // From the moves label to the board: blend the label's place into the board's.
      const Vec3 from = LimitWorld();
      const Item* target = rules.FindItem(f.target);
      // If the target item has gone, both ends are the label and the flower stays there.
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

}  // namespace Match3
