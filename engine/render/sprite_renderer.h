#pragma once
// Draws a sprite in the world: tinted, flipped, simple or nine-sliced, ordered by sorting layer and order.
#include <optional>
#include <string_view>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced };

inline constexpr float kPixelsPerUnit = 100;  // logical pixels to a world unit

// A sprite drawn at its object's transform, `kPixelsPerUnit` logical pixels to a world unit.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string_view spriteName) { SetSprite(spriteName); }

  Color color = Color::White();
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Blend blend = Blend::Alpha;
  MaterialPtr material;  // optional: its _Color tints, its _MainTex replaces the picture

  const Sprite* GetSprite() const { return sprite_ ? &*sprite_ : nullptr; }
  void SetSprite(const Sprite* sprite);
  // "atlas/name"; a missing one is logged and draws nothing.
  void SetSprite(std::string_view name);
  // World size; the sprite's own size until set (sliced sprites stretch their middle only).
  Vec2 Size() const;
  void SetSize(Vec2 worldSize) { size_ = worldSize; }

  Bounds WorldBounds() const override;
  void Submit() override;

 private:
  std::optional<Sprite> sprite_;  // a copy: it keeps its page alive
  Vec2 size_{-1, -1};
};

// Fills `out` with the quads of a nine-sliced rectangle (four vertices each) and returns their count.
// Sizes are in the units of `rect`; `border` is left, bottom, right, top in those units too.
int SliceQuads(Rect rect, Vec4 border, Rect uv, Vec4 uvBorder, std::uint32_t color, Vertex2D* out);

}  // namespace engine
