#pragma once
// Properties that clips can animate, found by name. The transform and the active state are built in, and
// so are, once the animation module is registered, "SpriteRenderer.color.r" (g, b, a), "Material.<property>"
// (".r" etc. for a colour) and the widget kit's (render_bindings.cpp, ui_bindings.cpp). Others add theirs:
//   RegisterAnimatable("Halo.radius",
//                      [](GameObject& o) { auto* h = o.Get<Halo>(); return h ? h->radius : 0.0f; },
//                      [](GameObject& o, float v) { if (auto* h = o.Get<Halo>()) h->radius = v; });
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

class GameObject;

// The built-in properties; each stands for its name in the registry (PropName).
enum class Prop {
  PositionX,  // "position.x": local position
  PositionY,
  PositionZ,
  EulerX,  // "euler.x": local rotation in degrees
  EulerY,
  EulerZ,
  ScaleX,  // "scale.x": local scale
  ScaleY,
  ScaleZ,
  Scale,   // "scale": all three axes at once
  Active,  // "active": shown above 0.5
};
const char* PropName(Prop p);

// How two poses mix a property during a cross-fade.
enum class PropBlend {
  Linear,
  Angle,     // degrees, the short way round
  Discrete,  // switches at the half-way point (e.g. "active")
};

// How one property is read and written on an object. A getter or setter may find the object lacking
// what it needs (no such component): it then reads 0 and writes nothing.
struct PropertyAccess {
  std::string name;
  std::function<float(GameObject&)> get;
  std::function<void(GameObject&, float)> set;
  PropBlend blend = PropBlend::Linear;
};

// The registry of animatable properties, by name.
class PropertyBindings {
 public:
  // Registers (or replaces) a property; the built-in ones are there from the start.
  static void Register(std::string name, std::function<float(GameObject&)> get,
                       std::function<void(GameObject&, float)> set, PropBlend blend = PropBlend::Linear);
  // Registers name.r, name.g, name.b and name.a for a colour property.
  static void RegisterColor(const std::string& name, const std::function<Color(GameObject&)>& get,
                            const std::function<void(GameObject&, Color)>& set);
  // A family of properties under one prefix, made on first use: RegisterFamily("Material.", make) lets
  // "Material._Glow" resolve through make("_Glow"). `make` returns false for a name it does not know.
  static void RegisterFamily(std::string prefix, std::function<bool(std::string_view rest, PropertyAccess& out)> make);
  // Null when no module registered it. The pointer stays valid for the program's life.
  static const PropertyAccess* Find(std::string_view name);
};

inline void RegisterAnimatable(std::string name, std::function<float(GameObject&)> get,
                               std::function<void(GameObject&, float)> set) {
  PropertyBindings::Register(std::move(name), std::move(get), std::move(set));
}

}  // namespace engine
