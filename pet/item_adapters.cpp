/*
 * Dresses one figure of the pet and keeps apart what is worn and what is only tried on. Setup
 * comes first: it finds the bones and makes hidden parts on them. LoadItems then sorts the
 * catalogue, takes the worn id from the player's record and calls ToApply, which sets meshes or
 * shows and hides pieces. activeItem is what shows, while selectedItemId is what was loaded or
 * confirmed. Hats and manes are linked, since a change of hat tells the mane whether to show its
 * cut form. Horn and coat instead shift vertex colours of the figure's own mesh.
 */
#include "pet/item_adapters.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/data/player_data_manager.h"
#include "engine/scene/log.h"
#include "pet/pet_model.h"

using namespace engine;

// --- The shared management ----------------------------------------------------------------------

PlayerDataManager* PetItemAdapter::Record() { return PlayerDataManager::Instance.Get(); }

PetSizeType PetItemAdapter::Size() {
  PlayerDataManager* record = Record();
  return record ? record->PetSize() : PetSizeType::Baby;
}

// The first item marked as default wins. When none is marked this logs and returns null, and
// LoadItems then leaves without dressing the pet.
const PetItem* PetItemAdapter::GetDefaultItem() const {
  for (const PetItem* item : itemData)
    if (item->useByDefault) return item;
  if (itemType == PetClothItemType::Horn)
    Log::Error("Не выставлен стандартный Рог!");
  else
    Log::Error("Не выставлен стандартный предмет для {}", EnumName(itemType));
  return nullptr;
}

const PetItem* PetItemAdapter::GetItemById(int id) const {
  for (const PetItem* item : itemData)
    if (item->id == id) return item;
  if (itemType == PetClothItemType::Horn)
    Log::Error("Неу Рога с таким id! {}", id);
  else
    Log::Error("{} Нету с таким id! {}", EnumName(itemType), id);
  return nullptr;
}

// Items freed from their level come first. When both are freed the answer is -1 whichever way they
// are passed, so in SortItems a later freed item passes an earlier one: A, B in the catalogue
// become B, A.
int PetItemAdapter::CompareToLevel(const PetItem& a, const PetItem& b) const {
  PlayerDataManager* record = Record();
  if (record && record->IsCastomizationItemIgnoreLevel(itemType, a.id)) return -1;
  if (record && record->IsCastomizationItemIgnoreLevel(itemType, b.id)) return 1;
  return a.levelToUnlock < b.levelToUnlock ? -1 : a.levelToUnlock > b.levelToUnlock ? 1 : 0;
}

// Among unlocked items the new ones come first and then the cheaper: a new one at 50 stands before
// an old one at 10. Apart from the active item's rule, a pair with a locked item that was not
// freed gives 0 and the insertion stops there, which keeps the order by level.
int PetItemAdapter::CompareToCost(const PetItem& a, const PetItem& b) const {
  PlayerDataManager* record = Record();
  const int level = record ? record->PetLevel() : 1;
  auto byCost = [](const PetItem& x, const PetItem& y) { return x.cost < y.cost ? -1 : x.cost > y.cost ? 1 : 0; };
  // While something new is unlocked, the active item compares behind the others, so it ends up
  // last in the list.
  if (GetNewItemsCount(level) > 0) {
    if (&a == activeItem) return 1;
    if (&b == activeItem) return -1;
  }
  if (a.IsUnlock(level) && b.IsUnlock(level)) {
    const bool an = a.IsNew(), bn = b.IsNew();
    if (an && bn) return byCost(a, b);
    if (an) return -1;
    if (bn) return 1;
    return byCost(a, b);
  }
  auto freed = [&](const PetItem& x) { return record && record->IsCastomizationItemIgnoreLevel(itemType, x.id); };
  if ((freed(a) && b.IsUnlock(level)) || (freed(b) && a.IsUnlock(level))) return byCost(a, b);
  return 0;
}

void PetItemAdapter::SortItems() {
  sortedItemDatas = itemData;
  // Two insertion passes: each item moves towards the front while it compares below the one before it,
  // so equal items keep the order of the pass before. The comparisons are not a strict order, so no
  // library sort may stand in for this.
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 1; i < sortedItemDatas.size(); ++i)
      for (std::size_t j = i; j > 0; --j) {
        const PetItem& placed = *sortedItemDatas[j];
        const PetItem& before = *sortedItemDatas[j - 1];
        if ((pass == 0 ? CompareToLevel(placed, before) : CompareToCost(placed, before)) >= 0) break;
        std::swap(sortedItemDatas[j], sortedItemDatas[j - 1]);
      }
}

