// Drawing one frame: each camera in order (render targets first), then screen space over everything.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_internal.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace engine::render {

std::vector<const Item*> Sorted(Space space, int cullingMask);

namespace {

const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_mvp;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_mvp * vec4(a_pos, 1.0);
})";

// Textures are premultiplied (or say they are not); vertex colours are straight. Each kind has its own
// form of the shader, so that a pixel pays for no choice between them.
const char* kPremultipliedFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  o_color = texture(u_tex, v_uv) * vec4(v_color.rgb * v_color.a, v_color.a);
})";

const char* kStraightFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 t = texture(u_tex, v_uv);
  t.rgb *= t.a;
  o_color = t * vec4(v_color.rgb * v_color.a, v_color.a);
})";

// The mip level that every pixel of a piece samples, when it is one: software rasterisers pay for a
// trilinear sample nearly half as much again as for a bilinear one.
constexpr int kTrilinear = -1;

struct Batch {
  const Texture* texture;
  Blend blend;
  std::optional<Rect> clip;
  int level;                   // the one mip level it samples, or kTrilinear
  std::uint32_t first, count;  // in the pass's index stream
  std::vector<std::uint32_t> indices;
  std::vector<Rect> boxes;  // of its items, in the pass's space
};

void Scissor(const std::optional<Rect>& clip, Rect viewport, Vec2 logicalSize) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const float sx = viewport.width / logicalSize.x, sy = viewport.height / logicalSize.y;
  int x0 = static_cast<int>(std::floor(viewport.x + clip->x * sx));
  int y0 = static_cast<int>(std::floor(viewport.y + clip->y * sy));
  int x1 = static_cast<int>(std::ceil(viewport.x + (clip->x + clip->width) * sx));
  int y1 = static_cast<int>(std::ceil(viewport.y + (clip->y + clip->height) * sy));
  glEnable(GL_SCISSOR_TEST);
  glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void UseSpriteState(const Mat4& mvp) {
  auto& st = St();
  SetSpriteMatrix(mvp);
  glBindVertexArray(st.vao);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

// The box of an item's vertices.
Rect BoxOf(const Item& it) {
  const auto& st = St();
  Vec2 lo(1e30f), hi(-1e30f);
  for (std::uint32_t k = it.firstIndex; k < it.firstIndex + it.indexCount; ++k) {
    const Vec2 p(st.vertices[st.indices[k]].position);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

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

// Draws a batch's indices, sampling its one mip level where it has one.
void DrawBatch(const Batch& batch) {
  const bool single = batch.level != kTrilinear && batch.texture && batch.texture->Mipmapped();
  if (single) {
    ++St().singleLevelBatches;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, batch.level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.first * sizeof(std::uint32_t))));
  if (single) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  }
}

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

// For each item: whether it is drawn, and the clip it is drawn with.
struct Culled {
  std::vector<char> hidden;
  std::vector<std::optional<Rect>> clips;
};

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

// How far back an item may look for a batch of its texture: screens of small pieces from several
// atlases (a shop's cards) would otherwise switch texture at nearly every piece.
constexpr std::size_t kLookBack = 12;

