/*
 * Runs the level map: places the pet's icon, opens reward previews and plays level-ups one after
 * another. PetLevelup, called by the record's event, credits the gold, queues the level and starts
 * LevelUps if none is running. LevelUps takes each level through LevelUpSequence, which shows the
 * popup, awaits PetIconJump and waits until the reward is closed. Meanwhile sequenceRunning_ is
 * true, and the previews, the bottom panel's slide, the tutorial and the exit refuse to act. Init
 * pairs items and rewards by index, so both lists must be filled before it runs.
 */
#include "economy/progress_map_controller.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "core/shell/canvases_controller.h"
#include "core/widgets/kit.h"
#include "engine/animation/tween.h"
#include "engine/math/math.h"
#include "engine/platform/platform.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "rooms/room_switcher.h"

namespace {

AudioManager* Audio() { return AudioManager::Instance.Get(); }
void Click() {
  if (AudioManager* a = Audio()) a->PlayButtonClick();
}
void AreaSound(int id) {
  if (AudioManager* a = Audio()) a->PlaySoundById(id, AudioManager::SoundType::Area);
}
// A missing object, or one without a rect, gives (0, 0), which a caller cannot tell from a real
// position at the origin.
engine::Vec2 AnchoredOf(const engine::Handle<engine::GameObject>& o) {
  auto* rect = o ? o->Get<engine::ui::RectTransform>() : nullptr;
  return rect ? rect->anchoredPosition : engine::Vec2{0, 0};
}
void SetAnchored(const engine::Handle<engine::GameObject>& o, engine::Vec2 p) {
  if (auto* rect = o ? o->Get<engine::ui::RectTransform>() : nullptr) rect->anchoredPosition = p;
}

}  // namespace

// ------------------------------------------------------------------ the view

void ProgressMapUI::SetPetLevel(const std::string& level) {
  if (newLevelTxt) newLevelTxt->SetText(level);
}

void ProgressMapUI::NewLevel(bool active) {
  for (auto* b : {&petParamBtn, &dailyQuestBtn, &gameOptionsBtn})
    if (*b) (*b)->interactable = active;
  if (exitBtn) exitBtn->Object().SetActive(active);
}

void ProgressMapUI::ActiveNewLevelReward(bool active) {
  // Opening goes through the popup's own Open when it has one; closing, or an object without a
  // kit::Popup, just switches the object.
  kit::Popup* popup = newLevelReward ? newLevelReward->Get<kit::Popup>() : nullptr;
  if (popup && active)
    popup->Open();
  else
    Show(newLevelReward, active);
}

void ProgressMapUI::SerQuestNotificationToggle(bool on) {
  // Set without notifying, so that showing the stored setting does not count as the player
  // changing it.
  if (questNotificationToggle) questNotificationToggle->SetIsOnWithoutNotify(on);
}

void ProgressMapUI::ChengeScrollViewPos(engine::Vec2 position) {
  // A scroll still gliding is stopped first, or it could carry the content away from the new
  // position.
  if (scrollView) scrollView->StopMovement();
  if (scrollViewContent) scrollViewContent->anchoredPosition = position;
}

void ProgressMapUI::BotElemAnimActive(bool open) {
  // The running slide is stopped so that two do not write the same y; the new one starts from
  // wherever the panel is.
  slide_.Stop();
  slide_ = Run(Slide(open ? botElemOpenY : botElemClosedY));
}

engine::Sequence ProgressMapUI::Slide(float to) {
  engine::ui::RectTransform* rect = botElemAnim.Get();
  if (!rect) co_return;
  const float from = rect->anchoredPosition.y;
  engine::Handle<engine::ui::RectTransform> h = botElemAnim;
  co_await engine::tween::Value(
      [h](float y) {
        if (h) h->anchoredPosition.y = y;
      },
      from, to, 0.3f, engine::Easing::OutBack);
}

// ------------------------------------------------------------------ the controller

void ProgressMapController::OnEnable() {
  Listen(PlayerDataManager::PetLevelupCullback, [this](int level) { PetLevelup(level); });
  Listen(RoomSwitcher::OnMapActiveCullback, [this](bool active) { ActiveMap(active); });
}

const LevelUpRewardSO* ProgressMapController::RewardOf(int level) const {
  for (const LevelUpRewardSO& r : levelUpRewards)
    if (r.levelToUnlock == level) return &r;
  return nullptr;
}

float ProgressMapController::ScrollPositionFor(int level) {
  // Items stand 118 apart; below level 5 the map rests at its bottom, where level 1 stands.
  const int y = level < 5 ? 5880 : 5998 - 118 * level;
  return static_cast<float>(y);
}