// Settles which item is worn: the one in the record, or else the default, which is then written to
// the record. SortItems comes first, so its order rests on the item that was active before this
// call; swapIndex is then found in the new order.
void PetItemAdapter::LoadItems() {
  SortItems();
  PlayerDataManager* record = Record();
  selectedItemId = record ? record->GetClothItemActiveID(itemType) : -1;
  const PetItem* worn = nullptr;
  if (selectedItemId != -1) {
    // Searched here directly because GetItemById would log an error, while a missing worn item is
    // only a warning at this point.
    for (const PetItem* item : itemData)
      if (item->id == selectedItemId) worn = item;
    if (!worn)
      Log::Warning("{}: the worn item {} is not in the catalogue; the default is worn", EnumName(itemType),
                   selectedItemId);
  }
  if (!worn) {
    worn = GetDefaultItem();
    if (!worn) return;
    selectedItemId = worn->id;
    // A default that is already owned is worn, not bought again.
    if (record) {
      if (record->IsCastomizationItemWasBought(itemType, worn->id))
        record->SetPetClothesActiveID(itemType, worn->id);
      else
        record->BuyCloth(PetClothesComponent(worn->id, itemType, true));
    }
  }
  activeItem = worn;
  for (std::size_t i = 0; i < sortedItemDatas.size(); ++i)
    if (sortedItemDatas[i]->id == selectedItemId) {
      swapIndex = static_cast<int>(i);
      break;
    }
  ToApply();
}

// Steps through the sorted list as a ring: with five items, left from 0 gives 4 and right from 4
// gives 0. selectedItemId is not touched, so the step is a try-on until ConfirmActivation.
void PetItemAdapter::Swap(bool toLeft) {
  const int n = static_cast<int>(sortedItemDatas.size());
  if (n == 0) return;
  swapIndex = toLeft ? (swapIndex - 1 < 0 ? n - 1 : swapIndex - 1) : (swapIndex + 1) % n;
  if (const PetItem* item = GetItemById(sortedItemDatas[static_cast<std::size_t>(swapIndex)]->id)) activeItem = item;
  ToApply();
}

void PetItemAdapter::SelectItemById(int id) {
  for (std::size_t i = 0; i < sortedItemDatas.size(); ++i)
    if (sortedItemDatas[i]->id == id) swapIndex = static_cast<int>(i);
  const PetItem* item = GetItemById(id);
  if (!item) return;
  activeItem = item;
  ToApply();
}

// Turns the try-on into the worn item, both in selectedItemId and in the record, so that ResetItem
// comes back to it from now on.
void PetItemAdapter::ConfirmActivation() {
  if (!activeItem) return;
  selectedItemId = activeItem->id;
  if (PlayerDataManager* record = Record()) record->SetPetClothesActiveID(itemType, selectedItemId);
  ToApply();
}

// Drops a try-on and goes back to the last item loaded or confirmed. The list is sorted anew, so
// the old swapIndex may stand for another item and has to be found again.
void PetItemAdapter::ResetItem() {
  SortItems();
  if (const PetItem* item = GetItemById(selectedItemId)) activeItem = item;
  for (std::size_t i = 0; i < sortedItemDatas.size(); ++i)
    if (sortedItemDatas[i]->id == selectedItemId) swapIndex = static_cast<int>(i);
  ToApply();
}

// Tries on whatever stands first in the sorted list, without testing IsNew. It does not sort, so
// the list must already be in order; GetNewItemsCount tells whether there is anything new.
const PetItem* PetItemAdapter::GetNewItem() {
  if (sortedItemDatas.empty()) return nullptr;
  swapIndex = 0;
  activeItem = GetItemById(sortedItemDatas.front()->id);
  ToApply();
  return sortedItemDatas.front();
}

int PetItemAdapter::GetNewItemsCount(int petLevel) const {
  int count = 0;
  for (const PetItem* item : itemData)
    if (item->IsUnlock(petLevel) && item->IsNew()) ++count;
  return count;
}

// --- Building blocks ------------------------------------------------------------------------------

