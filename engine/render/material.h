#pragma once
// Shared materials: a shader and named float, colour and texture properties. Every renderer that shares
// a material changes with it. A material belongs to the scene that made it and is released with it.
#include <map>
#include <memory>
#include <string>

#include "engine/render/draw.h"

namespace engine {

enum class ShaderKind {
  Unlit,  // vertex colour x _Color x _MainTex
  Toon,   // the pet's look: lit from the upper left front, a soft shadow tone, rim, gloss and outline
};

// A shader with named properties. Toon reads _Color, _ShadowColor, _Rim, _Gloss, _OutlineWidth
// (the mesh's units, 0 draws none) and _OutlineColor (multiplies the surface colour).
class Material {
 public:
  // Made in the current scene and released when it ends (properties cleared, Released() true).
  static std::shared_ptr<Material> Create(ShaderKind shader, std::string name = {});
  explicit Material(ShaderKind shader, std::string name = {});

  ShaderKind Shader() const { return shader_; }
  const std::string& Name() const { return name_; }
  Blend BlendMode() const { return blend_; }
  void SetBlendMode(Blend b) { blend_ = b; }

  void SetFloat(const std::string& property, float value) { floats_[property] = value; }
  void SetColor(const std::string& property, Color value) { colors_[property] = value; }
  void SetTexture(const std::string& property, TexturePtr value) { textures_[property] = std::move(value); }
  float GetFloat(const std::string& property, float fallback = 0) const;
  Color GetColor(const std::string& property, Color fallback = Color::White()) const;
  const TexturePtr& GetTexture(const std::string& property) const;
  bool HasProperty(const std::string& property) const;

  // Drops every property; the scene calls this when it ends.
  void Release();
  bool Released() const { return released_; }

 private:
  ShaderKind shader_;
  std::string name_;
  Blend blend_ = Blend::Alpha;
  std::map<std::string, float> floats_;
  std::map<std::string, Color> colors_;
  std::map<std::string, TexturePtr> textures_;
  bool released_ = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
