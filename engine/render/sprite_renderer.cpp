/*
 * Turns a sprite into textured quads in its object's local space and queues them in world space.
 * Submit settles tint and texture, lays the rectangle around the pivot, has SliceQuads cut it into
 * cells, then flips and transforms the vertices. WorldBounds starts from the same size and pivot.
 * Without a sprite nothing is queued and the bounds stay invalid.
 */
#include "engine/render/sprite_renderer.h"

#include <cstddef>

#include "engine/scene/log.h"

namespace engine {

int SliceQuads(Rect r, Vec4 border, Rect uv, Vec4 uvBorder, std::uint32_t color, Vertex2D* out) {
  // Borders never overlap: when the rectangle is smaller than both borders they shrink in proportion.
  float l = border.x, b = border.y, rr = border.z, t = border.w;
  if (l + rr > r.width && l + rr > 0) {
    // With a width of 30 and borders of 20 and 40, k is 0.5: they become 10 and 20 and the middle
    // column has no width. The uv borders are left whole, so the border pictures are squashed
    // rather than cropped.
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  const float us[4] = {uv.x, uv.x + uvBorder.x, uv.x + uv.width - uvBorder.z, uv.x + uv.width};
  const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.y + uv.height - uvBorder.w, uv.y + uv.height};
  int n = 0;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Zero borders and squeezed-out middles give empty cells. With no borders at all just the
      // centre cell is left, so a simple sprite comes out as one quad.
      if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
      Vertex2D* q = out + static_cast<std::ptrdiff_t>(n) * 4;
      q[0] = {{xs[i], ys[j], 0}, {us[i], vs[j]}, color};
      q[1] = {{xs[i + 1], ys[j], 0}, {us[i + 1], vs[j]}, color};
      q[2] = {{xs[i + 1], ys[j + 1], 0}, {us[i + 1], vs[j + 1]}, color};
      q[3] = {{xs[i], ys[j + 1], 0}, {us[i], vs[j + 1]}, color};
      ++n;
    }
  return n;
}

void SpriteRenderer::SetSprite(const Sprite* sprite) {
  if (sprite)
    sprite_ = *sprite;
  else
    sprite_.reset();
}

void SpriteRenderer::SetSprite(std::string_view name) { SetSprite(Sprites::Find(name)); }

Vec2 SpriteRenderer::Size() const {
  // A negative width marks a size that was never set; a width of zero counts as set.
  if (size_.x >= 0) return size_;
  return sprite_ ? sprite_->size / kPixelsPerUnit : Vec2(0, 0);
}

Bounds SpriteRenderer::WorldBounds() const {
  Bounds out;
  if (!sprite_) return out;
  Vec2 size = Size();
  Vec2 lo = -sprite_->pivot * size;
  const Mat4 m = Object().LocalToWorld();
  for (int i = 0; i < 4; ++i) {
    // The two low bits of i pick the corner; all four are transformed, so the box also holds under
    // rotation.
    Vec2 c = lo + Vec2(i & 1 ? size.x : 0, i & 2 ? size.y : 0);
    out.Encapsulate(Vec3(m * Vec4(c, 0, 1)));
  }
  return out;
}

void SpriteRenderer::Submit() {
  if (!sprite_) return;
  const Sprite& s = *sprite_;
  Color tint = color;
  TexturePtr texture = s.texture;
  if (material) {
    tint = tint * material->GetColor("_Color");
    if (const auto& t = material->GetTexture("_MainTex")) texture = t;
  }
  // Tested after the material's tint, which can bring the alpha to zero too.
  if (tint.a <= 0) return;
  const Vec2 size = Size();
  Rect uv = s.uv;
  // Border over sprite size is a share of the picture: 10 of 50 pixels across a uv width of 0.2
  // gives 0.04.
  Vec4 uvBorder{s.border.x / s.size.x * uv.width, s.border.y / s.size.y * uv.height, s.border.z / s.size.x * uv.width,
                s.border.w / s.size.y * uv.height};
  Rect rect{-s.pivot.x * size.x, -s.pivot.y * size.y, size.x, size.y};
  // Room for the most SliceQuads can write: nine cells of four vertices.
  Vertex2D v[36];
  int quads = 0;
  if (drawMode == SpriteDrawMode::Sliced) {
    quads = SliceQuads(rect, s.border / kPixelsPerUnit, uv, uvBorder, tint.Packed(), v);
  } else {
    quads = SliceQuads(rect, Vec4(0), uv, Vec4(0), tint.Packed(), v);
  }
  const Mat4 m = Object().LocalToWorld();
  // Flipping mirrors the picture about the pivot.
  const Vec2 pivotPoint{0, 0};
  for (int i = 0; i < quads * 4; ++i) {
    Vec3& p = v[i].position;
    // This must come before the transform, while the pivot is still at the local origin.
    if (flipX) p.x = pivotPoint.x - p.x;
    if (flipY) p.y = pivotPoint.y - p.y;
    p = Vec3(m * Vec4(p, 1));
  }
  DrawQueue::Quads(texture, v, static_cast<std::size_t>(quads), Key(), Space::World,
                   material ? material->BlendMode() : blend, LayerMask());
}

}  // namespace engine
