/*
 * Fills one page of a grid with pets, each dressed or posed by its own cell. Preferences pick the
 * kind, size, page and view; CellsOf turns the kind into a list of captions and functions, and
 * Build runs those that fall on the page against freshly built pets. Pages counts the same list,
 * so its result agrees with what Build can draw. A cell's function runs only after its pet's items
 * are loaded, because Wear selects from them.
 */
#include "tests/scenes/pet_sheet_scene.h"

#include <functional>
#include <string>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/splash/scene_parts.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "pet/customization_items.h"
#include "pet/pet_clips.h"
#include "pet/pet_idle.h"
#include "pet/pet_looks.h"
#include "pet/pet_model.h"

using namespace engine;

namespace pet_sheet {
namespace {

// One cell: a caption and what to do to the pet in it.
struct Cell {
  std::string caption;
  std::function<void(GameObject& pet, PetCastomizationItemsFasad& items)> dress;
};

// Where AdapterOf gives nothing, a horn goes to its own adapter, which is told the id with no
// confirmation step. An item with neither adapter is passed over silently.
void Wear(PetCastomizationItemsFasad& items, const PetItem& item) {
  if (PetItemAdapter* a = items.AdapterOf(item.itemType)) {
    a->SelectItemById(item.id);
    a->ConfirmActivation();
  } else if (item.itemType == PetClothItemType::Horn && items.hornAdapter) {
    items.hornAdapter->SelectItemById(item.id);
  }
}

// An unknown kind gives an empty list, and so no pages and an empty sheet.
std::vector<Cell> CellsOf(const std::string& kind) {
  std::vector<Cell> cells;
  if (kind == "clips") {
    for (const ClipPtr& clip : pet::PetClips())
      for (int f = 0; f < 6; ++f) {
        const std::string state = clip->Name();
        // Takes the middle of each sixth of the clip: 0.083, 0.25 and so on up to 0.917.
        const float t = (f + 0.5f) / 6;
        // Only the first frame has a caption: Build lays clips out in six columns, so each clip
        // fills one row.
        cells.push_back({f == 0 ? state : "", [state, t](GameObject& pet, PetCastomizationItemsFasad&) {
                           auto& anim = pet.Add<Animator>(pet::PetController());
                           anim.Play(state, t);
                           // Zero speed holds the pose at t.
                           anim.speed = 0;
                         }});
      }
  } else if (kind == "items") {
    for (const PetItem& item : PetItemCatalogue::All())
      cells.push_back({EnumName(item.itemType) + " " + std::to_string(item.id),
                       [&item](GameObject&, PetCastomizationItemsFasad& items) { Wear(items, item); }});
  } else if (kind == "hats") {
    for (const PetItem* hat : PetItemCatalogue::Of(PetClothItemType::Hat))
      for (const PetItem* mane : PetItemCatalogue::Of(PetClothItemType::Hair))
        cells.push_back({std::to_string(hat->id) + "/" + std::to_string(mane->id),
                         [hat, mane](GameObject&, PetCastomizationItemsFasad& items) {
                           // The mane goes on first, so the hat is put on with that mane already
                           // chosen.
                           Wear(items, *mane);
                           Wear(items, *hat);
                         }});
  } else if (kind == "looks") {
    for (const PetItem* coat : PetItemCatalogue::Of(PetClothItemType::Skin))
      cells.push_back({"dirty " + coat->itemName, [coat](GameObject&, PetCastomizationItemsFasad& items) {
                         Wear(items, *coat);
                         items.AddDirt();
                       }});
    for (const PetItem* outfit : PetItemCatalogue::Of(PetClothItemType::Cloth))
      cells.push_back(
          {"dirty outfit " + std::to_string(outfit->id), [outfit](GameObject&, PetCastomizationItemsFasad& items) {
             Wear(items, *outfit);
             items.AddDirt();
             items.ChangeScratch(true);
           }});
    for (const PetItem* coat : PetItemCatalogue::Of(PetClothItemType::Skin))
      cells.push_back({"sick " + std::to_string(coat->id), [coat](GameObject&, PetCastomizationItemsFasad& items) {
                         Wear(items, *coat);
                         items.ChangeScratch(true);
                         items.ChangeNausea(true);
                       }});
  }
  return cells;
}

}  // namespace

// Rounds up: 24 cells give 1 page, 25 give (25 + 23) / 24 = 2, and none give 0.
int Pages(const std::string& kind) { return static_cast<int>((CellsOf(kind).size() + kCells - 1) / kCells); }

void Build(Scene&) {
  const std::string kind = Preferences::GetString("petSheet.kind", "items");
  const auto size = static_cast<PetSizeType>(Preferences::GetInt("petSheet.size", 0));
  const int page = Preferences::GetInt("petSheet.page", 0);
  const int view = Preferences::GetInt("petSheet.view", 0);
  PlayerDataManager& record = splash::MakeRecordOwner(true);
  record.SetPetSize(static_cast<int>(size));
  auto& cam = GameObject::Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.SetPosition(Vec3(0, 0, -10));
  auto& camera = cam.Add<Camera>();
  camera.orthographic = true;
  camera.clearColor = Color::Hex("#E9DCFC");
  ui::Canvas& canvas = ui::MakeCanvas("Canvas");
  const std::vector<Cell> cells = CellsOf(kind);
  const int cols = kind == "clips" ? 6 : 4, rows = kCells / cols;
  const float cellW = 10.8f / cols, cellH = 19.2f / rows;
  // The tighter direction decides. Clips get min(1.8 / 1.7, 4.8 / 3.6) = 1.06, limited by width;
  // the other kinds get min(2.7 / 1.7, 3.2 / 3.6) = 0.89, limited by height.
  const float scale = std::min(cellW / 1.7f, cellH / 3.6f);
  for (int i = 0; i < kCells; ++i) {
    // Page 1 starts at cell 24. A page past the end stops the loop at once, and so does a negative
    // one, which the cast turns into a huge index.
    const std::size_t index = static_cast<std::size_t>(page * kCells + i);
    if (index >= cells.size()) break;
    const int col = i % cols, row = i / cols;
    GameObject& pet = pet::BuildPetModel(nullptr, size);
    pet.Get<pet::PetIdle>()->SetEnabled(false);
    PetCastomizationItemsFasad& items = pet::AddPetItemsAndEffects(pet, size);
    items.LoadPetItems();
    if (items.hornAdapter) items.hornAdapter->LoadItems();
    cells[index].dress(pet, items);
    // Centred across the cell and 0.35 above its bottom edge: with four columns the first pet
    // stands at (-4.05, 6.75).
    pet.SetLocalPosition({-5.4f + cellW * (col + 0.5f), 9.6f - cellH * (row + 1) + 0.35f, 0});
    pet.SetLocalScale(scale);
    pet.Rotate({0, view * 90.0f, 0});
    engine::TextStyle style;
    style.size = kind == "clips" ? 26 : 30;
    ui::Text& caption = ui::MakeText(canvas.Object(), "Caption", cells[index].caption, style);
    // The canvas is laid out at 100 pixels to a world unit, so the caption falls in the cell of
    // its pet, 40 pixels up from the bottom.
    caption.Rect().SetAnchor({0, 1}, {cellW * 100, 40}, {cellW * 100 * col, -cellH * 100 * (row + 1) + 40});
  }
}

}  // namespace pet_sheet
