/*
 * Places mesh vertices in the world and queues them for drawing, redoing the work only after a
 * change. Submit calls Posed, which asks PoseKey for the matrices the pose depends on and runs
 * Pose only when they or the mesh differ from last time. The skinned renderer overrides both
 * hooks, with a matrix per bone plus the object's own. The cached poses, keys and runs are
 * mutable, so const calls such as Posed rewrite them.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_gpu.h"

namespace engine {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
    // The cross product's length is twice the area, so large triangles weigh more. Winding sets
    // the side: (0,0,0), (0,1,0), (1,0,0) gives (0,0,-1).
    Vec3 n = glm::cross(b - a, c - a);  // area-weighted
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (auto& n : normals) {
    float len = glm::length(n);
    // Vertices in no triangle, or only in flat ones, have a zero sum and get a fixed normal.
    n = len > 0 ? n / len : Vec3(0, 0, -1);
  }
  MarkChanged();
}

Bounds Mesh::LocalBounds() const {
  Bounds b;
  for (const Vec3& v : vertices) b.Encapsulate(v);
  return b;
}

Bounds MeshRenderer::WorldBounds() const {
  Bounds out;
  if (!mesh) return out;
  Bounds local = mesh->LocalBounds();
  if (!local.valid) return out;
  const Mat4 m = Object().LocalToWorld();
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick each corner: i = 5 takes max x, min y, max z. All eight are needed
    // because a rotation can make any of them the extreme.
    Vec3 p{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y, i & 4 ? local.max.z : local.min.z};
    out.Encapsulate(Vec3(m * Vec4(p, 1)));
  }
  return out;
}

namespace {

// Every vertex through one placement.
void RigidPose(const Mesh& mesh, const Mat4& m, PosedMesh& out) {
  // The inverse transpose keeps normals perpendicular under uneven scale: with x doubled, normal
  // (1,1,0) becomes (0.5,1,0), still at right angles to the edge (1,-1,0), now (2,-1,0).
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  const std::size_t count = mesh.vertices.size();
  out.positions.resize(count);
  out.normals.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    out.positions[i] = Vec3(m * Vec4(mesh.vertices[i], 1));
    Vec3 n = i < mesh.normals.size() ? mesh.normals[i] : Vec3(0, 0, -1);
    out.normals[i] = glm::normalize(nm * n);
  }
}

Bounds BoundsOf(const std::vector<Vec3>& points) {
  Bounds b;
  if (points.empty()) return b;
  b.min = b.max = points[0];
  for (const Vec3& p : points) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  b.valid = true;
  return b;
}

}  // namespace

void MeshRenderer::PoseKey(std::vector<Mat4>& key) const { key.assign(1, Object().LocalToWorld()); }

// The previous pose is ignored: with a single matrix, any change moves the whole mesh.
void MeshRenderer::Pose(PosedMesh& out, const std::vector<Mat4>& key, const PosedMesh*,
                        const std::vector<Mat4>&) const {
  RigidPose(*mesh, key[0], out);
}

PosedMeshPtr MeshRenderer::Posed() const {
  if (!mesh) return nullptr;
  PoseKey(key_);
  // The data pointer and count also catch a vertex list that was reallocated or resized without
  // MarkChanged. Edits in place keep both, so they need the version.
  const bool sameMesh = posed_ && posedMesh_ == mesh && posedVersion_ == mesh->Version() &&
                        posedVertices_ == mesh->vertices.data() && posedCount_ == mesh->vertices.size();
  if (sameMesh && key_ == posedKey_) return posed_;
  // A count above one means a queued draw still holds the spare, so a new one is made.
  if (!spare_ || spare_.use_count() > 1) spare_ = std::make_shared<PosedMesh>();
  Pose(*spare_, key_, sameMesh ? posed_.get() : nullptr, posedKey_);
  spare_->bounds = BoundsOf(spare_->positions);
  // Swap only after Pose, which still reads the old pose and key. The old pose becomes the next
  // spare.
  std::swap(posed_, spare_);
  std::swap(posedKey_, key_);
  posedMesh_ = mesh;
  posedVersion_ = mesh->Version();
  posedVertices_ = mesh->vertices.data();
  posedCount_ = mesh->vertices.size();
  return posed_;
}

void MeshRenderer::Submit() {
  if (!mesh || mesh->vertices.empty() || mesh->indices.empty()) return;
  // A released material draws nothing, whereas a null one is still drawn.
  if (material && material->Released()) return;
  render::MeshDraw d;
  d.posed = Posed();
  d.mesh = mesh;
  d.material = material;
  d.antiAlias = antiAlias;
  d.supersampling = supersampling;
  const Vec3 scale = Object().LossyScale();
  // Absolute values keep the scale positive for mirrored objects: (-2, 1, 1) gives 2.
  d.outlineScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  render::QueueMesh(std::move(d), Key(), LayerMask());
}

// Stores mesh space to bone space, so PoseKey yields the object's own matrix until a bone moves.
// With the object at x = 1 and a bone at 3, the bind is -2; moving the bone to 5 takes a vertex at
// 0 from 1 to 3. The bind poses live in the mesh, so all renderers sharing it are affected.
void SkinnedMeshRenderer::BindCurrentPose() {
  if (!mesh) return;
  mesh->bindPoses.resize(bones.size());
  const Mat4 self = Object().LocalToWorld();
  for (std::size_t j = 0; j < bones.size(); ++j)
    mesh->bindPoses[j] = bones[j] ? bones[j]->WorldToLocal() * self : Mat4(1);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  // Bones can carry vertices outside the rest box, so the box comes from the posed vertices;
  // Submit then reuses that pose.
  PosedMeshPtr posed = Posed();
  return posed ? posed->bounds : Bounds{};
}

void SkinnedMeshRenderer::PoseKey(std::vector<Mat4>& key) const {
  const Mat4 self = Object().LocalToWorld();
  key.resize(bones.size() + 1);
  for (std::size_t j = 0; j < bones.size(); ++j) {
    const Mat4 bind = mesh && j < mesh->bindPoses.size() ? mesh->bindPoses[j] : Mat4(1);
    key[j] = bones[j] ? bones[j]->LocalToWorld() * bind : self;
  }
  // The last entry is the placement Pose uses when the mesh can't be skinned.
  key[bones.size()] = self;
}

// Needs at least one bone and an index entry per vertex, which Pose checks first. Vertices on
// bones 0, 0, blended, 1 give the runs [0,2), [2,3) with bone -1, and [3,4).
void SkinnedMeshRenderer::MakeRuns() const {
  runs_.clear();
  const Mesh& m = *mesh;
  const bool hasWeights = m.boneWeights.size() == m.vertices.size();
  for (std::size_t i = 0; i < m.vertices.size(); ++i) {
    int bone = -1;
    if (!hasWeights || m.boneWeights[i] == Vec4(1, 0, 0, 0))
      bone = static_cast<int>(std::min<std::size_t>(m.boneIndices[i][0], bones.size() - 1));
    if (runs_.empty() || runs_.back().bone != bone)
      runs_.push_back({i, i + 1, bone});
    else
      runs_.back().end = i + 1;
  }
}

void SkinnedMeshRenderer::Pose(PosedMesh& out, const std::vector<Mat4>& key, const PosedMesh* previous,
                               const std::vector<Mat4>& previousKey) const {
  const Mesh& m = *mesh;
  const std::size_t count = m.vertices.size();
  if (m.boneIndices.size() != count || bones.empty()) {
    RigidPose(m, key.back(), out);
    return;
  }
  const std::size_t boneCount = bones.size();
  // A bone has moved unless the previous pose of this mesh had it at the same matrix.
  const bool comparable = previous && previousKey.size() == key.size() && previous->positions.size() == count;
  // Runs depend on the mesh and the bone count, and a change in either makes the poses not
  // comparable.
  if (!comparable) MakeRuns();
  auto moved = [&](std::size_t j) { return !comparable || key[j] != previousKey[j]; };
  // Entries of bones that did not move remain valid from the earlier call.
  normalMatrices_.resize(boneCount);
  for (std::size_t j = 0; j < boneCount; ++j)
    if (!comparable || moved(j)) normalMatrices_[j] = glm::transpose(glm::inverse(glm::mat3(key[j])));

  out.positions.resize(count);
  out.normals.resize(count);
  const bool hasWeights = m.boneWeights.size() == count;
  auto keep = [&](std::size_t begin, std::size_t end) {
    std::copy(previous->positions.begin() + begin, previous->positions.begin() + end, out.positions.begin() + begin);
    std::copy(previous->normals.begin() + begin, previous->normals.begin() + end, out.normals.begin() + begin);
  };
  for (const Run& run : runs_) {
    if (run.bone >= 0) {
      // Bound rigidly: the whole run follows one bone.
      const auto j = static_cast<std::size_t>(run.bone);
      // Without a comparable previous pose every bone counts as moved, so this copy always has a
      // source.
      if (!moved(j)) {
        keep(run.begin, run.end);
        continue;
      }
      const Mat4& skin = key[j];
      const glm::mat3& skinN = normalMatrices_[j];
      for (std::size_t i = run.begin; i < run.end; ++i) {
        const Vec3 n0 = i < m.normals.size() ? m.normals[i] : Vec3(0, 0, -1);
        out.positions[i] = Vec3(skin * Vec4(m.vertices[i], 1));
        const Vec3 n = skinN * n0;
        const float len = glm::length(n);
        out.normals[i] = len > 0 ? n / len : n0;
      }
      continue;
    }
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const auto& bi = m.boneIndices[i];
      const Vec4 w = hasWeights ? m.boneWeights[i] : Vec4(1, 0, 0, 0);
      bool any = false;
      for (int k = 0; k < 4; ++k)
        if (w[k] > 0 && moved(std::min<std::size_t>(bi[k], boneCount - 1))) any = true;
      if (!any) {
        keep(i, i + 1);
        continue;
      }
      const Vec4 v(m.vertices[i], 1);
      const Vec3 n0 = i < m.normals.size() ? m.normals[i] : Vec3(0, 0, -1);
      Vec3 p(0), n(0);
      for (int k = 0; k < 4; ++k) {
        if (w[k] <= 0) continue;
        const std::size_t j = std::min<std::size_t>(bi[k], boneCount - 1);
        // The sum is not divided by the total weight, so weights must add up to 1: 0.75 at x = 4
        // and 0.25 at x = 8 give 5.
        p += w[k] * Vec3(key[j] * v);
        n += w[k] * (normalMatrices_[j] * n0);
      }
      out.positions[i] = p;
      const float len = glm::length(n);
      // Opposing normals can cancel out; the unposed normal then avoids a division by zero.
      out.normals[i] = len > 0 ? n / len : n0;
    }
  }
}

}  // namespace engine
