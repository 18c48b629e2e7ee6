// Money is conserved: over seeded storms of taps, double taps, back keys, waits, restarts and kills on
// the shop, the wardrobe, a room panel and the store, from rich, poor and empty purses at several levels,
// a ledger explains every change of the record by one price of the rules. Whenever the save file
// changes it holds the live record whole, so a kill keeps an item with its price or undoes both.
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "economy/purchase_rule.h"
#include "engine/ui/canvas.h"
#include "pet/customization_items.h"
#include "rooms/food_item_so.h"
#include "tests/economy/economy_fixture.h"

namespace {

// Under the sanitizers a frame costs ten times as much: there the storms are two, shorter, from a rich
// and a middling purse.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_SANITIZED 1
#endif
#endif
#ifdef VELMORA_SANITIZED
constexpr int kSeedList[] = {4, 3};
constexpr int kSteps = 120;
#else
constexpr int kSeedList[] = {1, 2, 3, 4, 5, 6};
constexpr int kSteps = 260;
#endif
constexpr int kSeeds = static_cast<int>(std::size(kSeedList));

struct Snapshot {
  int gold = 0, crystals = 0, level = 0;
  bool twoX = false;
  float boost = 0;
  std::map<std::string, int> foods;
  std::map<int, int> potions;
  std::set<std::pair<int, int>> clothes, clothesFreed, interiors, interiorsFreed;
  std::set<std::pair<int, int>> clothesInUse, interiorsInUse;
  // What a save must keep together; the needs and the level move with time and are left out.
  bool SameMoneyAndThings(const Snapshot& o) const {
    return gold == o.gold && crystals == o.crystals && twoX == o.twoX && std::abs(boost - o.boost) < 1e-4f &&
           foods == o.foods && potions == o.potions && clothes == o.clothes && clothesFreed == o.clothesFreed &&
           interiors == o.interiors && interiorsFreed == o.interiorsFreed && clothesInUse == o.clothesInUse &&
           interiorsInUse == o.interiorsInUse;
  }
};

Snapshot Take(const PlayerData& d) {
  Snapshot s;
  s.gold = d.goldCount, s.crystals = d.cristalsCount, s.level = d.petLevel, s.twoX = d.is2X, s.boost = d.boostXP;
  for (const auto& f : d.playerFoods) s.foods[f.fName] += f.count;
  for (const auto& p : d.playerPotions) s.potions[static_cast<int>(p.potionType)] += p.count;
  for (const auto& c : d.petCastomozationComponents) {
    s.clothes.insert({static_cast<int>(c.clothType), c.id});
    if (c.isUse) s.clothesInUse.insert({static_cast<int>(c.clothType), c.id});
  }
  for (const auto& c : d.petCastomozationIgnoreLevelComponents)
    s.clothesFreed.insert({static_cast<int>(c.clothType), c.id});
  for (const auto& c : d.playerInteriorComponents) {
    s.interiors.insert({static_cast<int>(c.itemType), c.id});
    if (c.isUse) s.interiorsInUse.insert({static_cast<int>(c.itemType), c.id});
  }
  for (const auto& c : d.playerInteriorIgnoreLevelComponents)
    s.interiorsFreed.insert({static_cast<int>(c.itemType), c.id});
  return s;
}
Snapshot Take(PlayerDataManager& r) { return Take(r.playerData()); }

// What a price may take: the price itself, or a shortfall's crystals and all the gold.
bool PaidFor(const Snapshot& a, const Snapshot& b, int cost, MoneyType type, int& gold, int& crystals) {
  // Several things may be bought between two looks (a double tap buys twice): each takes its price out of
  // what is left, and the whole change must be explained at the end.
  if (type == MoneyType::Gold && a.gold - gold >= cost && b.gold <= a.gold - gold - cost) {
    gold += cost;
    return true;
  }
  if (type == MoneyType::Gold && b.gold == 0) {
    const int left = a.gold - gold;
    if (left < cost && a.crystals - crystals - b.crystals == economy::CoinToCristal(cost - left)) {
      gold += left, crystals += economy::CoinToCristal(cost - left);
      return true;
    }
  }
  if (type == MoneyType::Cristal && a.crystals - crystals - b.crystals >= cost) {
    crystals += cost;
    return true;
  }
  return false;
}

class Ledger {
 public:
  std::vector<ShopTypeSO> shops;
  std::map<std::pair<int, int>, InteriorItemComponentSO> variants;
  std::string failure;
  int purchases = 0, cooked = 0;

