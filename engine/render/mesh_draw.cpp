// Drawing meshes. Each mesh is drawn into a target of its box on screen, with its own depth test, then
// laid over the frame as a premultiplied picture in its sort position, so the frame itself needs no
// depth. An anti-aliased mesh is drawn at twice the box's width and height and laid down halved, which
// averages four samples a pixel: Mesa's software rasteriser pays per triangle far more for a
// multisampled target than per pixel for a larger one. Each mesh keeps its picture, and while no vertex
// has moved by a third of a pixel, nor the mesh, its material or the view changed, the kept picture is
// laid again instead of drawing the triangles: a figure that breathes slowly is drawn every few frames,
// one that stands still once.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <memory>

#include "engine/render/mesh_gpu.h"
#include "engine/render/render_internal.h"
#include "engine/render/texture.h"
#include "engine/scene/time.h"

namespace engine::render {
namespace {

const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_vp;
uniform float u_outline;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_color;
out vec2 v_uv;
void main() {
  vec3 p = a_pos + a_normal * u_outline;
  v_normal = a_normal;
  v_world = p;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_vp * vec4(p, 1.0);
})";

// Modes: 0 unlit, 1 toon, 2 outline. The toon look: the shadow tone is blended in by
// smoothstep(-0.15, 0.55) of the light's cosine, with a white rim and a small gloss on top.
const char* kMeshFragment = R"(#version 300 es
precision highp float;
uniform int u_mode;
uniform vec4 u_color;
uniform vec3 u_shadow;
uniform vec3 u_light;
uniform float u_rim;
uniform float u_gloss;
uniform vec3 u_outlineTint;
uniform vec3 u_camPos;
uniform vec3 u_viewDir;
uniform float u_ortho;
uniform sampler2D u_tex;
in vec3 v_normal;
in vec3 v_world;
in vec4 v_color;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec4 base = v_color * u_color * texture(u_tex, v_uv);
  if (u_mode == 2) {
    o_color = vec4(base.rgb * u_outlineTint, 1.0);
    return;
  }
  if (u_mode == 0) {
    o_color = vec4(base.rgb * base.a, base.a);
    return;
  }
  vec3 n = normalize(v_normal);
  vec3 v = u_ortho > 0.5 ? -u_viewDir : normalize(u_camPos - v_world);
  float lit = smoothstep(-0.15, 0.55, dot(n, u_light));
  vec3 c = mix(base.rgb * u_shadow, base.rgb, lit);
  float rim = smoothstep(0.55, 0.85, 1.0 - max(dot(n, v), 0.0)) * (0.35 + 0.65 * lit);
  c = mix(c, vec3(1.0), u_rim * rim);
  float gloss = smoothstep(0.955, 0.985, max(dot(n, normalize(u_light + v)), 0.0));
  c = mix(c, vec3(1.0), u_gloss * gloss);
  o_color = vec4(c, 1.0);
})";

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  std::uint32_t color;
  Vec2 uv;
};

// What a mesh's picture depends on, besides its vertices.
struct Look {
  const Mesh* mesh = nullptr;
  std::uint64_t version = 0;
  const Material* material = nullptr;
  ShaderKind shader = ShaderKind::Unlit;
  Color color, shadow, tint;
  float rim = 0, gloss = 0, outline = 0;
  const Texture* texture = nullptr;
  bool antiAlias = true;
  float supersampling = 2;
  Mat4 viewProjection{1};
  Rect viewport;
  unsigned framebuffer = 0;

  bool operator==(const Look& o) const {
    auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
    return mesh == o.mesh && version == o.version && material == o.material && shader == o.shader &&
           same(color, o.color) && same(shadow, o.shadow) && same(tint, o.tint) && rim == o.rim && gloss == o.gloss &&
           outline == o.outline && texture == o.texture && antiAlias == o.antiAlias &&
           supersampling == o.supersampling && viewProjection == o.viewProjection && viewport.x == o.viewport.x &&
           viewport.y == o.viewport.y && viewport.width == o.viewport.width && viewport.height == o.viewport.height &&
           framebuffer == o.framebuffer;
  }
};

// A mesh's kept picture: the look and the vertices it was drawn with, and where it lies.
struct Kept {
  std::weak_ptr<Mesh> alive;
  Look look;
  PosedMeshPtr posed;
  // The vertex stream last uploaded: colours and uvs are written again only when the mesh changes.
  std::vector<MeshVertex> verts;
  std::weak_ptr<Mesh> streamMesh;
  std::uint64_t streamVersion = 0;
  Rect box;
  int drawnWidth = 0, drawnHeight = 0;  // of the target, the part drawn
  std::unique_ptr<RenderTexture> target;
  std::int64_t lastFrame = 0;
};

