/*
 * Turns swipes into directions, fades the dash, wraps the pet at the view's edges, keeps the list
 * of enemies to warn of, and reads the terrain pieces from JSON. The play rules are plain
 * functions that work only on what they are given. For the pieces, LoadPieces fetches the text,
 * ReadPieces walks the list, and ReadPiece checks one piece and throws a Refusal at the first
 * broken rule. ReadPieces catches it, logs it and goes on, so a bad piece costs only itself and
 * the scene gets only pieces that passed.
 */
#include "minigames/jumpers/swipe_jumper/swipe_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"
#include "engine/scene/log.h"

namespace MiniGames_InfinitJumper {

std::optional<float> SwipeDirection(engine::Vec2 from, engine::Vec2 to, float minSwipeLength) {
  const engine::Vec2 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // The second test matters when the minimum is 0 or less: a tap without movement would otherwise
  // divide by zero.
  if (length < minSwipeLength || length <= 0) return std::nullopt;
  const engine::Vec2 n = d / length;
  // For a unit vector this means less than 30 degrees from level. A swipe of (300, 100) has n.y of
  // about 0.32 and counts as right; one of (200, 200) has 0.71 and is no swipe.
  if (!(n.y > -0.5f && n.y < 0.5f)) return std::nullopt;
  if (n.x < 0) return -1.0f;
  if (n.x > 0) return 1.0f;
  return std::nullopt;
}

// Fades at an even rate and stops at zero without crossing it. From 1 with a slowSpeed of 10, a
// frame of 0.02 s leaves 0.8, and the dash is over after about 0.1 s. What is left within 0.01 of
// zero is dropped at once.
float DecayMovement(float movement, float deltaTime, float slowSpeed) {
  if (movement > 0.01f) return std::max(0.0f, movement - deltaTime * slowSpeed);
  if (movement < -0.01f) return std::min(0.0f, movement + deltaTime * slowSpeed);
  return 0;
}

// Gives the new x only when the pet has left the view. With a half width of 5 and an inset of 0.2,
// 5.1 becomes -4.8, just inside the other edge.
std::optional<float> WrapX(float x, float halfWidth, float inset) {
  if (x > halfWidth) return -halfWidth + inset;
  if (x < -halfWidth) return halfWidth - inset;
  return std::nullopt;
}

// Each hit is an id and its height above the pet. Enemies already listed keep their order and new
// ones go to the end, so warnings do not change places when the hits come in another order. With
// {3, 7} listed, a minimum of 5.5 and hits (7, 8), (9, 6), (3, 4), the list becomes {7, 9}.
void UpdateEnemyList(std::vector<int>& listed, const std::vector<std::pair<int, float>>& hits, float minDistance) {
  std::vector<int> kept;
  for (int id : listed) {
    auto hit = std::find_if(hits.begin(), hits.end(), [id](const auto& h) { return h.first == id; });
    if (hit != hits.end() && hit->second > minDistance) kept.push_back(id);
  }
  for (const auto& [id, above] : hits)
    if (above > minDistance && std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(id);
  listed = std::move(kept);
}

namespace {

using nlohmann::json;

// The names are matched exactly, case included: kinds are in lower case and platform types begin
// with a capital, so "coin" is a kind and "Coin" a type.
const std::map<std::string, ItemKind>& Kinds() {
  static const std::map<std::string, ItemKind> kinds = {
      {"platform", ItemKind::Platform},   {"coin", ItemKind::Coin},
      {"monster", ItemKind::Monster},     {"cloud", ItemKind::Cloud},
      {"thorns", ItemKind::Thorns},       {"magnet", ItemKind::Magnet},
      {"magnifier", ItemKind::Magnifier}, {"kettlebell", ItemKind::Kettlebell},
      {"butterfly", ItemKind::Butterfly}, {"breeze", ItemKind::Breeze}};
  return kinds;
}

const std::map<std::string, PlatformType>& Types() {
  static const std::map<std::string, PlatformType> types = {{"Normal", PlatformType::Normal},
                                                            {"Direction", PlatformType::Direction},
                                                            {"Unstable", PlatformType::Unstable},
                                                            {"Breakable", PlatformType::Breakable},
                                                            {"Trampoline", PlatformType::Trampoline},
                                                            {"Star", PlatformType::Star},
                                                            {"Coin", PlatformType::Coin}};
  return types;
}

// The two parts are joined with a space in the message, so `why` must read on from the field, as
// in "items[2].width is not positive". It is not a std::exception, so only a handler for Refusal
// catches it.
struct Refusal {
  std::string field, why;
};

// The fallback serves only a field that is absent. One that is present but wrong, null included,
// is refused and not replaced.
float Number(const json& o, const char* field, float fallback, bool required = false) {
  if (!o.contains(field)) {
    if (required) throw Refusal{field, "is missing"};
    return fallback;
  }
  if (!o[field].is_number()) throw Refusal{field, "is not a number"};
  const float v = o[field].get<float>();
  // A number too large for a float, such as 1e300, turns into infinity and is stopped here.
  if (!std::isfinite(v)) throw Refusal{field, "is not a finite number"};
  return v;
}

// The platforms the climb may count on. Breakable, star and coin platforms may stand in a piece
// but do not help it pass the checks.
bool Solid(const PieceItem& item) {
  return item.kind == ItemKind::Platform && item.platform != PlatformType::Breakable &&
         item.platform != PlatformType::Star && item.platform != PlatformType::Coin;
}

Piece ReadPiece(const json& o, int index) {
  if (!o.is_object()) throw Refusal{"pieces[" + std::to_string(index) + "]", "is not an object"};
  Piece piece;
  if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
    throw Refusal{"name", "is missing or empty"};
  piece.name = o["name"].get<std::string>();
  piece.level = static_cast<int>(Number(o, "level", 0));
  if (piece.level < 0 || piece.level > 2) throw Refusal{"level", "is not 0, 1 or 2"};
  piece.height = Number(o, "height", 0, true);
  if (piece.height < kPieceMinHeight) throw Refusal{"height", "is less than a view high"};
  if (!o.contains("items") || !o["items"].is_array()) throw Refusal{"items", "is not a list"};
  int i = 0;
  for (const json& it : o["items"]) {
    const std::string at = "items[" + std::to_string(i++) + "]";
    if (!it.is_object() || !it.contains("kind") || !it["kind"].is_string()) throw Refusal{at + ".kind", "is missing"};
    auto kind = Kinds().find(it["kind"].get<std::string>());
    if (kind == Kinds().end()) throw Refusal{at + ".kind", "is not a known kind"};
    PieceItem item;
    item.kind = kind->second;
    // Number knows only the field's own name, so the handler below puts the item before it:
    // "width" becomes "items[3].width". The checks after this block name the item themselves.
    try {
      item.at = {Number(it, "x", 0, true), Number(it, "y", 0, true)};
      item.width = Number(it, "width", item.width);
      item.speed = Number(it, "speed", item.speed);
      item.look = static_cast<int>(Number(it, "look", 0));
      if (it.contains("sway")) {
        if (!it["sway"].is_array() || it["sway"].size() != 2 || !it["sway"][0].is_number() ||
            !it["sway"][1].is_number())
          throw Refusal{"sway", "is not two numbers"};
        item.sway = {it["sway"][0].get<float>(), it["sway"][1].get<float>()};
      }
    } catch (const Refusal& r) {
      throw Refusal{at + "." + r.field, r.why};
    }
    if (item.kind == ItemKind::Platform) {
      if (!it.contains("type") || !it["type"].is_string()) throw Refusal{at + ".type", "is missing"};
      auto type = Types().find(it["type"].get<std::string>());
      if (type == Types().end()) throw Refusal{at + ".type", "is not a platform type"};
      item.platform = type->second;
    }
    const bool wide = item.kind == ItemKind::Platform || item.kind == ItemKind::Thorns;
    // Every item's middle must lie within the half width. Platforms and thorns are also tested at
    // their outer edge, which may stand out by up to 0.6: at x 4 with width 2, the edge is at 5.
    if (std::fabs(item.at.x) > kPieceHalfWidth ||
        (wide && std::fabs(item.at.x) + item.width / 2 > kPieceHalfWidth + 0.6f))
      throw Refusal{at + ".x", "lies outside the view"};
    if (item.at.y < 0 || item.at.y > piece.height) throw Refusal{at + ".y", "lies outside the piece"};
    if (item.width <= 0) throw Refusal{at + ".width", "is not positive"};
    if (item.look < 0 || item.look > 1) throw Refusal{at + ".look", "is not 0 or 1"};
    piece.items.push_back(item);
  }
  // The climb: solid platforms from the floor to the top, none too high or too far from the last.
  std::vector<const PieceItem*> steps;
  // The pointers stay valid because nothing is added to the items from here on.
  for (const PieceItem& item : piece.items)
    if (Solid(item)) steps.push_back(&item);
  std::sort(steps.begin(), steps.end(), [](const PieceItem* a, const PieceItem* b) { return a->at.y < b->at.y; });
  // This must come before front() and back() are used, which need a list that is not empty.
  if (steps.size() < 2) throw Refusal{"items", "has fewer than two platforms to climb"};
  // Both ends of every piece stand in the middle, so any piece can follow any other without a
  // sideways check across the joint.
  auto middleNormal = [](const PieceItem* p) {
    return p->platform == PlatformType::Normal && std::fabs(p->at.x) < 0.01f;
  };
  if (!middleNormal(steps.front())) throw Refusal{"items", "does not start with a Normal platform in the middle"};
  if (!middleNormal(steps.back())) throw Refusal{"items", "does not end with a Normal platform in the middle"};
  if (steps.front()->at.y > kMaxRise) throw Refusal{"items", "starts too high above its floor"};
  if (piece.height - steps.back()->at.y > kMaxRise) throw Refusal{"height", "leaves too big a gap to the next piece"};
  for (std::size_t s = 1; s < steps.size(); ++s) {
    const float rise = steps[s]->at.y - steps[s - 1]->at.y;
    // The boost comes from the lower platform, since that is the one that throws the pet.
    const float reachBoost = steps[s - 1]->platform == PlatformType::Trampoline  ? 2.5f
                             : steps[s - 1]->platform == PlatformType::Direction ? 1.5f
                                                                                 : 1.0f;
    if (rise > kMaxRise * reachBoost)
      throw Refusal{"items", "has a platform too high to reach at y " + std::to_string(steps[s]->at.y)};
    // How far the pet's middle must move from over the last platform to over this one.
    const float gap = std::fabs(steps[s]->at.x - steps[s - 1]->at.x) - (steps[s]->width + steps[s - 1]->width) / 2;
    if (gap > kMaxStep)
      throw Refusal{"items", "has a platform too far to the side at y " + std::to_string(steps[s]->at.y)};
  }
  return piece;
}

}  // namespace

std::vector<Piece> ReadPieces(const std::string& text, const std::string& file, std::vector<std::string>* errors) {
  std::vector<Piece> pieces;
  auto refuse = [&](const std::string& message) {
    engine::Log::Error("{}", message);
    if (errors) errors->push_back(message);
  };
  // With false as the last argument, broken JSON gives a discarded value instead of an exception,
  // and the next test catches it.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("pieces") || !root["pieces"].is_array()) {
    refuse(file + ": not a list of pieces");
    return pieces;
  }
  int index = 0;
  for (const json& o : root["pieces"]) {
    // Found before the piece is read, since a refused piece may have no usable name; it is then
    // called by its place, counted from #0.
    const std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>()
                                                                                          : "#" + std::to_string(index);
    try {
      pieces.push_back(ReadPiece(o, index));
    } catch (const Refusal& r) {
      refuse(file + ": piece " + name + ": " + r.field + " " + r.why);
    }
    // Refused pieces are counted too, so the number stays the place in the file.
    ++index;
  }
  return pieces;
}

// A resource that cannot be read is logged and gives an empty list, as does text that is not a
// list of pieces, so the caller must be ready for no pieces at all.
std::vector<Piece> LoadPieces(const std::string& resource) {
  const std::optional<std::string> text = engine::Resources::ReadText(resource);
  if (!text) {
    engine::Log::Error("{}: cannot be read", resource);
    return {};
  }
  return ReadPieces(*text, resource);
}

}  // namespace MiniGames_InfinitJumper