PetPart& PetItemAdapter::MakeRenderer(GameObject& bone, const char* name) {
  auto& o = bone.AddChild(name);
  auto& r = o.Add<PetPart>();
  // Starts hidden: the part has nothing to draw until it is given a mesh.
  o.SetActive(false);
  return r;
}

GameObject* PetItemAdapter::MakePiece(GameObject& bone, const std::string& name, MeshPtr mesh) {
  PetPart& r = MakeRenderer(bone, name.c_str());
  r.SetMesh(std::move(mesh));
  return &r.Object();
}

void PetItemAdapter::Show(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

void PetItemAdapter::Show(PetPart* r, bool shown) {
  if (r) r->Object().SetActive(shown);
}

// A null mesh means that the part is not worn, so it is hidden as well as emptied.
void PetItemAdapter::SetMesh(PetPart* r, MeshPtr mesh) {
  if (!r) return;
  // Read before the move below, which leaves mesh null.
  const bool shown = mesh != nullptr;
  r->SetMesh(std::move(mesh));
  Show(r, shown);
}

// --- Outfits --------------------------------------------------------------------------------------

void PetClothAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Cloth;
  // The model must have this bone, since the three parts hang from it and the result of Find is
  // used at once.
  GameObject& body = *model.Find("Hips/Body");
  overlayRenderer = MakeRenderer(body, "ClothOverlay");
  vestMeshRenderer = MakeRenderer(body, "Vest");
  pantsMeshRenderer = MakeRenderer(body, "Pants");
}

void PetClothAdapter::ToApply() {
  if (!activeItem) return;
  const PetSizeType size = useLevel3 ? PetSizeType::Adult : Size();
  SetMesh(overlayRenderer.Get(), pet::ItemMesh(*activeItem, size, pet::ItemPart::Overlay));
  SetMesh(vestMeshRenderer.Get(),
          activeItem->useVest ? pet::ItemMesh(*activeItem, size, pet::ItemPart::Vest) : nullptr);
  SetMesh(pantsMeshRenderer.Get(),
          activeItem->usePants ? pet::ItemMesh(*activeItem, size, pet::ItemPart::Pants) : nullptr);
}

// --- Eyes -----------------------------------------------------------------------------------------

void PetEyesAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Eyes;
  for (const char* eye : {"Hips/Body/Neck/Head/EyeL", "Hips/Body/Neck/Head/EyeR"})
    eyesRenderer.emplace_back(&MakeRenderer(*model.Find(eye), "Iris"));
}

void PetEyesAdapter::ToApply() {
  if (!activeItem) return;
  // The default eyes are the figure's own.
  MeshPtr iris = activeItem->useByDefault ? nullptr : pet::ItemMesh(*activeItem, Size(), pet::ItemPart::Iris);
  for (auto& r : eyesRenderer) SetMesh(r.Get(), iris);
}

void PetEyesAdapter::ChangeLight(bool) {}

// --- Shoes ----------------------------------------------------------------------------------------

void PetFootAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Foot;
  leftFootParent = model.Find("Hips/LegL");
  rightFootParent = model.Find("Hips/LegR");
  leftFootMesh = MakeRenderer(*leftFootParent, "ShoeMesh");
  rightFootMesh = MakeRenderer(*rightFootParent, "ShoeMesh");
}

void PetFootAdapter::ToApply() {
  if (!activeItem) return;
  const int id = activeItem->id;
  // There are three cases: the default adds nothing, an item with useMesh goes into the two fixed
  // renderers, and the rest are pieces, made the first time they are worn and then kept by id.
  const bool mesh = activeItem->useMesh && !activeItem->useByDefault;
  SetMesh(leftFootMesh.Get(), mesh ? pet::ItemMesh(*activeItem, Size(), pet::ItemPart::FootLeft) : nullptr);
  SetMesh(rightFootMesh.Get(), mesh ? pet::ItemMesh(*activeItem, Size(), pet::ItemPart::FootRight) : nullptr);
  // The left map answers for both feet, as the two maps are filled together.
  if (!mesh && !activeItem->useByDefault && !spawnedLeftFoot.contains(id)) {
    spawnedLeftFoot[id] = MakePiece(*leftFootParent, "Shoe" + std::to_string(id),
                                    pet::ItemMesh(*activeItem, Size(), pet::ItemPart::FootLeft));
    spawnedRightFoot[id] = MakePiece(*rightFootParent, "Shoe" + std::to_string(id),
                                     pet::ItemMesh(*activeItem, Size(), pet::ItemPart::FootRight));
  }
  // One pair shows at a time: mesh shoes hide every pair of pieces.
  for (auto& [piece, object] : spawnedLeftFoot) Show(object.Get(), !mesh && piece == id);
  for (auto& [piece, object] : spawnedRightFoot) Show(object.Get(), !mesh && piece == id);
}

