// Animatable properties of the renderer's components: a sprite's colour, and the named properties of
// the material that an object draws with ("Material._OutlineWidth", "Material._Color.a").
#include "engine/animation/field_bindings.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"

namespace engine::detail {
namespace {

Material* MaterialOf(GameObject& o) {
  if (auto* mesh = o.Get<MeshRenderer>(); mesh && mesh->material) return mesh->material.get();
  if (auto* sprite = o.Get<SpriteRenderer>(); sprite && sprite->material) return sprite->material.get();
  return nullptr;
}

// "name" is a float property; "name.r" (g, b, a) one channel of a colour property.
bool MaterialProperty(std::string_view rest, PropertyAccess& out) {
  if (rest.empty()) return false;
  int channel = -1;
  if (rest.size() > 2 && rest[rest.size() - 2] == '.') {
    const char c = rest.back();
    channel = c == 'r' ? 0 : c == 'g' ? 1 : c == 'b' ? 2 : c == 'a' ? 3 : -1;
    if (channel < 0) return false;
    rest.remove_suffix(2);
  }
  std::string name(rest);
  if (channel < 0) {
    out.get = [name](GameObject& o) {
      Material* m = MaterialOf(o);
      return m ? m->GetFloat(name) : 0.0f;
    };
    out.set = [name](GameObject& o, float v) {
      if (Material* m = MaterialOf(o)) m->SetFloat(name, v);
    };
    return true;
  }
  out.get = [name, channel](GameObject& o) {
    Material* m = MaterialOf(o);
    if (!m) return 0.0f;
    const Color c = m->GetColor(name);
    const float v[] = {c.r, c.g, c.b, c.a};
    return v[channel];
  };
  out.set = [name, channel](GameObject& o, float v) {
    Material* m = MaterialOf(o);
    if (!m) return;
    Color c = m->GetColor(name);
    float* f[] = {&c.r, &c.g, &c.b, &c.a};
    *f[channel] = v;
    m->SetColor(name, c);
  };
  return true;
}

}  // namespace

void RegisterRenderBindings() {
  RegisterColorField("SpriteRenderer.color", &SpriteRenderer::color);
  PropertyBindings::RegisterFamily("Material.", MaterialProperty);
}

}  // namespace engine::detail
