/*
 * Merges a copy of the figure's base mesh with the mesh of each shown part below it, and gives the
 * result to the SkinnedMeshRenderer on the same object. Parts do no building themselves: a change
 * sets the dirty flag of the composer above them, so several changes in one frame cost one rebuild
 * in LateUpdate. Awake keeps the renderer's first mesh as the base unless one was set, since
 * Compose replaces what the renderer holds.
 */
#include "pet/pet_composer.h"

#include <glm/gtc/matrix_inverse.hpp>

using namespace engine;

void PetPart::SetMesh(MeshPtr mesh) {
  mesh_ = std::move(mesh);
  Changed();
}

void PetPart::OnEnable() { Changed(); }
void PetPart::OnDisable() { Changed(); }

void PetPart::Changed() {
  if (auto* composer = Object().GetInParent<PetComposer>()) composer->MarkDirty();
}

void PetComposer::Awake() {
  auto* r = Object().Get<SkinnedMeshRenderer>();
  if (r && !base) base = r->mesh;
}

void PetComposer::Compose() {
  if (!dirty_) return;
  auto* r = Object().Get<SkinnedMeshRenderer>();
  if (!r || !base) return;
  // Cleared only once a renderer and a base are known to exist, so a request that comes too early
  // stays pending.
  dirty_ = false;
  // A new mesh each time, so that the drawn picture is never taken for the old one.
  drawn_ = std::make_shared<engine::Mesh>(*base);
  engine::Mesh& m = *drawn_;
  parts_ = 0;
  const bool hasUvs = !base->uvs.empty();
  for (PetPart* part : Object().GetAllInChildren<PetPart>(false)) {
    const engine::Mesh* piece = part->Mesh().get();
    if (!part->Enabled() || !piece || piece->vertices.empty()) continue;
    ++parts_;
    const auto from = static_cast<std::uint32_t>(m.vertices.size());
    if (part->skinned) {
      m.vertices.insert(m.vertices.end(), piece->vertices.begin(), piece->vertices.end());
      m.normals.insert(m.normals.end(), piece->normals.begin(), piece->normals.end());
      m.boneIndices.insert(m.boneIndices.end(), piece->boneIndices.begin(), piece->boneIndices.end());
      m.boneWeights.insert(m.boneWeights.end(), piece->boneWeights.begin(), piece->boneWeights.end());
    } else {
      // The nearest bone above the part carries it; its rest placement in the figure is its bind pose's
      // inverse, and the part keeps its own placement under that bone.
      GameObject* bone = part->Object().Parent();
      // An index equal to the bone count means that no bone was found; the part then keeps its
      // coordinates and follows bone 0.
      std::size_t j = r->bones.size();
      for (; bone && j == r->bones.size(); bone = bone->Parent())
        for (std::size_t b = 0; b < r->bones.size(); ++b)
          if (r->bones[b].Get() == bone) {
            j = b;
            break;
          }
      Mat4 toFigure(1);
      if (j < r->bones.size()) {
        GameObject* carrier = r->bones[j].Get();
        // Read from the right: part to world, world to the carrying bone, bone to the figure's
        // bind space. The bone's current pose cancels out, so a rebuild in the middle of a clip
        // gives the same vertices.
        toFigure = glm::inverse(base->bindPoses[j]) * carrier->WorldToLocal() * part->Object().LocalToWorld();
      }
      const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(toFigure));
      for (std::size_t i = 0; i < piece->vertices.size(); ++i) {
        m.vertices.emplace_back(toFigure * Vec4(piece->vertices[i], 1));
        m.normals.push_back(glm::normalize(normalMatrix * piece->normals[i]));
        m.boneIndices.push_back({static_cast<std::uint8_t>(j < r->bones.size() ? j : 0), 0, 0, 0});
        m.boneWeights.emplace_back(1, 0, 0, 0);
      }
    }
    if (piece->colors.size() == piece->vertices.size())
      m.colors.insert(m.colors.end(), piece->colors.begin(), piece->colors.end());
    else
      m.colors.resize(m.vertices.size(), Color::White());
    if (hasUvs) m.uvs.resize(m.vertices.size(), Vec2(0));
    // Part indices count from the part's own first vertex: with 100 vertices already merged, index
    // 2 becomes 102.
    for (std::uint32_t index : piece->indices) m.indices.push_back(from + index);
  }
  m.MarkChanged();
  r->mesh = drawn_;
}