// --- Glasses --------------------------------------------------------------------------------------

void PetGlassAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Glass;
  glassParent = model.Find("Hips/Body/Neck/Head");
  glassesMesh = MakeRenderer(*glassParent, "GlassesMesh");
}

void PetGlassAdapter::ToApply() {
  // While the glasses are off for the shower, a new choice is kept in activeItem but not shown;
  // DeactiveItemInShower puts it on later.
  if (!activeItem || isDeactiveInShower) return;
  const int id = activeItem->id;
  const bool mesh = activeItem->useMesh && !activeItem->useByDefault;
  SetMesh(glassesMesh.Get(), mesh ? pet::ItemMesh(*activeItem, Size(), pet::ItemPart::Glasses) : nullptr);
  if (!mesh && !activeItem->useByDefault && !spawnedItems.contains(id))
    spawnedItems[id] = MakePiece(*glassParent, "Glasses" + std::to_string(id),
                                 pet::ItemMesh(*activeItem, Size(), pet::ItemPart::Glasses));
  for (auto& [piece, object] : spawnedItems) Show(object.Get(), !mesh && piece == id);
}

void PetGlassAdapter::DeactiveItemInShower(bool active) {
  if (!activeItem || (!active && activeItem->useByDefault)) return;
  // Off: every form of glasses is hidden and try-ons wait; back on: the shown item is put on again, so
  // that one pair shows, whichever form it has.
  isDeactiveInShower = !active;
  if (active) {
    // The flag has to be cleared before this call, or ToApply would return at once.
    ToApply();
    return;
  }
  Show(glassesMesh.Get(), false);
  for (auto& [piece, object] : spawnedItems) Show(object.Get(), false);
}

// --- Manes ----------------------------------------------------------------------------------------

void PetHairAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Hair;
  hairParent = model.Find("Hips/Body/Neck/Head");
  if (GameObject* hair = model.Find("Hair")) normalHair = hair->Get<PetPart>();
  if (auto* r = model.Get<SkinnedMeshRenderer>()) {
    // Finds the skeleton index of the mane's eight locks, in the order of the locks. GetMesh gives
    // no mesh unless the list holds exactly eight.
    for (int i = 0; i < 8; ++i) {
      GameObject* lock = model.Find("Hips/Body/Neck/Head/Mane/Lock" + std::to_string(i));
      for (std::size_t b = 0; b < r->bones.size(); ++b)
        if (r->bones[b].Get() == lock) lockBones_.push_back(static_cast<int>(b));
    }
  }
}

MeshPtr PetHairAdapter::GetMesh(bool active) {
  if (!activeItem || !normalHair || lockBones_.size() != 8) return nullptr;
  const PetSizeType size = useLevel3 ? PetSizeType::Adult : Size();
  // Shared by all manes, so a mesh is built once for an item, a size and a form. The key holds the
  // item's address and leaves out lockBones_: items must stay in place as long as the cache is
  // used, and figures that share a key must number their lock bones alike.
  static std::map<std::tuple<const PetItem*, PetSizeType, bool>, MeshPtr> cache;
  MeshPtr& slot = cache[{activeItem, size, active}];
  if (!slot) {
    std::array<Color, 4> colours = pet::DefaultManeColours();
    // A short palette replaces only the first colours: with two, the third and fourth stay at
    // their defaults.
    for (std::size_t i = 0; i < 4 && i < activeItem->palette.size(); ++i) colours[i] = activeItem->palette[i];
    slot = std::make_shared<Mesh>();
    pet::AppendMane(*slot, pet::MeasuresFor(size), colours, active, lockBones_);
  }
  return slot;
}

bool PetHairAdapter::ShowsAny() const { return activeItem && activeItem->showHair; }
bool PetHairAdapter::ShowsCut() const { return isHatActive && !hatOffForShower_; }

