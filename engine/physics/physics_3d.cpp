/*
 * Tests rays against spheres, capsules and boxes with its own geometry, without a physics library.
 * A collider joins its scene's list when enabled and leaves it when disabled, and the casts read
 * those lists. RaycastAll normalises the direction, goes through the current scene and then the
 * persistent one, filters by layer and asks each remaining collider's Intersect for the point of
 * entry. Intersect relies on the unit direction, because the ray parameter is returned as the
 * distance. A ray that starts inside a shape does not hit it.
 */
#include "engine/physics/physics_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"

namespace engine {
namespace {

// The enabled 3D colliders of one scene, in the order they were enabled.
struct Colliders3D : SceneService {
  // Holds plain pointers, so a collider must pass through OnDisable before it is destroyed.
  std::vector<Collider3D*> list;
};

// Takes the absolute value of each component, so mirrored scales count as positive; picking the
// largest is left to the callers.
Vec3 MaxAbs(Vec3 s) { return glm::abs(s); }

// Entry of a ray (unit direction) into a sphere; none when the ray starts inside or points away.
std::optional<RaycastHit> RaySphere(const Ray& ray, Vec3 centre, float radius) {
  // Solves t * t + 2bt + c = 0, which needs a unit direction. From (0, 0, -5) along +z at a unit
  // sphere round the origin, b = -5, c = 24 and h = 1, so t = 4.
  Vec3 oc = ray.origin - centre;
  float b = glm::dot(oc, ray.direction);
  float c = glm::dot(oc, oc) - radius * radius;
  if (c < 0) return std::nullopt;
  float h = b * b - c;
  if (h < 0) return std::nullopt;
  float t = -b - std::sqrt(h);
  if (t < 0) return std::nullopt;
  RaycastHit hit;
  hit.distance = t;
  hit.point = ray.origin + ray.direction * t;
  hit.normal = glm::normalize(hit.point - centre);
  return hit;
}

void KeepNearest(std::optional<RaycastHit>& best, std::optional<RaycastHit> h) {
  if (h && (!best || h->distance < best->distance)) best = h;
}

}  // namespace

void Collider3D::OnEnable() { Object().OwnerScene().Service<Colliders3D>().list.push_back(this); }
void Collider3D::OnDisable() {
  // ServiceIfAny avoids creating a list just to remove something from it.
  if (auto* s = Object().OwnerScene().ServiceIfAny<Colliders3D>()) std::erase(s->list, this);
}

std::optional<RaycastHit> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
  Vec3 s = MaxAbs(Object().LossyScale());
  // A sphere stays a sphere under uneven scale by taking the largest axis: scale (1, -3, 2)
  // triples the radius.
  auto hit = RaySphere(ray, Object().TransformPoint(Center()), radius_ * std::max({s.x, s.y, s.z}));
  if (!hit || hit->distance > maxDistance) return std::nullopt;
  return hit;
}

std::optional<RaycastHit> CapsuleCollider::Intersect(const Ray& ray, float maxDistance) const {
  // The union of the two end spheres and the cylinder between them; the first entry wins.
  const int axis = static_cast<int>(axis_);
  Vec3 s = MaxAbs(Object().LossyScale());
  float radius = radius_ * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // The height includes both caps: height 2 and radius 0.5 at scale 1 leave half = 0.5. A height
  // below the diameter gives 0, and the capsule becomes a sphere.
  float half = std::max(height_ * s[axis] * 0.5f - radius, 0.0f);
  Vec3 local(0);
  local[axis] = 1;
  Vec3 dir = glm::normalize(Object().TransformDirection(local));
  Vec3 centre = Object().TransformPoint(Center());
  Vec3 pa = centre - dir * half, pb = centre + dir * half;

  // Inside the capsule: no hit, as for the other shapes.
  Vec3 ab = pb - pa;
  // Finds the nearest point of the core segment, as a fraction from pa to pb. A segment of no
  // length would divide by zero, so it uses pa.
  float along = glm::dot(ab, ab) > 0 ? std::clamp(glm::dot(ray.origin - pa, ab) / glm::dot(ab, ab), 0.0f, 1.0f) : 0;
  if (glm::length(ray.origin - (pa + ab * along)) < radius) return std::nullopt;

  std::optional<RaycastHit> best;
  KeepNearest(best, RaySphere(ray, pa, radius));
  KeepNearest(best, RaySphere(ray, pb, radius));
  float baba = glm::dot(ab, ab);
  if (baba > 0) {
    Vec3 oa = ray.origin - pa;
    float bard = glm::dot(ab, ray.direction), baoa = glm::dot(ab, oa);
    // The quadratic for an endless cylinder round ab, multiplied through by baba so that ab need
    // not be normalised. a falls to zero as the ray becomes parallel to the axis; the end spheres
    // then give the answer.
    float a = baba - bard * bard;
    float b = baba * glm::dot(ray.direction, oa) - baoa * bard;
    float c = baba * glm::dot(oa, oa) - baoa * baoa - radius * radius * baba;
    float h = b * b - a * c;
    if (a > 1e-8f && h >= 0) {
      float t = (-b - std::sqrt(h)) / a;
      float y = baoa + t * bard;
      // y runs from 0 at pa to baba at pb, since ab is not a unit vector. An entry outside that
      // span is not on the cylinder part.
      if (t >= 0 && y > 0 && y < baba) {
        RaycastHit hit;
        hit.distance = t;
        hit.point = ray.origin + ray.direction * t;
        hit.normal = glm::normalize(hit.point - (pa + ab * (y / baba)));
        KeepNearest(best, hit);
      }
    }
  }
  if (!best || best->distance > maxDistance) return std::nullopt;
  return best;
}

