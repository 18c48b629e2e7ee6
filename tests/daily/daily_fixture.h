#pragma once
// The real house with its daily quest, login reward and wheel, on a simulated clock that the tests move
// across midnights, restarts and kills.
#include <filesystem>

#include "core/data/date_binary.h"
#include "core/data/decipher.h"
#include "economy/daily/daily_quest_controller.h"
#include "economy/daily/daily_quest_ui.h"
#include "economy/daily/roulette_controller.h"
#include "economy/daily/start_popup_checker.h"
#include "engine/platform/clock.h"
#include "engine/storage/files.h"
#include "tests/house/house_fixture.h"

class DailyTest : public HouseTest {
 protected:
  // The process ends without a word: what is on disk is what a killed game leaves. It starts again.
  void Kill(double startAfterMinutes = 0) {
    const auto now = engine::WallClock::Now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                    std::chrono::duration<double, std::ratio<60>>(startAfterMinutes));
    const std::filesystem::path save = game->DataFolder().string() + "-kept" + std::to_string(kills_++);
    std::filesystem::remove_all(save);
    std::filesystem::copy(game->DataFolder(), save, std::filesystem::copy_options::recursive);
    kept_.push_back(save);
    const std::uint64_t seed = game->Options().seed;
    game.reset();
    playtest::DriverOptions options;
    options.graphics = false;
    options.dataFolder = save;
    options.date = now;
    options.seed = seed;
    game = std::make_unique<playtest::Driver>(options);
    game->Start("MainMenuScene");
    game->Wait(0.2);
  }
  // A quit, time away, and the house again.
  void Restart(double minutesAway = 0) {
    game->Quit();
    engine::WallClock::Advance(std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double, std::ratio<60>>(minutesAway)));
    game->Start("MainMenuScene");
    game->Wait(0.2);
  }
  void TearDown() override {
    HouseTest::TearDown();
    for (auto& k : kept_) std::filesystem::remove_all(k);
  }
  DailyQuestController& Quest() const { return Controller<DailyQuestController>(); }
  DailyRewardController& Login() const { return Controller<DailyRewardController>(); }
  RouletteController& Wheel() const { return Controller<RouletteController>(); }
  bool Open(const char* popup) const { return game->Find(popup) && game->Find(popup)->ActiveSelf(); }
  // Closes the start popups that stand open, as a player would.
  void CloseStartPopups() {
    if (Open("DailyRewardPopup")) game->Tap("RewardTake"), game->Wait(0.4);
    if (Open("DailyQuestReminder")) game->Tap("ReminderOk"), game->Wait(0.4);
  }
  // The save file's record.
  PlayerData Saved() const {
    auto text = engine::Files::Read(game->DataFolder() / PlayerDataManager::kSaveFileName);
    EXPECT_TRUE(text);
    auto record = FromJson(Dravik::Utility::Encryptor::Decipher::Decrypt_text(text.value_or("")), PlayerData{});
    EXPECT_TRUE(record);
    return record.value_or(PlayerData{});
  }
  static std::int64_t Day(std::chrono::system_clock::time_point t) { return DateBinary::Local(t).DayNumber(); }
  std::vector<std::filesystem::path> kept_;
  int kills_ = 0;
};