void PetHairAdapter::LoadItems(bool hat) {
  // Set before the base call, which ends in ToApply and reads it through ShowsCut.
  isHatActive = hat;
  PetItemAdapter::LoadItems();
}

// A mane shows in one of three ways: not at all, as the figure's own mane in the item's colours,
// or as a pair of pieces, one full and one cut for a hat. The branches also hide what another item
// may have left on.
void PetHairAdapter::ToApply() {
  if (!activeItem) return;
  const int id = activeItem->id;
  const bool cut = ShowsCut();
  if (!activeItem->showHair) {
    Show(normalHair.Get(), false);
    for (auto& [piece, pair] : spawnedItems) Show(pair.normalHair.Get(), false), Show(pair.cutHair.Get(), false);
    return;
  }
  if (activeItem->useMaterial) {
    if (auto* r = normalHair.Get()) {
      r->SetMesh(GetMesh(cut));
      Show(r, true);
    }
    for (auto& [piece, pair] : spawnedItems) Show(pair.normalHair.Get(), false), Show(pair.cutHair.Get(), false);
    return;
  }
  // Both pieces are made at once, so a later change of hat only has to show the other one.
  if (!spawnedItems.contains(id)) {
    HairCut pair;
    pair.normalHair = MakePiece(*hairParent, "Mane" + std::to_string(id),
                                pet::ItemMesh(*activeItem, Size(), pet::ItemPart::HairNormal));
    pair.cutHair = MakePiece(*hairParent, "ManeCut" + std::to_string(id),
                             pet::ItemMesh(*activeItem, Size(), pet::ItemPart::HairCut));
    spawnedItems[id] = pair;
  }
  for (auto& [piece, pair] : spawnedItems) {
    Show(pair.normalHair.Get(), piece == id && !cut);
    Show(pair.cutHair.Get(), piece == id && cut);
  }
  // Pieces stand in for the model's own mane: the two are never worn together.
  Show(normalHair.Get(), false);
}

void PetHairAdapter::ChangeHat(bool active) {
  isHatActive = active;
  ToApply();
}

void PetHairAdapter::DeactiveItemInShower(bool active) {
  // The shower matters to the mane only under a hat. With true, ShowsCut turns false and the full
  // mane shows; with false the cut one returns.
  if (!isHatActive) return;
  isDeactiveInShower = !active;
  hatOffForShower_ = active;
  ToApply();
}

void PetHairAdapter::ChangeLight(bool) {}

// --- Hats -----------------------------------------------------------------------------------------

void PetHatAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Hat;
  hatParent = model.Find("Hips/Body/Neck/Head");
  hatMesh = MakeRenderer(*hatParent, "HatMesh");
}

// While loading, the mane is not told about the hat, since it gets that state through its own
// LoadItems; the handle is kept for later changes.
void PetHatAdapter::LoadItems(PetHairAdapter& hair) {
  hairAdapter = hair;
  loading_ = true;
  PetItemAdapter::LoadItems();
  loading_ = false;
}

void PetHatAdapter::Apply(bool firstLoad) {
  if (!activeItem) return;
  firstLoad = firstLoad || loading_;
  // True only for a hat that changes the mane. A hat with dontRemoveHair is worn with hasHat
  // false, so the full mane stays and DeactiveItemInShower leaves that hat on.
  hasHat = !activeItem->useByDefault && !activeItem->dontRemoveHair;
  if (!firstLoad)
    if (auto* hair = hairAdapter.Get()) hair->ChangeHat(hasHat);
  const int id = activeItem->id;
  const bool mesh = activeItem->useMesh && !activeItem->useByDefault;
  SetMesh(hatMesh.Get(),
          mesh && !isDeactiveInShower ? pet::ItemMesh(*activeItem, Size(), pet::ItemPart::Hat) : nullptr);
  if (!mesh && !activeItem->useByDefault && !spawnedItems.contains(id))
    spawnedItems[id] =
        MakePiece(*hatParent, "Hat" + std::to_string(id), pet::ItemMesh(*activeItem, Size(), pet::ItemPart::Hat));
  // One hat at a time: a mesh hat hides every piece, a piece hides the mesh.
  for (auto& [piece, object] : spawnedItems)
    Show(object.Get(), !mesh && piece == id && !(isDeactiveInShower && hasHat));
}

