#include "pet/customization_items.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "core/localisation/localisation.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"
#include "pet/item_pieces.h"

using engine::Color;

std::string PetCustomizationBaseItemSO::NewKey() const {
  return "PetCustomizationItem" + std::to_string(id) + itemName;
}

bool PetCustomizationBaseItemSO::IsNew() const {
  return engine::Preferences::GetInt(NewKey(), useByDefault ? 0 : 1) == 1;
}

void PetCustomizationBaseItemSO::SetIsNew(bool isNew) const { engine::Preferences::SetInt(NewKey(), isNew ? 1 : 0); }

std::string PetCustomizationBaseItemSO::GetLocalisedName() const { return Localisation::GetString(itemName); }

namespace {

Color ReadColour(const nlohmann::json& j, const char* key, Color fallback = Color::White()) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? Color::Hex(it->get<std::string>().c_str()) : fallback;
}

bool ReadItem(const nlohmann::json& j, PetItem& item, std::string& error) {
  if (!j.is_object()) return error = "not an object", false;
  for (const char* key : {"id", "itemName", "cost", "levelToUnlock", "itemType", "moneyType"})
    if (!j.contains(key)) return error = std::string("\"") + key + "\" is missing", false;
  if (!j["id"].is_number_integer() || !j["cost"].is_number_integer() || !j["levelToUnlock"].is_number_integer())
    return error = "\"id\", \"cost\" and \"levelToUnlock\" must be whole numbers", false;
  auto type = engine::EnumFromName<PetClothItemType>(j["itemType"].get<std::string>());
  if (!type) return error = "unknown \"itemType\" " + j["itemType"].dump(), false;
  auto money = engine::EnumFromName<MoneyType>(j["moneyType"].get<std::string>());
  if (!money) return error = "unknown \"moneyType\" " + j["moneyType"].dump(), false;
  item.id = j["id"];
  item.itemName = j["itemName"].get<std::string>();
  item.cost = j["cost"];
  item.levelToUnlock = j["levelToUnlock"];
  item.itemType = *type;
  item.moneyType = *money;
  item.expBoost = j.value("expBoost", 0.0f);
  item.useByDefault = j.value("useByDefault", false);
  item.isBirthday = j.value("isBirthday", false);
  item.colour = ReadColour(j, "colour");
  item.overlay = j.value("overlay", "");
  item.useVest = j.contains("vest");
  item.vestColour = ReadColour(j, "vest");
  item.usePants = j.contains("pants");
  item.pantsColour = ReadColour(j, "pants");
  item.style = j.value("template", j.value("mesh", ""));
  item.useMesh = j.contains("mesh");
  item.dontRemoveHair = j.value("keepHair", false);
  item.showHair = !j.value("nohair", false);
  item.useMaterial =
      j.contains("material") || (item.itemType == PetClothItemType::Hair && item.showHair && !j.contains("template"));
  const char* paletteKey = j.contains("material") ? "material" : "colours";
  if (j.contains(paletteKey))
    for (const auto& c : j[paletteKey]) item.palette.push_back(Color::Hex(c.get<std::string>().c_str()));
  item.iris = ReadColour(j, "iris", Color::Hex("#5660D8"));
  item.horn = ReadColour(j, "horn", Color::Hex("#FFD45E"));
  item.coat = ReadColour(j, "coat", Color::Hex("#FFF7FB"));
  return true;
}

}  // namespace

std::vector<PetItem> PetItemCatalogue::Parse(const std::string& json, const std::string& file,
                                             std::vector<std::string>& errors) {
  std::vector<PetItem> items;
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (!j.is_array()) {
    errors.push_back(file + ": not a list of items");
    return items;
  }
  for (std::size_t i = 0; i < j.size(); ++i) {
    PetItem item;
    std::string error;
    try {
      if (!ReadItem(j[i], item, error)) {
        errors.push_back(file + ": entry " + std::to_string(i) + ": " + error);
        continue;
      }
    } catch (const std::exception& e) {
      errors.push_back(file + ": entry " + std::to_string(i) + ": " + e.what());
      continue;
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<std::string> PetItemCatalogue::KeysOf(const std::string& xml) {
  std::vector<std::string> keys;
  const std::string open = "<string name=\"";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at)) {
    at += open.size();
    const std::size_t end = xml.find('"', at);
    if (end == std::string::npos) break;
    keys.push_back(xml.substr(at, end - at));
  }
  return keys;
}

std::vector<std::string> PetItemCatalogue::Check(const std::vector<PetItem>& items,
                                                 const std::vector<std::string>& englishKeys,
                                                 const std::vector<std::string>& russianKeys) {
  std::vector<std::string> errors;
  const std::set<std::string> en(englishKeys.begin(), englishKeys.end()), ru(russianKeys.begin(), russianKeys.end());
  std::map<PetClothItemType, int> defaults;
  std::set<std::pair<PetClothItemType, int>> ids;
  std::set<std::string> names;
  for (const PetItem& item : items) {
    const std::string what = engine::EnumName(item.itemType) + " " + std::to_string(item.id);
    if (item.useByDefault) ++defaults[item.itemType];
    if (!ids.insert({item.itemType, item.id}).second) errors.push_back(what + ": the id is taken");
    if (!names.insert(item.itemName).second)
      errors.push_back(what + ": the name key \"" + item.itemName + "\" is taken");
    if (item.moneyType != MoneyType::Gold && item.moneyType != MoneyType::Cristal)
      errors.push_back(what + ": sold for " + engine::EnumName(item.moneyType) + ", not gold or crystals");
    if (!en.contains(item.itemName)) errors.push_back(what + ": \"" + item.itemName + "\" has no English text");
    if (!ru.contains(item.itemName)) errors.push_back(what + ": \"" + item.itemName + "\" has no Russian text");
    for (PetSizeType size : {PetSizeType::Baby, PetSizeType::Teenager, PetSizeType::Adult})
      if (!pet::HasItemShape(item, size))
        errors.push_back(what + ": no shape \"" + item.style + "\" for the " + engine::EnumName(size));
  }
  for (const auto& e : engine::EnumEntries<PetClothItemType>()) {
    const auto type = static_cast<PetClothItemType>(e.value);
    if (defaults[type] != 1)
      errors.push_back(e.name + ": " + std::to_string(defaults[type]) + " default items, not one");
  }
  return errors;
}

const std::vector<PetItem>& PetItemCatalogue::All() {
  static const std::vector<PetItem> items = [] {
    std::vector<std::string> errors;
    std::vector<PetItem> out;
    if (auto text = engine::Resources::ReadText(kResource)) out = Parse(*text, kResource, errors);
    auto en = engine::Resources::ReadText("Localisation/English.xml");
    auto ru = engine::Resources::ReadText("Localisation/Russian.xml");
    for (const std::string& e :
         Check(out, en ? KeysOf(*en) : std::vector<std::string>{}, ru ? KeysOf(*ru) : std::vector<std::string>{}))
      errors.push_back(std::string(kResource) + ": " + e);
    for (const std::string& e : errors) engine::Log::Error("{}", e);
    return out;
  }();
  return items;
}

std::vector<const PetItem*> PetItemCatalogue::Of(PetClothItemType type) {
  std::vector<const PetItem*> out;
  for (const PetItem& item : All())
    if (item.itemType == type) out.push_back(&item);
  return out;
}

const PetItem* PetItemCatalogue::Find(PetClothItemType type, int id) {
  for (const PetItem& item : All())
    if (item.itemType == type && item.id == id) return &item;
  return nullptr;
}
