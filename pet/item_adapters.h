#pragma once
// One adapter per item category on each model: it keeps the category's items in carousel order, knows
// which is worn (the record's) and which is shown (worn, or tried on), and puts an item on the model:
// a pattern, a mesh of the record's size, pieces made once per item, or a change of colours.
#include <map>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "pet/customization_items.h"
#include "pet/item_pieces.h"
#include "pet/pet_composer.h"

class PlayerDataManager;

class PetItemAdapter : public engine::Behaviour {
 public:
  PetClothItemType itemType = PetClothItemType::Cloth;
  std::vector<const PetItem*> itemData;         // the category's items, in the catalogue's order
  std::vector<const PetItem*> sortedItemDatas;  // carousel order
  const PetItem* activeItem = nullptr;          // shown
  int selectedItemId = 0;                       // worn
  int swapIndex = 0;

  void LoadItems();
  void SelectItemById(int id);
  void Swap(bool toLeft);
  void ConfirmActivation();
  void ResetItem();
  bool IsActiveItemEnable() const { return activeItem && activeItem->id == selectedItemId; }
  PetClothItemType GetClothType() const { return itemType; }
  const PetItem* GetActiveItem() const { return activeItem; }
  const PetItem* GetNewItem();
  int GetNewItemsCount(int petLevel) const;
  const PetItem* GetDefaultItem() const;
  const PetItem* GetItemById(int id) const;
  void SortItems();
  // The light look: `active` is the light on.
  virtual void ChangeLight(bool) {}
  // Every object this adapter made (pieces), for tests and the contact sheet.
  virtual int PieceCount() const { return 0; }

 protected:
  virtual void ToApply() = 0;
  static PlayerDataManager* Record();
  static PetSizeType Size();
  int CompareToLevel(const PetItem& a, const PetItem& b) const;
  int CompareToCost(const PetItem& a, const PetItem& b) const;
  // A part on `bone` for this adapter's meshes, drawn within the figure.
  PetPart& MakeRenderer(engine::GameObject& bone, const char* name);
  // A piece: a hidden object on `bone` showing `mesh`.
  engine::GameObject* MakePiece(engine::GameObject& bone, const std::string& name, engine::MeshPtr mesh);
  static void Show(engine::GameObject* o, bool shown);
  static void Show(PetPart* r, bool shown);
  static void SetMesh(PetPart* r, engine::MeshPtr mesh);
};

class PetClothAdapter : public PetItemAdapter {
 public:
  engine::Handle<PetPart> overlayRenderer, vestMeshRenderer, pantsMeshRenderer;
  bool useLevel3 = false;
  void Setup(engine::GameObject& model);

 protected:
  void ToApply() override;
};

class PetEyesAdapter : public PetItemAdapter {
 public:
  std::vector<engine::Handle<PetPart>> eyesRenderer;
  void Setup(engine::GameObject& model);
  void ChangeLight(bool active) override;

 protected:
  void ToApply() override;
};

class PetFootAdapter : public PetItemAdapter {
 public:
  engine::Handle<engine::GameObject> leftFootParent, rightFootParent;
  engine::Handle<PetPart> leftFootMesh, rightFootMesh;
  std::map<int, engine::Handle<engine::GameObject>> spawnedLeftFoot, spawnedRightFoot;
  void Setup(engine::GameObject& model);
  int PieceCount() const override { return static_cast<int>(spawnedLeftFoot.size() + spawnedRightFoot.size()); }

 protected:
  void ToApply() override;
};

class PetGlassAdapter : public PetItemAdapter {
 public:
  engine::Handle<engine::GameObject> glassParent;
  engine::Handle<PetPart> glassesMesh;
  std::map<int, engine::Handle<engine::GameObject>> spawnedItems;
  bool isDeactiveInShower = false;
  void Setup(engine::GameObject& model);
  void DeactiveItemInShower(bool active);
  int PieceCount() const override { return static_cast<int>(spawnedItems.size()); }

 protected:
  void ToApply() override;
};

class PetHatAdapter;

class PetHairAdapter : public PetItemAdapter {
 public:
  // The full and the cut copies made for one mane of pieces.
  struct HairCut {
    engine::Handle<engine::GameObject> normalHair, cutHair;
  };
  engine::Handle<engine::GameObject> hairParent;
  engine::Handle<PetPart> normalHair;  // the model's own mane
  std::map<int, HairCut> spawnedItems;
  bool useLevel3 = false;
  bool isHatActive = false;
  bool isDeactiveInShower = false;
  void Setup(engine::GameObject& model);
  void LoadItems(bool hat);
  void ChangeHat(bool active);
  engine::MeshPtr GetMesh(bool active);
  void DeactiveItemInShower(bool active);
  void ChangeLight(bool active) override;
  int PieceCount() const override { return static_cast<int>(spawnedItems.size() * 2); }
  // Whether the mane shows cut (for a hat) or full, and whether it shows at all.
  bool ShowsCut() const;
  bool ShowsAny() const;

 protected:
  void ToApply() override;

 private:
  bool hatOffForShower_ = false;  // the hat that cuts the mane is off while the pet showers
  std::vector<int> lockBones_;
};

class PetHatAdapter : public PetItemAdapter {
 public:
  engine::Handle<engine::GameObject> hatParent;
  engine::Handle<PetPart> hatMesh;
  engine::Handle<PetHairAdapter> hairAdapter;
  std::map<int, engine::Handle<engine::GameObject>> spawnedItems;
  bool hasHat = false;
  bool isDeactiveInShower = false;
  void Setup(engine::GameObject& model);
  void LoadItems(PetHairAdapter& hair);
  bool HasHat() const { return activeItem && !activeItem->dontRemoveHair && hasHat; }
  bool DeactiveItemInShower(bool active);
  int PieceCount() const override { return static_cast<int>(spawnedItems.size()); }

 protected:
  void ToApply() override { Apply(false); }

 private:
  void Apply(bool firstLoad);
  bool loading_ = false;
};

// Recolours the vertices of one part of the figure's own mesh.
class PetRecolourAdapter : public PetItemAdapter {
 public:
  engine::Handle<PetComposer> renderer;

 protected:
  // The vertices that take the new colour, and how much (1 fully).
  void Capture(const std::vector<float>& weights, engine::Color from);
  void Recolour(engine::Color to);

 private:
  std::vector<float> weights_;
  std::vector<engine::Color> original_;
  engine::Color from_;
};

class PetHornAdapter : public PetRecolourAdapter {
 public:
  void Setup(engine::GameObject& model);

 protected:
  void ToApply() override;
};

class PetSkinAdapter : public PetRecolourAdapter {
 public:
  void Setup(engine::GameObject& model);
  void ChangeLight(bool active) override;

 protected:
  void ToApply() override;
};
