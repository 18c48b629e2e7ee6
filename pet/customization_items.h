#pragma once
// Everything the pet can wear: one item per entry of the catalogue (resources/data/pet_items.json),
// with what the economy needs (price, level, boost, flags) and what its category's adapter needs to put
// it on a model of each size. Which items are owned or worn is the record's; an item keeps only its
// "new" flag, in the preferences.
#include <optional>
#include <string>
#include <vector>

#include "core/data/types.h"
#include "engine/math/math.h"

struct PetCustomizationBaseItemSO {
  int id = 0;
  std::string itemName;  // the name's localisation key
  int cost = 0;
  int secondCristalCost = 0;
  float expBoost = 0;
  int levelToUnlock = 1;
  bool useByDefault = false;
  bool isBirthday = false;
  MoneyType moneyType = MoneyType::Gold;
  PetClothItemType itemType = PetClothItemType::Cloth;

  // How it looks; each category reads its own.
  engine::Color colour = engine::Color::White();
  std::string overlay;                     // outfit: a pattern laid over the coat
  bool useVest = false, usePants = false;  // outfit: the vest and pants meshes
  engine::Color vestColour, pantsColour;
  std::string style;                          // hat, glasses, shoes, mane: the shape
  bool useMesh = false;                       // hat, glasses, shoes: a mesh per size, not a piece
  bool dontRemoveHair = false;                // hat: leaves the mane uncut
  bool showHair = true, useMaterial = false;  // mane: none, the model's own, or pieces
  std::vector<engine::Color> palette;         // mane: four colours
  engine::Color iris, horn, coat;             // eyes, horn, coat

  bool IsUnlock(int lvl) const { return lvl >= levelToUnlock; }
  // The new flag: "PetCustomizationItem" + id + itemName in the preferences; absent reads as new,
  // except for default items.
  std::string NewKey() const;
  bool IsNew() const;
  void SetIsNew(bool isNew) const;
  std::string GetLocalisedName() const;
};

using PetItem = PetCustomizationBaseItemSO;

// The catalogue, read once from the data file and checked.
class PetItemCatalogue {
 public:
  static constexpr const char* kResource = "data/pet_items.json";
  // Every item, in the file's order; a bad entry is logged and left out.
  static const std::vector<PetItem>& All();
  static std::vector<const PetItem*> Of(PetClothItemType type);
  static const PetItem* Find(PetClothItemType type, int id);
  // Parses a catalogue; `file` names it in errors.
  static std::vector<PetItem> Parse(const std::string& json, const std::string& file, std::vector<std::string>& errors);
  // What is wrong with a catalogue: one default a category, unique ids and name keys, only gold or
  // crystal prices, a mesh for every size, and every name in both languages' keys.
  static std::vector<std::string> Check(const std::vector<PetItem>& items, const std::vector<std::string>& englishKeys,
                                        const std::vector<std::string>& russianKeys);
  // The keys of a localisation file.
  static std::vector<std::string> KeysOf(const std::string& xml);
};
