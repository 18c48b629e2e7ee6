/*
 * Credits a level's gold to the player record and fills a popup, either for a level-up or as a
 * preview from the map. CreditLevel is static and separate from NewLevel, so the gold reaches the
 * record even when no popup is shown. NewLevel and ShowRewardInfo set the pictures and texts and
 * hand the reward to FillRows, whose rows call back into OpenRewardItem. That closes the popup and
 * the map and goes to the matching screen. newLevelRewardMoney carries the level's gold from
 * NewLevel to VideoComplete until OnDisable clears it.
 */
#include "economy/levelup_reward_ui.h"

#include "core/data/player_data_manager.h"
#include "core/localisation/localisation.h"
#include "engine/scene/log.h"
#include "rooms/room_switcher.h"

namespace {
void SetText(const engine::Handle<engine::ui::Text>& t, const std::string& s) {
  if (t) t->SetText(s);
}
}  // namespace

// Without a record nothing is credited and 0 comes back. A reward of 70 adds 70, or 140 with the
// upgrade. Each call adds again, so it must run once per level gained.
int LevelupRewardUI::CreditLevel(const LevelUpRewardSO& reward) {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return 0;
  const int amount = record->Is2X() ? reward.moneyReward * 2 : reward.moneyReward;
  record->SetPlayerGold(record->PlayerGold() + amount);
  return amount;
}

void LevelupRewardUI::NewLevel(const LevelUpRewardSO& reward) {
  newLevelRewardMoney = reward.moneyReward;
  const PlayerDataManager* record = PlayerDataManager::Instance.Get();
  // This repeats the doubling of CreditLevel, so a change to one must be made in both, or the
  // popup shows a sum that was not paid.
  const int shown = record && record->Is2X() ? reward.moneyReward * 2 : reward.moneyReward;
  SetText(levelTxt, std::to_string(reward.levelToUnlock));
  SetText(moneyRewardTxt, std::to_string(shown));
  SetText(openStaffMenuNameTxt, Localisation::GetString("Открыто"));
  // An earlier ShowRewardInfo may have left the lock and birthday pictures on, so they are turned
  // off here.
  for (auto* o :
       {&lockStar, &lockMoney, &lockOpenedStaff, &lockIcon1, &lockIcon2, &birthdayCloseBack, &lockOpenedbirthdayStaff})
    Show(*o, false);
  Show(starShine, true);
  FillRows(reward);
  CheckButtons();
}

void LevelupRewardUI::ShowRewardInfo(const LevelUpRewardSO& reward, bool isClose, bool isBirthday) {
  for (auto* o : {&lockStar, &lockMoney, &lockOpenedStaff, &lockIcon1, &lockIcon2}) Show(*o, isClose);
  Show(starShine, !isClose);
  Show(doubleButton, false);
  Show(doubleInfo, true);
  Show(missOutButton, false);
  // Only a birthday level not yet reached gets the cover; an open one lists its rows as other
  // levels do.
  const bool closedBirthday = isBirthday && isClose;
  Show(birthdayCloseBack, closedBirthday);
  Show(lockOpenedbirthdayStaff, closedBirthday);
  SetText(levelTxt, std::to_string(reward.levelToUnlock));
  SetText(moneyRewardTxt, std::to_string(reward.moneyReward));
  SetText(openStaffMenuNameTxt, Localisation::GetString(isClose ? "Закрыто" : "Открыто"));
  if (closedBirthday) {
    engine::Log::Info("Уровень закрыт - ничего не покажу!");
    // FillRows is skipped on this path, so rows left from an earlier reward have to be hidden
    // here.
    for (auto& row : levelRevardItems)
      if (row) row->Object().SetActive(false);
    return;
  }
  FillRows(reward);
}

