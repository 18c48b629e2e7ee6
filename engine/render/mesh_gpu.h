#pragma once
// A mesh posed for this frame, handed from its renderer to the drawing at the frame's end.
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine::render {

struct MeshDraw {
  PosedMeshPtr posed;  // world space; shared with the renderer, which never writes it again
  MeshPtr mesh;
  MaterialPtr material;
  bool antiAlias = true;
  float supersampling = 2;
  float outlineScale = 1;  // the object's scale: outline widths are in the mesh's own units
};

void QueueMesh(MeshDraw draw, SortKey key, int cameraMask);

}  // namespace engine::render
