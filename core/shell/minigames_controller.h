#pragma once
// The mini-game list of the living room: one item for each game whose scene exists. A tap starts the game
// when the pet has energy and no sickness that keeps it from playing; otherwise a popup says why and,
// for energy, offers a potion.
#include <functional>
#include <vector>

#include "core/data/player_data_manager.h"
#include "core/minigame_host/minigame_so.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class LightController;

class MinigameItemUI : public engine::Behaviour {
 public:
  engine::Handle<engine::ui::Image> gameIcon;
  engine::Handle<engine::ui::Text> gameName;
  engine::Handle<engine::GameObject> key;  // today's quest badge
  std::function<void(int)> onPlay;
  MiniGameSO gameData;

  void Init(const MiniGameSO& data, bool hasKay, std::function<void(int)> playCullback);
  void PlayGame();
};

class MiniGamesController : public engine::Behaviour {
 public:
  engine::Handle<LightController> lightController;
  engine::Handle<engine::GameObject> popupBack;
  engine::Handle<engine::GameObject> noEnergyPopup, noPotion, hasPotion, noPotionNoAd;
  engine::Handle<engine::ui::Text> potionCountTxt;
  engine::Handle<engine::GameObject> sickPopup;
  std::vector<engine::Handle<MinigameItemUI>> minigameItemUIs;
  std::vector<MiniGameSO> miniGameSOs;
  int gameIdToStart = -1;  // the last game whose start was refused

  void OnEnable() override;
  void Init();
  void UpdateMinigamesKey();
  bool CanStartMinigame() const;
  void StartGame(int gameId);
  void DrinkPotion();
  void VideoComplete();
  void VideoClose() {}
  bool IsGameLandscape(int gameId) const;
  std::string GetMinigameNameFromeId(int gameId) const;

 private:
  void StampAndSave();
  PlayerDataManager* playerParam = nullptr;
};
