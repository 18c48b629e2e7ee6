#pragma once
// The pet is drawn as one mesh, so that its parts hide each other properly and it costs one draw: its
// figure, its mane and whatever it wears or shows. A part is an object below a bone (or the root)
// carrying a PetPart; the figure takes in the parts that are shown, and is built again when that changes.
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

class PetComposer;

// A mesh that the figure draws as part of itself while its object is shown.
class PetPart : public engine::Behaviour {
 public:
  // In the space of the part's object, moving with the bone above it; or, when `skinned`, in the
  // figure's own space with its own bone indices into the figure's bones.
  engine::MeshPtr Mesh() const { return mesh_; }
  void SetMesh(engine::MeshPtr mesh);
  bool skinned = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Changed();
  engine::MeshPtr mesh_;
};

// On the pet's root, beside its SkinnedMeshRenderer.
class PetComposer : public engine::Behaviour {
 public:
  // The figure's own mesh; its colours may change (call MarkDirty).
  engine::MeshPtr base;
  void MarkDirty() { dirty_ = true; }
  // Builds the drawn mesh now, if anything changed.
  void Compose();
  // Parts drawn in the last build.
  int PartCount() const { return parts_; }

 private:
  void Awake() override;
  void LateUpdate() override { Compose(); }
  bool dirty_ = true;
  int parts_ = 0;
  engine::MeshPtr drawn_;
};