// False takes the hat off and true puts it back; the result says whether there was such a hat.
// Apply(true) does not touch the mane, which has its own DeactiveItemInShower.
bool PetHatAdapter::DeactiveItemInShower(bool active) {
  if (!hasHat) return false;
  isDeactiveInShower = !active;
  Apply(true);
  return true;
}

// --- Colours of the figure itself -------------------------------------------------------------------

void PetRecolourAdapter::Capture(const std::vector<float>& weights, Color from) {
  weights_ = weights;
  from_ = from;
  // Recolour starts from this copy, so repeated changes by one adapter do not add up. Capture must
  // therefore run before the adapter's first Recolour.
  if (auto* r = renderer.Get()) original_ = r->base->colors;
}

void PetRecolourAdapter::Recolour(Color to) {
  auto* r = renderer.Get();
  if (!r || original_.size() != r->base->colors.size()) return;
  // Each vertex moves by its weight of the difference, so shading painted into the colours stays.
  const Vec4 shift = Vec4(to.r - from_.r, to.g - from_.g, to.b - from_.b, 0);
  for (std::size_t i = 0; i < original_.size(); ++i) {
    const Color o = original_[i];
    const float w = weights_[i];
    // With a shift of -0.3 and a weight of 0.5, a channel at 0.6 becomes 0.45. Alpha is kept.
    r->base->colors[i] = Color(std::clamp(o.r + shift.x * w, 0.0f, 1.0f), std::clamp(o.g + shift.y * w, 0.0f, 1.0f),
                               std::clamp(o.b + shift.z * w, 0.0f, 1.0f), o.a);
  }
  r->MarkDirty();
}

void PetHornAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Horn;
  renderer = model.Get<PetComposer>();
  GameObject* horn = model.Find("Hips/Body/Neck/Head/Horn");
  auto* r = model.Get<SkinnedMeshRenderer>();
  if (!r || !horn || !renderer) return;
  // One past the last bone stands for not found; no vertex matches it, and the weights are then
  // all 0.
  std::size_t hornBone = r->bones.size();
  for (std::size_t b = 0; b < r->bones.size(); ++b)
    if (r->bones[b].Get() == horn) hornBone = b;
  std::vector<float> weights;
  for (const auto& bi : renderer->base->boneIndices) weights.push_back(bi[0] == hornBone ? 1.0f : 0.0f);
  Capture(weights, Color::Hex("#FFD45E"));
}

void PetHornAdapter::ToApply() {
  if (activeItem) Recolour(activeItem->horn);
}

void PetSkinAdapter::Setup(GameObject& model) {
  itemType = PetClothItemType::Skin;
  renderer = model.Get<PetComposer>();
  auto* r = renderer.Get();
  if (!r) return;
  // The coat is every near-white vertex: the body, head, legs, arms, ears and lids; the belly and muzzle
  // follow by how close they are to it.
  const Color coat = Color::Hex(pet::palette::kCoat);
  // The eyes' whites and glints, the mouth and the horn keep their colours.
  std::set<std::size_t> kept;
  if (auto* skinned = model.Get<SkinnedMeshRenderer>())
    for (std::size_t b = 0; b < skinned->bones.size(); ++b)
      if (GameObject* bone = skinned->bones[b].Get()) {
        const std::string& name = bone->Name();
        if (name == "EyeL" || name == "EyeR" || name == "Horn" || name == "Smile" || name == "Open" || name == "Frown")
          kept.insert(b);
      }
  std::vector<float> weights;
  for (std::size_t i = 0; i < r->base->colors.size(); ++i) {
    const Color c = r->base->colors[i];
    const float d = std::abs(c.r - coat.r) + std::abs(c.g - coat.g) + std::abs(c.b - coat.b);
    const bool keep = i < r->base->boneIndices.size() && kept.contains(r->base->boneIndices[i][0]);
    // d sums the differences of the three channels: 0 gives the full weight, 0.07 gives 0.8, and
    // 0.35 or more gives 0.
    weights.push_back(keep ? 0.0f : std::clamp(1 - d / 0.35f, 0.0f, 1.0f));
  }
  Capture(weights, coat);
}

void PetSkinAdapter::ToApply() {
  if (activeItem) Recolour(activeItem->coat);
}

void PetSkinAdapter::ChangeLight(bool) {}
