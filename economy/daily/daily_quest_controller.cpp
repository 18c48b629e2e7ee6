/*
 * Runs the day of the quest on top of the player data, which holds the quest itself; this code
 * keeps the countdown, the reminder waits and the popup state. Init must run first: it settles
 * whether the saved quest is from another day and draws a game where one is missing. After that
 * Update renews the countdown text, and a countdown at zero leads through GetTimeFormat into
 * SetNewQuest, which stores the new quest and then signals the listeners. The reminder goes from a
 * timed wait to CheckQuest and then to a second wait until the house is free. The chest button
 * ends either in a reward, saved before its popup opens, or in the reminder text.
 */
#include "economy/daily/daily_quest_controller.h"

#include <cmath>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/localisation/choose_language.h"
#include "core/localisation/localisation.h"
#include "core/shell/minigames_controller.h"
#include "core/widgets/kit.h"
#include "economy/daily/start_popup_checker.h"
#include "engine/math/random.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/storage/preferences.h"

using engine::Log;

namespace {

// An object that carries a kit popup is opened and closed through it, so the popup's own closing
// steps run; a plain object is just switched on or off. An empty handle is ignored.
void ShowPopup(const engine::Handle<engine::GameObject>& o, bool active) {
  if (!o) return;
  kit::Popup* popup = o->Get<kit::Popup>();
  if (popup && active)
    popup->Open();
  else if (popup)
    popup->Close();
  else
    o->SetActive(active);
}

}  // namespace

// Columns follow the struct: id, count, potion flag, icon, potion type, money type. The potion
// flag decides which of the last two counts, so a potion row's Gold and a money row's Energy are
// fillers. The chest draws a row evenly, which makes gold 3 in 8, crystals 2 in 8 and potions 3 in
// 8.
std::vector<DailyQuestRewardSO> DailyQuestRewards() {
  return {
      {0, 200, false, "ui/icon_coin", PotionType::Energy, MoneyType::Gold},
      {1, 300, false, "ui/icon_coin", PotionType::Energy, MoneyType::Gold},
      {2, 500, false, "ui/icon_coin", PotionType::Energy, MoneyType::Gold},
      {3, 5, false, "ui/icon_crystal", PotionType::Energy, MoneyType::Cristal},
      {4, 10, false, "ui/icon_crystal", PotionType::Energy, MoneyType::Cristal},
      {5, 1, true, "house/potion_energy", PotionType::Energy, MoneyType::Gold},
      {6, 1, true, "house/potion_hungry", PotionType::Hungry, MoneyType::Gold},
      {7, 1, true, "house/potion_all", PotionType::AllStat, MoneyType::Gold},
  };
}

// Keeps the order of the list and drops games with a keyScore of 0 or less. The result may be
// empty, and then Init stops early and the quest does not run.
std::vector<MiniGameSO> QuestGames(const std::vector<MiniGameSO>& listed) {
  std::vector<MiniGameSO> games;
  for (const MiniGameSO& g : listed)
    if (g.keyScore > 0) games.push_back(g);
  return games;
}

// ------------------------------------------------------------------ the chest's wiggle

void ChestAnim::SetBool(const std::string& name, bool value) {
  if (name != "QuestComplete") return;
  questComplete_ = value;
  // Update returns early once the bool is off, so the tilt and scale of its last frame must be
  // undone here or the chest would stay crooked.
  if (!value) Object().SetLocalEuler({0, 0, 0}), Object().SetLocalScale(1);
}

void ChestAnim::Update() {
  if (!questComplete_) return;
  time_ += engine::Time::Delta();
  // A shake every second and a half, with a little swell.
  const float phase = std::fmod(time_, 1.5f);
  // The shake fills the first half second of each 1.5 second round: two full swings whose reach
  // falls from 10 degrees to 0. At phase 0.0625 the sine is 1 and the tilt is 10 * 0.4375 * 2 =
  // 8.75 degrees; from 0.5 on it is 0.
  const float shake = phase < 0.5f ? std::sin(phase * 6.2832f * 4) * 10 * (0.5f - phase) * 2 : 0;
  Object().SetLocalEuler({0, 0, shake});
  // The swell runs on the whole time, not on the phase: a two second wave between 0.94 and 1.06.
  Object().SetLocalScale(1 + 0.06f * std::sin(time_ * 3.1416f));
}

