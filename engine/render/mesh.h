#pragma once
// Meshes from vertices, drawn with a material, rigid or skinned on a hierarchy of bone objects.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/handle.h"

namespace engine {

// Vertex data. Colours and uvs are optional (white, zero); bone indices and weights too (up to four
// weights a vertex; a vertex with one weight of 1 is bound rigidly).
class Mesh {
 public:
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Color> colors;
  std::vector<Vec2> uvs;
  std::vector<std::uint32_t> indices;  // triangles
  std::vector<std::array<std::uint8_t, 4>> boneIndices;
  std::vector<Vec4> boneWeights;
  // Bind pose: the inverse of each bone's local-to-mesh matrix when the weights were made.
  std::vector<Mat4> bindPoses;

  std::size_t TriangleCount() const { return indices.size() / 3; }
  // Smooth normals from the triangles.
  void RecalculateNormals();
  Bounds LocalBounds() const;
  // Marks the data changed, so that it is posed and uploaded again: call it after editing in place.
  void MarkChanged() { ++version_; }
  std::uint64_t Version() const { return version_; }

 private:
  std::uint64_t version_ = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

// A mesh's vertices placed in the world, and their box: what a renderer hands to the drawing.
struct PosedMesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  Bounds bounds;
};
using PosedMeshPtr = std::shared_ptr<const PosedMesh>;

// Draws a mesh at its object's transform. It keeps its own depth test among its triangles and is
// ordered with the 2D items by its sorting layer and order; its edges are anti-aliased.
class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;
  MaterialPtr material;  // null: unlit vertex colours
  bool antiAlias = true;
  // Target pixels per screen pixel each way when anti-aliased, 1 to 2: a large figure that moves every
  // frame may take less than 2 (four samples a pixel) to draw faster.
  float supersampling = 2;

  Bounds WorldBounds() const override;
  void Submit() override;
  // The vertices in world space now. They are worked out again only when the mesh (its pointer or
  // version) or the placement changed since the last call, so a figure that stands still costs nothing.
  PosedMeshPtr Posed() const;

 protected:
  // What the pose depends on besides the mesh: the object's placement. Cheap next to posing.
  virtual void PoseKey(std::vector<Mat4>& key) const;
  // Fills `out` for the current key; `previous` is the last pose of the same mesh under `previousKey`
  // (or null), which a subclass may copy from where the key did not change.
  virtual void Pose(PosedMesh& out, const std::vector<Mat4>& key, const PosedMesh* previous,
                    const std::vector<Mat4>& previousKey) const;

 private:
  // The last pose and what it was made from. A pose still held by a drawing is never written over:
  // a spare one is filled instead, so each frame's pose costs no allocation.
  mutable MeshPtr posedMesh_;
  mutable std::uint64_t posedVersion_ = 0;
  mutable const Vec3* posedVertices_ = nullptr;
  mutable std::size_t posedCount_ = 0;
  mutable std::vector<Mat4> key_, posedKey_;
  mutable std::shared_ptr<PosedMesh> posed_, spare_;
};

// A mesh deformed by bone objects: each vertex follows up to four bones by weight.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  std::vector<Handle<GameObject>> bones;  // as indexed by the mesh's bone indices
  // Sets each bind pose from the bones' current placement relative to this object.
  void BindCurrentPose();

  Bounds WorldBounds() const override;

 protected:
  // Each bone's matrix from the mesh's bind space to the world, then the object's own placement.
  void PoseKey(std::vector<Mat4>& key) const override;
  // Vertices whose bones all kept their matrices are copied from the previous pose.
  void Pose(PosedMesh& out, const std::vector<Mat4>& key, const PosedMesh* previous,
            const std::vector<Mat4>& previousKey) const override;

 private:
  // Runs of consecutive vertices bound rigidly to one bone (bone -1: blended vertices), worked out
  // again whenever the mesh changes.
  struct Run {
    std::size_t begin, end;
    int bone;
  };
  void MakeRuns() const;
  mutable std::vector<Run> runs_;
  mutable std::vector<glm::mat3> normalMatrices_;
};

// Shapes for building figures, appended to a mesh in its own space, each with a colour and one bone.
namespace shapes {
void Ellipsoid(Mesh& m, Vec3 center, Vec3 radii, Color color, int rings = 24, int segments = 32, int bone = -1);
// A capsule whose radius tapers from r0 at a to r1 at b.
void TaperedCapsule(Mesh& m, Vec3 a, Vec3 b, float r0, float r1, Color color, int rings = 16, int segments = 24,
                    int bone = -1);
// A tube along a polyline with a radius per point; ends are closed.
void Tube(Mesh& m, const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int segments = 16,
          int bone = -1);
}  // namespace shapes

}  // namespace engine
