#pragma once
// The reward popup of a level: its number in a star, its gold, and one row for each thing it unlocks.
// On a level-up it shows what was credited; from a map item it previews a level, locked or not. A row
// leaves the map and opens the wardrobe, a room's panel or a shop page on its thing.
#include <functional>
#include <vector>

#include "core/widgets/video_starter.h"
#include "economy/level_item_ui.h"
#include "economy/level_up_reward.h"
#include "engine/scene/object.h"

class RoomSwitcher;

// The screens a reward row opens belong to the shop, the wardrobe and the room panels; they fill these.
struct RewardTargets {
  static inline std::function<void(PetClothItemType type, int id)> selectCastomisationById;  // the wardrobe
  // A room's panel on a variant; false when the room has no panel.
  static inline std::function<bool(RoomType room, const InteriorItemSO& slot, int variantId)> selectItemFromLevelup;
  static inline std::function<void(int shopId)> openShopById;
};

class LevelupRewardUI : public engine::Behaviour, public IVideoStarter {
 public:
  enum class RewardType { DoubleCoins = 0, TripleCoins = 1, SleepPotion = 2 };  // the video bonus

  engine::Handle<RoomSwitcher> roomSwitcher;
  engine::Handle<engine::ui::Text> levelTxt, moneyRewardTxt, openStaffMenuNameTxt;
  engine::Handle<engine::GameObject> doubleButton, doubleInfo, missOutButton, lockStar, lockMoney, lockOpenedStaff,
      lockIcon1, lockIcon2, birthdayCloseBack, lockOpenedbirthdayStaff, starShine;
  std::vector<engine::Handle<LevelRevardItemUI>> levelRevardItems;
  RewardType rewardType = RewardType::DoubleCoins;  // set by the scene, changed by nothing
  int newLevelRewardMoney = 0;                      // the last level-up's gold, undoubled; 0 once closed

  // The gold a level-up credits (doubled with the double-coins upgrade); credits it to the record.
  static int CreditLevel(const LevelUpRewardSO& reward);
  // Shows a level-up's reward: what CreditLevel gave and the rows. Credits nothing itself.
  void NewLevel(const LevelUpRewardSO& reward);
  // Shows a level's reward without crediting; a closed birthday shows its cover and no rows.
  void ShowRewardInfo(const LevelUpRewardSO& reward, bool isClose, bool isBirthday);
  void CheckButtons();
  void OpenRewardItem(const LevelRevardInfo& rewardInfo);

  void VideoComplete() override;
  void VideoClose() override {}

  void OnDisable() override;

 private:
  void FillRows(const LevelUpRewardSO& reward);
};