  // Explains the change from a to b, or says what it could not.
  bool Explain(const Snapshot& a, const Snapshot& b) {
    if (b.gold < 0 || b.crystals < 0) return Fail("a negative balance");
    if (b.crystals > a.crystals) return Fail("crystals gained");
    int gold = 0, crystals = 0;  // what the grants below account for
    int cookedNow = 0;
    float boost = 0;
    // Foods: bought at a price, by shortfall, cooked for nothing, or cooked at once for one crystal.
    for (const auto& [name, count] : b.foods) {
      const int n = count - (a.foods.count(name) ? a.foods.at(name) : 0);
      if (n < 0) return Fail("a food lost: " + name);
      for (int i = 0; i < n; ++i) {
        const FoodItemSO* food = FindFood(shops, name);
        if (!food) return Fail("an unknown food: " + name);
        if (food->moneyType == MoneyType::VideoRevard) {
          ++cooked, ++cookedNow;
          continue;
        }
        if (!PaidFor(a, b, food->cost, food->moneyType, gold, crystals)) return Fail("an unpaid food: " + name);
        ++purchases;
      }
    }
    const int potionPrice[] = {3, 2, 10};
    for (const auto& [type, count] : b.potions) {
      const int n = count - (a.potions.count(type) ? a.potions.at(type) : 0);
      for (int i = 0; i < n; ++i) crystals += potionPrice[type], ++purchases;
    }
    for (const auto& item : b.clothes)
      if (!a.clothes.count(item)) {
        const PetItem* p = PetItemCatalogue::Find(static_cast<PetClothItemType>(item.first), item.second);
        if (!p) return Fail("an unknown item");
        if (!PaidFor(a, b, p->cost, p->moneyType, gold, crystals)) return Fail("an unpaid item");
        boost += p->expBoost, ++purchases;
      }
    for (const auto& item : b.clothesFreed)
      if (!a.clothesFreed.count(item)) {
        const PetItem* p = PetItemCatalogue::Find(static_cast<PetClothItemType>(item.first), item.second);
        crystals += economy::CostByLevelDifference(a.level, p->levelToUnlock);
      }
    for (const auto& item : b.interiors)
      if (!a.interiors.count(item)) {
        auto v = variants.find(item);
        if (v == variants.end()) return Fail("an unknown variant");
        if (v->second.useByDefault) continue;  // recorded at start-up, for nothing
        if (!PaidFor(a, b, v->second.cost, v->second.moneyType, gold, crystals)) return Fail("an unpaid variant");
        boost += v->second.expBoost, ++purchases;
      }
    for (const auto& item : b.interiorsFreed)
      if (!a.interiorsFreed.count(item))
        crystals += economy::CostByLevelDifference(a.level, variants.at(item).levelToUnlock);
    // The store: a gold pack, or the upgrade.
    int packs = b.gold - (a.gold - gold);
    if (packs > 0) {
      // One pack, or two from a double tap.
      const int counts[] = {0, 400, 1000, 3000, 7000}, prices[] = {0, 10, 20, 50, 100};
      bool found = false;
      for (int i = 1; i < 5 && !found; ++i)
        for (int j = 0; j < 5 && !found; ++j)
          if (packs == counts[i] + counts[j]) crystals += prices[i] + prices[j], gold -= packs, found = true;
      if (!found) return Fail("gold from nowhere: " + std::to_string(packs));
      ++purchases;
    }
    if (b.twoX && !a.twoX) crystals += 400, ++purchases;
    // A skipped cooking's crystal.
    const int skip = a.crystals - b.crystals - crystals;
    if (skip == 1 && cookedNow > 0) crystals += 1;
    if (a.gold - b.gold != gold) return Fail("gold moved unexplained: " + std::to_string(a.gold - b.gold - gold));
    if (a.crystals - b.crystals != crystals)
      return Fail("crystals moved unexplained: " + std::to_string(a.crystals - b.crystals - crystals));
    if (std::abs(b.boost - a.boost - boost) > 1e-4f) return Fail("a boost added other than once");
    return true;
  }

