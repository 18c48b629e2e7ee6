// Figure pieces: ellipsoids, tapered capsules and tubes, with outward triangles and smooth normals.
#include "engine/render/mesh.h"

namespace engine::shapes {
namespace {

void Bind(Mesh& m, std::size_t from, int bone) {
  if (bone < 0 && m.boneIndices.empty()) return;
  m.boneIndices.resize(from, {0, 0, 0, 0});
  m.boneWeights.resize(from, Vec4(1, 0, 0, 0));
  auto b = static_cast<std::uint8_t>(bone < 0 ? 0 : bone);
  m.boneIndices.resize(m.vertices.size(), {b, 0, 0, 0});
  m.boneWeights.resize(m.vertices.size(), Vec4(1, 0, 0, 0));
}

// A grid of rings x segments around a frame: ring r of `rings` + 1 sits at `centre(r)` with `radius(r)`;
// the triangles are turned so that their right-handed normal points outwards.
template <class Point>
void Lathe(Mesh& m, int rings, int segments, Color color, int bone, Point point) {
  const auto base = static_cast<std::uint32_t>(m.vertices.size());
  for (int r = 0; r <= rings; ++r)
    for (int s = 0; s <= segments; ++s) {
      auto [p, n] = point(r, s);
      m.vertices.push_back(p);
      m.normals.push_back(n);
      m.colors.push_back(color);
      m.uvs.emplace_back(static_cast<float>(s) / segments, static_cast<float>(r) / rings);
    }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = base + r * row + s, b = a + 1, c = a + row, d = c + 1;
      auto tri = [&](std::uint32_t i, std::uint32_t j, std::uint32_t k) {
        Vec3 pi = m.vertices[i], pj = m.vertices[j], pk = m.vertices[k];
        Vec3 cr = glm::cross(pj - pi, pk - pi);
        if (glm::length(cr) < 1e-12f) return;  // a pole's empty triangle
        Vec3 n = m.normals[i] + m.normals[j] + m.normals[k];
        if (glm::dot(cr, n) < 0) std::swap(j, k);
        m.indices.insert(m.indices.end(), {i, j, k});
      };
      tri(a, c, b);
      tri(b, c, d);
    }
  Bind(m, base, bone);
  m.MarkChanged();
}

// Two unit vectors across `axis`.
void Frame(Vec3 axis, Vec3& u, Vec3& v) {
  Vec3 ref = std::fabs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  u = glm::normalize(glm::cross(axis, ref));
  v = glm::cross(axis, u);
}

}  // namespace

void Ellipsoid(Mesh& m, Vec3 c, Vec3 radii, Color color, int rings, int segments, int bone) {
  Lathe(m, rings, segments, color, bone, [&](int r, int s) {
    float theta = kPi * r / rings, phi = 2 * kPi * s / segments;
    Vec3 unit{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    return std::pair{c + unit * radii, glm::normalize(unit / radii)};
  });
}

void TaperedCapsule(Mesh& m, Vec3 a, Vec3 b, float r0, float r1, Color color, int rings, int segments, int bone) {
  Vec3 axis = b - a;
  float len = glm::length(axis);
  if (len < 1e-6f) return Ellipsoid(m, a, Vec3(r0), color, rings, segments, bone);
  axis /= len;
  Vec3 u, v;
  Frame(axis, u, v);
  // The side touches both end spheres along their common tangent cone.
  float slope = std::asin(mathf::Clamp((r0 - r1) / len, -1.0f, 1.0f));
  int half = std::max(rings / 2, 2);
  int total = half * 2 + 1;
  Lathe(m, total, segments, color, bone, [&](int r, int s) {
    float phi = 2 * kPi * s / segments;
    Vec3 around = u * std::cos(phi) + v * std::sin(phi);
    // Rings 0..half cover the cap at b, half+1..total the cap at a.
    bool atB = r <= half;
    float t = atB ? static_cast<float>(r) / half : static_cast<float>(r - half - 1) / half;
    float ang = atB ? t * (kPi / 2 + slope) : (kPi / 2 + slope) + t * (kPi / 2 - slope);
    Vec3 n = axis * std::cos(ang) + around * std::sin(ang);
    Vec3 centre = atB ? b : a;
    float rad = atB ? r1 : r0;
    return std::pair{centre + n * rad, n};
  });
}

void Tube(Mesh& m, const std::vector<Vec3>& path, const std::vector<float>& radii, Color color, int segments,
          int bone) {
  if (path.size() < 2 || radii.size() != path.size()) return;
  const int n = static_cast<int>(path.size());
  std::vector<Vec3> tangents(n);
  for (int i = 0; i < n; ++i) tangents[i] = glm::normalize(path[std::min(i + 1, n - 1)] - path[std::max(i - 1, 0)]);
  Vec3 u, v;
  Frame(tangents[0], u, v);
  std::vector<Vec3> us(n), vs(n);
  for (int i = 0; i < n; ++i) {
    // Parallel transport keeps the rings from twisting.
    u = glm::normalize(u - tangents[i] * glm::dot(u, tangents[i]));
    v = glm::cross(tangents[i], u);
    us[i] = u;
    vs[i] = v;
  }
  // Rings 0 and n+1 are the closed ends.
  Lathe(m, n + 1, segments, color, bone, [&](int r, int s) {
    float phi = 2 * kPi * s / segments;
    if (r == 0) return std::pair{path[0], -tangents[0]};
    if (r == n + 1) return std::pair{path[n - 1], tangents[n - 1]};
    int i = r - 1;
    Vec3 around = us[i] * std::cos(phi) + vs[i] * std::sin(phi);
    return std::pair{path[i] + around * radii[i], around};
  });
}

}  // namespace engine::shapes
