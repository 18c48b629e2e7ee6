#include "pet/house_pet.h"

#include "engine/animation/animator.h"
#include "pet/animation_sound_events.h"
#include "pet/pet_animations_manager.h"
#include "pet/pet_castomization_manager.h"
#include "pet/pet_clips.h"
#include "pet/pet_effects_fasad.h"
#include "pet/pet_idle.h"
#include "pet/pet_looks.h"
#include "pet/pet_model.h"

using namespace engine;

namespace pet {

HousePet BuildHousePet(GameObject* parent) {
  auto& root = GameObject::Create("HousePet", parent);
  auto& looks = root.Add<PetCastomizationManager>();
  auto& animations = root.Add<PetAnimationsManager>();
  animations.petCastomizationManager = looks;
  const PetSizeType sizes[] = {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult};
  for (PetSizeType size : sizes) {
    GameObject& model = BuildPetModel(&root, size);
    model.SetName(std::string("Pet") + EnumName(size));
    model.Get<PetIdle>()->sway = false;  // the clips breathe and sway it
    auto& animator = model.Add<Animator>(PetController());
    model.Add<AnimationSoundEvents>();
    PetCastomizationItemsFasad& modelLooks = AddPetItemsAndEffects(model, size);
    auto* fx = model.Get<PetEffectsFasad>();
    switch (size) {
      case PetSizeType::Baby:
        animations.levelOneAnim = animator, looks.levelOneFasad = modelLooks, looks.levelOneEffectFasad = fx;
        break;
      case PetSizeType::Teenager:
        animations.levelTwoAnim = animator, looks.levelTwoFasad = modelLooks, looks.levelTwoEffectFasad = fx;
        break;
      case PetSizeType::Adult:
        animations.levelThreeAnim = animator, looks.levelThreeFasad = modelLooks, looks.levelThreeEffectFasad = fx;
        break;
    }
    model.SetActive(size == PetSizeType::Baby);
  }
  auto zone = [&](const char* name) -> CapsuleCollider& {
    auto& o = root.AddChild(name);
    o.SetLayer(kPlayerLayer);
    return o.Add<CapsuleCollider>();
  };
  animations.bodyColl = zone("PetBody");
  animations.leftLegColl = zone("PetLegLeft");
  animations.rightLegColl = zone("PetLegRight");
  return {&root, &animations, &looks};
}

}  // namespace pet