 private:
  bool Fail(const std::string& why) {
    failure = why;
    return false;
  }
};

const char* const kTargets[] = {"MenuButton",
                                "MenuPopup/Panel/Content/Shop",
                                "MenuPopup/Panel/Content/Wardrobe",
                                "MenuPopup/Panel/Content/RoomSettings",
                                "ShopLeft",
                                "ShopRight",
                                "Stall/Lock/BackToUnlocked",
                                "ShopCanvas/Stall/Cell0/Buy",
                                "ShopCanvas/Stall/Cell1/Buy",
                                "ShopCanvas/Stall/Cell2/Buy",
                                "ShopCanvas/Stall/Cell3/Buy",
                                "ShopCanvas/Stall/Cell4/Buy",
                                "ShopCanvas/Stall/Cell5/Buy",
                                "ShopCanvas/Stall/Cell0/Cook",
                                "ShopCanvas/Stall/Cell5/Cook",
                                "ShopCanvas/Stall/Cell2/Cook",
                                "PotionsPage/PotionEnergy/Buy",
                                "PotionsPage/PotionHungry/Buy",
                                "PotionsPage/PotionAllStat/Buy",
                                "CookingPopup/Panel/Content/Skip",
                                "CookingPopup/Panel/Content/Cancel",
                                "CookingPopup/Panel/Close",
                                "BuyPopup/Panel/Content/NoMoneyBody/Pay",
                                "BuyPopup/Panel/Content/LockBody/Pay",
                                "BuyPopup/Panel/Close",
                                "ShopCanvas/Close",
                                "TabCloth",
                                "TabHat",
                                "TabHair",
                                "TabGlass",
                                "TabEyes",
                                "TabFoot",
                                "TabSkin",
                                "WardrobeCanvas/ItemPanel/Left",
                                "WardrobeCanvas/ItemPanel/Right",
                                "WardrobeCanvas/ItemPanel/Buy",
                                "WardrobeCanvas/ItemPanel/Use",
                                "ExitWardrobe",
                                "Slot_living_armchair",
                                "Slot_living_tv",
                                "Slot_living_rug",
                                "LivingroomSettingsCanvas/ItemPanel/Buy",
                                "LivingroomSettingsCanvas/ItemPanel/Use",
                                "LivingroomSettingsCanvas/ItemPanel/Right",
                                "LivingroomSettingsCanvas/ItemPanel/Left",
                                "LivingroomSettingsCanvas/ItemPanel/Hide",
                                "LivingroomSettingsCanvas/Done",
                                "Gold",
                                "Crystals",
                                "IAPMenuCanvas/Panel/Offer0/Buy",
                                "IAPMenuCanvas/Panel/Offer1/Buy",
                                "IAPMenuCanvas/Panel/Offer2/Buy",
                                "IAPMenuCanvas/Panel/Offer3/Buy",
                                "IAPMenuCanvas/Panel/Offer4/Buy",
                                "IAPMenuCanvas/Panel/Close",
                                "NoCrystalsPopup/Panel/Content/Ok"};

}  // namespace

class LedgerTest : public EconomyTest {
 protected:
  // The save file as the game would read it back.
  std::string File() { return playtest::SavedRecordJson(*game); }
  Snapshot OnDisk(const std::string& file) {
    std::optional<PlayerData> d = FromJson(file, PlayerData{});
    EXPECT_TRUE(d.has_value()) << "the save file is not a record";
    return d ? Take(*d) : Snapshot{};
  }
  void Prepare(Ledger& ledger) {
    // The defaults that the start-up records reach the file, so that a start from it adds nothing.
    Record().SaveData();
    ledger.shops = Shop().shopType;
    // Three living-room slots get variants of known prices; a touch may land on any slot of any room.
    for (InteriorItemType type :
         {InteriorItemType::Кресло, InteriorItemType::Телевизор, InteriorItemType::КоврикГостинная})
      SlotWithVariants(RoomType::Livingroom, type);
    ledger.variants.clear();
    for (const auto& b : game->Find("Controllers")->Behaviours())
      if (auto* interior = dynamic_cast<RoomInterior*>(b.get()))
        for (const InteriorItemSO& slot : interior->interiorItems)
          for (const auto& v : slot.components) ledger.variants[{static_cast<int>(slot.interiorItemType), v.id}] = v;
  }
};