// Draws a pass's items: batches of 2D geometry and the 3D items between them. On the screen, where a
// piece's vertices are its pixels, a piece joins an earlier batch of its texture when nothing drawn
// since overlaps it: every pixel still sees the same pieces in the same order.
void DrawPass(const std::vector<const Item*>& items, const Mat4& mvp, const CameraView& view, Vec2 logicalSize,
              bool regroup) {
  auto& st = St();
  std::vector<Batch> batches;
  std::vector<std::pair<std::size_t, const Item*>> customs;  // drawn before batch index `first`
  std::size_t open = 0;  // the first batch that may still take pieces: none before a 3D item does
  std::vector<int> levels(items.size());
  for (std::size_t i = 0; i < items.size(); ++i)
    levels[i] = items[i]->draw3d ? kTrilinear : SingleLevel(*items[i], mvp, view.viewport);
  const Culled culled = CullCovered(items, levels, mvp, view.viewport, logicalSize);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item* it = items[i];
    if (culled.hidden[i]) continue;
    const std::optional<Rect>& clip = culled.clips[i];
    if (it->draw3d) {
      customs.emplace_back(batches.size(), it);
      open = batches.size();
      continue;
    }
    if (it->indexCount == 0) continue;
    const int level = levels[i];
    auto same = [&](const Batch& b) {
      return b.texture == it->texture.get() && b.blend == it->blend && b.clip == clip;
    };
    Batch* into = nullptr;
    if (batches.size() > open && same(batches.back())) into = &batches.back();
    Rect box{};
    if (regroup && !into) {
      box = BoxOf(*it);
      for (std::size_t b = batches.size(), looked = 0; b > open && looked < kLookBack; --b, ++looked) {
        Batch& candidate = batches[b - 1];
        if (same(candidate)) {
          into = &candidate;
          break;
        }
        const bool overlaps =
            std::any_of(candidate.boxes.begin(), candidate.boxes.end(), [&](const Rect& r) { return Meet(r, box); });
        if (overlaps) break;
      }
    } else if (regroup) {
      box = BoxOf(*it);
    }
    if (!into) {
      batches.push_back({it->texture.get(), it->blend, clip, level, 0, 0, {}, {}});
      into = &batches.back();
    } else if (into->level != level) {
      into->level = kTrilinear;  // pieces drawn at different scales: the filter that serves them all
    }
    into->indices.insert(into->indices.end(), st.indices.begin() + it->firstIndex,
                         st.indices.begin() + it->firstIndex + it->indexCount);
    if (regroup) into->boxes.push_back(box);
  }
  std::vector<std::uint32_t> stream;
  for (Batch& b : batches) {
    b.first = static_cast<std::uint32_t>(stream.size());
    b.count = static_cast<std::uint32_t>(b.indices.size());
    stream.insert(stream.end(), b.indices.begin(), b.indices.end());
  }
  UseSpriteState(mvp);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(std::uint32_t)), stream.data(),
               GL_STREAM_DRAW);
  std::size_t nextCustom = 0;
  auto drawCustomsBefore = [&](std::size_t batchIndex) {
    bool any = false;
    while (nextCustom < customs.size() && customs[nextCustom].first <= batchIndex) {
      glDisable(GL_SCISSOR_TEST);
      customs[nextCustom].second->draw3d(view);
      ++nextCustom;
      any = true;
    }
    if (any) {
      glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
      glViewport(static_cast<int>(view.viewport.x), static_cast<int>(view.viewport.y),
                 static_cast<int>(view.viewport.width), static_cast<int>(view.viewport.height));
      UseSpriteState(mvp);
    }
  };
  for (std::size_t b = 0; b < batches.size(); ++b) {
    drawCustomsBefore(b);
    const Batch& batch = batches[b];
    Scissor(batch.clip, view.viewport, logicalSize);
    ApplyBlend(batch.blend);
    BindSpriteTexture(batch.texture);
    DrawBatch(batch);
    ++st.drawCalls;
  }
  drawCustomsBefore(batches.size());
  glDisable(GL_SCISSOR_TEST);
}

void SaveRequested() {
  auto& st = St();
  for (const auto& path : st.screenshotRequests) Renderer::Screenshot(path);
  st.screenshotRequests.clear();
}

}  // namespace

void ApplyBlend(Blend b) {
  switch (b) {
    case Blend::Opaque:
      glDisable(GL_BLEND);
      break;
    case Blend::Additive:
      glEnable(GL_BLEND);
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

void SetSpriteMatrix(const Mat4& mvp) {
  auto& st = St();
  for (const SpriteProgram* p : {&st.straightProgram, &st.premultipliedProgram}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uMvp, 1, GL_FALSE, &mvp[0][0]);
    glUniform1i(p->uTex, 0);
  }
}

void BindSpriteTexture(const Texture* t) {
  auto& st = St();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, t ? t->GlId() : 0);
  glUseProgram(t && !t->Premultiplied() ? st.straightProgram.id : st.premultipliedProgram.id);
}

