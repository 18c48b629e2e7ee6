// What a pass need not draw or filter in full: the one mip level that a piece samples, and the pieces
// that opaque pictures drawn after them hide.
#include <algorithm>
#include <cmath>

#include "engine/render/render_internal.h"
#include "engine/render/texture.h"

namespace engine::render {

// The mip level that a trilinear filter samples alone at every pixel of the item's triangles: 0 where
// the picture is drawn at its own size or larger, k where each triangle is drawn upright at exactly
// 1 / 2^k of level 0 (the filter's weight of the next level is then nil); kTrilinear otherwise. Only
// flat views qualify, where a triangle's texels per pixel are the same all over it.
int SingleLevel(const Item& it, const Mat4& mvp, Rect viewport) {
  const Texture* t = it.texture.get();
  if (!t || !t->Mipmapped() || !St().singleLevelSampling) return kTrilinear;
  const auto& st = St();
  const Vec2 texels(static_cast<float>(t->Width()), static_cast<float>(t->Height()));
  const Vec2 half(viewport.width * 0.5f, viewport.height * 0.5f);
  constexpr float kExact = 1e-3f;  // a level's weight this small changes no 8-bit colour
  int level = kTrilinear;
  for (std::uint32_t k = it.firstIndex; k + 2 < it.firstIndex + it.indexCount; k += 3) {
    Vec2 p[3], q[3];
    for (int j = 0; j < 3; ++j) {
      const Vertex2D& v = st.vertices[st.indices[k + j]];
      const Vec4 c = mvp * Vec4(v.position, 1);
      if (std::abs(c.w - 1) > 1e-6f) return kTrilinear;
      p[j] = Vec2(c) * half;
      q[j] = v.uv * texels;
    }
    // Texels per pixel: the columns of d(texel)/d(pixel), from the triangle's two edges.
    const Vec2 e1 = p[1] - p[0], e2 = p[2] - p[0], f1 = q[1] - q[0], f2 = q[2] - q[0];
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::abs(det) < 1e-6f) continue;  // covers no pixel
    const Vec2 ddx = (f1 * e2.y - f2 * e1.y) / det, ddy = (f2 * e1.x - f1 * e2.x) / det;
    const float scale = std::max(glm::length(ddx), glm::length(ddy));
    int here = kTrilinear;
    // Magnified (in any measure of the scale a driver may use): level 0 alone.
    if (std::max(std::abs(ddx.x) + std::abs(ddx.y), std::abs(ddy.x) + std::abs(ddy.y)) <= 1 + kExact) {
      here = 0;
    } else {
      const bool upright = std::abs(ddx.y) <= kExact * scale && std::abs(ddy.x) <= kExact * scale;
      const int k2 = static_cast<int>(std::lround(std::log2(scale)));
      if (upright && k2 >= 1 && std::abs(scale / std::ldexp(1.0f, k2) - 1) <= kExact && (t->Width() >> k2) >= 1 &&
          (t->Height() >> k2) >= 1)
        here = k2;
    }
    if (here == kTrilinear || (level != kTrilinear && here != level)) return kTrilinear;
    level = here;
  }
  return level;
}

