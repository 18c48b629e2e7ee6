#pragma once
// The pet's performances: one keyframe clip for each animation and the sleep loop, and the state
// machine that plays them. Clips turn and scale the bones of pet/README.md and move the face, so one
// set serves all three sizes.
#include <memory>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "pet/pet_anim_type.h"

namespace pet {

// The state names that the controller tests and the trigger that starts the scene asleep.
inline constexpr const char* kIdleState = "Idle";
inline constexpr const char* kIdleSadState = "Idle Sad";
inline constexpr const char* kSleepState = "Sleep";

// Every clip, one per state: the animations' in enum order (IDLE as "Idle", IDLESAD as "Idle Sad"),
// then the sleep loop.
const std::vector<engine::ClipPtr>& PetClips();
// The state of an animation, and whether it holds until something ends it.
const char* StateOf(PetAnimType anim);
bool Holds(PetAnimType anim);
// The one state machine of the pet, shared by its models.
std::shared_ptr<const engine::AnimatorController> PetController();

}  // namespace pet
