#pragma once
// The house's interior slots (an armchair, a rug, a wallpaper...) and their variants. One variant of each
// slot is in use and shown in its room. A slot's variants are pictures put on its one piece of the room.
// The catalogue lives in resources/data/interiors.json; LoadInteriorCatalogue reads and checks it.
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

struct InteriorItemComponentSO {
  int id = 0;            // unique within its slot
  std::string itemName;  // text key of its name; part of its new-flag key
  int cost = 0;
  int secondCostInCristals = 0;
  float expBoost = 0;  // added to the experience boost when bought
  int levelToUnlock = 0;
  MoneyType moneyType = MoneyType::Gold;
  bool useByDefault = false;
  bool isBirthday = false;
  bool useMaterial = false;
  std::string prefab;  // the variant's picture, "atlas/name"; empty: the room's own drawing shows
  bool expire = false;
  float hoursToExpire = 0;
  std::int64_t boughtDateBinary = 0;

  std::string material;  // a toothpaste's foam colour, "#RRGGBB"; empty: white

  // The new flag lives in the preferences ("InteriorItemComponent" + id + itemName).
  bool IsNew() const;
  void SetIsNew(bool value) const;
  bool IsUnlock(int curLvl) const { return curLvl >= levelToUnlock; }
  std::string GetLocalisedName() const;
};

struct InteriorItemSO {
  std::string name;  // the asset's name: its piece in the room is named after it
  InteriorItemType interiorItemType = InteriorItemType::Кресло;
  bool useMaterial = true;
  std::vector<InteriorItemComponentSO> components;

  // Rebuilt whenever the house shows the slot.
  int activeComponentID = -1;
  int activeComponent = -1;           // index in `components` of the variant shown, -1 for none
  std::vector<int> sortedComponents;  // indices in `components`, in browsing order
  int swapIndex = 0;
  engine::Handle<engine::SpriteRenderer> piece;  // the slot's one piece in its room

  // Sorts, lets expired toothpastes go, puts the variant in use on `parent`'s picture.
  void SpawnAllPrefabs(engine::GameObject& parent);
  const InteriorItemComponentSO* GetActiveComponent() const;
  const InteriorItemComponentSO* GetDefault() const;
  const InteriorItemComponentSO* GetDefaultComponent() const { return GetDefault(); }
  // An id no variant has is logged and gives the first sorted variant.
  const InteriorItemComponentSO* GetComponentById(int id) const;
  void ActivateComponentGO(int compID);
  void SelectComponentById(int id);
  void Swap(bool left);
  const InteriorItemComponentSO* GetNewComponent();
  int GetNewItemsCount(int petLevel) const;
  bool IsComponentActive() const;
  void SetActiveComponentID();
  void CloseSettings();
  int GetComponentsLeight() const { return static_cast<int>(components.size()); }
  void SortItems();

 private:
  int IndexOf(int id) const;
  int SortedPosition(int id) const;
  bool HasNewUnlocked(int level) const;
};

// One room's slots and the pieces they dress.
class RoomInterior : public engine::Behaviour {
 public:
  RoomType roomType = RoomType::Livingroom;
  std::vector<InteriorItemSO> interiorItems;
  std::vector<engine::Handle<engine::GameObject>> ItemPosiotions;  // one piece a slot, named like it

  void Init();
  int GetNewItemsCount(int petLevel) const;
};

// Reads the slots in file order. A slot without exactly one default, a repeated id within a slot or a
// repeated slot is an error naming the file and the entry; such a slot is left out.
std::vector<InteriorItemSO> LoadInteriorCatalogue(const std::string& resource = "data/interiors.json");
