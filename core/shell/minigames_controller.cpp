/*
 * Fills the mini-game list and decides whether a tapped game starts. A tile hands its id to
 * StartGame, which either stamps and saves the record and loads a scene, or shows the sickness or
 * no-energy popup and remembers the id. DrinkPotion and VideoComplete then raise the energy and
 * start the remembered game. The record is saved before each scene load, so changes to it must
 * come earlier.
 */
#include "core/shell/minigames_controller.h"

#include "core/audio/audio_manager.h"
#include "core/data/date_binary.h"
#include "core/localisation/choose_language.h"
#include "core/minigame_host/landscape_view_controller.h"
#include "engine/platform/clock.h"
#include "engine/scene/log.h"
#include "engine/scene/scene.h"
#include "rooms/light_controller.h"
#include "rooms/room_switcher.h"

void MinigameItemUI::Init(const MiniGameSO& data, bool hasKay, std::function<void(int)> playCullback) {
  gameData = data;
  onPlay = std::move(playCullback);
  if (gameName) gameName->SetText(data.GetLocalisedName());
  if (gameIcon) gameIcon->SetSprite(data.gameIcon);
  if (key) key->SetActive(hasKay);
}

void MinigameItemUI::PlayGame() {
  AudioManager::Click();
  if (onPlay) onPlay(gameData.id);
}

void MiniGamesController::OnEnable() {
  Listen(ChooseLanguage::OnLanguageChange, [this] { UpdateMinigamesKey(); });
}

void MiniGamesController::Init() {
  UpdateMinigamesKey();
  // After a mini-game, the switcher's flag says whether another one may start.
  if (RoomSwitcher::cameFromMinigame) RoomSwitcher::canShomMinigamesCanvas = CanStartMinigame();
}

void MiniGamesController::UpdateMinigamesKey() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  // The key badge marks the game of today's quest while its keys are still to earn.
  const int questGame = playerParam ? playerParam->currentQuestData().currentMinigameId : -1;
  const bool questOpen = playerParam && !playerParam->currentQuestData().IsComplete();
  // Games and tiles pair up by index and the shorter list ends the loop: five games and three
  // tiles fill three.
  for (std::size_t i = 0; i < miniGameSOs.size() && i < minigameItemUIs.size(); ++i) {
    if (!minigameItemUIs[i]) continue;
    minigameItemUIs[i]->Object().SetActive(true);
    minigameItemUIs[i]->Init(miniGameSOs[i], questOpen && miniGameSOs[i].id == questGame,
                             [this](int id) { StartGame(id); });
  }
}

// Energy must be above zero, so 0 refuses and 0.5 passes. The const method can't store the record
// pointer, so it asks the instance when none is cached.
bool MiniGamesController::CanStartMinigame() const {
  PlayerDataManager* p = playerParam ? playerParam : PlayerDataManager::Instance.Get();
  return p && p->SleepCurrent() > 0 && !p->IsPetSick(HealthReduceReason::Games);
}

bool MiniGamesController::IsGameLandscape(int gameId) const {
  const MiniGameSO* game = FindMiniGame(miniGameSOs, gameId);
  return game && game->landscapeGame;
}

// The returned name is the scene to load, not the localised title on the tile; an empty one tells
// callers that the id is unknown.
std::string MiniGamesController::GetMinigameNameFromeId(int gameId) const {
  const MiniGameSO* game = FindMiniGame(miniGameSOs, gameId);
  if (!game) {
    engine::Log::Error("Game id is not found: {}", gameId);
    return {};
  }
  return game->gameName;
}

void MiniGamesController::StampAndSave() {
  if (!playerParam) return;
  playerParam->SetGameCloseTimeBinary(DateBinary::ToBinary(engine::WallClock::Now()));
  playerParam->SaveData();
}

void MiniGamesController::StartGame(int gameId) {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  if (CanStartMinigame()) {
    const std::string name = GetMinigameNameFromeId(gameId);
    if (name.empty()) return;
    if (!playerParam->IsLightOn() && lightController) lightController->ChangeLight(true);
    StampAndSave();
    if (IsGameLandscape(gameId)) {
      // The name goes into the static field first, because Load here carries only the landscape
      // scene's own name.
      LandscapeViewController::gameToLoad = name;
      engine::SceneManager::Load(landscape_loading::kName);
    } else {
      engine::SceneManager::Load(name);
    }
    return;
  }
  const int potions = playerParam->GetPotionCount(PotionType::Energy);
  if (popupBack) popupBack->SetActive(true);
  // Sickness goes first: a sick pet without energy gets only the sick popup.
  if (playerParam->IsPetSick(HealthReduceReason::Games)) {
    if (sickPopup) sickPopup->SetActive(true);
  } else {
    if (noEnergyPopup) noEnergyPopup->SetActive(true);
    if (noPotion) noPotion->SetActive(false);
    if (hasPotion) hasPotion->SetActive(potions > 0);
    if (noPotionNoAd) noPotionNoAd->SetActive(potions <= 0);
    if (potionCountTxt && potions > 0) potionCountTxt->SetText(std::to_string(potions));
  }
  // Kept for DrinkPotion and VideoComplete, where -1 means no game is waiting.
  gameIdToStart = gameId;
}

void MiniGamesController::DrinkPotion() {
  if (!playerParam) return;
  playerParam->RemovePotion(PotionType::Energy);
  // Energy is raised before StampAndSave, so the saved record already holds it.
  playerParam->SetSleepCurrent(playerParam->SleepMax);
  if (popupBack) popupBack->SetActive(false);
  if (noEnergyPopup) noEnergyPopup->SetActive(false);
  if (gameIdToStart == -1) return;
  const std::string name = GetMinigameNameFromeId(gameIdToStart);
  if (name.empty()) return;
  StampAndSave();
  engine::SceneManager::Load(name);
}

void MiniGamesController::VideoComplete() {
  if (!playerParam) playerParam = PlayerDataManager::Instance.Get();
  if (!playerParam) return;
  // The video sets energy to 50, where a potion fills it to SleepMax.
  playerParam->SetSleepCurrent(50);
  if (gameIdToStart == -1) return;
  const std::string name = GetMinigameNameFromeId(gameIdToStart);
  if (name.empty()) return;
  StampAndSave();
  engine::SceneManager::Load(name);
}
