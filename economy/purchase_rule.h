#pragma once
// The one purchase rule of the shop, the wardrobe and the room settings. A gold shortfall costs
// max(1, (cost - gold) / 33) crystals and all the remaining gold; a level lock costs 3 crystals per
// missing level. Prices are worked out again from the record at the moment of paying, so a popup that
// stayed open while money came in or the pet grew never charges for a state that has passed.
#include "core/data/types.h"

class PlayerDataManager;

namespace economy {

// max(1, coins / 33), the remainder dropped.
int CoinToCristal(int coins);
// itemLvl x 3 - playerLvl x 3.
int CostByLevelDifference(int playerLvl, int itemLvl);

// What pressing buy on an item does, given the record.
enum class BuyStep {
  Locked,          // the lock popup: the level is bought off first
  Pay,             // enough money: pay the price
  Shortfall,       // the gold shortfall popup
  TooFewCrystals,  // a crystal price that cannot be paid: nothing opens
  WrongMoneyType,  // neither gold nor crystals: logged, nothing granted
};
struct Price {
  int cost = 0;
  int levelToUnlock = 0;
  MoneyType moneyType = MoneyType::Gold;
  bool freedFromLevel = false;
};
BuyStep Decide(const PlayerDataManager& record, const Price& price);

// Takes the price in its currency. Another currency logs "Moneytype incorrect: " and takes nothing;
// false then, and when the money is short.
bool PayPrice(PlayerDataManager& record, const Price& price);

// The shortfall popup's payment. Enough gold by now: an ordinary payment at the price. Otherwise the
// crystals for the gap, and all the gold.
enum class ShortfallPaid { AtPrice, WithCrystals, No };
ShortfallPaid PayShortfall(PlayerDataManager& record, int cost);

// The lock popup's payment. A level that the pet has reached since costs nothing.
enum class LockPaid { Freed, Reached, No };
LockPaid PayLock(PlayerDataManager& record, int levelToUnlock);

}  // namespace economy
