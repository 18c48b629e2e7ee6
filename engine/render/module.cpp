#include "engine/modules.h"

namespace engine::modules {
void InitRender(bool) {}
void ShutdownRender() {}
}  // namespace engine::modules
