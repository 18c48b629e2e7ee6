// End markers drawn with their sprite's polygon.
#include "minigames/connect_pairs/polygon_image.h"

#include <gtest/gtest.h>

namespace MiniGames_DrawLines {
namespace {

// Gives each test a fresh one-quad mesh of four vertices, x from 10 to 110 and y from 20 to 70,
// because ModifyMesh changes the mesh it is handed.
engine::ui::UiMesh Rectangle() {
  engine::ui::UiMesh mesh;
  mesh.Quad(engine::Rect{10, 20, 100, 50}, engine::Rect{0, 0, 1, 1}, engine::Color::White());
  return mesh;
}

TEST(PolygonImage, ATightPolygonIsStretchedToTheRectangle) {
  const SpriteMesh diamond{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}},
                           {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}, {0.5f, 0.5f}},
                           {0, 1, 4, 1, 2, 4, 2, 3, 4}};
  engine::ui::UiMesh mesh = Rectangle();
  PolygonImage::ModifyMesh(mesh, diamond);
  ASSERT_EQ(mesh.vertices.size(), 5u);
  EXPECT_EQ(mesh.indices, diamond.triangles);
  // The polygon's own bounds, -1 to 1 on both axes, are mapped onto the rectangle. Vertex 0 at (0,
  // -1) lies halfway across and at the bottom: x = 10 + 0.5 * 100 = 60, y = 20.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 60);  // the middle of the bottom edge
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 20);
  EXPECT_FLOAT_EQ(mesh.vertices[1].position.x, 110);
  EXPECT_FLOAT_EQ(mesh.vertices[1].position.y, 45);
  EXPECT_FLOAT_EQ(mesh.vertices[1].uv.x, 1);
}

TEST(PolygonImage, RectanglesAndOtherMeshesAreLeftAlone) {
  const SpriteMesh quad{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}};
  engine::ui::UiMesh mesh = Rectangle();
  PolygonImage::ModifyMesh(mesh, quad);
  EXPECT_EQ(mesh.vertices.size(), 4u);
  // A sprite without any polygon data must leave the quad in place, not empty the mesh.
  PolygonImage::ModifyMesh(mesh, {});
  EXPECT_EQ(mesh.vertices.size(), 4u);
  engine::ui::UiMesh sliced = Rectangle();
  // A second quad makes eight vertices, so the mesh is no longer one plain rectangle. Swapping in
  // the triangle would leave three.
  sliced.Quad(engine::Rect{0, 0, 1, 1}, engine::Rect{0, 0, 1, 1}, engine::Color::White());
  const SpriteMesh triangle{{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}};
  PolygonImage::ModifyMesh(sliced, triangle);
  EXPECT_EQ(sliced.vertices.size(), 8u);
  // Index 7 points past the three vertices. The whole polygon is refused before anything is
  // replaced, so the four old vertices stay.
  const SpriteMesh broken{{{0, 0}, {1, 0}, {0, 1}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 7}};
  PolygonImage::ModifyMesh(mesh, broken);
  EXPECT_EQ(mesh.vertices.size(), 4u);
}

}  // namespace
}  // namespace MiniGames_DrawLines
