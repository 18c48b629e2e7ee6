#include "engine/modules.h"

namespace engine::modules {
void RegisterParticles() {}
}  // namespace engine::modules
