// Link stand-ins for the renderer's draw queue, used by the UI tests until the renderer is built into
// the engine. They are weak, so the real definitions win as soon as they exist; then delete this file.
// The UI tests draw through a recording UiRenderer and never reach these.
#include "engine/render/draw.h"

namespace engine {

[[gnu::weak]] void DrawQueue::Triangles(const TexturePtr&, const Vertex2D*, std::size_t, const std::uint16_t*,
                                        std::size_t, SortKey, Space, Blend, int) {}
[[gnu::weak]] void DrawQueue::PushClip(Rect) {}
[[gnu::weak]] void DrawQueue::PopClip() {}
[[gnu::weak]] const TexturePtr& DrawQueue::White() {
  static TexturePtr none;
  return none;
}
[[gnu::weak]] const Sprite* Sprites::Find(std::string_view) { return nullptr; }
[[gnu::weak]] TextLayout LayoutText(std::string_view, const TextStyle&, Vec2) { return {}; }

}  // namespace engine
