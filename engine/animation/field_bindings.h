#pragma once
// Animatable properties made from a component's fields. An object without the component reads as the
// field's neutral value and is left alone.
#include "engine/animation/property_binding.h"
#include "engine/scene/object.h"

namespace engine::detail {

template <class C>
void RegisterFloatField(const char* name, float C::* field) {
  PropertyBindings::Register(
      name,
      [field](GameObject& o) {
        C* c = o.Get<C>();
        return c ? c->*field : 0.0f;
      },
      [field](GameObject& o, float v) {
        if (C* c = o.Get<C>()) c->*field = v;
      });
}

// name.x and name.y.
template <class C>
void RegisterVec2Field(const std::string& name, Vec2 C::* field) {
  for (int axis = 0; axis < 2; ++axis)
    PropertyBindings::Register(
        name + (axis ? ".y" : ".x"),
        [field, axis](GameObject& o) {
          C* c = o.Get<C>();
          return c ? (c->*field)[axis] : 0.0f;
        },
        [field, axis](GameObject& o, float v) {
          if (C* c = o.Get<C>()) (c->*field)[axis] = v;
        });
}

// name.r, name.g, name.b and name.a.
template <class C>
void RegisterColorField(const std::string& name, Color C::* field) {
  PropertyBindings::RegisterColor(
      name,
      [field](GameObject& o) {
        C* c = o.Get<C>();
        return c ? c->*field : Color::White();
      },
      [field](GameObject& o, Color v) {
        if (C* c = o.Get<C>()) c->*field = v;
      });
}

}  // namespace engine::detail
