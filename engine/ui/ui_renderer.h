#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/draw.h"

namespace engine::ui {

// One graphic's triangles: in its own space while it is built, then in screen space.
struct UiMesh {
  std::vector<Vertex2D> vertices;
  std::vector<std::uint16_t> indices;

  // Corners bottom left, bottom right, top right, top left, with their uvs.
  void Quad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color);
  void Quad(Rect r, Rect uv, Color color);
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Where the UI's geometry goes. By default it is the renderer's draw queue (screen space, logical
// pixels); tests put a recorder in its place and check the geometry instead of pixels.
class UiRenderer {
 public:
  virtual ~UiRenderer() = default;
  virtual void Triangles(const TexturePtr& texture, const UiMesh& mesh, int sortOrder);
  virtual void PushClip(Rect logical);
  virtual void PopClip();
  virtual const Sprite* FindSprite(std::string_view name);
  virtual TextLayout Layout(std::string_view utf8, const TextStyle& style, Vec2 box);
  virtual const TexturePtr& White();

  static UiRenderer& Current();
  // Null puts the draw queue back.
  static void Use(UiRenderer* renderer);
};

}  // namespace engine::ui
