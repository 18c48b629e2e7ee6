/*
 * Keeps one registry of named float accessors, seeded with the transform and active-state entries
 * on first use. Register adds or replaces an entry, RegisterColor splits a colour into four of
 * them, and RegisterFamily stores a maker that Find calls when no exact name matches, keeping the
 * result as an ordinary entry. Entries are never removed, so callers may hold the pointers Find
 * returns.
 */
#include "engine/animation/property_binding.h"

#include <deque>

#include "engine/scene/object.h"

namespace engine {
namespace {

// A deque keeps the pointers that Find hands out valid as entries are added.
std::deque<PropertyAccess>& Registry();

// The setter reads the whole vector, changes one axis and passes the other two back as read.
void AddTransformAxis(std::deque<PropertyAccess>& r, const char* name, Vec3 (GameObject::*get)() const,
                      void (GameObject::*set)(Vec3), int axis, PropBlend blend = PropBlend::Linear) {
  r.push_back({name, [get, axis](GameObject& o) { return (o.*get)()[axis]; },
               [get, set, axis](GameObject& o, float v) {
                 Vec3 value = (o.*get)();
                 value[axis] = v;
                 (o.*set)(value);
               },
               blend});
}

std::deque<PropertyAccess> BuiltIns() {
  std::deque<PropertyAccess> r;
  using Setter = void (GameObject::*)(Vec3);
  const char* positions[] = {"position.x", "position.y", "position.z"};
  const char* eulers[] = {"euler.x", "euler.y", "euler.z"};
  const char* scales[] = {"scale.x", "scale.y", "scale.z"};
  for (int axis = 0; axis < 3; ++axis) {
    AddTransformAxis(r, positions[axis], &GameObject::LocalPosition, static_cast<Setter>(&GameObject::SetLocalPosition),
                     axis);
    AddTransformAxis(r, eulers[axis], &GameObject::LocalEuler, &GameObject::SetLocalEuler, axis, PropBlend::Angle);
    AddTransformAxis(r, scales[axis], &GameObject::LocalScale, static_cast<Setter>(&GameObject::SetLocalScale), axis);
  }
  // Only x is read, so an object scaled (1, 2, 1) reads as 1.
  r.push_back({"scale", [](GameObject& o) { return o.LocalScale().x; },
               [](GameObject& o, float v) { o.SetLocalScale(v); }, PropBlend::Linear});
  r.push_back({"active", [](GameObject& o) { return o.ActiveSelf() ? 1.0f : 0.0f; },
               [](GameObject& o, float v) { o.SetActive(v > 0.5f); }, PropBlend::Discrete});
  return r;
}

std::deque<PropertyAccess>& Registry() {
  // Built on the first call, so even a registration from a static initialiser finds the built-ins
  // in place.
  static std::deque<PropertyAccess> registry = BuiltIns();
  return registry;
}

struct Family {
  std::string prefix;
  std::function<bool(std::string_view, PropertyAccess&)> make;
};
std::vector<Family>& Families() {
  static std::vector<Family> families;
  return families;
}

}  // namespace

const char* PropName(Prop p) {
  static const char* names[] = {"position.x", "position.y", "position.z", "euler.x", "euler.y", "euler.z",
                                "scale.x",    "scale.y",    "scale.z",    "scale",   "active"};
  // The table follows the order of Prop, so a new enumerator needs its name at the same index:
  // Prop::EulerX is 3 and gives "euler.x".
  return names[static_cast<int>(p)];
}

void PropertyBindings::Register(std::string name, std::function<float(GameObject&)> get,
                                std::function<void(GameObject&, float)> set, PropBlend blend) {
  // Replacing in place keeps the entry's address, so bindings made earlier use the new accessors.
  for (PropertyAccess& a : Registry())
    if (a.name == name) {
      a.get = std::move(get);
      a.set = std::move(set);
      a.blend = blend;
      return;
    }
  Registry().push_back({std::move(name), std::move(get), std::move(set), blend});
}

void PropertyBindings::RegisterColor(const std::string& name, const std::function<Color(GameObject&)>& get,
                                     const std::function<void(GameObject&, Color)>& set) {
  const char* channels[] = {".r", ".g", ".b", ".a"};
  for (int c = 0; c < 4; ++c) {
    Register(
        name + channels[c],
        [get, c](GameObject& o) {
          Color k = get(o);
          const float v[] = {k.r, k.g, k.b, k.a};
          return v[c];
        },
        [get, set, c](GameObject& o, float v) {
          // Starts from the current colour, so curves on ".r" and ".a" written one after the other
          // both take effect.
          Color k = get(o);
          float* f[] = {&k.r, &k.g, &k.b, &k.a};
          *f[c] = v;
          set(o, k);
        });
  }
}

void PropertyBindings::RegisterFamily(std::string prefix,
                                      std::function<bool(std::string_view rest, PropertyAccess& out)> make) {
  // A new maker affects only names not yet resolved, since Find returns entries already made
  // before it looks at families.
  for (Family& f : Families())
    if (f.prefix == prefix) {
      f.make = std::move(make);
      return;
    }
  Families().push_back({std::move(prefix), std::move(make)});
}

const PropertyAccess* PropertyBindings::Find(std::string_view name) {
  for (const PropertyAccess& a : Registry())
    if (a.name == name) return &a;
  for (const Family& f : Families()) {
    if (!name.starts_with(f.prefix)) continue;
    PropertyAccess made;
    // A maker that declines, or leaves out an accessor, passes the name on to the next family. The
    // "Material." family gets "Material._Glow.r" as "_Glow.r".
    if (!f.make(name.substr(f.prefix.size()), made) || !made.get || !made.set) continue;
    made.name = std::string(name);
    Registry().push_back(std::move(made));  // cached: later finds are exact
    return &Registry().back();
  }
  return nullptr;
}

}  // namespace engine
