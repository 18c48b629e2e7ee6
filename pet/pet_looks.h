#pragma once
// A model's looks that follow its state: dirt, a scratch, nausea and the light's rim. Built over the
// figure's bones, so they move with it; each is one small mesh shown only while it applies.
#include "core/data/types.h"
#include "engine/scene/object.h"

class PetLooks : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> dirt, scratch, nausea;

  void AddDirt() { ChangeDirt(true); }
  void RemoveDirt() { ChangeDirt(false); }
  void ChangeDirt(bool active);
  void ChangeScratch(bool active);
  void ChangeNausea(bool active);
  // The coat's rim light goes off in the dark.
  void ChangeLight(bool active);
  bool Dirty() const;
  bool Scratched() const;
  bool Queasy() const;
};

namespace pet {
// Adds the looks to a pet built by BuildPetModel, and its effects (PetEffectsFasad), returning the looks.
PetLooks& AddPetLooks(engine::GameObject& pet, PetSizeType size);
}  // namespace pet