TEST_F(LedgerTest, EveryChangeOfThePurseIsExplainedByAPriceOverManySeededStorms) {
  struct Purse {
    int gold, crystals, level;
  } purses[] = {{5000, 900, 50}, {60, 12, 7}, {0, 0, 3}, {130, 2, 25}};
  int bought = 0;
  for (int seed : kSeedList) {
    const Purse& p = purses[seed % 4];
    Open("\"goldCount\": " + std::to_string(p.gold) + ", \"cristalsCount\": " + std::to_string(p.crystals) +
             ", \"petLevel\": " + std::to_string(p.level),
         static_cast<std::uint64_t>(seed));
    Ledger ledger;
    Prepare(ledger);
    std::mt19937 random(static_cast<unsigned>(seed));
    Snapshot before = Take(Record());
    std::string file = File();
    for (int step = 0; step < kSteps; ++step) {
      const int roll = static_cast<int>(random() % 100);
      if (roll == 9) {
        // A kill: what comes back is the last save, which held the live record whole.
        const Snapshot saved = OnDisk(file);
        game->Kill();
        game->Start("MainMenuScene");
        game->Wait(0.2);
        Prepare(ledger);
        const Snapshot again = Take(Record());
        EXPECT_TRUE(again.SameMoneyAndThings(saved)) << "seed " << seed << " step " << step << ": not the last save";
        before = again;
        file = File();
        continue;
      }
      if (roll == 8) {
        const Snapshot saved = Take(Record());
        Reopen();
        Prepare(ledger);
        const Snapshot again = Take(Record());
        EXPECT_EQ(again.gold, saved.gold) << "seed " << seed;
        EXPECT_EQ(again.crystals, saved.crystals) << "seed " << seed;
        EXPECT_EQ(again.foods, saved.foods) << "seed " << seed;
        before = again;
        file = File();
        continue;
      }
      try {
        if (roll < 4) {
          game->Key("Escape");
        } else if (roll < 8) {
          game->Wait(static_cast<double>(random() % 30));
        } else {
          // Mostly what is on show now, as a child's finger would.
          // The HUD's counters are on show almost everywhere: left to themselves they would keep the storm
          // in the store, so they are pressed only now and then.
          std::vector<std::string> live;
          const bool counters = roll < 26;
          for (const char* t : kTargets)
            if (engine::GameObject* o = game->Find(t); o && o->ActiveInHierarchy() && engine::ui::GroupAlpha(*o) > 0.5f)
              if (counters || (std::string_view(t) != "Gold" && std::string_view(t) != "Crystals"))
                live.emplace_back(t);
          const std::string target =
              live.empty() || roll < 20 ? kTargets[random() % std::size(kTargets)] : live[random() % live.size()];
          game->Tap(target);
          if (roll > 90) game->Tap(target);  // a double tap
          game->Wait(0.05);
        }
      } catch (const std::exception&) {
        // hidden or off the screen now, or the game has quit: no touch
      }
      if (!game->Started()) {  // the back key asked to quit, and the quit popup was answered
        game->Start("MainMenuScene");
        game->Wait(0.2);
        Prepare(ledger);
        const Snapshot again = Take(Record());
        EXPECT_EQ(again.gold, before.gold) << "seed " << seed;
        EXPECT_EQ(again.crystals, before.crystals) << "seed " << seed;
        before = again;
        file = File();
        continue;
      }
      const Snapshot after = Take(Record());
      ASSERT_TRUE(ledger.Explain(before, after)) << "seed " << seed << " step " << step << ": " << ledger.failure;
      before = after;
      if (std::string now = File(); now != file) {
        file = std::move(now);
        ASSERT_TRUE(OnDisk(file).SameMoneyAndThings(after))
            << "seed " << seed << " step " << step << ": the save file holds part of a change";
      }
    }
    bought += ledger.purchases + ledger.cooked;
  }
  EXPECT_GT(bought, 2 * kSeeds) << "the storms bought too little to show anything";
}
