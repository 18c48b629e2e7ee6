#include "engine/modules.h"

namespace engine::modules {
void RegisterPhysics() {}
}  // namespace engine::modules
