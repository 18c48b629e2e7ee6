/*
 * Hooks into the image's mesh generation and swaps the generated rectangle for the sprite's
 * polygon. Every check comes before the mesh is cleared, so a refused sprite leaves the rectangle
 * whole.
 */
#include "minigames/connect_pairs/polygon_image.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace MiniGames_DrawLines {

void PolygonImage::Awake() {
  if (auto* image = Object().Get<engine::ui::Image>())
    image->meshHook = [this](engine::ui::UiMesh& mesh) { ModifyMesh(mesh); };
}

void PolygonImage::ModifyMesh(engine::ui::UiMesh& mesh) const { ModifyMesh(mesh, sprite); }

void PolygonImage::ModifyMesh(engine::ui::UiMesh& mesh, const SpriteMesh& sprite) {
  // Six indices make two triangles, which is taken to mean the sprite is already a rectangle.
  if (sprite.vertices.empty() || sprite.triangles.size() == 6 || mesh.vertices.size() != 4) return;
  if (sprite.uvs.size() != sprite.vertices.size()) return;
  // An index past the last vertex would make the renderer read outside the array.
  for (std::uint16_t t : sprite.triangles)
    if (t >= sprite.vertices.size()) return;
  engine::Vec2 lo = sprite.vertices.front(), hi = lo;
  for (const engine::Vec2& v : sprite.vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y)};
  }
  const engine::Vec2 c = (lo + hi) * 0.5f, s = hi - lo;
  // A flat sprite would divide by zero below.
  if (s.x <= 0 || s.y <= 0) return;
  const engine::Vec3 L = mesh.vertices[0].position, R = mesh.vertices[2].position;
  const std::uint32_t color = mesh.vertices[0].color;
  std::vector<engine::Vertex2D> vertices;
  for (std::size_t i = 0; i < sprite.vertices.size(); ++i) {
    // Position within the sprite's bounds as a share: for x from 2 to 6, c is 4 and s is 4, so x =
    // 3 gives 0.25, a quarter of the way from L to R.
    const float u = (sprite.vertices[i].x - c.x) / s.x + 0.5f, t = (sprite.vertices[i].y - c.y) / s.y + 0.5f;
    vertices.push_back({{L.x + (R.x - L.x) * u, L.y + (R.y - L.y) * t, 0}, sprite.uvs[i], color});
  }
  mesh.Clear();
  mesh.vertices = std::move(vertices);
  mesh.indices = sprite.triangles;
}

}  // namespace MiniGames_DrawLines
