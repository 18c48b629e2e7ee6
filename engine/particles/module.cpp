#include "engine/modules.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/frame.h"

namespace engine::modules {
namespace {
// Particles bounce off solid 2D colliders (not triggers): the nearest along the particle's step.
bool QueryPhysics(Vec2 from, Vec2 to, Vec2& hit, Vec2& normal, GameObject*& other) {
  const Vec2 d = to - from;
  const float length = glm::length(d);
  if (length <= 0) return false;
  for (const RaycastHit2D& h : Physics2D::RaycastAll(from, d / length, length)) {
    if (h.collider->IsTrigger()) continue;
    hit = h.point;
    normal = h.normal;
    other = &h.Object();
    return true;
  }
  return false;
}
}  // namespace

// Particles move after the animators (they are registered first) and submit their quads when drawing.
void RegisterParticles() {
  if (!ParticleSystem::collisionQuery) ParticleSystem::collisionQuery = QueryPhysics;
  FrameLoop::AddSystem(Phase::Animate, "particles", [] { ParticleSystem::StepAll(); });
  FrameLoop::AddSystem(Phase::Draw, "particles", [] { ParticleSystem::DrawAll(); });
}
}  // namespace engine::modules
