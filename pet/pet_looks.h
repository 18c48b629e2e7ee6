#pragma once
// A model's items and looks: it routes every request by category to the model's item adapters, and
// shows the dirt, scratch and nausea marks (one small mesh each, on the bones, shown while they apply).
#include "core/data/types.h"
#include "engine/scene/object.h"
#include "pet/item_adapters.h"

class PetCastomizationItemsFasad : public engine::Behaviour {
 public:
  engine::Handle<PetClothAdapter> clothAdapter;
  engine::Handle<PetEyesAdapter> eyesAdapter;
  engine::Handle<PetFootAdapter> footAdapter;
  engine::Handle<PetGlassAdapter> glassAdapter;
  engine::Handle<PetHairAdapter> hairAdapter;
  engine::Handle<PetHatAdapter> hatAdapter;
  engine::Handle<PetHornAdapter> hornAdapter;  // held, never used: the model's own horn stays
  engine::Handle<PetSkinAdapter> skinAdapter;
  engine::Handle<engine::GameObject> dirt, scratch, nausea;

  // Puts the worn item of each category on this model.
  void LoadPetItems();
  void SelectCastomisationById(PetClothItemType type, int id);
  void SwarItem(PetClothItemType type, bool isLeft);
  void ActivateItem(PetClothItemType type);
  void ResetItem(PetClothItemType type);
  bool IsActiveItemEnable(PetClothItemType type);
  const PetItem* GetActiveItem(PetClothItemType type);
  const PetItem* GetNewItem(PetClothItemType type);
  int GetNewItemsCount(PetClothItemType type, int petLevel);
  // false takes the hat (one that cuts the mane) or the glasses off for the shower, true puts them back.
  void ChangeHatInShower(bool active);
  void ChangeGlassInShower(bool active);
  // The adapter of a category; null for the horn and anything else.
  PetItemAdapter* AdapterOf(PetClothItemType type);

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
// Adds the items facade with its adapters and marks to a pet built by BuildPetModel, and its effects
// (PetEffectsFasad), returning the facade.
PetCastomizationItemsFasad& AddPetItemsAndEffects(engine::GameObject& pet, PetSizeType size);
}  // namespace pet