// ------------------------------------------------------------------ the controller

void DailyQuestController::OnEnable() {
  // The timer text holds translated unit letters. A full counter makes the next Update rebuild it
  // at once instead of up to a minute later.
  Listen(ChooseLanguage::OnLanguageChange, [this] { sec = timerUpdateRate; });
}

void DailyQuestController::OnDestroy() {
  // The callback given to the player data captures this object, so it must go before the object
  // does. The comparison with the live instance comes first, so a pointer to player data that has
  // since been replaced is not followed.
  if (playerParam && PlayerDataManager::Instance.Get() == playerParam) playerParam->renewQuest = {};
}

void DailyQuestController::Init() {
  playerParam = PlayerDataManager::Instance.Get();
  // Without player data or games inited_ stays false, so Update does nothing and no renewal
  // callback is set.
  if (!playerParam || miniGamesData.empty()) return;
  inited_ = true;
  questEndDate = playerParam->NextDayDateBinary();
  // A save after a midnight that the quest has not seen starts today's quest first.
  playerParam->renewQuest = [this] { SetNewQuest(); };
  // Calendar days are compared, not hours: a game closed at 23:50 and opened at 00:10 gets a new
  // quest, one closed at 00:10 and opened at 23:50 keeps its own. A clock moved back to another
  // day counts as a change too.
  LocalDateTime closed = DateBinary::ToLocal(playerParam->GameCloseTimeBinary());
  // In debug a game closed today looks closed yesterday, so a restart on the same day begins a new
  // quest.
  if (debug) closed = closed.AddDays(-1);
  if (DateBinary::Local(engine::WallClock::Now()).DayNumber() != closed.DayNumber()) SetNewQuest();
  playerParam->MarkQuestDay();
  // Read after the possible SetNewQuest, since this is a copy. A later change of the game does not
  // show in it, so below it serves just for the complete and chest flags.
  const DailyQuest quest = playerParam->currentQuestData();
  // A saved quest may name a game that cannot earn a key here: it gets a new draw.
  const bool named = quest.currentMinigameId >= 0 && FindMiniGame(miniGamesData, quest.currentMinigameId);
  // A negative id also lands here: it is the state after a key was earned, and coming back to the
  // house draws the next game. A complete quest keeps what it has.
  if (!quest.IsComplete() && !named) {
    playerParam->ChangeQuestMinigame(GetRandomMinigameIdForQuest());
    RefreshBadges();
  }
  GetTimeFormat();
  if (dailyQuestAnim) dailyQuestAnim->SetBool("QuestComplete", quest.IsComplete() && !quest.isChestOpen);
  sec = 0;
  // The preference is 0 until a reminder has been shown once, so before that first one no timed
  // wait starts here.
  if (engine::Preferences::GetInt("DailyQuestPopupStart", 0) == 1) StartReminderWait();
}

// Draws a game that is not among today's two ids, or returns -1 with no games at all. With games
// 1, 2, 3 and today's ids 1 and 2 the answer is 3; with just games 1 and 2 nothing is left, and
// the fallback, drawn from the full list, allows a repeat. The upper bound of Range is exclusive,
// so the size is a valid limit.
int DailyQuestController::GetRandomMinigameIdForQuest() const {
  if (miniGamesData.empty()) return -1;
  const int fallback = miniGamesData[engine::Random::Range(0, static_cast<int>(miniGamesData.size()))].id;
  const std::array<int, 2> today = playerParam ? playerParam->TodayQuestsId() : std::array<int, 2>{-1, -1};
  std::vector<int> ids;
  for (const MiniGameSO& g : miniGamesData)
    if (g.id != today[0] && g.id != today[1]) ids.push_back(g.id);
  if (ids.empty()) return fallback;
  return ids[engine::Random::Range(0, static_cast<int>(ids.size()))];
}

