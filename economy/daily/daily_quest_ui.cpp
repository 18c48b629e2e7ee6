/*
 * Shows the quest from the player data and passes the player's taps on to the quest controller and
 * the games. Opening the panel takes the end date and the streak and draws the rest from a fresh
 * copy of the quest; Update then rewrites just the time left. When that time runs out the panel
 * asks the controller for a new quest, and the controller's signal comes back to SetNewQuest here,
 * which refreshes the dates and redraws.
 */
#include "economy/daily/daily_quest_ui.h"

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/localisation/localisation.h"
#include "core/shell/minigames_controller.h"
#include "economy/daily/daily_quest_controller.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "rooms/room_switcher.h"

using engine::Log;

void DailyQuestUI::OnEnable() {
  Listen(DailyQuestController::DailyQuestUpdateCullback, [this] { SetNewQuest(); });
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  // Without player data isEnable stays false, so Update leaves the panel alone.
  if (!playerParam) return;
  questEndDate = playerParam->NextDayDateBinary();
  dayInRow = playerParam->DaysInRow();
  UpdateQuestInfo();
  isEnable = true;
}

void DailyQuestUI::OnDisable() { isEnable = false; }

void DailyQuestUI::Update() {
  if (!isEnable || !playerParam) return;
  auto left = DateBinary::ToUtcTicks(questEndDate) - DateBinary::UtcTicks(engine::WallClock::Now());
  if (left <= 0) {
    // The controller signals from inside this call, and the listener renews questEndDate, so the
    // second reading measures to the next day.
    if (DailyQuestController* c = dailyQuestController.Get()) c->SetNewQuest();
    left = DateBinary::ToUtcTicks(questEndDate) - DateBinary::UtcTicks(engine::WallClock::Now());
  }
  // Held at 0 in case no new quest could start and the date is still past. For example, 3725
  // seconds show as 1 h, 2 min, 5 s.
  const long long seconds = std::max<long long>(0, left / DateBinary::kTicksPerSecond);
  if (timeLeftTxt)
    timeLeftTxt->SetText(fmt::format("{}{} {}{} {}{}", seconds / 3600 % 24, Localisation::GetString("ч"),
                                     seconds / 60 % 60, Localisation::GetString("м"), seconds % 60,
                                     Localisation::GetString("с")));
}

void DailyQuestUI::UpdateQuestInfo() {
  if (!playerParam) return;
  const DailyQuest q = playerParam->currentQuestData();
  // No game to name: either a key was just won and the next game is not drawn yet, or all keys are
  // in. Both show the golden chest in place of a game icon.
  if (q.currentMinigameId < 0 || q.IsComplete()) {
    if (gameIcon) gameIcon->SetSprite(chestOpenWithGoldIcon);
    // True in every state: the keys of a step, the chest waiting, or the chest opened.
    const char* key = !q.IsComplete() ? "Ключ получен! Вернись в дом за новым заданием."
                      : q.isChestOpen ? "Сундук уже открыт. Новое задание завтра!"
                                      : "questComplete";
    if (scoreTxt) scoreTxt->SetText(Localisation::GetString(key));
  } else {
    const MiniGameSO* game = FindMiniGame(miniGamesData, q.currentMinigameId);
    // An id that is not in the list still gets a filled panel, with the first game's icon and
    // text; with no games the old picture and text stay.
    if (!game) {
      Log::Error("No game ID find {}", q.currentMinigameId);
      game = miniGamesData.empty() ? nullptr : &miniGamesData.front();
    }
    if (game) {
      if (gameIcon) gameIcon->SetSprite(game->gameIcon);
      if (scoreTxt)
        scoreTxt->SetText(fmt::format("{} {} {} {}", Localisation::GetString("Набери"), game->keyScore,
                                      Localisation::GetString("очков в игре"), game->GetLocalisedName()));
    }
  }
  if (keyCount) keyCount->SetText(fmt::format("{}/{}", q.currentKeysCount, DailyQuestController::_maxKeyCount));
  // This button and the chest button share one place, so their conditions exclude each other.
  // Between two keys, with no game named, both are hidden.
  if (playBtn) playBtn->Object().SetActive(q.currentMinigameId >= 0 && !q.IsComplete());
  const bool chestWaits = q.IsComplete() && !q.isChestOpen;
  if (openChestBtn) openChestBtn->Object().SetActive(chestWaits);
  // A reached day's chest takes a tap while today's chest waits; it shows open once today's login reward
  // was shown.
  const bool rewardShown = playerParam->IsDailyRewardShow();
  for (std::size_t i = 0; i < dayInfoBack.size(); ++i) {
    // The index starts at 0, so a streak of 3 marks slots 0, 1 and 2. The chest and icon lists are
    // checked for length on their own, as they are separate from the list of backs.
    const bool reached = static_cast<int>(i) < dayInRow;
    if (dayInfoBack[i]) dayInfoBack[i]->SetActive(reached);
    if (i < dayInfoChests.size() && dayInfoChests[i]) dayInfoChests[i]->interactable = reached && chestWaits;
    if (i < dayInfoChestsIcons.size() && dayInfoChestsIcons[i])
      dayInfoChestsIcons[i]->SetSprite(reached && rewardShown ? chestOpenIcon : chestCloseIcon);
  }
}

void DailyQuestUI::OpenChest() {
  AudioManager::PlayById(21, AudioManager::SoundType::Area);
  // Today's slot, whichever chest was tapped: a streak of 3 gives slot 2, and 0 is lifted to slot
  // 0. A streak longer than the row gives a slot past its end, which the size checks skip.
  const std::size_t slot = static_cast<std::size_t>(std::max(1, dayInRow) - 1);
  if (slot < dayInfoChests.size() && dayInfoChests[slot]) dayInfoChests[slot]->interactable = false;
  if (slot < dayInfoChestsIcons.size() && dayInfoChestsIcons[slot]) dayInfoChestsIcons[slot]->SetSprite(chestOpenIcon);
  if (DailyQuestController* c = dailyQuestController.Get()) c->OpenDailyQuestPopup();
  // Redrawn after the controller has marked the chest open, so the open button disappears and the
  // text changes.
  UpdateQuestInfo();
}

void DailyQuestUI::StartMinigame() {
  if (!playerParam) return;
  // The quest is copied before the panel closes, so the game started at the end is the one that
  // was on show.
  const DailyQuest q = playerParam->currentQuestData();
  if (q.currentMinigameId < 0) return;
  AudioManager::Click();
  // The map and this panel close first; the list opens under a refusal.
  if (closePanel) closePanel();
  RoomSwitcher* s = roomSwitcher.Get();
  if (s) s->ActiveMap(false);
  MiniGamesController* games = miniGamesController.Get();
  if (!games) return;
  if (!games->CanStartMinigame() && s) s->ActiveMiniGames(true);
  games->StartGame(q.currentMinigameId);
}

void DailyQuestUI::SetNewQuest() {
  if (!playerParam) return;
  // A new day can change the streak as well as the end date, so both are read again before the
  // redraw.
  questEndDate = playerParam->NextDayDateBinary();
  dayInRow = playerParam->DaysInRow();
  Log::Info("{}", DateBinary::ToLocal(questEndDate).DayNumber());
  UpdateQuestInfo();
}