void InitSpritePipeline() {
  auto& st = St();
  auto make = [](const char* name, const char* fragment) {
    SpriteProgram p;
    p.id = MakeProgram(name, kSpriteVertex, fragment);
    p.uMvp = glGetUniformLocation(p.id, "u_mvp");
    p.uTex = glGetUniformLocation(p.id, "u_tex");
    return p;
  };
  st.premultipliedProgram = make("sprite", kPremultipliedFragment);
  st.straightProgram = make("straight sprite", kStraightFragment);
  glGenVertexArrays(1, &st.vao);
  glGenBuffers(1, &st.vbo);
  glGenBuffers(1, &st.ibo);
  glBindVertexArray(st.vao);
  glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
}

void ShutdownSpritePipeline() {
  auto& st = St();
  for (SpriteProgram* p : {&st.premultipliedProgram, &st.straightProgram}) {
    if (p->id) glDeleteProgram(p->id);
    *p = {};
  }
  if (st.vbo) glDeleteBuffers(1, &st.vbo);
  if (st.ibo) glDeleteBuffers(1, &st.ibo);
  if (st.vao) glDeleteVertexArrays(1, &st.vao);
  st.vbo = st.ibo = st.vao = 0;
}

void FlushFrame() {
  auto& st = St();
  st.drawCalls = 0;
  st.singleLevelBatches = 0;
  st.hiddenItems = 0;
  if (!st.graphics) {
    st.lastDrawCalls = 0;
    ClearQueue();
    return;
  }
  glBindVertexArray(st.vao);
  glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(st.vertices.size() * sizeof(Vertex2D)), st.vertices.data(),
               GL_STREAM_DRAW);

  // Pictures that this frame shows for the first time are decoded together, before anything is bound.
  int shown = 0;
  for (Camera* c : Camera::All()) shown |= c->cullingMask;
  std::vector<const Texture*> textures;
  for (const Item& item : st.items)
    if (item.texture && (item.space == Space::Screen || (item.cameraMask & shown)))
      textures.push_back(item.texture.get());
  Texture::DecodeAll(std::move(textures));

  // The letterbox (and a frame without cameras) is black.
  const Vec2i px = Screen::PixelSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, px.x, px.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  // Cameras with a render target first, so that the screen's cameras can show what they drew.
  std::vector<Camera*> cameras;
  for (int pass = 0; pass < 2; ++pass)
    for (Camera* c : Camera::All())
      if ((c->target != nullptr) == (pass == 0)) cameras.push_back(c);
  for (Camera* cam : cameras) {
    CameraView view;
    view.camera = cam;
    view.viewProjection = cam->ViewProjection();
    view.cameraPosition = cam->Object().Position();
    view.cameraForward = cam->Object().Forward();
    view.orthographic = cam->orthographic;
    if (cam->target) {
      cam->target->Bind();
      view.framebuffer = cam->target->DrawFramebuffer();
      view.viewport = {0, 0, static_cast<float>(cam->target->Width()), static_cast<float>(cam->target->Height())};
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      view.viewport = Screen::Viewport();
    }
    const Rect& vp = view.viewport;
    glViewport(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width), static_cast<int>(vp.height));
    if (cam->clearMode == ClearMode::Color) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
                static_cast<int>(vp.height));
      const Color c = cam->clearColor;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
    DrawPass(Sorted(Space::World, cam->cullingMask), view.viewProjection, view, cam->ViewSize(), false);
    if (cam->target) cam->target->Resolve();
  }

  CameraView screen;
  screen.viewport = Screen::Viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(static_cast<int>(screen.viewport.x), static_cast<int>(screen.viewport.y),
             static_cast<int>(screen.viewport.width), static_cast<int>(screen.viewport.height));
  const Vec2 size = Screen::Size();
  Mat4 ortho = glm::ortho(0.0f, size.x, 0.0f, size.y, -100000.0f, 100000.0f);
  screen.viewProjection = ortho;
  DrawPass(Sorted(Space::Screen, ~0), ortho, screen, size, true);

  st.lastDrawCalls = st.drawCalls;
  st.lastSingleLevelBatches = st.singleLevelBatches;
  st.lastHiddenItems = st.hiddenItems;
  ClearQueue();
  SaveRequested();
}

}  // namespace engine::render