// Reached from Init, from the player data's renewal callback, from a countdown at zero and from
// the quest panel. Today's ids are cleared first, as the new day has used no game yet, and the
// game is drawn from the full list.
void DailyQuestController::SetNewQuest() {
  if (!playerParam || miniGamesData.empty()) return;
  Log::Info("new quest!");
  playerParam->CheckNewDay();
  playerParam->SetTodayQuestsId({-1, -1});
  playerParam->SetNewQuest(miniGamesData[engine::Random::Range(0, static_cast<int>(miniGamesData.size()))].id);
  playerParam->MarkQuestDay();
  // Must come before GetTimeFormat below, which calls back into this method while the end date
  // lies in the past.
  questEndDate = playerParam->NextDayDateBinary();
  // Yesterday's chest no longer waits, and the key badge moves to the new game.
  if (dailyQuestAnim) dailyQuestAnim->SetBool("QuestComplete", false);
  RefreshBadges();
  // Signalled after the quest and its day are stored, because the listeners read the player data
  // afresh.
  DailyQuestUpdateCullback();
  GetTimeFormat();
}

void DailyQuestController::RefreshBadges() {
  if (MiniGamesController* games = miniGamesContainer.Get()) games->UpdateMinigamesKey();
}

std::string DailyQuestController::GetTimeFormat() {
  if (!playerParam) return timerText_;
  auto left = DateBinary::ToUtcTicks(questEndDate) - DateBinary::UtcTicks(engine::WallClock::Now());
  if (left <= 0) {
    SetNewQuest();
    left = DateBinary::ToUtcTicks(questEndDate) - DateBinary::UtcTicks(engine::WallClock::Now());
  }
  // Whole minutes, seconds dropped: 5 h 7 min 30 s gives 307 minutes, shown as 5 and 7 without
  // leading zeros. The hours wrap at 24, so exactly one day reads 0 and 0.
  const long long minutes = left / (60 * DateBinary::kTicksPerSecond);
  timerText_ = fmt::format("{}{}:{}{}", minutes / 60 % 24, Localisation::GetString("ч"), minutes % 60,
                           Localisation::GetString("м"));
  if (dailyQuestChestTimer) dailyQuestChestTimer->SetText(timerText_);
  return timerText_;
}

void DailyQuestController::Update() {
  if (!inited_) return;
  // Unscaled time keeps the countdown running when the game's time is slowed or paused.
  sec += engine::Time::UnscaledDelta();
  if (sec >= timerUpdateRate) {
    GetTimeFormat();
    sec = 0;
  }
}

void DailyQuestController::StartReminderWait() {
  // Stopping the earlier wait first keeps a single one running, so closing the reminder twice does
  // not bring two.
  questPopupCooldown.Stop();
  questPopupCooldown = Run(ReminderCooldown(dailyQuestNotificationCooldown));
}

// One wait leads to one check. It does not repeat by itself; closing the reminder starts the next
// wait.
engine::Sequence DailyQuestController::ReminderCooldown(float seconds) {
  co_await engine::Seconds(seconds);
  CheckQuest();
}

void DailyQuestController::CheckQuest() {
  if (!playerParam) return;
  const DailyQuest q = playerParam->currentQuestData();
  // The reminder is for a quest still open to play: notifications are on, it was not shown yet,
  // and keys are still missing.
  if (playerParam->DailyQuestNotification() && !playerParam->IsDailyQuestShow() && !q.isChestOpen && !q.IsComplete()) {
    // A reminder that falls due under an overlay or another popup waits for it to close.
    reminder_.Stop();
    reminder_ = Run(ReminderWhenFree());
  }
}

// Looks once a frame until nothing covers the house; an unset function counts as not covered. The
// quest is read again afterwards, because during the wait it may have been finished or the
// reminder shown by a tap on the chest.
engine::Sequence DailyQuestController::ReminderWhenFree() {
  while (covered && covered()) co_await engine::NextFrame();
  if (!playerParam) co_return;
  const DailyQuest q = playerParam->currentQuestData();
  if (!playerParam->IsDailyQuestShow() && !q.isChestOpen && !q.IsComplete()) ShowDailyQuestNotification();
}

