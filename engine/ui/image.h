#pragma once
#include <optional>
#include <string>

#include "engine/ui/graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, any side for
// radial ones (the direction from the middle).
enum class FillOrigin { Bottom, Right, Top, Left };

// A picture on a canvas: a sprite or a plain colour, drawn whole, nine-sliced (corners kept, edges and
// middle stretched), tiled, or filled part way (horizontally, vertically or round a full turn).
class Image : public Graphic {
 public:
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  FillOrigin fillOrigin = FillOrigin::Bottom;
  float fillAmount = 1;  // 0..1
  bool fillClockwise = true;
  bool fillCenter = true;       // sliced: draw the middle
  bool preserveAspect = false;  // simple and filled: fit the sprite's shape inside the rect

  // "atlas/name"; an empty name draws the colour alone. An unknown name is logged.
  void SetSprite(std::string_view name);
  // The image keeps its own copy (and so its texture), which outlives the atlas's scene.
  void SetSprite(const Sprite* sprite) { sprite_ = sprite ? std::optional<Sprite>(*sprite) : std::nullopt; }
  const Sprite* GetSprite() const { return sprite_ ? &*sprite_ : nullptr; }
  // Sizes the rect to the sprite's own size.
  void SetNativeSize();

  void Populate(UiMesh& mesh, engine::Rect local, Color tint) override;
  TexturePtr MeshTexture() override;

 private:
  engine::Rect Fitted(engine::Rect local) const;
  void Sliced(UiMesh& mesh, engine::Rect r, Color tint) const;
  void Tiled(UiMesh& mesh, engine::Rect r, Color tint) const;
  void Filled(UiMesh& mesh, engine::Rect r, Color tint) const;
  std::optional<Sprite> sprite_;
};

// Draws any texture, such as a render target or a texture written by pixel, stretched over its rect.
class RawImage : public Graphic {
 public:
  TexturePtr texture;  // null: plain colour
  engine::Rect uvRect{0, 0, 1, 1};

  void Populate(UiMesh& mesh, engine::Rect local, Color tint) override { mesh.Quad(local, uvRect, tint); }
  TexturePtr MeshTexture() override { return texture ? texture : UiRenderer::Current().White(); }
};

// A radial fill: a fan from the middle of `r` covering `amount` of a full turn from `origin`. The angle
// is measured in the unit square, so a quarter fills one quarter of any rect.
void RadialFill(UiMesh& mesh, engine::Rect r, engine::Rect uv, float amount, FillOrigin origin, bool clockwise,
                Color tint);

}  // namespace engine::ui
