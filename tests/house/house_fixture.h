#pragma once
// The real house scene, played through the same input path as a finger, from a prepared record.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/scenes.h"
#include "core/data/player_data_manager.h"
#include "core/shell/main_menu_controller.h"
#include "core/shell/minigames_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/ui/introspection.h"
#include "pet/check_needs_controller.h"
#include "pet/stats_update_controller.h"
#include "rooms/kitchen_controller.h"
#include "rooms/light_controller.h"
#include "rooms/room_switcher.h"
#include "rooms/sleep_timer_window.h"
#include "tests/local_time.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/record_commands.h"

// The house's tests open on one fixed morning (local time), with that day's login reward and quest
// reminder already behind, so the start popups do not stand in front of what they test.
inline std::chrono::system_clock::time_point HouseMorning() { return LocalTime(2030, 3, 12, 10); }
// The record's fields for that: the reward taken on 2030-03-12, the next game day the 13th.
inline constexpr const char* kTodaysPopupsSeen =
    "\"dailyRewardReceived\": 640351008000000000, \"isDailyRewardShow\": true, \"isDailyQuestShow\": true, "
    "\"nextDayDateBinary\": 640351872000000000";

class HouseTest : public ::testing::Test {
 protected:
  void TearDown() override { game.reset(); }

  // Starts the house from a new record with these fields replaced.
  void Open(const std::string& fields, std::uint64_t seed = 1) {
    OpenAt(HouseMorning(), std::string(kTodaysPopupsSeen) + (fields.empty() ? "" : ", " + fields), seed);
  }
  // The same at this local time, with no start popup taken for granted.
  void OpenAt(std::chrono::system_clock::time_point when, const std::string& fields, std::uint64_t seed = 1) {
    velmora::RegisterScenes();
    RoomSwitcher::cameFromMinigame = false;
    RoomSwitcher::canShomMinigamesCanvas = true;
    playtest::DriverOptions options;
    options.graphics = false;
    options.seed = seed;
    options.date = when;
    options.size = screenSize;
    game = std::make_unique<playtest::Driver>(options);
    playtest::WriteRecord(
        *game, "{\"isCompleteTutorial\": true, \"petLevel\": 3" + (fields.empty() ? "" : ", " + fields) + "}");
    game->Start("MainMenuScene");
    game->Wait(0.2);
  }
  // Quits with the notice and opens the house again on the same save.
  void Reopen() {
    game->Quit();
    game->Start("MainMenuScene");
    game->Wait(0.2);
  }

  // Stops every sound, once the house tune (decoded on another thread, so it starts when that is done)
  // has started: a test that counts voices hears only what comes after.
  void SilenceAll() {
    engine::GameObject* music = game->Find("AudioManager/Music");
    auto* tune = music ? music->Get<engine::AudioSource>() : nullptr;
    for (int i = 0; i < 600 && tune && !tune->IsPlaying(); ++i) game->Frames(1);
    engine::audio::StopAll();
  }

  PlayerDataManager& Record() const { return *PlayerDataManager::Instance; }
  template <class T>
  T& Controller() const {
    return *game->Find("Controllers")->Get<T>();
  }
  RoomSwitcher& Switcher() const { return Controller<RoomSwitcher>(); }
  KitchenController& Kitchen() const { return Controller<KitchenController>(); }
  // The rooms shown now.
  int ShownRooms() const {
    int n = 0;
    for (RoomType r : {RoomType::Livingroom, RoomType::Kitchen, RoomType::Toilet, RoomType::Badroom, RoomType::Bathroom,
                       RoomType::Wardrobe, RoomType::SinkRoom, RoomType::MusicRoom, RoomType::HealthCareRoom})
      n += Switcher().RoomObject(r)->ActiveSelf();
    return n;
  }
  bool PetIn(RoomType room) const {
    engine::GameObject* anchor = Switcher().Anchor(room);
    return anchor && Switcher().unicorn->Parent() == anchor && Switcher().RoomObject(room)->ActiveSelf();
  }

  // Whether the screen boxes of these two shown objects share no pixel.
  bool Apart(const char* a, const char* b) const {
    const std::optional<engine::Rect> p = engine::ScreenRectOf(*game->Find(a)),
                                      q = engine::ScreenRectOf(*game->Find(b));
    EXPECT_TRUE(p && q) << a << ", " << b;
    return p && q &&
           (p->x >= q->x + q->width || q->x >= p->x + p->width || p->y >= q->y + q->height || q->y >= p->y + p->height);
  }

  std::unique_ptr<playtest::Driver> game;
  engine::Vec2i screenSize{540, 960};  // the window of the next Open
};
