/*
 * Builds the quads of UI meshes and forwards meshes, clips, sprite lookups and text layout to the
 * engine's render functions. Callers get the renderer from Current(), which answers the default
 * one until Use() sets another. The pointer does not own its target, so a replacement must stay
 * alive until Use() is called again.
 */
#include "engine/ui/ui_renderer.h"

namespace engine::ui {

namespace {
UiRenderer defaultRenderer;
UiRenderer* current = &defaultRenderer;
}  // namespace

void UiMesh::Quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
  // Taken before the corners are added, so that the indices point at this quad: the second quad of
  // a mesh has base 4 and indices 4, 5, 6, 4, 6, 7. Indices are 16 bits wide, which limits one
  // mesh to 65536 vertices.
  auto base = static_cast<std::uint16_t>(vertices.size());
  std::uint32_t packed = color.Packed();
  for (int i = 0; i < 4; ++i) vertices.push_back({Vec3(corners[i], 0), uvs[i], packed});
  for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<std::uint16_t>(base + i));
}

void UiMesh::Quad(Rect r, Rect uv, Color color) {
  Vec2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  // Same corner order as above, so each uv lands on its own corner.
  Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  Quad(corners, uvs, color);
}

void UiRenderer::Triangles(const TexturePtr& texture, const UiMesh& mesh, int sortOrder) {
  if (mesh.indices.empty()) return;
  // The canvas order becomes the layer of the draw queue's sort key.
  SortKey key;
  key.layer = sortOrder;
  DrawQueue::Triangles(texture, mesh.vertices.data(), mesh.vertices.size(), mesh.indices.data(), mesh.indices.size(),
                       key, Space::Screen);
}

void UiRenderer::PushClip(Rect logical) { DrawQueue::PushClip(logical); }
void UiRenderer::PopClip() { DrawQueue::PopClip(); }
const Sprite* UiRenderer::FindSprite(std::string_view name) { return Sprites::Find(name); }
TextLayout UiRenderer::Layout(std::string_view utf8, const TextStyle& style, Vec2 box) {
  return LayoutText(utf8, style, box);
}
const TexturePtr& UiRenderer::White() { return DrawQueue::White(); }

UiRenderer& UiRenderer::Current() { return *current; }
void UiRenderer::Use(UiRenderer* renderer) { current = renderer ? renderer : &defaultRenderer; }

}  // namespace engine::ui