std::optional<RaycastHit> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  // Slabs in the object's space, where the box is axis-aligned; t is the same along both rays.
  Mat4 toWorld = Object().LocalToWorld();
  // A box flattened by a zero scale has no inverse transform, so it cannot be hit.
  if (std::fabs(glm::determinant(toWorld)) < 1e-12f) return std::nullopt;
  Mat4 toLocal = glm::inverse(toWorld);
  Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1));
  // Left unnormalised so that t stays a world distance. At scale 2 a unit direction becomes 0.5
  // long, and a face 3 local units away gives t = 6.
  Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0));
  Vec3 lo = Center() - glm::abs(size_) * 0.5f, hi = Center() + glm::abs(size_) * 0.5f;
  float tNear = -std::numeric_limits<float>::infinity(), tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  float nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this pair of faces: dividing would blow up, and the ray misses unless it already
    // runs between them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
      continue;
    }
    float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
    float sign = -1;  // entering through the low face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    // The ray is inside the box once it has entered all three slabs, so the latest entry is the
    // hit and its axis gives the normal.
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::min(tFar, t2);
    if (tNear > tFar) return std::nullopt;
  }
  if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;  // inside, or too far
  Vec3 n(0);
  n[nearAxis] = nearSign;
  RaycastHit hit;
  hit.distance = tNear;
  hit.point = ray.origin + ray.direction * tNear;
  // Normals need the inverse transpose to stay perpendicular under uneven scale; toLocal is
  // already the inverse.
  hit.normal = glm::normalize(Vec3(glm::transpose(toLocal) * Vec4(n, 0)));
  return hit;
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  std::vector<RaycastHit> out;
  if (glm::dot(direction, direction) <= 0 || !(maxDistance >= 0)) return out;
  Ray ray{origin, glm::normalize(direction)};
  std::vector<Scene*> scenes;
  if (Scene* s = Scene::CurrentOrNull()) scenes.push_back(s);
  scenes.push_back(&Scene::Persistent());
  for (Scene* s : scenes) {
    auto* list = s->ServiceIfAny<Colliders3D>();
    if (!list) continue;
    for (Collider3D* c : list->list) {
      if (!(static_cast<unsigned>(layerMask) & (1u << (c->Object().Layer() & 31)))) continue;
      if (auto hit = c->Intersect(ray, maxDistance)) {
        // Intersect leaves the collider unset, so it is filled in here.
        hit->collider = c;
        out.push_back(*hit);
      }
    }
  }
  // Nearest first; equal distances in the order the colliders were enabled.
  std::vector<std::size_t> order(out.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return out[a].distance != out[b].distance ? out[a].distance < out[b].distance : a < b;
  });
  std::vector<RaycastHit> sorted;
  sorted.reserve(order.size());
  for (std::size_t i : order) sorted.push_back(out[i]);
  return sorted;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
  auto all = RaycastAll(origin, direction, maxDistance, layerMask);
  if (all.empty()) return std::nullopt;
  return all[0];
}

}  // namespace engine
