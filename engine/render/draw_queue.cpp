// The frame's 2D queue: geometry is collected during the frame, then sorted by (layer, order, depth
// farther first, submission) and drawn per camera, merging neighbours that share texture, blend and clip.
#include <algorithm>
#include <numeric>

#include "engine/render/render_internal.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace engine {
namespace render {

State& St() {
  static State state;
  return state;
}

namespace {

std::optional<Rect> CurrentClip() {
  auto& st = St();
  if (st.clips.empty()) return std::nullopt;
  return st.clips.back();
}

// Starts an item at the current end of the index list, so it must be called before the item's
// indices are appended. The caller then sets indexCount.
Item& NewItem(const TexturePtr& texture, SortKey key, Space space, Blend blend, int cameraMask) {
  auto& st = St();
  Item& it = st.items.emplace_back();
  it.space = space;
  it.key = key;
  // Numbers items in order of submission, which settles ties in Before.
  it.sequence = st.sequence++;
  it.cameraMask = cameraMask;
  it.blend = blend;
  it.texture = texture ? texture : DrawQueue::White();
  // The clip is copied into the item, so later pushes and pops do not affect what is already
  // queued.
  it.clip = CurrentClip();
  it.firstIndex = static_cast<std::uint32_t>(st.indices.size());
  return it;
}

// With equal layer and order, depth 10 comes before depth 2. The sequence differs between items,
// so the order is complete and std::sort need not be stable.
bool Before(const Item& a, const Item& b) {
  if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
  if (a.key.order != b.key.order) return a.key.order < b.key.order;
  if (a.key.depth != b.key.depth) return a.key.depth > b.key.depth;
  return a.sequence < b.sequence;
}

}  // namespace

// Queues a callback in place of geometry: it adds no vertices or indices, but sorts among the
// world items by the same key.
void QueueCustom(SortKey key, int cameraMask, std::function<void(const CameraView&)> draw) {
  Item& it = NewItem(nullptr, key, Space::World, Blend::Alpha, cameraMask);
  it.draw3d = std::move(draw);
}

void ClearQueue() {
  auto& st = St();
  st.vertices.clear();
  st.indices.clear();
  st.items.clear();
  // Clips go too, so a push left without its pop does not reach the next frame. The white texture
  // stays.
  st.clips.clear();
  st.sequence = 0;
}

}  // namespace render

using render::St;

void DrawQueue::Quads(const TexturePtr& texture, const Vertex2D* vertices, std::size_t quadCount, SortKey key,
                      Space space, Blend blend, int cameraMask) {
  if (quadCount == 0) return;
  auto& st = St();
  auto& it = render::NewItem(texture, key, space, blend, cameraMask);
  auto base = static_cast<std::uint32_t>(st.vertices.size());
  st.vertices.insert(st.vertices.end(), vertices, vertices + quadCount * 4);
  for (std::uint32_t q = 0; q < quadCount; ++q) {
    std::uint32_t v = base + q * 4;
    // Two triangles that share the diagonal from bottom left to top right: v = 12 gives 12, 13, 14
    // and 12, 14, 15.
    st.indices.insert(st.indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
  }
  it.indexCount = static_cast<std::uint32_t>(quadCount * 6);
}

void DrawQueue::Triangles(const TexturePtr& texture, const Vertex2D* vertices, std::size_t vertexCount,
                          const std::uint16_t* indices, std::size_t indexCount, SortKey key, Space space, Blend blend,
                          int cameraMask) {
  if (indexCount == 0) return;
  auto& st = St();
  auto& it = render::NewItem(texture, key, space, blend, cameraMask);
  auto base = static_cast<std::uint32_t>(st.vertices.size());
  st.vertices.insert(st.vertices.end(), vertices, vertices + vertexCount);
  // Sized once and filled in a plain loop: a large mesh a frame is tens of thousands of indices.
  const std::size_t at = st.indices.size();
  st.indices.resize(at + indexCount);
  std::uint32_t* out = st.indices.data() + at;
  // Indices count from the mesh's own first vertex. With 100 vertices already queued, index 3
  // becomes 103; the queue's wider index type leaves room for that shift.
  for (std::size_t i = 0; i < indexCount; ++i) out[i] = base + indices[i];
  it.indexCount = static_cast<std::uint32_t>(indexCount);
}

void DrawQueue::PushClip(Rect r) {
  auto& st = St();
  if (!st.clips.empty()) {
    const Rect& o = st.clips.back();
    float x0 = std::max(r.x, o.x), y0 = std::max(r.y, o.y);
    float x1 = std::min(r.x + r.width, o.x + o.width), y1 = std::min(r.y + r.height, o.y + o.height);
    // The stored clip is already the intersection, so readers need only the top of the stack.
    // Spans 0 to 100 and 50 to 150 leave 50 to 100; spans that do not meet leave width 0, not a
    // negative one.
    r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  st.clips.push_back(r);
}

void DrawQueue::PopClip() {
  auto& st = St();
  if (st.clips.empty()) {
    Log::Error("PopClip without a PushClip");
    return;
  }
  st.clips.pop_back();
}

const TexturePtr& DrawQueue::White() {
  auto& st = St();
  // Made on first use and then kept in the shared state. Every channel of its pixels is full, so
  // multiplying by it leaves a vertex colour unchanged.
  if (!st.white) {
    std::uint32_t px[4] = {~0u, ~0u, ~0u, ~0u};
    st.white = Texture::FromPixels(2, 2, px, false, true);
  }
  return st.white;
}

int DrawQueue::LastDrawCalls() { return St().lastDrawCalls; }

namespace render {

// The order in which items of one space are drawn.
std::vector<const Item*> Sorted(Space space, int cullingMask) {
  // Holds pointers into the queue's items, so use the result before anything more is queued or the
  // queue is cleared. Screen items ignore the mask; a world item needs just one bit in common with
  // it.
  std::vector<const Item*> out;
  for (const Item& it : St().items)
    if (it.space == space && (space == Space::Screen || (it.cameraMask & cullingMask))) out.push_back(&it);
  std::sort(out.begin(), out.end(), [](const Item* a, const Item* b) { return Before(*a, *b); });
  return out;
}

}  // namespace render
}  // namespace engine