namespace {

// Leaving out what opaque pictures hide. A piece that is one upright rectangle of a picture (or of its
// one sampled level) with full alpha in its colour covers the pixels whose every filtered texel is
// opaque: there it replaces what lies under it, whatever the blend. Pieces drawn before it that lie
// wholly under such covers are not drawn, and a piece hidden but for a strip is drawn through a scissor
// round the strip. Device pixels throughout.
struct DeviceRect {
  float x0, y0, x1, y1;
  bool Empty() const { return x0 >= x1 || y0 >= y1; }
  float Area() const { return Empty() ? 0 : (x1 - x0) * (y1 - y0); }
};

// A flat rectangle's corners on the device and its texel coordinates (level 0) at those corners.
struct UprightQuad {
  DeviceRect device;
  float u0, v0, u1, v1;  // at (x0, y0) and (x1, y1)
};

std::optional<UprightQuad> Upright(const Item& it, const Mat4& mvp, Rect viewport) {
  if (it.indexCount != 6 || !it.texture) return std::nullopt;
  const auto& st = St();
  const std::uint32_t* ix = &st.indices[it.firstIndex];
  const std::uint32_t first = *std::min_element(ix, ix + 6);
  if (*std::max_element(ix, ix + 6) != first + 3) return std::nullopt;
  Vec2 p[4], q[4];
  for (int k = 0; k < 4; ++k) {
    const Vertex2D& v = st.vertices[first + k];
    if (v.color >> 24 != 255) return std::nullopt;
    const Vec4 c = mvp * Vec4(v.position, 1);
    if (std::abs(c.w - 1) > 1e-6f) return std::nullopt;
    p[k] = {viewport.x + (c.x + 1) * 0.5f * viewport.width, viewport.y + (c.y + 1) * 0.5f * viewport.height};
    q[k] = v.uv * Vec2(static_cast<float>(it.texture->Width()), static_cast<float>(it.texture->Height()));
  }
  UprightQuad out{{p[0].x, p[0].y, p[0].x, p[0].y}, q[0].x, q[0].y, q[0].x, q[0].y};
  for (int k = 1; k < 4; ++k) {
    if (p[k].x < out.device.x0) out.device.x0 = p[k].x, out.u0 = q[k].x;
    if (p[k].x > out.device.x1) out.device.x1 = p[k].x, out.u1 = q[k].x;
    if (p[k].y < out.device.y0) out.device.y0 = p[k].y, out.v0 = q[k].y;
    if (p[k].y > out.device.y1) out.device.y1 = p[k].y, out.v1 = q[k].y;
  }
  // Every corner on the box's corners, with the texel coordinates that its side has.
  constexpr float kSame = 1e-3f;
  for (int k = 0; k < 4; ++k) {
    const bool left = std::abs(p[k].x - out.device.x0) < kSame, right = std::abs(p[k].x - out.device.x1) < kSame;
    const bool bottom = std::abs(p[k].y - out.device.y0) < kSame, top = std::abs(p[k].y - out.device.y1) < kSame;
    if (!(left || right) || !(bottom || top)) return std::nullopt;
    if (std::abs(q[k].x - (left ? out.u0 : out.u1)) > kSame || std::abs(q[k].y - (bottom ? out.v0 : out.v1)) > kSame)
      return std::nullopt;
  }
  if (out.device.Empty()) return std::nullopt;
  return out;
}

// Level-0 texels that a filter at `level` reads for samples between s0 and s1 (texel units).
std::pair<int, int> Footprint(float s0, float s1, int level) {
  if (s0 > s1) std::swap(s0, s1);
  const float size = std::ldexp(1.0f, level);
  const int margin = level == 0 ? 0 : static_cast<int>(size);  // odd levels filter a little wider
  const int lo = static_cast<int>(std::floor(s0 / size - 0.5f)) * static_cast<int>(size) - margin;
  const int hi = (static_cast<int>(std::floor(s1 / size - 0.5f)) + 2) * static_cast<int>(size) + margin;
  return {lo, hi};
}

// The pixels that the piece paints opaque: all its columns, over its longest run of rows whose every
// filtered texel is opaque.
std::optional<DeviceRect> Cover(const Item& it, int level, const Mat4& mvp, Rect viewport) {
  if (level == kTrilinear || it.blend == Blend::Additive) return std::nullopt;
  auto quad = Upright(it, mvp, viewport);
  if (!quad) return std::nullopt;
  const DeviceRect& d = quad->device;
  const Texture& t = *it.texture;
  // The pixels whose centres lie inside the rectangle (one on its very edge may belong to a neighbour).
  const int c0 = static_cast<int>(std::floor(d.x0 - 0.5f)) + 1, c1 = static_cast<int>(std::ceil(d.x1 - 0.5f)) - 1;
  const int r0 = static_cast<int>(std::floor(d.y0 - 0.5f)) + 1, r1 = static_cast<int>(std::ceil(d.y1 - 0.5f)) - 1;
  if (c1 - c0 < 16 || r1 - r0 < 16) return std::nullopt;
  auto u = [&](float x) { return quad->u0 + (x - d.x0) * (quad->u1 - quad->u0) / (d.x1 - d.x0); };
  auto v = [&](float y) { return quad->v0 + (y - d.y0) * (quad->v1 - quad->v0) / (d.y1 - d.y0); };
  const auto [tx0, tx1] = Footprint(u(c0 + 0.5f), u(c1 + 0.5f), level);
  const int x0 = std::max(tx0, 0), x1 = std::min(tx1, t.Width());  // clamped at the edges
  int best0 = 0, best1 = -1, run0 = r0;
  for (int r = r0; r <= r1; ++r) {
    const auto [ty0, ty1] = Footprint(v(r + 0.5f), v(r + 0.5f), level);
    const bool opaque = t.Opaque(x0, std::max(ty0, 0), x1, std::min(ty1, t.Height()));
    if (!opaque) {
      run0 = r + 1;
    } else if (r - run0 > best1 - best0) {
      best0 = run0, best1 = r;
    }
  }
  if (best1 - best0 < 16) return std::nullopt;
  return DeviceRect{static_cast<float>(c0), static_cast<float>(best0), static_cast<float>(c1 + 1),
                    static_cast<float>(best1 + 1)};
}

// What of `box` the covers leave: pieces of it, or nothing when it has too many to follow.
std::optional<std::vector<DeviceRect>> Uncovered(DeviceRect box, const std::vector<DeviceRect>& covers) {
  std::vector<DeviceRect> left{box}, next;
  for (const DeviceRect& c : covers) {
    next.clear();
    for (const DeviceRect& r : left) {
      if (c.x0 >= r.x1 || c.x1 <= r.x0 || c.y0 >= r.y1 || c.y1 <= r.y0) {
        next.push_back(r);
        continue;
      }
      const DeviceRect parts[4] = {{r.x0, r.y0, r.x1, c.y0},
                                   {r.x0, c.y1, r.x1, r.y1},
                                   {r.x0, std::max(r.y0, c.y0), c.x0, std::min(r.y1, c.y1)},
                                   {c.x1, std::max(r.y0, c.y0), r.x1, std::min(r.y1, c.y1)}};
      for (const DeviceRect& part : parts)
        if (!part.Empty()) next.push_back(part);
    }
    std::swap(left, next);
    if (left.size() > 32) return std::nullopt;
    if (left.empty()) break;
  }
  return left;
}

}  // namespace

