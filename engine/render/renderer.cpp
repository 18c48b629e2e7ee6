/*
 * Keeps the list of enabled renderers, works out which of them the cameras see, and reads finished
 * pixels back from the window. Renderers enter and leave the shared state's list as they are
 * enabled and disabled. Once a frame their world boxes are projected through the cameras, and a
 * change of the seen flag is passed to the behaviours on the same object. The same projection
 * gives an object's rectangle on screen. Pixel lookups and screenshots share one read of the
 * default framebuffer, whose rows run from the bottom up.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <ranges>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_internal.h"
#include "engine/scene/log.h"

namespace engine {

// The first point replaces both corners; without the valid flag the box would also stretch to
// whatever corners it started with.
void Bounds::Encapsulate(Vec3 p) {
  if (!valid) {
    min = max = p;
    valid = true;
    return;
  }
  min = glm::min(min, p);
  max = glm::max(max, p);
}

SortKey Renderer::Key() const { return {sortingLayer, orderInLayer, Object().Position().z}; }

// The list holds raw pointers, so OnDisable has to take this one out before the renderer goes
// away.
void Renderer::OnEnable() { render::St().renderers.push_back(this); }

void Renderer::OnDisable() {
  std::erase(render::St().renderers, this);
  // The flag drops before the callbacks run, and a renderer that was already unseen sends nothing.
  // When it is enabled again and seen, UpdateVisibility finds a change and reports it as visible
  // anew.
  if (visible_) {
    visible_ = false;
    for (const auto& b : Object().Behaviours()) b->OnBecameInvisible();
  }
}

namespace {

// A camera's projection, worked out once for many boxes (as Camera::WorldToScreen does it).
struct CameraProjection {
  explicit CameraProjection(const Camera& cam)
      : viewProjection(cam.ViewProjection()),
        position(cam.Object().Position()),
        forward(cam.Object().Forward()),
        size(cam.ViewSize()),
        orthographic(cam.orthographic),
        nearClip(cam.nearClip) {}
  Mat4 viewProjection;
  Vec3 position, forward;
  Vec2 size;
  bool orthographic;
  float nearClip;
};

// The box's corners through a camera, in its logical pixels; nothing when it is behind the camera.
std::optional<Rect> Project(const CameraProjection& cam, const Bounds& b) {
  if (!b.valid) return std::nullopt;
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose max or min per axis: i = 5 is binary 101, giving max.x, min.y,
    // max.z.
    Vec3 p{i & 1 ? b.max.x : b.min.x, i & 2 ? b.max.y : b.min.y, i & 4 ? b.max.z : b.min.z};
    const Vec4 clip = cam.viewProjection * Vec4(p, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    const float distance = glm::dot(p - cam.position, cam.forward);
    // In perspective, one corner at or before the near plane gives up the whole box, because
    // dividing by a w near or below zero would throw that corner to a meaningless place.
    // Orthographic views have no such divide and skip the test.
    if (!cam.orthographic && distance <= cam.nearClip) return std::nullopt;
    // Maps -1..1 to 0..size: in a view 800 wide, ndc.x of -1, 0 and 1 becomes 0, 400 and 800.
    const Vec2 s{(ndc.x + 1) * 0.5f * cam.size.x, (ndc.y + 1) * 0.5f * cam.size.y};
    lo = glm::min(lo, s);
    hi = glm::max(hi, s);
  }
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::optional<Rect> Project(const Camera& cam, const Bounds& b) { return Project(CameraProjection(cam), b); }

bool Overlaps(const Rect& r, Vec2 size) {
  // The comparisons are strict, so a box that merely touches an edge, such as one with r.x equal
  // to size.x, is not seen.
  return r.x < size.x && r.y < size.y && r.x + r.width > 0 && r.y + r.height > 0;
}

}  // namespace

// Calls OnBecameVisible / OnBecameInvisible on the renderers whose view state changed.
void UpdateVisibility() {
  std::vector<Renderer*> list = render::St().renderers;
  // Callbacks may destroy renderers, so those still to be told are kept as handles and looked up
  // again just before use.
  std::vector<Handle<Renderer>> changed;
  std::vector<Camera*> cameras = Camera::All();
  std::vector<CameraProjection> projections;
  projections.reserve(cameras.size());
  for (Camera* cam : cameras) projections.emplace_back(*cam);
  for (Renderer* r : list) {
    bool seen = false;
    // An invalid box projects to nothing, so a renderer without bounds counts as unseen.
    Bounds b = r->WorldBounds();
    for (std::size_t c = 0; c < cameras.size(); ++c) {
      if (!cameras[c]->Sees(r->Object().Layer())) continue;
      auto rect = Project(projections[c], b);
      if (rect && Overlaps(*rect, projections[c].size)) {
        seen = true;
        break;
      }
    }
    if (seen != r->visible_) {
      // Flags for the whole list are settled before the first callback runs, so behaviours find a
      // consistent state.
      r->visible_ = seen;
      changed.emplace_back(r);
    }
  }
  for (auto& h : changed) {
    Renderer* r = h.Get();
    if (!r) continue;
    bool seen = r->visible_;
    for (const auto& b : r->Object().Behaviours()) {
      Behaviour* target = b.get();
      Dispatch(seen ? "OnBecameVisible" : "OnBecameInvisible", [target, seen] {
        if (seen)
          target->OnBecameVisible();
        else
          target->OnBecameInvisible();
      });
    }
  }
}

std::optional<Rect> RendererScreenBounds(const GameObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  Bounds all;
  for (Renderer* r : object.GetAll<Renderer>()) {
    if (!r->IsActiveAndEnabled()) continue;
    Bounds b = r->WorldBounds();
    if (!b.valid) continue;
    // Two opposite corners are enough to grow an axis-aligned box over another.
    all.Encapsulate(b.min);
    all.Encapsulate(b.max);
  }
  if (!all.valid) return std::nullopt;
  std::vector<Camera*> cams = Camera::All();
  // Goes from the last camera to the first and takes the first one that draws to no target of its
  // own and sees the object's layer; the result is in that camera's logical pixels.
  for (Camera* cam : std::views::reverse(cams)) {
    if (cam->target || !cam->Sees(object.Layer())) continue;
    return Project(*cam, all);
  }
  return std::nullopt;
}

std::vector<std::uint32_t> Renderer::ReadPixels(int x, int y, int width, int height) {
  // Negative sizes become zero and give an empty result. Without graphics the vector still has the
  // requested size, filled with zeros.
  std::vector<std::uint32_t> px(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
  if (!render::St().graphics || px.empty()) return px;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  return px;
}

Color Renderer::PixelAt(Vec2 logical) {
  Vec2 w = Screen::ToWindow(logical);
  // Window y runs down and GL y runs up: in a window 600 pixels high, w.y = 0 reads row 599.
  int x = static_cast<int>(w.x), y = Screen::PixelSize().y - 1 - static_cast<int>(w.y);
  auto px = ReadPixels(x, y, 1, 1);
  if (px.empty()) return Color::Clear();
  std::uint32_t p = px[0];
  // Red sits in the lowest byte and alpha in the highest, so 0xFF0000FF is opaque red.
  return {(p & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, ((p >> 16) & 255) / 255.0f, (p >> 24) / 255.0f};
}

bool Renderer::Screenshot(const std::string& path) {
  if (!render::St().graphics) {
    Log::Error("cannot save the screenshot {}: nothing is drawn without graphics", path);
    return false;
  }
  const Vec2i size = Screen::PixelSize();
  auto px = ReadPixels(0, 0, size.x, size.y);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    Log::Error("cannot save the screenshot {}: {}", path, SDL_GetError());
    return false;
  }
  // GL rows start at the bottom, PNG rows at the top; the frame is opaque.
  for (int y = 0; y < size.y; ++y) {
    // The pitch counts bytes and may include padding, so the row is found through a byte pointer
    // before the cast to pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                 static_cast<std::size_t>(y) * s->pitch);
    // With a height of 4, output row 0 takes source row 3 and output row 3 takes source row 0.
    const std::uint32_t* src = &px[static_cast<std::size_t>(size.y - 1 - y) * size.x];
    for (int x = 0; x < size.x; ++x) row[x] = src[x] | 0xFF000000u;
  }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("cannot save the screenshot {}: {}", path, IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

// Only notes the path; nothing is read or saved during this call.
void Renderer::RequestScreenshot(const std::string& path) { render::St().screenshotRequests.push_back(path); }

}  // namespace engine
