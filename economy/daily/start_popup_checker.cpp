/*
 * Pays the daily login reward when it is due, holds the pet's start step back while a popup is
 * open, and times the gift boxes' jumps. Init either pays through ShowReward or, when today's
 * reward is already taken, passes on to the quest check. The reward popup's opening and closing
 * reach the checker as a flag, and closing it makes the checker try the start step again. The gift
 * boxes run on two room timers and a shared pause, which Update advances, with a short sequence
 * for the quick jump after an entry.
 */
#include "economy/daily/start_popup_checker.h"

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/localisation/localisation.h"
#include "core/widgets/kit.h"
#include "economy/daily/daily_quest_controller.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"
#include "rooms/room_switcher.h"

using engine::Log;

// ------------------------------------------------------------------ start popups

void StartPopupChecker::CheckPopups() {
  if (questPopupActive || rewardPopupActive || startPopupUse) return;
  // Set before the step runs, so a nested or later call returns at the guard and the step is not
  // started twice.
  startPopupUse = true;
  if (startStep) startStep();
}

// ------------------------------------------------------------------ login reward

void DailyRewardPopupUI::ShowReward(const std::string& text, const std::string& count, const std::string& icon) {
  // The text is a localisation key such as "День 3", and the plus sign is added here, so callers
  // pass the bare number.
  if (dailyRewardDayText) dailyRewardDayText->SetText(Localisation::GetString(text));
  if (dailyRewardText) dailyRewardText->SetText("+" + count);
  if (dailyRewardIcon) dailyRewardIcon->SetSprite(icon);
}

// The days run from 1 to 5 without a gap, matching the limit in Init; a longer streak needs both
// changed.
std::vector<DailyRewardController::DayInRowReward> DailyRewardController::DefaultRewards() {
  return {{1, 100, MoneyType::Gold, "ui/icon_coin"},
          {2, 150, MoneyType::Gold, "ui/icon_coin"},
          {3, 200, MoneyType::Gold, "ui/icon_coin"},
          {4, 300, MoneyType::Gold, "ui/icon_coin"},
          {5, 10, MoneyType::Cristal, "ui/icon_crystal"}};
}

void DailyRewardController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  const LocalDateTime received = DateBinary::ToLocal(playerParam->DailyRewardReceived());
  const LocalDateTime now = DateBinary::Local(engine::WallClock::Now());
  const LocalDateTime today = now.Date();
  if (received.DayNumber() != today.DayNumber()) {
    // Whole days since the reward, the remainder dropped (a clock set back counts as a new day too).
    const std::int64_t days = (now.ticks - received.ticks) / DateBinary::kTicksPerDay;
    // The last reward is stamped at midnight, so a visit at 23:00 the next day is 47 hours later,
    // which divides to 1 and keeps the streak; a day later it is 2 or more and the count restarts
    // at 1. After day 5, next is 6, which also restarts it.
    const int next = playerParam->DaysInRow() + 1;
    playerParam->SetDaysInRow(days <= 1 && next <= 5 ? next : 1);
    ShowReward();
    return;
  }
  // Today's reward was paid: a replayed tutorial may have cleared its flag, which pays nothing again.
  if (!playerParam->IsDailyRewardShow()) playerParam->SetIsDailyRewardShow(true);
  // Reached only when this call paid nothing, so Init does not start the quest check on top of the
  // reward popup. An unset preference counts as 0.
  if (engine::Preferences::GetInt("DailyQuestPopupStart", 0) == 0)
    if (DailyQuestController* quest = dailyQuestManager.Get()) quest->CheckQuest();
}

// Needs playerParam, which Init has checked. Payment and date come before the popup, so neither
// depends on the popup being there.
void DailyRewardController::ShowReward() {
  const int day = playerParam->DaysInRow();
  const DayInRowReward* reward = nullptr;
  for (const DayInRowReward& r : dayInRowRewards)
    if (r.day == day) reward = &r;
  // A day missing from the table pays the first entry, while the popup still names the real day.
  // An empty table leaves before anything is paid or stamped.
  if (!reward) {
    Log::Error("No day found: {}", day);
    if (dayInRowRewards.empty()) return;
    reward = &dayInRowRewards.front();
  }
  if (reward->moneyType == MoneyType::Gold)
    playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), reward->rewardCount));
  else if (reward->moneyType == MoneyType::Cristal)
    playerParam->SetPlayerCristals(SaturatingAdd(playerParam->PlayerCristals(), reward->rewardCount));
  else
    Log::Error("Not correct MoneyType: {}", engine::EnumName(reward->moneyType));
  if (playerParam->PetLevel() != 1) AudioManager::PlayById(46, AudioManager::SoundType::Area);
  playerParam->SetIsDailyRewardShow(true);
  // Init's division needs the time dropped: with it kept, a reward at 20:00 on the 1st and a visit
  // at 10:00 on the 3rd would be 38 hours apart and pass as one day.
  playerParam->SetDailyRewardReceived(DateBinary::ToBinary(DateBinary::Local(engine::WallClock::Now()).Date()));
  if (StartPopupChecker* c = startPopupChecker.Get()) c->RewardPopupActive(true);
  if (dailyRewardPopup) {
    if (auto* popup = dailyRewardPopup->Get<kit::Popup>())
      popup->Open();
    else
      dailyRewardPopup->SetActive(true);
  }
  if (DailyRewardPopupUI* ui = dailyRewardPopupUI.Get())
    ui->ShowReward("День " + std::to_string(day), std::to_string(reward->rewardCount), reward->moneyIcon);
}