struct Gl {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0, quadVao = 0, quadVbo = 0;
  GLint uVp, uOutline, uMode, uColor, uShadow, uLight, uRim, uGloss, uOutlineTint, uCamPos, uViewDir, uOrtho, uTex;
  // By mesh and material: two renderers that share both take turns, and are simply drawn each time.
  std::map<std::pair<const Mesh*, const Material*>, Kept> kept;
};

Gl& G() {
  static Gl g;
  return g;
}

// Target pixels per device pixel, each way.
float Supersampling(bool antiAlias, float factor) { return antiAlias ? std::clamp(factor, 1.0f, 2.0f) : 1.0f; }

// A single-sample target of at least w x h; sizes round up to 128 pixels so that a moving mesh keeps
// its target.
RenderTexture& Target(std::unique_ptr<RenderTexture>& slot, int w, int h) {
  int rw = (w + 127) / 128 * 128, rh = (h + 127) / 128 * 128;
  if (!slot || slot->Width() != rw || slot->Height() != rh) slot = std::make_unique<RenderTexture>(rw, rh, 1);
  return *slot;
}

// Whether every vertex lies within a third of a device pixel of where it was drawn.
bool Unmoved(const PosedMesh& posedNow, const PosedMesh& posedThen, const CameraView& view) {
  if (&posedNow == &posedThen) return true;  // the renderer posed nothing anew
  const std::vector<Vec3>&now = posedNow.positions, &then = posedThen.positions;
  if (now.size() != then.size()) return false;
  // Device pixels per world unit, measured along each axis at the view's centre.
  const Mat4& m = view.viewProjection;
  auto perUnit = [&](int axis) {
    Vec2 d(m[axis][0] * 0.5f * view.viewport.width, m[axis][1] * 0.5f * view.viewport.height);
    return glm::length(d);
  };
  const float pixels = std::max({perUnit(0), perUnit(1), perUnit(2), 1e-6f});
  const float limit = (1.0f / 3) / pixels;
  for (std::size_t i = 0; i < now.size(); ++i) {
    Vec3 d = glm::abs(now[i] - then[i]);
    if (d.x > limit || d.y > limit || d.z > limit) return false;
  }
  return true;
}

// Forgets the pictures of meshes that are gone or were not drawn for two seconds.
void ForgetOld(std::int64_t frame) {
  static std::int64_t checked = -1;
  if (frame == checked) return;  // once a frame
  checked = frame;
  auto& kept = G().kept;
  for (auto it = kept.begin(); it != kept.end();)
    it = it->second.alive.expired() || frame - it->second.lastFrame > 120 ? kept.erase(it) : std::next(it);
}

// The mesh's box on the view, in the view's device pixels, clipped to it.
std::optional<Rect> DeviceBox(const Bounds& b, const CameraView& view) {
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    Vec4 p =
        view.viewProjection * Vec4(i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z, 1);
    if (p.w <= 1e-6f) return std::nullopt;
    Vec2 ndc = Vec2(p) / p.w;
    Vec2 d{view.viewport.x + (ndc.x + 1) * 0.5f * view.viewport.width,
           view.viewport.y + (ndc.y + 1) * 0.5f * view.viewport.height};
    lo = glm::min(lo, d);
    hi = glm::max(hi, d);
  }
  // A margin for the outline and the anti-aliased edge.
  float x0 = std::max(std::floor(lo.x) - 3, view.viewport.x), y0 = std::max(std::floor(lo.y) - 3, view.viewport.y);
  float x1 = std::min(std::ceil(hi.x) + 3, view.viewport.x + view.viewport.width);
  float y1 = std::min(std::ceil(hi.y) + 3, view.viewport.y + view.viewport.height);
  if (x1 <= x0 || y1 <= y0) return std::nullopt;
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

Look LookOf(const MeshDraw& d, const CameraView& view) {
  const Material* mat = d.material.get();
  Look l;
  l.mesh = d.mesh.get();
  l.version = d.mesh->Version();
  l.material = mat;
  l.shader = mat ? mat->Shader() : ShaderKind::Unlit;
  const Color white = Color::White();
  l.color = mat ? mat->GetColor("_Color") : white;
  l.shadow = mat ? mat->GetColor("_ShadowColor", Color::Hex("#D9C4F2")) : white;
  l.tint = mat ? mat->GetColor("_OutlineColor", Color(0.45f, 0.33f, 0.62f)) : white;
  l.rim = mat ? mat->GetFloat("_Rim", 0.35f) : 0;
  l.gloss = mat ? mat->GetFloat("_Gloss", 0.35f) : 0;
  l.outline = l.shader == ShaderKind::Toon ? mat->GetFloat("_OutlineWidth", 0.011f) * d.outlineScale : 0;
  const TexturePtr& tex = mat && mat->GetTexture("_MainTex") ? mat->GetTexture("_MainTex") : DrawQueue::White();
  l.texture = tex.get();
  l.antiAlias = d.antiAlias;
  l.supersampling = d.supersampling;
  l.viewProjection = view.viewProjection;
  l.viewport = view.viewport;
  l.framebuffer = view.framebuffer;
  return l;
}

