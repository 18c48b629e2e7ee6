/*
 * Ends the tutorial once a name is given; an empty name only dips the warning object, and a
 * missing record changes nothing.
 */
#include "app/stand_ins/tutorial_stand_in.h"

#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "engine/animation/tween.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene.h"

void TutorialStandIn::EnterName(const std::string& name) {
  if (name.empty()) {
    if (emptyInputWarning) Run(engine::tween::Dip(emptyInputWarning, 0.9f, 0.25f));
    return;
  }
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  record->SetPetName(name);
  record->SetIsCompleteTutorial(true);
  // One clock reading serves all three dates, so they are equal.
  const std::int64_t now = DateBinary::ToBinary(engine::WallClock::Now());
  record->SetNextDayDateBinary(now);
  record->SetLastShowerTimeBinary(now);
  record->SetGameCloseTimeBinary(now);
  // The save comes before the scene change is requested.
  record->SaveData();
  engine::SceneManager::LoadAsync("MainMenuScene", true);
}
