/*
 * Works out and takes payments for items, shortfalls and level locks. Decide only reads the record
 * and names the next step; the Pay functions check the balance again and write to it. Granting the
 * item, marking a level as freed and saving are left to the caller.
 */
#include "economy/purchase_rule.h"

#include <algorithm>

#include "core/data/player_data_manager.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/log.h"

namespace economy {

// 65 coins give 1 crystal and 66 give 2; zero or a negative amount still gives 1.
int CoinToCristal(int coins) { return std::max(1, coins / 33); }

// Pet level 5 and item level 8 give 24 - 15 = 9. The result is zero or negative once the level is
// reached.
int CostByLevelDifference(int playerLvl, int itemLvl) { return itemLvl * 3 - playerLvl * 3; }

BuyStep Decide(const PlayerDataManager& record, const Price& price) {
  // The lock comes before the money, so a locked item reports Locked even when it is also too
  // dear.
  if (record.PetLevel() < price.levelToUnlock && !price.freedFromLevel) return BuyStep::Locked;
  switch (price.moneyType) {
    case MoneyType::Gold:
      return record.PlayerGold() >= price.cost ? BuyStep::Pay : BuyStep::Shortfall;
    case MoneyType::Cristal:
      return record.PlayerCristals() >= price.cost ? BuyStep::Pay : BuyStep::TooFewCrystals;
    default:
      return BuyStep::WrongMoneyType;
  }
}

bool PayPrice(PlayerDataManager& record, const Price& price) {
  switch (price.moneyType) {
    case MoneyType::Gold:
      if (record.PlayerGold() < price.cost) return false;
      record.SetPlayerGold(record.PlayerGold() - price.cost);
      return true;
    case MoneyType::Cristal:
      if (record.PlayerCristals() < price.cost) return false;
      record.SetPlayerCristals(record.PlayerCristals() - price.cost);
      return true;
    default:
      engine::Log::Error("Moneytype incorrect: {}", engine::EnumName(price.moneyType));
      return false;
  }
}

ShortfallPaid PayShortfall(PlayerDataManager& record, int cost) {
  const int gold = record.PlayerGold();
  if (gold >= cost) {
    record.SetPlayerGold(gold - cost);
    return ShortfallPaid::AtPrice;
  }
  // With 40 gold and a price of 139 the gap is 99, hence 3 crystals. They are checked before
  // either balance is written, so a refusal changes nothing.
  const int crystals = CoinToCristal(cost - gold);
  if (record.PlayerCristals() < crystals) return ShortfallPaid::No;
  record.SetPlayerGold(0);
  record.SetPlayerCristals(record.PlayerCristals() - crystals);
  return ShortfallPaid::WithCrystals;
}

LockPaid PayLock(PlayerDataManager& record, int levelToUnlock) {
  const int cost = CostByLevelDifference(record.PetLevel(), levelToUnlock);
  if (cost <= 0) return LockPaid::Reached;
  if (record.PlayerCristals() < cost) return LockPaid::No;
  record.SetPlayerCristals(record.PlayerCristals() - cost);
  return LockPaid::Freed;
}

}  // namespace economy