void ProgressMapController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  currentPetLevel = playerParam->PetLevel();
  ProgressMapUI* ui = progressMapUI.Get();
  if (ui) ui->SerQuestNotificationToggle(playerParam->DailyQuestNotification());
  engine::Vec2 at = AnchoredOf(petIcon);
  // Item i shows reward i, and the loop ends with the shorter list, so an item without a reward is
  // left untouched.
  for (std::size_t i = 0; i < levelItemsUI.size() && i < levelUpRewards.size(); ++i) {
    LevelItemUI* item = levelItemsUI[i].Get();
    if (!item) continue;
    const LevelUpRewardSO& reward = levelUpRewards[i];
    // An item is open once the pet has reached its level: at level 10, item 10 is open and item 11
    // is closed.
    item->Init(
        reward, [this](const LevelUpRewardSO& r) { ShowLevelReward(r); }, currentPetLevel >= reward.levelToUnlock);
    if (reward.levelToUnlock == currentPetLevel) at = AnchoredOf(item->Object());
  }
  SetAnchored(petIcon, at + engine::Vec2{0, static_cast<float>(hightOffset)});
  if (ui) {
    ui->ActiveDailyQuestNotification(!playerParam->currentQuestData().IsComplete());
    // The other screens' buttons show once their screens are there.
    if (ui->dailyQuestBtn) ui->dailyQuestBtn->Object().SetActive(static_cast<bool>(MapPanelHooks::openDailyQuest));
  }
}

void ProgressMapController::OnDailyQuestHaveChanges() {
  if (ProgressMapUI* ui = progressMapUI.Get()) ui->ActiveDailyQuestNotification(true);
}

void ProgressMapController::ActiveMap(bool active) {
  if (!active) return;
  // Until Init has found a record, the level kept in the field is used.
  const int level = playerParam ? playerParam->PetLevel() : currentPetLevel;
  if (ProgressMapUI* ui = progressMapUI.Get()) ui->ChengeScrollViewPos({0, ScrollPositionFor(level)});
}

void ProgressMapController::ShowLevelReward(const LevelUpRewardSO& rewardData) {
  // The popup is shared with the level-up, so a preview opened during one would overwrite the
  // reward it is about to show.
  if (sequenceRunning_) return;
  if (ProgressMapUI* ui = progressMapUI.Get()) ui->ActiveNewLevelReward(true);
  if (LevelupRewardUI* popup = levelupRewardController.Get())
    popup->ShowRewardInfo(rewardData, currentPetLevel < rewardData.levelToUnlock, rewardData.isBirthday);
}

void ProgressMapController::PetLevelup(int level) {
  currentPetLevel = level;
  // The gold is the record's at once, with the level, so no save can hold one without the other.
  if (const LevelUpRewardSO* reward = RewardOf(level)) LevelupRewardUI::CreditLevel(*reward);
  // If levels 6 and 7 arrive together, both are credited at once, but 7 is shown only after the
  // reward of 6 is closed.
  pendingLevels_.push_back(level);
  if (!sequenceRunning_) {
    // Set before Run, so that a sequence finishing within that call would still leave the flag
    // false.
    sequenceRunning_ = true;
    sequence_ = Run(LevelUps());
  }
}

engine::Sequence ProgressMapController::LevelUps() {
  // One level at a time: each waits until the one before has been shown and its reward closed.
  while (!pendingLevels_.empty()) {
    const int level = pendingLevels_.front();
    pendingLevels_.pop_front();
    co_await Run(LevelUpSequence(level));
  }
  // Reached with the queue empty, so the next PetLevelup has to start a new sequence.
  sequenceRunning_ = false;
}

void ProgressMapController::LockItems(bool locked) {
  for (auto& item : levelItemsUI)
    if (item) item->Lock(locked);
}

engine::Sequence ProgressMapController::LevelUpSequence(int level) {
  ProgressMapUI* ui = progressMapUI.Get();
  // Without a view the level is dropped from the show, though its gold is already credited.
  if (!ui) co_return;
  if (RoomSwitcher* s = roomSwitcher.Get();
      s && s->canvasesController && !CanvasesController::IsOn(s->canvasesController->mapCanvas))
    s->ActiveMap(true);
  // Whatever was open on the map closes, and its controls rest until the reward is shown.
  ui->ActiveNewLevelReward(false);
  if (MapPanelHooks::closePanels) MapPanelHooks::closePanels();
  // The controls, items and bottom panel put away here are given back at the end of PetIconJump,
  // so a new early exit between the two would leave the map locked.
  ui->NewLevel(false);
  LockItems(true);
  ui->ActiveBotPopup(false);
  ui->SetPetLevel(std::to_string(level));
  ui->ActiveNewLevelPopup(true);
  AreaSound(19);
  // Counted frame by frame instead of in one wait, so that the time can stand still: a wait of 5
  // seconds that is covered for 3 of them takes 8.
  for (float left = lvlUpPopupWait; left > 0;) {
    co_await engine::NextFrame();
    if (!coveredByPopup || !coveredByPopup()) left -= engine::Time::Delta();
  }
  ui->ActiveNewLevelPopup(false);
  co_await Run(PetIconJump(level));
  // The next level waits for this one's reward or birthday to be closed.
  co_await engine::WaitUntil([this] {
    // The view is looked up afresh at each check because it may go away during the wait. A missing
    // view or an empty birthdayShown counts as closed, so the queue cannot hang on either.
    ProgressMapUI* v = progressMapUI.Get();
    const bool rewardOpen = v && v->newLevelReward && v->newLevelReward->ActiveSelf();
    return !rewardOpen && !(birthdayShown && birthdayShown());
  });
}

