#pragma once
// Draws an end marker with its sprite's own polygon instead of a rectangle: the image's four-corner
// mesh is replaced by the sprite's vertices, stretched to the same rectangle. A sprite that is itself
// a rectangle, or a mesh that is not a plain rectangle, is left as generated.
#include <cstdint>
#include <vector>

#include "engine/scene/object.h"
#include "engine/ui/ui_renderer.h"

namespace MiniGames_DrawLines {

// A sprite's own mesh: positions in the sprite's space, their texture coordinates, the triangles.
struct SpriteMesh {
  std::vector<engine::Vec2> vertices;
  std::vector<engine::Vec2> uvs;
  std::vector<std::uint16_t> triangles;
};

class PolygonImage : public engine::Behaviour {
 public:
  SpriteMesh sprite;  // empty: the atlas gave the sprite no polygon
  void Awake() override;
  void ModifyMesh(engine::ui::UiMesh& mesh) const;
  static void ModifyMesh(engine::ui::UiMesh& mesh, const SpriteMesh& sprite);
};

}  // namespace MiniGames_DrawLines
