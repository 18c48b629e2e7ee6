#include "engine/modules.h"

namespace engine::modules {
void RegisterAnimation() {}
}  // namespace engine::modules
