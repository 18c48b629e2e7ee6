#include "engine/modules.h"

namespace engine::modules {
void InitAudio(bool) {}
void ShutdownAudio() {}
}  // namespace engine::modules