std::string DailyQuestController::ReminderText() const {
  if (!playerParam) return {};
  const DailyQuest q = playerParam->currentQuestData();
  // The order matters: an opened chest belongs to a complete quest, so it must be tested first or
  // the text would still ask to open it. The negative id comes last, as it means a key was won
  // while others are missing.
  if (q.isChestOpen) return Localisation::GetString("Сундук уже открыт. Новое задание завтра!");
  if (q.IsComplete()) return Localisation::GetString("Все ключи собраны! Открой сундук.");
  if (q.currentMinigameId < 0)
    return fmt::format("{} {}/{}", Localisation::GetString("Ключ получен! Вернись в дом за новым заданием."),
                       q.currentKeysCount, _maxKeyCount);
  const MiniGameSO* game = FindMiniGame(miniGamesData, q.currentMinigameId);
  return fmt::format("{} {} {} {}. {} {}/{}", Localisation::GetString("Набери"), game ? game->keyScore : 0,
                     Localisation::GetString("очков в игре"), game ? game->GetLocalisedName() : std::string(),
                     Localisation::GetString("Ключи:"), q.currentKeysCount, _maxKeyCount);
}

void DailyQuestController::ShowDailyQuestNotification() {
  if (!playerParam) return;
  // Marks the reminder as shown, which makes CheckQuest pass it over. A tap on the chest button
  // gets here as well, so that too counts as the reminder.
  playerParam->SetIsDailyQuestShow(true);
  if (dailyQuestPopupText) dailyQuestPopupText->SetText(ReminderText());
  ShowPopup(dailyQuestPopup, true);
  popupIsOpen = true;
  engine::Preferences::SetInt("DailyQuestPopupStart", 1);
  if (StartPopupChecker* c = startPopupChecker.Get()) c->QuestPopupActive(true);
}

void DailyQuestController::DailyQuestNotificationClose() {
  AudioManager::Click();
  const bool wasOpen = popupIsOpen;
  // Cleared before the popup closes: its closed signal calls this method again while the flag is
  // set. The saved value tells the start popups about the closing just when the reminder was
  // really open.
  popupIsOpen = false;
  ShowPopup(dailyQuestPopup, false);
  if (StartPopupChecker* c = startPopupChecker.Get(); c && wasOpen) c->QuestPopupActive(false);
  StartReminderWait();
}

void DailyQuestController::OpenDailyQuestPopup() {
  AudioManager::Click();
  if (!playerParam || dailyQuestRewardsSO.empty()) return;
  const DailyQuest q = playerParam->currentQuestData();
  // With keys missing, or the chest already opened, the same button explains the state in place of
  // paying.
  if (!q.IsComplete() || q.isChestOpen) {
    ShowDailyQuestNotification();
    return;
  }
  if (dailyQuestAnim) dailyQuestAnim->SetBool("QuestComplete", false);
  AudioManager::PlayById(40, AudioManager::SoundType::Area);
  const DailyQuestRewardSO& reward =
      dailyQuestRewardsSO[engine::Random::Range(0, static_cast<int>(dailyQuestRewardsSO.size()))];
  // The reward and the open chest reach the save together.
  if (reward.isPotion) {
    playerParam->AddPotion(reward.potionType);
  } else if (reward.moneyTypeReward == MoneyType::Gold) {
    // Saturating, so a balance near the top of its range stops there instead of overflowing.
    playerParam->SetPlayerGold(SaturatingAdd(playerParam->PlayerGold(), reward.rewardCount));
  } else if (reward.moneyTypeReward == MoneyType::Cristal) {
    playerParam->SetPlayerCristals(SaturatingAdd(playerParam->PlayerCristals(), reward.rewardCount));
  } else {
    Log::Error("No reward moneey type: {}", engine::EnumName(reward.moneyTypeReward));
  }
  // Marked open before the save, which comes before the popup: leaving the game while the prize is
  // on screen neither loses the reward nor lets it be taken twice.
  playerParam->SetQuestChestOpen();
  playerParam->SaveData();
  if (dailyQuestRewardText) dailyQuestRewardText->SetText("+" + std::to_string(reward.rewardCount));
  if (dailyQuestRewardIcon) dailyQuestRewardIcon->SetSprite(reward.rewardIcon);
  ShowPopup(dailyQuestReward, true);
  // The quest is done, so a reminder wait still running has nothing left to say.
  questPopupCooldown.Stop();
}

void DailyQuestController::CloseReward() {
  AudioManager::Click();
  ShowPopup(dailyQuestReward, false);
}
