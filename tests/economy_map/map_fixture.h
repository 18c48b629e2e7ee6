#pragma once
// The real house with its level map, driven by touches, and the level-ups that a played game would give.
#include <filesystem>

#include "core/shell/canvases_controller.h"
#include "economy/progress_map_controller.h"
#include "engine/platform/clock.h"
#include "pet/happy_birthday_controller.h"
#include "tests/house/house_fixture.h"

class MapTest : public HouseTest {
 protected:
  ProgressMapController& Map() const { return Controller<ProgressMapController>(); }
  HappyBirthdayController& Birthday() const { return Controller<HappyBirthdayController>(); }
  CanvasesController& Canvases() const { return Controller<CanvasesController>(); }
  bool MapShown() const { return CanvasesController::IsOn(Canvases().mapCanvas); }
  bool BirthdayShown() const { return CanvasesController::IsOn(Canvases().happyBirthdayCanvas); }
  bool RewardShown() const { return game->Find("LevelRewardPopup")->ActiveSelf(); }
  bool NewLevelShown() const { return game->Find("NewLevelPopup")->ActiveSelf(); }

  // The process ends without its quit notice, and the game starts again on the same save.
  void Kill() {
    const std::filesystem::path save = game->DataFolder().string() + "-kept";
    std::filesystem::remove_all(save);
    std::filesystem::copy(game->DataFolder(), save, std::filesystem::copy_options::recursive);
    kept_ = save;
    const auto now = engine::WallClock::Now();
    game.reset();
    playtest::DriverOptions options;
    options.graphics = false;
    options.dataFolder = save;
    options.date = now;  // the same day: no new day's popups
    game = std::make_unique<playtest::Driver>(options);
    game->Start("MainMenuScene");
    game->Wait(0.5);
  }
  // Enough experience for one level, as a finished game gives it.
  void LevelUp() {
    Record().SetPetExperienceCurrent(Record().PetExperienceeMax());
    Record().CheckLevel();
  }
  void TearDown() override {
    HouseTest::TearDown();
    if (!kept_.empty()) std::filesystem::remove_all(kept_);
  }
  std::filesystem::path kept_;
  // From the level-up to its reward: the popup, the wait, the jump and the pause.
  static constexpr double kToReward = 7.4;
};