void LevelupRewardUI::FillRows(const LevelUpRewardSO& reward) {
  const std::size_t count = reward.levelRevards.size();
  // Things beyond the last row are logged and left out: with 5 things and 4 rows the fifth is not
  // shown.
  if (count > levelRevardItems.size())
    engine::Log::Error("Level {} unlocks {} things; the popup has {} rows", reward.levelToUnlock, count,
                       levelRevardItems.size());
  for (std::size_t i = 0; i < levelRevardItems.size(); ++i) {
    LevelRevardItemUI* row = levelRevardItems[i].Get();
    if (!row) continue;
    // Rows past this reward's count are hidden too: a shorter reward must not show an older one's rows.
    row->Object().SetActive(i < count);
    if (i >= count) continue;
    const LevelRevardInfo& info = reward.levelRevards[i];
    // The callback keeps a bare pointer to this popup, so a row must not call it once the popup is
    // gone.
    row->Init(info.GetLocalisedItemName(), info.icon, info.iconColour, info,
              [this](const LevelRevardInfo& r) { OpenRewardItem(r); });
  }
}

void LevelupRewardUI::CheckButtons() {
  Show(doubleButton, false);
  Show(doubleInfo, true);
  Show(missOutButton, false);
}

void LevelupRewardUI::OpenRewardItem(const LevelRevardInfo& rewardInfo) {
  Object().SetActive(false);
  // Without a switcher no screen changes, but the RewardTargets callbacks below still run if they
  // are set.
  RoomSwitcher* switcher = roomSwitcher.Get();
  if (switcher) {
    switcher->ActiveMap(false);
    switcher->ActiveHappyBirthday(false);
  }
  // Each case opens its screen before asking it to select the thing, and a callback that was not
  // filled in is skipped.
  switch (rewardInfo.levelRewardType) {
    case LevelRewardType::PetCastomisation:
      if (switcher) switcher->ActiveWardrobe(true);
      if (RewardTargets::selectCastomisationById)
        RewardTargets::selectCastomisationById(rewardInfo.castinisationItem.itemType, rewardInfo.castinisationItem.id);
      return;
    case LevelRewardType::Interior:
      if (switcher) {
        // The enum value's own name serves as the room's key, so renaming a RoomType value changes
        // what SwitchRoom receives.
        switcher->SwitchRoom(std::string(engine::EnumName(rewardInfo.roomType)));
        switcher->ActiveRoomSettings(true, rewardInfo.roomType);
      }
      // The error is logged only when the callback is set and returns false; an empty callback
      // passes silently.
      if (RewardTargets::selectItemFromLevelup &&
          !RewardTargets::selectItemFromLevelup(rewardInfo.roomType, rewardInfo.interiorItem,
                                                rewardInfo.interiorComponent.id))
        engine::Log::Error("Id is not found {}", engine::EnumName(rewardInfo.roomType));
      return;
    case LevelRewardType::Shop:
      if (switcher) switcher->ActiveShop(true);
      if (RewardTargets::openShopById) RewardTargets::openShopById(rewardInfo.shopData.ID);
      return;
  }
  engine::Log::Info("Uncnown Type: {}", static_cast<int>(rewardInfo.levelRewardType));
}

void LevelupRewardUI::VideoComplete() {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  switch (rewardType) {
    case RewardType::TripleCoins:
      record->SetPlayerGold(record->PlayerGold() + 2 * newLevelRewardMoney);
      SetText(moneyRewardTxt, std::to_string(3 * newLevelRewardMoney));
      break;
    // This bonus leaves the gold and its text as they are.
    case RewardType::SleepPotion:
      record->AddPotion(PotionType::Energy);
      break;
    default:
      record->SetPlayerGold(record->PlayerGold() + newLevelRewardMoney);
      SetText(moneyRewardTxt, std::to_string(2 * newLevelRewardMoney));
      break;
  }
  Show(doubleInfo, true);
  Show(missOutButton, false);
}

// With the gold zeroed, a coin bonus that completes after closing adds nothing. The rows are
// hidden too, so the next reward has to be filled in after this has run.
void LevelupRewardUI::OnDisable() {
  for (auto& row : levelRevardItems)
    if (row) row->Object().SetActive(false);
  Show(birthdayCloseBack, false);
  newLevelRewardMoney = 0;
}
