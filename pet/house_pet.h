#pragma once
// The house's pet: its three models (one shown at a time), the controller that moves them, the
// appearance manager, and the touch zones on the "Player" layer.
#include "engine/scene/object.h"

class PetAnimationsManager;
class PetCastomizationManager;

namespace pet {

inline constexpr int kPlayerLayer = 8;

struct HousePet {
  engine::GameObject* root = nullptr;
  PetAnimationsManager* animations = nullptr;
  PetCastomizationManager* looks = nullptr;
};

// Builds the pet under `parent` (or as a root): "PetBaby", "PetTeenager" and "PetAdult" with their
// clips, sounds, looks and effects, and the touch zones "PetBody", "PetLegLeft" and "PetLegRight". Place
// and scale the root to stand it in a room; Init, on both managers, then shows the record's size.
HousePet BuildHousePet(engine::GameObject* parent);

}  // namespace pet
