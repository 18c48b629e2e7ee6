/*
 * Keeps the house's widgets in step with the player's record. Changes in the record lead to one
 * refresh that reads everything again, while the switches go the other way: they write to the
 * record, tell the audio and save. Starting a game stamps the time in the record before the scene
 * changes. The scene's builder fills the handles beforehand, and each is tested before use, so a
 * missing widget is skipped.
 */
#include "app/stand_ins/house_stand_in.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/data/player_data_manager.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "core/minigame_host/minigame_so.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"

// Connected here rather than in Start(), so that changes made by CheckLevel() there already reach
// Refresh(). The arguments are ignored because Refresh() reads the record itself. Hunger, toilet,
// cleanliness and energy have no connection here: their bars move only when something else causes
// a refresh.
void HouseStandIn::Awake() {
  PlayerDataManager::PetLevelupCullback.Connect(this, [this](int) { Refresh(); });
  PlayerDataManager::PetExperienceChangeCullback.Connect(this, [this] { Refresh(); });
  PlayerDataManager::PlayerGoldChangeCullback.Connect(this, [this](int) { Refresh(); });
  PlayerDataManager::PlayerCristalsChangeCullback.Connect(this, [this](int) { Refresh(); });
  PlayerDataManager::IntertainmentChangeCullback.Connect(this, [this] { Refresh(); });  // a stroke's fun
}

void HouseStandIn::Start() {
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get()) {
    record->SetCurrentLocation(RoomType::Livingroom);
    // Comes before the Refresh() at the end, which therefore shows the level after any level-up.
    record->CheckLevel();
  }
  if (auto* animations = petAnimations.Get()) animations->Init();
  if (auto* looks = petLooks.Get()) looks->Init();
  // Waits until both managers have been initialised.
  if (auto* animations = petAnimations.Get()) animations->StartPopupsClose();
  if (language) language->RefreshShownValue();
  Refresh();
}

void HouseStandIn::Refresh() {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  if (petName) petName->SetText(record->PetName());
  if (level) level->SetText(std::to_string(record->PetLevel()));
  // Without a positive maximum the division is skipped and the ring keeps its last fill; the need
  // bars below drop to 0 instead.
  if (levelProgress && record->PetExperienceeMax() > 0)
    levelProgress->fillAmount = std::clamp(record->PetExperienceCurrent() / record->PetExperienceeMax(), 0.0f, 1.0f);
  if (gold) gold->SetValue(record->PlayerGold());
  if (crystals) crystals->SetValue(record->PlayerCristals());
  // In the order of `needs`, which the loop below pairs by index.
  const std::array<std::pair<float, float>, 5> levels = {{
      {record->HungryCurrent(), record->HungryMax},
      {record->TotalCurrentEntertainment(), record->MaximumEntertainment},
      {record->ToiletCurrent(), record->ToiletMax},
      {record->ShowerCurrent(), record->ShowerMax},
      {record->SleepCurrent(), record->SleepMax},
  }};
  for (std::size_t i = 0; i < needs.size(); ++i) {
    const auto [current, max] = levels[i];
    if (needs[i].fill) needs[i].fill->fillAmount = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0;
    // Rounded to a whole number, as std::to_string would print a float with six decimals. Halves
    // go to the even neighbour in the default rounding mode, so 62.5 shows 62. Unlike the bar, the
    // number is not clamped.
    if (needs[i].value) needs[i].value->SetText(std::to_string(static_cast<long long>(std::nearbyint(current))));
  }
  // Set without notifying: otherwise a refresh could run SetSound() or SetMusic() and save the
  // record again.
  if (soundSwitch) soundSwitch->SetIsOnWithoutNotify(record->Sound());
  if (musicSwitch) musicSwitch->SetIsOnWithoutNotify(record->Music());
}

// Without a record nothing happens, not even to the audio. Without an audio manager the choice is
// still stored and saved.
void HouseStandIn::SetSound(bool on) {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  record->SetSound(on);
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeSound(on);
  record->SaveData();
}

void HouseStandIn::SetMusic(bool on) {
  PlayerDataManager* record = PlayerDataManager::Instance.Get();
  if (!record) return;
  record->SetMusic(on);
  if (AudioManager* audio = AudioManager::Instance.Get()) audio->ChangeMusic(on);
  record->SaveData();
}

void HouseStandIn::StartGame(int gameId) {
  // Has to live to the end of the method, since `game` points into it.
  const std::vector<MiniGameSO> table = LoadMiniGameTable();
  const MiniGameSO* game = FindMiniGame(table, gameId);
  // Leaves before the record is touched, so an unknown id stamps and saves nothing.
  if (!game) {
    engine::Log::Error("Game id is not found: {}", gameId);
    return;
  }
  // Stamped and saved before the scene is loaded. Without a record only this step is skipped; the
  // game still starts.
  if (PlayerDataManager* record = PlayerDataManager::Instance.Get()) {
    record->SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
    record->SaveData();
  }
  if (game->landscapeGame) {
    // Set before the load, because the loading scene is opened by its own name and this static
    // carries the game's.
    LandscapeViewController::gameToLoad = game->gameName;
    engine::SceneManager::Load(landscape_loading::kName);
  } else {
    engine::SceneManager::Load(game->gameName);
  }
}
