#include "engine/ui/graphic.h"

namespace engine::ui {

void Graphic::Draw(float alpha, int sortOrder) {
  mesh_.Clear();
  RectTransform& rt = Rect();
  Color tint = color * stateTint;
  tint.a *= alpha;
  if (tint.a <= 0) return;  // a clear graphic still takes touches but costs no drawing
  Populate(mesh_, rt.LocalRect(), tint);
  if (meshHook) meshHook(mesh_);
  if (mesh_.indices.empty()) return;
  Mat4 m = Object().LocalToWorld();
  for (Vertex2D& v : mesh_.vertices) v.position = Vec3(m * Vec4(Vec2(v.position), 0, 1));
  UiRenderer::Current().Triangles(MeshTexture(), mesh_, sortOrder);
}

}  // namespace engine::ui
