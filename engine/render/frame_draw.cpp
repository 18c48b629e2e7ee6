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

// The returned order is the painting order: DrawPass draws the list from front to back, so a later
// item lands on top of an earlier one.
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
// form of the shader, so that a pixel pays for no choice between them; both read `t`, the texel made
// premultiplied.
const std::string kFragmentHead = R"(#version 300 es
precision mediump float;
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
)";
// Both factors are premultiplied before they meet, so their product is too. A half-clear red texel
// (0.5, 0, 0, 0.5) under a white vertex of alpha 0.5 gives (0.25, 0, 0, 0.25), ready for the blend
// in ApplyBlend.
const std::string kFragmentTail = R"(
  o_color = t * vec4(v_color.rgb * v_color.a, v_color.a);
})";
const std::string kPremultipliedFragment = kFragmentHead + "  vec4 t = texture(u_tex, v_uv);" + kFragmentTail;
const std::string kStraightFragment =
    kFragmentHead + "  vec4 t = texture(u_tex, v_uv);\n  t.rgb *= t.a;" + kFragmentTail;

// One draw call in the making. The texture is borrowed from the queued item, so a batch must not
// outlive the queue.
struct Batch {
  const Texture* texture;
  Blend blend;
  std::optional<Rect> clip;
  int level;                   // the one mip level it samples, or kTrilinear
  std::uint32_t first, count;  // in the pass's index stream
  // Kept per batch until the pass is sorted out, because a piece may still join an early batch
  // after later ones were opened.
  std::vector<std::uint32_t> indices;
  // Filled only when the pass regroups; otherwise it stays empty.
  std::vector<Rect> boxes;  // of its items, in the pass's space
};

// Turns a logical clip into device pixels, rounded outwards so that partly covered pixels stay.
// With a scale of 1.5 and the viewport at 0, x 10.5 and width 20 give 15.75 to 45.75, so the
// scissor runs from 15 to 46. A negative size would be a GL error, hence the floor of 0.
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

// Puts back all that sprite drawing needs, at the start of a pass and again after 3D items. The
// vertex array also carries the element buffer binding, so it must be bound before indices are
// uploaded.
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
  // With no indices these extremes would remain and the box would be inside out; DrawPass skips
  // such items before it asks for a box.
  Vec2 lo(1e30f), hi(-1e30f);
  for (std::uint32_t k = it.firstIndex; k < it.firstIndex + it.indexCount; ++k) {
    const Vec2 p(st.vertices[st.indices[k]].position);
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Boxes that merely touch count as meeting: 0 to 10 meets 10 to 20. That errs towards keeping the
// drawing order.
bool Meet(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Draws a batch's indices, sampling its one mip level where it has one.
void DrawBatch(const Batch& batch) {
  // Works on the texture bound at the moment, so BindSpriteTexture must come first. With the base
  // level at k and a filter without mipmaps, GL reads level k alone.
  const bool single = batch.level != kTrilinear && batch.texture && batch.texture->Mipmapped();
  if (single) {
    ++St().singleLevelBatches;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, batch.level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(static_cast<std::uintptr_t>(batch.first * sizeof(std::uint32_t))));
  if (single) {
    // These settings belong to the texture object, not to the draw, so they would otherwise carry
    // over to its next batch.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  }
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
  // Needs the levels first, since what a piece covers depends on the level it samples. The clips
  // that come back replace the items' own, and may be tighter.
  const Culled culled = CullCovered(items, levels, mvp, view.viewport, logicalSize);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item* it = items[i];
    if (culled.hidden[i]) continue;
    const std::optional<Rect>& clip = culled.clips[i];
    if (it->draw3d) {
      // The batch count marks the place in the order. With three batches so far the item is drawn
      // before batch 3, and raising `open` to 3 keeps later pieces from slipping into batches 0 to
      // 2, beneath it.
      customs.emplace_back(batches.size(), it);
      open = batches.size();
      continue;
    }
    if (it->indexCount == 0) continue;
    const int level = levels[i];
    // The level is left out on purpose: pieces that differ only in level still share a batch,
    // which then falls back to the trilinear filter.
    auto same = [&](const Batch& b) {
      return b.texture == it->texture.get() && b.blend == it->blend && b.clip == clip;
    };
    Batch* into = nullptr;
    // Joining the newest batch changes no order, so it needs no overlap test.
    if (batches.size() > open && same(batches.back())) into = &batches.back();
    Rect box{};
    if (regroup && !into) {
      box = BoxOf(*it);
      // Walks from the newest batch back. To join A behind B and C, the piece must miss every box
      // of C and then of B. The match is tested before the overlap, because a piece may lie over
      // its own batch: its indices go to the end.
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
      // A piece that joined the newest batch still needs its box, for later pieces that try to
      // pass this batch.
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
    // Batches lie end to end in one stream: counts of 6, 12 and 6 give starts of 0, 6 and 18.
    b.first = static_cast<std::uint32_t>(stream.size());
    b.count = static_cast<std::uint32_t>(b.indices.size());
    stream.insert(stream.end(), b.indices.begin(), b.indices.end());
  }
  UseSpriteState(mvp);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.ibo);
  // Replaces the previous pass's indices. They point into the vertices that FlushFrame uploaded
  // once for the whole frame.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(stream.size() * sizeof(std::uint32_t)), stream.data(),
               GL_STREAM_DRAW);
  std::size_t nextCustom = 0;
  auto drawCustomsBefore = [&](std::size_t batchIndex) {
    bool any = false;
    // The marks never decrease, as the batch count only grows, so one cursor serves the whole pass
    // and items with equal marks keep their order.
    while (nextCustom < customs.size() && customs[nextCustom].first <= batchIndex) {
      // The scissor of the batch before must not cut the 3D drawing.
      glDisable(GL_SCISSOR_TEST);
      customs[nextCustom].second->draw3d(view);
      ++nextCustom;
      any = true;
    }
    if (any) {
      // The callback may leave another framebuffer, viewport or program set, so the pass restores
      // its own before the next batch.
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
  // Items after the last batch carry the batch count as their mark, which the loop never reaches.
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
      // Colour is added while the target's alpha stays as it was.
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
      break;
    case Blend::Alpha:
      glEnable(GL_BLEND);
      // The source is already multiplied by its alpha: 0.25 at alpha 0.25 over 1 gives 0.25 + 0.75
      // = 1.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
      break;
  }
}

// Uniforms belong to a program, so both get the matrix here and BindSpriteTexture can switch
// between them without setting it again.
void SetSpriteMatrix(const Mat4& mvp) {
  auto& st = St();
  for (const SpriteProgram* p : {&st.straightProgram, &st.premultipliedProgram}) {
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uMvp, 1, GL_FALSE, &mvp[0][0]);
    glUniform1i(p->uTex, 0);
  }
}

// Also picks the shader that suits the texture's alpha. Null binds no texture and takes the
// premultiplied program.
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
  st.premultipliedProgram = make("sprite", kPremultipliedFragment.c_str());
  st.straightProgram = make("straight sprite", kStraightFragment.c_str());
  glGenVertexArrays(1, &st.vao);
  glGenBuffers(1, &st.vbo);
  glGenBuffers(1, &st.ibo);
  glBindVertexArray(st.vao);
  glBindBuffer(GL_ARRAY_BUFFER, st.vbo);
  // The vertex array records this binding, so it must be bound already. The array buffer is
  // instead captured by each attribute pointer call below.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, st.ibo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  // Normalised, so a byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D),
                        reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
}

