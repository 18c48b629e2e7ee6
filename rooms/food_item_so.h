#pragma once
// The foods and drinks, and the shop pages that offer them. The catalogue lives in
// resources/data/foods.json; LoadFoodShops reads and checks it. A food's stock key is its foodName.
#include <string>
#include <vector>

#include "core/data/types.h"

struct FoodItemSO {
  std::string foodName;  // the stock key
  int cost = 0;          // in moneyType
  int secondCristalCost = 0;
  int experience = 0;    // per portion
  int staminaValue = 0;  // satiety per portion
  bool isDrink = false;
  MoneyType moneyType = MoneyType::Gold;  // VideoRevard: cooked, or for a video
  std::string icon;                       // "house/food_<name>"
  std::string rouletteIcon;               // the picture on the prize wheel
};

// One page of the food shop.
struct ShopTypeSO {
  int ID = 0;             // the file's "id"
  std::string shopName;   // text key of the page's title
  int levelToUnlock = 1;  // the pet level that unlocks it (the file's "openLevel")
  std::vector<FoodItemSO> shopItems;

  bool IsUnlock(int lvl) const { return lvl >= levelToUnlock; }
  // The new flag lives in the preferences ("ShopTypeSO" + ID + shopName); absent reads as new.
  bool IsNew() const;
  void SetIsNew(bool value) const;
  std::string GetLocalisationName() const;
};

// Reads the pages in file order. A bad page or food is left out with an error naming the file, the entry
// and the field; so is a food that an earlier page already offers.
std::vector<ShopTypeSO> LoadFoodShops(const std::string& resource = "data/foods.json");
// The first food with this name on any page, or null.
const FoodItemSO* FindFood(const std::vector<ShopTypeSO>& shops, const std::string& foodName);
