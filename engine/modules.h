#pragma once
// Each module's hook into the runtime: it registers its frame systems and sets up its back end.
// The runtime calls these in this order at start and shuts them down in reverse.
namespace engine::modules {

void InitRender(bool graphics);  // render/: false gives the silent back end (nothing is drawn)
void ShutdownRender();
void InitAudio(bool device);  // audio/: false mixes nothing, yet sources end on time
void ShutdownAudio();
void RegisterPhysics();    // physics/
void RegisterAnimation();  // animation/
void RegisterParticles();  // particles/
void RegisterUI();         // ui/
void RegisterStorage();    // storage/: preferences reach the disk at the end of the frame

}  // namespace engine::modules
