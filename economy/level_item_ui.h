#pragma once
// One item of the level map (a stepping stone with its level's number, dark and wrapped while locked),
// and one row of the reward popup (a picture and a name that leads to the thing).
#include <functional>
#include <string>

#include "economy/level_up_reward.h"
#include "engine/scene/object.h"
#include "engine/ui/builders.h"

class LevelItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Button> button;
  engine::Handle<engine::GameObject> darkMask, giftIcon, birthdayGiftIcon;
  engine::Handle<engine::ui::Text> levelTxt;
  LevelUpRewardSO rewardData;
  std::function<void(const LevelUpRewardSO&)> showRewardCullback;

  void Init(const LevelUpRewardSO& data, std::function<void(const LevelUpRewardSO&)> onShowReward, bool isUnlock);
  // The button: a click, then the callback with this level's reward.
  void ShowReward();
  // The level is reached: its lock marks go.
  void LevelResive();
  // While active the item takes no taps.
  void Lock(bool active);
  int GetLevelToUnlock() const { return rewardData.levelToUnlock; }
};

class LevelRevardItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Text> itemName;
  engine::Handle<engine::ui::Image> itemIcon;
  std::function<void(const LevelRevardInfo&)> action;
  LevelRevardInfo levelRevardInfo;

  void Init(const std::string& name, const std::string& icon, engine::Color tint, const LevelRevardInfo& info,
            std::function<void(const LevelRevardInfo&)> openCullback);
  // The row's button: the callback with its own copy of the record, if one is set (no click of its own).
  void OpenItem();
};
