#pragma once
#include <functional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_renderer.h"

namespace engine::ui {

// Base of everything a canvas draws: it builds a mesh in its own rectangle's space each frame, lets the
// mesh hook reshape it, and hands it to the renderer in screen space. A raycast target takes touches.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  Color stateTint = Color::White();  // set by a control (dimmed when it is not interactable)
  bool raycastTarget = true;
  // Reshapes the mesh before drawing; positions are in the object's own space (pivot at the origin).
  std::function<void(UiMesh&)> meshHook;

  void Awake() override { RectOf(Object()); }
  RectTransform& Rect() { return RectOf(Object()); }

  // The mesh in the object's own space, tinted by `tint` (the colour times the groups' alpha).
  virtual void Populate(UiMesh& mesh, engine::Rect local, Color tint) = 0;
  virtual TexturePtr MeshTexture() { return UiRenderer::Current().White(); }
  // Builds, reshapes, transforms and submits; `alpha` is the groups' product.
  void Draw(float alpha, int sortOrder);
  // The last mesh drawn, in screen space.
  const UiMesh& LastMesh() const { return mesh_; }

 private:
  UiMesh mesh_;
};

}  // namespace engine::ui