// Handles are zeroed after deletion, so a second call deletes nothing.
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
  // The queue is emptied even when nothing is drawn, or items would pile up from frame to frame.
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
  // Joins the masks of all cameras: 1 and 4 make 5, so a world item of mask 2 is seen by none and
  // its picture is not gathered for decoding.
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
  // Two sweeps keep the order of Camera::All within each group.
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
    // glClear ignores the viewport, so the scissor confines it to this camera's part and leaves
    // the letterbox black.
    if (cam->clearMode == ClearMode::Color) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width),
                static_cast<int>(vp.height));
      const Color c = cam->clearColor;
      // Premultiplied like everything drawn over it: red at alpha 0.5 clears to (0.5, 0, 0, 0.5).
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
    // No regrouping here: boxes of world vertices do not tell what overlaps once a camera has
    // projected them.
    DrawPass(Sorted(Space::World, cam->cullingMask), view.viewProjection, view, cam->ViewSize(), false);
    // Comes before the next camera, which may show this target.
    if (cam->target) cam->target->Resolve();
  }

  CameraView screen;
  screen.viewport = Screen::Viewport();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(static_cast<int>(screen.viewport.x), static_cast<int>(screen.viewport.y),
             static_cast<int>(screen.viewport.width), static_cast<int>(screen.viewport.height));
  const Vec2 size = Screen::Size();
  // One unit is one logical pixel with the origin at the bottom left; the wide depth range keeps
  // pieces with a z of up to 100000 either way from being clipped.
  Mat4 ortho = glm::ortho(0.0f, size.x, 0.0f, size.y, -100000.0f, 100000.0f);
  screen.viewProjection = ortho;
  DrawPass(Sorted(Space::Screen, ~0), ortho, screen, size, true);

  // Published only now, so that readers between frames see the totals of a finished frame.
  st.lastDrawCalls = st.drawCalls;
  st.lastSingleLevelBatches = st.singleLevelBatches;
  st.lastHiddenItems = st.hiddenItems;
  // Must follow the last pass, whose lists point into the queued items.
  ClearQueue();
  SaveRequested();
}

}  // namespace engine::render
