#pragma once
// The side runner's tutorial overlay: one step at a time, each shown once ever, with a pointing hand,
// while the host holds play.
#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"

namespace MiniGames_SideRunner {

class DashTutorialManager : public engine::Behaviour {
 public:
  static inline engine::Handle<DashTutorialManager> Instance;

  engine::Handle<MinigameCanvasController> mniGameUI;
  engine::Handle<engine::GameObject> tutorialBack;
  engine::Handle<engine::GameObject> hand;
  engine::Handle<engine::ui::Text> infoTxt;
  int tutOpen = 0;

  // Opens step `type` unless it was done before; the hand points at the trigger, or at the screen's
  // lower left without one.
  void CheckTutorial(int type, engine::GameObject* trigger);
  void OpenTutId(int id);
  void CompleteTutorial();
  void CompleteTutId(int id);
  static bool Done(int id);

  void Awake() override { Instance = *this; }
  void Update() override;

 private:
  float handTime_ = 0;
};

}  // namespace MiniGames_SideRunner
