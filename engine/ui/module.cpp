#include "engine/modules.h"

namespace engine::modules {
void RegisterUI() {}
}  // namespace engine::modules