bool DailyRewardController::IsPopupOpen() const { return dailyRewardPopup && dailyRewardPopup->ActiveSelf(); }

void DailyRewardController::CloseRewardPopup() {
  if (AudioManager* a = AudioManager::Instance.Get()) {
    a->PlayButtonClick();
    a->StopAllAreaSoundEffects();
  }
  if (dailyRewardPopup) {
    // A popup component that is not open, or none at all, falls through to switching the object
    // off directly.
    if (auto* popup = dailyRewardPopup->Get<kit::Popup>(); popup && popup->IsOpen())
      popup->Close();
    else
      dailyRewardPopup->SetActive(false);
  }
  if (StartPopupChecker* c = startPopupChecker.Get()) {
    // The flag has to drop first, or CheckPopups would return at its guard; lowering it does not
    // run the check by itself.
    c->RewardPopupActive(false);
    c->CheckPopups();
  }
}

// ------------------------------------------------------------------ gift box

void DailyOfferController::OnEnable() {
  Listen(RoomSwitcher::OnRoomSwitchedCullback, [this](RoomType from, RoomType to) { RoomSwitched(from, to); });
  // These four overlays hide the boxes on closing only; the two below do so on opening as well.
  for (auto* signal : {&RoomSwitcher::OnMapActiveCullback, &RoomSwitcher::OnRouletteActiveCullback,
                       &RoomSwitcher::OnMiniGamesActiveCullback, &RoomSwitcher::OnIAPActiveCullback})
    Listen(*signal, [this](bool active) { OverlayChanged(active, false); });
  for (auto* signal : {&RoomSwitcher::OnHappyBirthdayActiveCullback, &RoomSwitcher::OnRoomSettingsActiveCullback})
    Listen(*signal, [this](bool active) { OverlayChanged(active, true); });
}

void DailyOfferController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  livingroomBoxTimer = toiletBoxTimer = {static_cast<float>(boxJumpCooldown), 0};
  globalBoxTimer = {static_cast<float>(boxGlobalJumpCooldown), 0};
  // The sequence reads currentLocation after its wait, so setting it on the next line is early
  // enough.
  Run(JumpSequence());
  if (playerParam) currentLocation = playerParam->CurrentLocation();
  HideBoxes();
}

void DailyOfferController::Jump(RoomType room) {
  if (room == RoomType::Livingroom) livingroomBoxTimer.elapsed = 0;
  if (room == RoomType::Toilet) toiletBoxTimer.elapsed = 0;
  ++jumps;
  Log::Info("Box jumped");
}

// Leaves the shared pause and roomChanged alone, so Update still makes its own jump: starting in
// the living room, this one comes at 1.5 seconds and resets the room's timer, and Update's follows
// at about 11.5.
engine::Sequence DailyOfferController::JumpSequence() {
  co_await engine::Seconds(1.5f);
  if (currentLocation == RoomType::Livingroom || currentLocation == RoomType::Toilet) Jump(currentLocation);
}

void DailyOfferController::Update() {
  const float dt = engine::Time::Delta();
  if (updateBoxGlobalJumpCooldown) {
    globalBoxTimer.elapsed += dt;
    if (globalBoxTimer.Done()) {
      // Both room timers stood still during the pause; filling them lets a room entered meanwhile
      // jump on the next frame instead of after another 10 seconds.
      livingroomBoxTimer.elapsed = livingroomBoxTimer.duration;
      toiletBoxTimer.elapsed = toiletBoxTimer.duration;
      updateBoxGlobalJumpCooldown = false;
    }
    return;
  }
  // Update makes one jump per room switch, and the flag starts true so that the first room counts
  // too.
  if (!roomChanged) return;
  Timer* timer = currentLocation == RoomType::Livingroom ? &livingroomBoxTimer
                 : currentLocation == RoomType::Toilet   ? &toiletBoxTimer
                                                         : nullptr;
  if (!timer) return;
  timer->elapsed += dt;
  if (!timer->Done()) return;
  Jump(currentLocation);
  globalBoxTimer.elapsed = 0;
  updateBoxGlobalJumpCooldown = true;
  roomChanged = false;
}

void DailyOfferController::RoomSwitched(RoomType, RoomType to) {
  roomChanged = true;
  currentLocation = to;
  Log::Info("Box jumped {}", globalBoxTimer.Done());
  if (to == RoomType::Wardrobe) {
    HideBoxes();
    return;
  }
  if (to == RoomType::Toilet || to == RoomType::Livingroom) {
    (to == RoomType::Toilet ? toiletBoxTimer : livingroomBoxTimer).elapsed = 0;
    // False until a 60-second pause has run out, so an earlier switch gets no quick jump and waits
    // for the room's timer.
    if (globalBoxTimer.Done()) Run(JumpSequence());
  }
  HideBoxes();
}

void DailyOfferController::OverlayChanged(bool active, bool hidesOnOpen) {
  if (!active || hidesOnOpen) HideBoxes();
}

void DailyOfferController::VideoComplete() {
  Log::Info("Посмотрели рекламу.");
  // Without a player record nothing is paid, yet the popup below still opens.
  if (playerParam) playerParam->SetPlayerCristals(SaturatingAdd(playerParam->PlayerCristals(), offerRewardCristal));
  if (dailyOfferRewardPopup) {
    if (auto* popup = dailyOfferRewardPopup->Get<kit::Popup>())
      popup->Open();
    else
      dailyOfferRewardPopup->SetActive(true);
  }
  HideBoxes();
}

void DailyOfferController::HideBoxes() {
  if (livingroomBox) livingroomBox->SetActive(false);
  if (toiletBox) toiletBox->SetActive(false);
}
