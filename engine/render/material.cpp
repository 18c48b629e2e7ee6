/*
 * Stores shader properties by name in one map per type and ties a material's contents to the scene
 * current at its creation. Create registers the material with a scene service whose destructor
 * releases it, even while renderers still share it.
 */
#include "engine/render/material.h"

#include "engine/scene/scene.h"

namespace engine {
namespace {

// The materials a scene made; they are released when it ends.
struct SceneMaterials : SceneService {
  // Weak pointers, so the list keeps no material alive; one already destroyed is skipped when its
  // lock fails.
  std::vector<std::weak_ptr<Material>> made;
  ~SceneMaterials() override {
    for (auto& w : made)
      if (auto m = w.lock()) m->Release();
  }
};

}  // namespace

Material::Material(ShaderKind shader, std::string name) : shader_(shader), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Create(ShaderKind shader, std::string name) {
  auto m = std::make_shared<Material>(shader, std::move(name));
  if (Scene* s = Scene::CurrentOrNull()) s->Service<SceneMaterials>().made.push_back(m);
  return m;
}

float Material::GetFloat(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
  auto it = colors_.find(property);
  return it == colors_.end() ? fallback : it->second;
}

// Returns a reference, so a missing property needs a static null texture that outlives the call.
const TexturePtr& Material::GetTexture(const std::string& property) const {
  static const TexturePtr none;
  auto it = textures_.find(property);
  return it == textures_.end() ? none : it->second;
}

bool Material::HasProperty(const std::string& property) const {
  return floats_.contains(property) || colors_.contains(property) || textures_.contains(property);
}

// The flag stays set even if properties are set again afterwards.
void Material::Release() {
  floats_.clear();
  colors_.clear();
  textures_.clear();
  released_ = true;
}

}  // namespace engine