void LayPicture(const Kept& k, const CameraView& view) {
  const Rect& vp = view.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, view.framebuffer);
  glViewport(static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(vp.width), static_cast<int>(vp.height));
  const RenderTexture& rt = *k.target;
  // Laid down at the box's size, the linear filter averages the samples of a supersampled picture.
  Rect uv{0, 0, static_cast<float>(k.drawnWidth) / rt.Width(), static_cast<float>(k.drawnHeight) / rt.Height()};
  DrawTexturedQuad(*rt.Color(), k.box, uv, vp);
}

void DrawMesh(const MeshDraw& d, const CameraView& view) {
  Gl& g = G();
  const std::int64_t frame = Time::FrameCount();
  ForgetOld(frame);
  Look look = LookOf(d, view);
  Kept& kept = g.kept[{d.mesh.get(), d.material.get()}];
  kept.lastFrame = frame;
  // The weak pointer tells a new mesh that took the address of a gone one from the mesh that was kept.
  const bool same = kept.target && kept.posed && kept.alive.lock() == d.mesh && kept.look == look;
  if (same && Unmoved(*d.posed, *kept.posed, view)) return LayPicture(kept, view);

  auto box = DeviceBox(d.posed->bounds, view);
  if (!box) return;
  const int w = static_cast<int>(box->width), h = static_cast<int>(box->height);
  const float f = Supersampling(d.antiAlias, d.supersampling);
  const int tw = static_cast<int>(std::ceil(w * f)), th = static_cast<int>(std::ceil(h * f));
  RenderTexture& rt = Target(kept.target, tw, th);
  kept.drawnWidth = tw;
  kept.drawnHeight = th;
  kept.alive = d.mesh;
  kept.look = look;
  kept.posed = d.posed;
  kept.box = *box;

  // The box's part of the view, stretched over the whole scratch viewport.
  const Rect& vp = view.viewport;
  float sx = box->width / vp.width, sy = box->height / vp.height;
  float cx = ((box->x + box->width / 2 - vp.x) / vp.width) * 2 - 1;
  float cy = ((box->y + box->height / 2 - vp.y) / vp.height) * 2 - 1;
  Mat4 remap = glm::scale(Mat4(1), Vec3(1 / sx, 1 / sy, 1)) * glm::translate(Mat4(1), Vec3(-cx, -cy, 0));
  Mat4 vpm = remap * view.viewProjection;

  // Vertices in world space, with colours and uvs.
  const Mesh& m = *d.mesh;
  const std::vector<Vec3>&positions = d.posed->positions, &normals = d.posed->normals;
  std::vector<MeshVertex>& verts = kept.verts;
  if (kept.streamMesh.lock() != d.mesh || kept.streamVersion != m.Version() || verts.size() != positions.size()) {
    verts.resize(positions.size());
    const Color white = Color::White();
    for (std::size_t i = 0; i < verts.size(); ++i) {
      verts[i].color = (i < m.colors.size() ? m.colors[i] : white).Packed();
      verts[i].uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
    }
    kept.streamMesh = d.mesh;
    kept.streamVersion = m.Version();
  }
  for (std::size_t i = 0; i < verts.size(); ++i) {
    verts[i].position = positions[i];
    verts[i].normal = normals[i];
  }

  rt.Bind();
  glViewport(0, 0, tw, th);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // outward triangles are clockwise through a camera that looks along +z

  glUseProgram(g.program);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(MeshVertex)), verts.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
               m.indices.data(), GL_STREAM_DRAW);

  const bool toon = look.shader == ShaderKind::Toon;
  const Color c = look.color, shadow = look.shadow, tint = look.tint;
  Vec3 light = glm::normalize(Vec3(-0.55f, 0.65f, -0.55f));  // towards the upper left front
  glUniformMatrix4fv(g.uVp, 1, GL_FALSE, &vpm[0][0]);
  glUniform4f(g.uColor, c.r, c.g, c.b, c.a);
  glUniform3f(g.uShadow, shadow.r, shadow.g, shadow.b);
  glUniform3f(g.uLight, light.x, light.y, light.z);
  glUniform1f(g.uRim, look.rim);
  glUniform1f(g.uGloss, look.gloss);
  glUniform3f(g.uOutlineTint, tint.r, tint.g, tint.b);
  glUniform3f(g.uCamPos, view.cameraPosition.x, view.cameraPosition.y, view.cameraPosition.z);
  glUniform3f(g.uViewDir, view.cameraForward.x, view.cameraForward.y, view.cameraForward.z);
  glUniform1f(g.uOrtho, view.orthographic ? 1.0f : 0.0f);
  glUniform1i(g.uTex, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, look.texture->GlId());

  const auto count = static_cast<GLsizei>(m.indices.size());
  glUniform1i(g.uMode, toon ? 1 : 0);
  glUniform1f(g.uOutline, 0);
  glCullFace(GL_BACK);
  glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
  ++St().drawCalls;
  const float outline = look.outline;
  if (outline > 0) {
    // The inverted hull: the back faces of a slightly swollen copy show around the silhouette.
    glUniform1i(g.uMode, 2);
    glUniform1f(g.uOutline, outline);
    glCullFace(GL_FRONT);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    ++St().drawCalls;
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  LayPicture(kept, view);
}

}  // namespace

