/*
 * Fills the level map's stones and the reward popup's rows. Each widget keeps a copy of its record
 * and the callback given to Init, and a tap passes that copy on.
 */
#include "economy/level_item_ui.h"

#include "core/audio/audio_manager.h"

void LevelItemUI::Init(const LevelUpRewardSO& data, std::function<void(const LevelUpRewardSO&)> onShowReward,
                       bool isUnlock) {
  rewardData = data;
  showRewardCullback = std::move(onShowReward);
  if (levelTxt) levelTxt->SetText(std::to_string(data.levelToUnlock));
  // A locked birthday level shows the mask and the birthday gift, a locked plain one the mask and
  // the ordinary gift, an unlocked one none of them.
  Show(darkMask, !isUnlock);
  Show(giftIcon, !isUnlock && !data.isBirthday);
  Show(birthdayGiftIcon, !isUnlock && data.isBirthday);
}

void LevelItemUI::ShowReward() {
  AudioManager::Click();
  if (showRewardCullback) showRewardCullback(rewardData);
}

void LevelItemUI::LevelResive() {
  Show(darkMask, false);
  Show(giftIcon, false);
  Show(birthdayGiftIcon, false);
}

// Separate from the lock marks: neither Init nor LevelResive changes whether taps are taken.
void LevelItemUI::Lock(bool active) {
  if (button) button->interactable = !active;
}

void LevelRevardItemUI::Init(const std::string& name, const std::string& icon, engine::Color tint,
                             const LevelRevardInfo& info, std::function<void(const LevelRevardInfo&)> openCullback) {
  if (itemName) itemName->SetText(name);
  if (itemIcon) {
    itemIcon->SetSprite(icon);
    itemIcon->color = tint;
    itemIcon->preserveAspect = true;
  }
  levelRevardInfo = info;
  action = std::move(openCullback);
}

void LevelRevardItemUI::OpenItem() {
  if (action) action(levelRevardInfo);
}
