/*
 * Reads the food shop's catalogue from JSON and answers lookups in it. LoadFoodShops walks the
 * pages and passes each entry to ReadFood, which checks fields with Int and Text; these log the
 * fault themselves, so callers just skip the entry. The new flag of a page isn't part of the
 * catalogue but is kept in the preferences under a key made from its id and name.
 */
#include "rooms/food_item_so.h"

#include <nlohmann/json.hpp>
#include <set>

#include "core/localisation/localisation.h"
#include "engine/platform/resources.h"
#include "engine/scene/log.h"
#include "engine/storage/preferences.h"

namespace {

using nlohmann::json;

bool Int(const json& j, const char* field, int& out, const std::string& where, int min, int max) {
  if (!j.contains(field)) return true;
  if (!j[field].is_number_integer() || j[field].get<long long>() < min || j[field].get<long long>() > max) {
    engine::Log::Error("{}: \"{}\" must be a whole number from {} to {}", where, field, min, max);
    return false;
  }
  out = j[field].get<int>();
  return true;
}

// Absence fails only for a required field, but an empty text or another type fails even for an
// optional one.
bool Text(const json& j, const char* field, std::string& out, const std::string& where, bool required) {
  if (!j.contains(field)) {
    if (required) engine::Log::Error("{}: \"{}\" is missing", where, field);
    return !required;
  }
  if (!j[field].is_string() || j[field].get<std::string>().empty()) {
    engine::Log::Error("{}: \"{}\" must be a text", where, field);
    return false;
  }
  out = j[field].get<std::string>();
  return true;
}

bool ReadFood(const json& j, const std::string& where, FoodItemSO& food) {
  if (!j.is_object()) {
    engine::Log::Error("{}: not a food", where);
    return false;
  }
  // The chain stops at the first bad field, so a food with two mistakes shows the second only
  // after the first is mended.
  bool ok = Text(j, "foodName", food.foodName, where, true) && Text(j, "icon", food.icon, where, true) &&
            Int(j, "cost", food.cost, where, 0, 1000000) &&
            Int(j, "secondCristalCost", food.secondCristalCost, where, 0, 1000000) &&
            Int(j, "experience", food.experience, where, 0, 100000) &&
            Int(j, "staminaValue", food.staminaValue, where, 0, 1000);
  if (!ok) return false;
  // The wheel falls back to the shop icon. The result of the next call is ignored: a bad
  // rouletteIcon is logged, yet the food stays, with that fallback.
  food.rouletteIcon = food.icon;
  Text(j, "rouletteIcon", food.rouletteIcon, where, false);
  if (j.contains("isDrink")) {
    if (!j["isDrink"].is_boolean()) {
      engine::Log::Error("{}: \"isDrink\" must be true or false", where);
      return false;
    }
    food.isDrink = j["isDrink"].get<bool>();
  }
  if (j.contains("moneyType")) {
    auto type =
        j["moneyType"].is_string() ? engine::EnumFromName<MoneyType>(j["moneyType"].get<std::string>()) : std::nullopt;
    if (!type) {
      engine::Log::Error("{}: \"moneyType\" must be Cristal, Gold or VideoRevard", where);
      return false;
    }
    food.moneyType = *type;
  }
  return true;
}

}  // namespace

std::vector<ShopTypeSO> LoadFoodShops(const std::string& resource) {
  std::vector<ShopTypeSO> shops;
  auto text = engine::Resources::ReadText(resource);
  if (!text) return shops;
  // Parsing without exceptions: broken text gives a discarded value, which is no array and so ends
  // in the error below.
  json j = json::parse(*text, nullptr, false);
  if (!j.is_array()) {
    engine::Log::Error("{}: not a list of shop pages", resource);
    return shops;
  }
  // Shared by all pages, so a name can appear once in the whole catalogue, and the first to pass
  // its checks keeps it.
  std::set<std::string> names;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string where = resource + ": page " + std::to_string(i);
    const json& page = j[i];
    ShopTypeSO shop;
    if (!page.is_object() || !page.contains("shopItems") || !page["shopItems"].is_array()) {
      engine::Log::Error("{}: \"shopItems\" must be a list of foods", where);
      continue;
    }
    if (!Int(page, "id", shop.ID, where, 0, 1000) || !Text(page, "shopName", shop.shopName, where, true) ||
        !Int(page, "openLevel", shop.levelToUnlock, where, 1, 60))
      continue;
    for (std::size_t k = 0; k < page["shopItems"].size(); ++k) {
      FoodItemSO food;
      const std::string at = where + ", food " + std::to_string(k);
      if (!ReadFood(page["shopItems"][k], at, food)) continue;
      // Reached only by a food that was read well, so a rejected entry doesn't claim its name.
      if (!names.insert(food.foodName).second) {
        engine::Log::Error("{}: \"foodName\" {} is offered by an earlier page", at, food.foodName);
        continue;
      }
      shop.shopItems.push_back(std::move(food));
    }
    // A page is kept even when none of its foods passed.
    shops.push_back(std::move(shop));
  }
  return shops;
}

const FoodItemSO* FindFood(const std::vector<ShopTypeSO>& shops, const std::string& foodName) {
  // The pointer leads into `shops` and is valid only while that list stays unchanged.
  for (const ShopTypeSO& shop : shops)
    for (const FoodItemSO& food : shop.shopItems)
      if (food.foodName == foodName) return &food;
  return nullptr;
}

namespace {
// An ID of 3 and the name "fruit" give "ShopTypeSO3fruit". Changing either in the catalogue makes
// the page read as new again.
std::string ShopNewKey(const ShopTypeSO& shop) { return "ShopTypeSO" + std::to_string(shop.ID) + shop.shopName; }
}  // namespace

bool ShopTypeSO::IsNew() const { return engine::Preferences::GetInt(ShopNewKey(*this), 1) == 1; }
void ShopTypeSO::SetIsNew(bool value) const { engine::Preferences::SetInt(ShopNewKey(*this), value ? 1 : 0); }
std::string ShopTypeSO::GetLocalisationName() const { return Localisation::GetString(shopName); }