Culled CullCovered(const std::vector<const Item*>& items, const std::vector<int>& levels, const Mat4& mvp,
                   Rect viewport, Vec2 logicalSize) {
  Culled out{std::vector<char>(items.size(), 0), std::vector<std::optional<Rect>>(items.size())};
  const float sx = viewport.width / logicalSize.x, sy = viewport.height / logicalSize.y;
  std::vector<DeviceRect> covers;
  constexpr std::size_t kMostCovers = 8;
  for (std::size_t i = items.size(); i-- > 0;) {
    const Item& it = *items[i];
    out.clips[i] = it.clip;
    if (it.draw3d || it.indexCount == 0 || !St().occlusion) continue;
    std::optional<DeviceRect> clip;
    if (it.clip)
      clip =
          DeviceRect{viewport.x + it.clip->x * sx, viewport.y + it.clip->y * sy,
                     viewport.x + (it.clip->x + it.clip->width) * sx, viewport.y + (it.clip->y + it.clip->height) * sy};
    if (!covers.empty()) {
      // The item's box on the device, a pixel wider each way for the rasteriser's rounding.
      const auto& st = St();
      DeviceRect box{1e30f, 1e30f, -1e30f, -1e30f};
      for (std::uint32_t k = it.firstIndex; k < it.firstIndex + it.indexCount; ++k) {
        const Vec4 c = mvp * Vec4(st.vertices[st.indices[k]].position, 1);
        const float x = viewport.x + (c.x / c.w + 1) * 0.5f * viewport.width;
        const float y = viewport.y + (c.y / c.w + 1) * 0.5f * viewport.height;
        box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
      }
      // Pixels off the view are never drawn.
      box = {std::max(box.x0 - 1, viewport.x), std::max(box.y0 - 1, viewport.y),
             std::min(box.x1 + 1, viewport.x + viewport.width), std::min(box.y1 + 1, viewport.y + viewport.height)};
      if (clip)
        box = {std::max(box.x0, clip->x0), std::max(box.y0, clip->y0), std::min(box.x1, clip->x1),
               std::min(box.y1, clip->y1)};
      auto left = Uncovered(box, covers);
      if (left && left->empty()) {
        out.hidden[i] = 1;
        ++St().hiddenItems;
        continue;
      }
      if (left) {
        DeviceRect around{1e30f, 1e30f, -1e30f, -1e30f};
        for (const DeviceRect& r : *left)
          around = {std::min(around.x0, r.x0), std::min(around.y0, r.y0), std::max(around.x1, r.x1),
                    std::max(around.y1, r.y1)};
        // Worth a draw call of its own only when it spares a tenth of the screen.
        if (box.Area() - around.Area() > 0.1f * viewport.width * viewport.height) {
          clip = around;
          out.clips[i] = Rect{(around.x0 - viewport.x) / sx, (around.y0 - viewport.y) / sy,
                              (around.x1 - around.x0) / sx, (around.y1 - around.y0) / sy};
        }
      }
    }
    if (auto c = Cover(it, levels[i], mvp, viewport)) {
      if (clip)
        *c = {std::max(c->x0, clip->x0), std::max(c->y0, clip->y0), std::min(c->x1, clip->x1),
              std::min(c->y1, clip->y1)};
      if (!c->Empty()) covers.push_back(*c);
      if (covers.size() > kMostCovers) {
        std::sort(covers.begin(), covers.end(), [](const auto& a, const auto& b) { return a.Area() > b.Area(); });
        covers.pop_back();
      }
    }
  }
  return out;
}

}  // namespace engine::render