void DrawTexturedQuad(const Texture& t, Rect deviceRect, Rect uv, Rect viewport) {
  Gl& g = G();
  auto& st = St();
  Mat4 ortho = glm::ortho(viewport.x, viewport.x + viewport.width, viewport.y, viewport.y + viewport.height);
  const std::uint32_t white = ~0u;
  const float x0 = deviceRect.x, y0 = deviceRect.y, x1 = x0 + deviceRect.width, y1 = y0 + deviceRect.height;
  Vertex2D q[6] = {{{x0, y0, 0}, {uv.x, uv.y}, white},
                   {{x1, y0, 0}, {uv.x + uv.width, uv.y}, white},
                   {{x1, y1, 0}, {uv.x + uv.width, uv.y + uv.height}, white},
                   {{x0, y0, 0}, {uv.x, uv.y}, white},
                   {{x1, y1, 0}, {uv.x + uv.width, uv.y + uv.height}, white},
                   {{x0, y1, 0}, {uv.x, uv.y + uv.height}, white}};
  SetSpriteMatrix(ortho);
  BindSpriteTexture(&t);
  ApplyBlend(Blend::Alpha);
  glBindVertexArray(g.quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof q, q, GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  ++st.drawCalls;
}

void QueueMesh(MeshDraw draw, SortKey key, int cameraMask) {
  if (!St().graphics) return;
  auto shared = std::make_shared<MeshDraw>(std::move(draw));
  QueueCustom(key, cameraMask, [shared](const CameraView& view) { DrawMesh(*shared, view); });
}

void InitMeshPipeline() {
  Gl& g = G();
  g.program = MakeProgram("mesh", kMeshVertex, kMeshFragment);
  auto u = [&](const char* n) { return glGetUniformLocation(g.program, n); };
  g.uVp = u("u_vp");
  g.uOutline = u("u_outline");
  g.uMode = u("u_mode");
  g.uColor = u("u_color");
  g.uShadow = u("u_shadow");
  g.uLight = u("u_light");
  g.uRim = u("u_rim");
  g.uGloss = u("u_gloss");
  g.uOutlineTint = u("u_outlineTint");
  g.uCamPos = u("u_camPos");
  g.uViewDir = u("u_viewDir");
  g.uOrtho = u("u_ortho");
  g.uTex = u("u_tex");
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glGenVertexArrays(1, &g.quadVao);
  glGenBuffers(1, &g.quadVbo);
  glBindVertexArray(g.quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, g.quadVbo);
  const auto s2 = static_cast<GLsizei>(sizeof(Vertex2D));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, s2, reinterpret_cast<void*>(offsetof(Vertex2D, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, s2, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, s2, reinterpret_cast<void*>(offsetof(Vertex2D, color)));
  glBindVertexArray(0);
}

void ShutdownMeshPipeline() {
  Gl& g = G();
  g.kept.clear();
  if (g.program) glDeleteProgram(g.program);
  GLuint buffers[] = {g.vbo, g.ibo, g.quadVbo};
  glDeleteBuffers(3, buffers);
  GLuint arrays[] = {g.vao, g.quadVao};
  glDeleteVertexArrays(2, arrays);
  g = Gl{};
}

}  // namespace engine::render
