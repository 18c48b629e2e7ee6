#pragma once
// Flags that a mini-game leaves for the house and the loading scene. The house's room switcher reads
// `cameFromMinigame` to reopen the mini-game list.
#include <string>

namespace minigame_return {
inline bool cameFromMinigame = false;  // set by the host on leaving; the house clears it
}  // namespace minigame_return
