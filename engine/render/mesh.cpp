#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_gpu.h"

namespace engine {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec3 a = vertices[indices[i]], b = vertices[indices[i + 1]], c = vertices[indices[i + 2]];
    Vec3 n = glm::cross(b - a, c - a);  // area-weighted
    for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
  }
  for (auto& n : normals) {
    float len = glm::length(n);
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
    Vec3 p{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y, i & 4 ? local.max.z : local.min.z};
    out.Encapsulate(Vec3(m * Vec4(p, 1)));
  }
  return out;
}

void MeshRenderer::Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
  const Mat4 m = Object().LocalToWorld();
  const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  positions.resize(mesh->vertices.size());
  normals.resize(mesh->vertices.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    positions[i] = Vec3(m * Vec4(mesh->vertices[i], 1));
    Vec3 n = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0, 0, -1);
    normals[i] = glm::normalize(nm * n);
  }
}

void MeshRenderer::Submit() {
  if (!mesh || mesh->vertices.empty() || mesh->indices.empty()) return;
  if (material && material->Released()) return;
  render::MeshDraw d;
  Pose(d.positions, d.normals);
  for (const Vec3& p : d.positions) d.bounds.Encapsulate(p);
  d.mesh = mesh;
  d.material = material;
  d.antiAlias = antiAlias;
  d.supersampling = supersampling;
  const Vec3 scale = Object().LossyScale();
  d.outlineScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  render::QueueMesh(std::move(d), Key(), LayerMask());
}

void SkinnedMeshRenderer::BindCurrentPose() {
  if (!mesh) return;
  mesh->bindPoses.resize(bones.size());
  const Mat4 self = Object().LocalToWorld();
  for (std::size_t j = 0; j < bones.size(); ++j)
    mesh->bindPoses[j] = bones[j] ? bones[j]->WorldToLocal() * self : Mat4(1);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  Bounds out;
  if (!mesh) return out;
  std::vector<Vec3> p, n;
  Pose(p, n);
  for (const Vec3& v : p) out.Encapsulate(v);
  return out;
}

void SkinnedMeshRenderer::Pose(std::vector<Vec3>& positions, std::vector<Vec3>& normals) const {
  if (mesh->boneIndices.size() != mesh->vertices.size() || bones.empty()) {
    MeshRenderer::Pose(positions, normals);
    return;
  }
  // Each bone's matrix from the mesh's bind space to the world now, and its normal matrix.
  const Mat4 self = Object().LocalToWorld();
  std::vector<Mat4> skin(bones.size());
  std::vector<glm::mat3> skinN(bones.size());
  for (std::size_t j = 0; j < bones.size(); ++j) {
    Mat4 bind = j < mesh->bindPoses.size() ? mesh->bindPoses[j] : Mat4(1);
    skin[j] = bones[j] ? bones[j]->LocalToWorld() * bind : self;
    skinN[j] = glm::transpose(glm::inverse(glm::mat3(skin[j])));
  }
  positions.resize(mesh->vertices.size());
  normals.resize(mesh->vertices.size());
  const bool hasWeights = mesh->boneWeights.size() == mesh->vertices.size();
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vec4 v(mesh->vertices[i], 1);
    const Vec3 n0 = i < mesh->normals.size() ? mesh->normals[i] : Vec3(0, 0, -1);
    const auto& bi = mesh->boneIndices[i];
    const Vec4 w = hasWeights ? mesh->boneWeights[i] : Vec4(1, 0, 0, 0);
    Vec3 p(0), n(0);
    for (int k = 0; k < 4; ++k) {
      if (w[k] <= 0) continue;
      std::size_t j = std::min<std::size_t>(bi[k], bones.size() - 1);
      p += w[k] * Vec3(skin[j] * v);
      n += w[k] * (skinN[j] * n0);
    }
    positions[i] = p;
    float len = glm::length(n);
    normals[i] = len > 0 ? n / len : n0;
  }
}

}  // namespace engine
