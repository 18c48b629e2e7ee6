#pragma once
// The menus under "CanvasGlobal" and their buttons. The level run opens only the fail dialog; the level
// start, level complete, pre-fail, pre-game-over, game-over and reward menus are built, answer their
// handlers, and wait for a path that opens them.
#include <string>

#include "engine/scene/object.h"

namespace Match3 {

class Connect3Game;

// One menu's behaviour, chosen by the menu object's name.
class AnimationManager : public engine::Behaviour {
 public:
  bool PlayOnEnable = true;  // plays the opening swish
  bool keepGaming = false;
  float bannerFailedSpeed = 1;  // the speed of the fail banner's animation
  engine::Handle<Connect3Game> game;

  void Play();
  void Next();
  void Again();
  void GoOnFailed();
  void GiveUp() { bannerFailedSpeed = 1; }
  void WaitForGiveUp();
  void Info();
  void ShowInfo();
  void PlayTutorial();
  void BackToMap();
  void PlaySoundButton();
  void SwishSound();
  void ShowGameOver();
  void CloseMenu();
  void OnFinished();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShowLevelTargets();
  void ClearLevelTargets();
  engine::Sequence RevealStars();
  engine::Sequence CountScore();
  engine::Sequence Fireworks();
  engine::GameObject* Part(const std::string& path) const;
};

// Menus that the back key closes.
bool ClosesOnBack(const std::string& name);

// The older buttons of the scene's own menus: a settings panel, a fresh start, and the pause.
class GUIEvents : public engine::Behaviour {
 public:
  engine::Handle<Connect3Game> game;
  void Settings(engine::GameObject& panel);  // shows or hides it
  void Play();                               // shows "Loading" and starts the scene again
  void Pause();
};

// Fits the width of the level-complete menu's button to the screen's shape when it starts.
class YouWonDialogButtonFix : public engine::Behaviour {
 public:
  bool leaderboardButton = false;  // the wider layout that leaves room for a second button
  static float Width(float aspect, bool leaderboardButton);

 private:
  void Start() override;
};

}  // namespace Match3
