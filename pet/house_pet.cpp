/*
 * Assembles the pet from three figures under one root, whose two managers hold the animator, looks
 * and effects of the figures. The figures are built and wired first, then the touch zones are made
 * on the root as capsules without a size. FitBodyZone is what moves the body's capsule onto a
 * figure and sizes it.
 */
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

AnimatedModel BuildAnimatedModel(GameObject* parent, PetSizeType size) {
  GameObject& model = BuildPetModel(parent, size);
  model.SetName(std::string("Pet") + EnumName(size));
  model.Get<PetIdle>()->sway = false;  // the clips breathe and sway it
  auto& animator = model.Add<Animator>(PetController());
  model.Add<AnimationSoundEvents>();
  PetCastomizationItemsFasad& looks = AddPetItemsAndEffects(model, size);
  return {&model, &animator, &looks, model.Get<PetEffectsFasad>()};
}

// Spans the capsule from the top of the legs to the top of the head: with those at 1 and 3, the
// centre is at 2 and the height is 2. It becomes a child of the model, so it moves with it, and a
// call for another size moves it to that model.
void FitBodyZone(CapsuleCollider& body, GameObject& model, PetSizeType size) {
  const PetMeasures m = MeasuresFor(size);
  const float top = m.HeadCentreY() + 0.5f * m.headScale, bottom = m.legLength;
  body.Object().SetParent(&model, false);
  body.SetCenter({0, (top + bottom) / 2, 0});
  body.SetRadius(m.bodyRadii.x + 0.12f);
  body.SetHeight(top - bottom);
}

HousePet BuildHousePet(GameObject* parent) {
  auto& root = GameObject::Create("HousePet", parent);
  auto& looks = root.Add<PetCastomizationManager>();
  auto& animations = root.Add<PetAnimationsManager>();
  animations.petCastomizationManager = looks;
  const PetSizeType sizes[] = {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult};
  for (PetSizeType size : sizes) {
    const AnimatedModel built = BuildAnimatedModel(&root, size);
    switch (size) {
      case PetSizeType::Baby:
        animations.levelOneAnim = built.animator, looks.levelOneFasad = built.looks,
        looks.levelOneEffectFasad = built.effects;
        break;
      case PetSizeType::Teenager:
        animations.levelTwoAnim = built.animator, looks.levelTwoFasad = built.looks,
        looks.levelTwoEffectFasad = built.effects;
        break;
      case PetSizeType::Adult:
        animations.levelThreeAnim = built.animator, looks.levelThreeFasad = built.looks,
        looks.levelThreeEffectFasad = built.effects;
        break;
    }
    // Only the baby is left active, as a starting state until the managers apply the record's
    // size.
    built.model->SetActive(size == PetSizeType::Baby);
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
