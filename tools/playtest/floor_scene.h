#pragma once
// bench's floor: a scene that draws one full-screen picture and nothing else, the least a drawn frame
// can cost on this machine.
namespace playtest {

inline constexpr const char* kFloorScene = "playtest.Floor";

// Registers the floor scene (once).
void RegisterFloorScene();

}  // namespace playtest
