#include "engine/modules.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/frame.h"

namespace engine::modules {
// Particles move after the animators (they are registered first) and submit their quads when drawing.
void RegisterParticles() {
  FrameLoop::AddSystem(Phase::Animate, "particles", [] { ParticleSystem::StepAll(); });
  FrameLoop::AddSystem(Phase::Draw, "particles", [] { ParticleSystem::DrawAll(); });
}
}  // namespace engine::modules
