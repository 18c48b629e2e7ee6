// TEST-ONLY STUB: the draw queue's functions that particles call, until the renderer defines them.
// Remove this file once engine/render implements DrawQueue.
#include "engine/render/draw.h"

namespace engine {
void DrawQueue::Quads(const TexturePtr&, const Vertex2D*, std::size_t, SortKey, Space, Blend, int) {}
const TexturePtr& DrawQueue::White() {
  static TexturePtr none;
  return none;
}
}  // namespace engine
