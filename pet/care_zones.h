#pragma once
// The places on the pet that the care rooms aim at, as ray targets on layers of their own: the body and
// head that soap goes on, the scratched foreleg, the hoof with the splinter, the mouth and the rear. Each
// model of the house's pet carries them on its bones, so they follow its clips.
#include <optional>

#include "core/data/types.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/object.h"

namespace care {

inline constexpr int kBubbleParentLayer = 9;  // where soap and foam go
inline constexpr int kScratchLayer = 10;
inline constexpr int kSplinterLayer = 11;
inline constexpr int kButtLayer = 12;
inline constexpr int kMouthLayer = 13;
constexpr int Mask(int layer) { return 1 << layer; }

// The first target on the layers of `mask` under a screen point, along the camera's view.
std::optional<engine::RaycastHit> CameraRayHit(engine::Vec2 screen, float maxDistance, int mask);
// The touch point in the world at the depth of `depthOf`.
engine::Vec3 TouchAtDepthOf(const engine::GameObject& depthOf);

// Adds the targets to one model of the pet ("Pet" with its bones), built at `size`.
void AddCareZones(engine::GameObject& model, PetSizeType size);
// The zone that cures a sickness on a model ("CareScratch"...), or none.
engine::GameObject* SicknessZone(const engine::GameObject& model, SicknessType sickness);

}  // namespace care
