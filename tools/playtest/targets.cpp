// Finding what a target names, and the checks and listings that read the screen.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <functional>

#include "engine/scene/scene.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/hooks.h"

namespace playtest {

using engine::GameObject;
using engine::Rect;
using engine::Vec2;

namespace {

// "X,Y" in logical pixels.
std::optional<Vec2> ParsePoint(const std::string& text) {
  auto comma = text.find(',');
  if (comma == std::string::npos) return std::nullopt;
  float x = 0, y = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // Both parses must stop exactly where their half ends, so "120,45" gives {120, 45} while
  // "12,5px", "1,2,3" and "1, 2" give nothing; from_chars does not skip the space.
  auto rx = std::from_chars(begin, begin + comma, x);
  auto ry = std::from_chars(begin + comma + 1, end, y);
  if (rx.ec != std::errc() || rx.ptr != begin + comma || ry.ec != std::errc() || ry.ptr != end) return std::nullopt;
  return Vec2{x, y};
}

// Matches an object's own name, its full path, or the tail of its path starting after a slash:
// "Menu/Play" matches "Root/Menu/Play" but not "Root/SubMenu/Play". The strict size test keeps the
// index of that slash from wrapping below zero.
bool Names(const GameObject& o, const std::string& target) {
  if (o.Name() == target) return true;
  std::string path = o.Path();
  return path == target ||
         (path.size() > target.size() && path.ends_with(target) && path[path.size() - target.size() - 1] == '/');
}

// Goes depth first, each parent before its children, and this order decides which of several equal
// names Find takes.
void Visit(const GameObject& o, const std::function<void(const GameObject&)>& fn) {
  fn(o);
  for (const GameObject* c : o.Children()) Visit(*c, fn);
}

// Tests the middle of the box only, because PointOf wants to return that middle when it can be
// used.
bool OnScreen(const Rect& box) {
  Vec2 c = box.Center();
  return c.x >= 0 && c.y >= 0 && c.x <= engine::Screen::Width() && c.y <= engine::Screen::Height();
}

// Any part of the box on the screen: a long floor is seen while its middle lies far ahead.
bool PartlyOnScreen(const Rect& box) {
  return box.x + box.width >= 0 && box.y + box.height >= 0 && box.x <= engine::Screen::Width() &&
         box.y <= engine::Screen::Height();
}

}  // namespace

// Returns null before the start and for a target written as "X,Y", which is a place and not an
// object. The current scene, if there is one, is searched before the persistent one.
GameObject* Driver::Find(const std::string& target) const {
  if (!Started() || ParsePoint(target)) return nullptr;
  std::vector<engine::Scene*> scenes;
  if (engine::Scene* s = engine::Scene::CurrentOrNull()) scenes.push_back(s);
  scenes.push_back(&engine::Scene::Persistent());
  // A shown object wins over a hidden one of the same name.
  GameObject* hidden = nullptr;
  GameObject* shown = nullptr;
  for (engine::Scene* s : scenes)
    for (GameObject* root : s->Roots())
      Visit(*root, [&](const GameObject& o) {
        // Objects being destroyed are skipped, so a replacement with the same name can be found.
        // Once a shown match is held, the rest of the walk changes nothing.
        if (shown || o.IsDestroying() || !Names(o, target)) return;
        if (o.ActiveInHierarchy())
          shown = const_cast<GameObject*>(&o);
        else if (!hidden)
          hidden = const_cast<GameObject*>(&o);
      });
  return shown ? shown : hidden;
}

// A literal "X,Y" comes back as given, without a check against the screen's size. A named object
// must exist, be active and have a box that touches the screen, and each failed condition throws
// its own message.
Vec2 Driver::PointOf(const std::string& target) const {
  if (auto point = ParsePoint(target)) return *point;
  GameObject* o = Find(target);
  if (!o) throw Failure("nothing named \"" + target + "\" is in the scene");
  if (!o->ActiveInHierarchy()) throw Failure("\"" + target + "\" is hidden");
  auto box = Hooks::Get().rectOf(*o);
  if (!box) throw Failure("\"" + target + "\" has no box on the screen");
  if (OnScreen(*box)) return box->Center();
  if (!PartlyOnScreen(*box)) throw Failure("\"" + target + "\" is off the screen");
  // Its middle lies off the screen: the middle of the part that is on it.
  const float x0 = std::max(box->x, 0.0f), y0 = std::max(box->y, 0.0f);
  // With a screen 800 wide, a box at x 700 of width 1000 has its middle at 1200; clipped to
  // 700..800, it gives 750.
  const float x1 = std::min(box->x + box->width, static_cast<float>(engine::Screen::Width()));
  const float y1 = std::min(box->y + box->height, static_cast<float>(engine::Screen::Height()));
  return {(x0 + x1) / 2, (y0 + y1) / 2};
}

bool Driver::Shown(const std::string& target) const {
  if (ParsePoint(target)) return true;
  GameObject* o = Find(target);
  if (!o || !o->ActiveInHierarchy()) return false;
  auto box = Hooks::Get().rectOf(*o);
  return !box || PartlyOnScreen(*box);  // an object with nothing to draw is shown when active
}

std::string Driver::TextOf(const std::string& target) const {
  GameObject* o = Find(target);
  if (!o) return {};
  for (const engine::ScreenNode& node : Hooks::Get().describe())
    if (node.object == o) return node.text;
  return {};
}

std::string Driver::SceneName() const { return Started() ? engine::SceneManager::ActiveName() : std::string(); }

void Driver::ExpectScene(const std::string& name) const {
  RequireStarted();
  if (SceneName() != name) throw Failure("the scene is \"" + SceneName() + "\", not \"" + name + "\"");
}

void Driver::ExpectShown(const std::string& target) const {
  RequireStarted();
  if (Shown(target)) return;
  // The second Find only picks the message: an object that exists but is inactive or off the
  // screen, or no object at all.
  throw Failure(Find(target) ? "\"" + target + "\" is not shown" : "nothing named \"" + target + "\" is in the scene");
}

void Driver::ExpectHidden(const std::string& target) const {
  RequireStarted();
  // Also passes when nothing has this name, since Shown is false then; an "X,Y" target counts as
  // shown and fails.
  if (Shown(target)) throw Failure("\"" + target + "\" is shown");
}

void Driver::ExpectText(const std::string& target, const std::string& text) const {
  // Comes first because TextOf gives an empty string for a missing object, which would otherwise
  // match an expected empty text.
  ExpectShown(target);
  std::string shown = TextOf(target);
  if (shown != text) throw Failure("\"" + target + "\" shows \"" + shown + "\", not \"" + text + "\"");
}

std::string Driver::Tree() const {
  RequireStarted();
  std::string out;
  for (const engine::ScreenNode& node : Hooks::Get().describe()) {
    out += node.path;
    if (!node.text.empty()) out += "  \"" + node.text + "\"";
    out += fmt::format("  {:.0f},{:.0f} {:.0f}x{:.0f}", node.box.x, node.box.y, node.box.width, node.box.height);
    // A node that is both a control and touchable is listed as a control only.
    if (node.control)
      out += "  control";
    else if (node.touchable)
      out += "  touchable";
    out += "\n";
  }
  return out;
}

}  // namespace playtest