engine::Sequence ProgressMapController::PetIconJump(int level) {
  ProgressMapUI* ui = progressMapUI.Get();
  const engine::Vec2 start = AnchoredOf(petIcon);
  engine::Vec2 end{1, 1};
  bool birthday = false;
  for (std::size_t i = 0; i < levelItemsUI.size() && i < levelUpRewards.size(); ++i) {
    LevelItemUI* item = levelItemsUI[i].Get();
    if (!item || item->GetLevelToUnlock() != level) continue;
    const LevelUpRewardSO& reward = levelUpRewards[i];
    birthday = reward.isBirthday;
    end = AnchoredOf(item->Object()) + engine::Vec2{0, static_cast<float>(hightOffset)};
    // The reward is written into its popup before the jump; its screen opens only after the icon
    // has landed.
    if (LevelupRewardUI* popup = (birthday ? birthdayLevelupRewardController : levelupRewardController).Get())
      popup->NewLevel(reward);
    item->LevelResive();
    break;
  }
  // Control point of a quadratic curve: straight above the start and 200 above the end, so the
  // icon rises first and comes down onto its item. From (0, 0) to (100, 118) it is (0, 318), and
  // halfway the icon is at (25, 188.5).
  const engine::Vec2 control{start.x, end.y + 200};
  if (ui) ui->ChengeScrollViewPos({0, ScrollPositionFor(level)});
  co_await engine::Seconds(petJumpDelay);
  AreaSound(20);
  // Not awaited, so the squash plays while the icon is moving.
  if (petJumpAmin) Run(engine::tween::Dip(petJumpAmin, 0.7f, 0.3f));
  float time = 0;
  while (true) {
    time += engine::Time::Delta() * petJumpTimeMultiplayer;
    // The last frame can carry time past 1; the clamp makes the icon land exactly on its end. A
    // multiplier of 2 makes the jump last half a second.
    const float t = std::clamp(time, 0.0f, 1.0f);
    SetAnchored(petIcon,
                engine::mathf::Lerp(engine::mathf::Lerp(start, control, t), engine::mathf::Lerp(control, end, t), t));
    if (time >= 1) break;
    co_await engine::NextFrame();
  }
  co_await engine::Seconds(levelRewardOpenDelay);
  // A birthday opens its own overlay instead of the reward popup, and LevelUpSequence then waits
  // for whichever was opened.
  if (birthday) {
    if (RoomSwitcher* s = roomSwitcher.Get()) s->ActiveHappyBirthday(true);
  } else if (ui) {
    ui->ActiveNewLevelReward(true);
  }
  LockItems(false);
  if (ui) {
    ui->NewLevel(true);
    ui->ActiveBotPopup(true);
  }
}

void ProgressMapController::ChengeBotElem(bool isOpen) {
  if (sequenceRunning_) return;
  Click();
  ProgressMapUI* ui = progressMapUI.Get();
  // A closed panel opens whatever isOpen says; an open one closes only on false, and on true
  // nothing but the click happens.
  if (!isBotElemOpen) {
    isBotElemOpen = true;
    if (ui) ui->BotElemAnimActive(true);
  } else if (!isOpen) {
    isBotElemOpen = false;
    if (ui) ui->BotElemAnimActive(false);
  }
}

void ProgressMapController::ChangeQuestNotification(bool action) {
  Click();
  engine::Log::Info("{}", action ? "Уведомление показывается" : "Уведомление Не показывается");
  if (playerParam) playerParam->SetDailyQuestNotification(action);
}

void ProgressMapController::OpenPrivasityPolisy() {
  Click();
  if (privacyHost.empty()) return;
  if (engine::Platform* p = engine::Platform::GetOrNull()) p->OpenUrl("https://" + privacyHost + "/privacypolicy.php");
}

void ProgressMapController::HowToPlay() {
  if (sequenceRunning_) return;
  Click();
  // The tutorial's scene has its own record owner: what happened since the last save must reach the disk.
  if (playerParam) playerParam->SaveData();
  engine::SceneManager::Load("Tutorial");
}

void ProgressMapController::ExitMap() {
  // Leaving midway would hide the jump and the reward, so the exit does nothing until the sequence
  // ends.
  if (sequenceRunning_) return;
  if (RoomSwitcher* s = roomSwitcher.Get()) s->ActiveMap(false);
}
