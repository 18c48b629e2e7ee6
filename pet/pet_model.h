#pragma once
// The pet's figure: a toon-shaded body of ellipsoids, capsules and tubes on a hierarchy of bone objects,
// in the three body sizes. The bones are named in pet/README.md; clips animate them by those paths.
#include <array>
#include <vector>

#include "core/data/types.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace pet {

// The measures that differ between the sizes, in the figure's own units (the feet are at 0).
struct PetMeasures {
  float legLength = 0;        // hip height; the leg's radius is 0.15
  engine::Vec3 bodyRadii{0};  // x, up, towards the viewer
  float headScale = 1;        // scales the head and everything on it
  float hornLength = 0;

  float BodyCentreY() const { return legLength + 0.72f * bodyRadii.y; }
  float BodyTopY() const { return BodyCentreY() + bodyRadii.y; }
  float HeadCentreY() const { return BodyTopY() + 0.36f; }
};

PetMeasures MeasuresFor(PetSizeType size);

// The coat and the mane's colours.
namespace palette {
inline constexpr const char* kCoat = "#FFF7FB";
inline constexpr const char* kMuzzle = "#FFDCEA";
inline constexpr const char* kHooves = "#B794F6";
inline constexpr const char* kMane[] = {"#FF7EB6", "#A97BF5", "#6FD3F7", "#FFD45E"};
}  // namespace palette

// The mane in the given four colours, as tubes on the mane's eight lock bones (their indices in the
// renderer's bones); `cut` is the short mane that fits under a hat.
std::array<engine::Color, 4> DefaultManeColours();
void AppendMane(engine::Mesh& mesh, const PetMeasures& m, const std::array<engine::Color, 4>& colours, bool cut,
                const std::vector<int>& lockBones);

// Builds the pet of `size` under `parent` (or as a root) and returns its root, "Pet". The root faces
// the camera (it is turned half round, since the camera looks along +z), holds the renderers, the
// face and the idle behaviour; place and scale it to stand it in a room.
engine::GameObject& BuildPetModel(engine::GameObject* parent, PetSizeType size);

}  // namespace pet
