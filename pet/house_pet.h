#pragma once
// The house's pet: its three models (one shown at a time), the controller that moves them, the
// appearance manager, and the touch zones on the "Player" layer.
#include "core/data/types.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics_3d.h"
#include "engine/scene/object.h"

class PetAnimationsManager;
class PetCastomizationManager;
class PetCastomizationItemsFasad;
class PetEffectsFasad;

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

// One model of the pet that plays the clips: the figure of `size` ("Pet<Size>") with the state machine,
// the clips' sounds, its items and effects.
struct AnimatedModel {
  engine::GameObject* model = nullptr;
  engine::Animator* animator = nullptr;
  PetCastomizationItemsFasad* looks = nullptr;
  PetEffectsFasad* effects = nullptr;
};
AnimatedModel BuildAnimatedModel(engine::GameObject* parent, PetSizeType size);
// Puts the body's touch zone (the body and head as one) on the model of `size`.
void FitBodyZone(engine::CapsuleCollider& body, engine::GameObject& model, PetSizeType size);

}  // namespace pet
