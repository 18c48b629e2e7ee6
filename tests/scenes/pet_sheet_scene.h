#pragma once
// A test scene outside the game: a contact sheet of the pet, to judge clips, items and looks by eye.
// What it shows comes from preferences set before it starts (tools/pet_contact_sheets.sh sets them):
//   petSheet.kind   "clips" (six frames of each clip), "items", "hats" (every hat on every mane), "looks"
//   petSheet.size   0 baby, 1 teenager, 2 adult
//   petSheet.page   which page of 24 cells
//   petSheet.view   0 front, 1 side, 2 behind
#include "engine/scene/scene.h"

namespace pet_sheet {
inline constexpr const char* kName = "PetSheet";
inline constexpr int kCells = 24;
void Build(engine::Scene& scene);
// How many pages a kind fills.
int Pages(const std::string& kind);
}  // namespace pet_sheet
