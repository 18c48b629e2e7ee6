#pragma once
// The chain-pop lessons, played on the live board under a dimmed overlay with a text line and a hand:
// three base steps before the first game, a combo lesson on the first long path, and one lesson per
// bonus kind the first time one lands. Lifted objects are drawn above the overlay.
#include <string>
#include <vector>

#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "minigames/chainpop/board.h"

namespace MiniGames_Bubble {

class BubbleGameManager;
class ContainerForVortexBonus;

class RainbowTutorialManager : public engine::Behaviour {
 public:
  static inline engine::Handle<RainbowTutorialManager> Instance;

  engine::Handle<MinigameCanvasController> miniGameUI;
  engine::Handle<BubbleGameManager> bubbleGameManager;
  engine::Handle<SpawnManager> spawnManager;
  engine::Handle<ContainerForVortexBonus> containerForVortexBonus;
  engine::Handle<engine::GameObject> ballsContainer;
  engine::Handle<engine::GameObject> tutorialBack;             // the dimmed overlay
  engine::Handle<engine::GameObject> tutorialBonusBackground;  // the text line's panel above the overlay
  engine::Handle<engine::GameObject> hand;
  engine::Handle<engine::ui::Text> infoTxt;

  bool isBallsStable = true;
  std::vector<BallSelection*> activrBalls;  // the balls of the current base step
  int tutOpen = 0;                          // 0 none, 1 to 3 the base steps, 4 a bonus lesson, 5 a combo lesson
  engine::Handle<engine::GameObject> tutBonusPos,
      tutBonusGo;  // the taught bonus: where the hand points, what is lifted
  BallType tutBonusType = BallType::BonusLightning;
  std::vector<engine::Handle<engine::GameObject>> chengeParentObjects;  // objects lifted above the overlay

  void Awake() override { Instance = this; }
  void Update() override;
  void FixedUpdate() override;

  void CheckTutorial(int type);
  void CompleteTutorial();
  void ShowBallComboTutorial(const std::vector<BallSelection*>& balls, int ballCount);
  void CheckBonusActivationTut(BallType ballType, engine::GameObject* bonusGO);
  void WaitNewBubbleDisable() { isBallsStable = false; }
  void CompleteBonusActivationTut();
  // Closes a bonus or combo lesson that a new game or a continue leaves behind.
  void CloseOpenLesson();
  // The objects the taught bonus would hit now.
  std::vector<engine::GameObject*> HighlightTargets() const;
  // The tracing hand at `t` (0..1) along the link from `a` to `b`: beside the point, on the side away
  // from the link's far end.
  void PlaceHandOnLink(engine::Vec3 a, engine::Vec3 b, float t);

 private:
  void OpenMatch3Tut();
  void OpenMatch3WithNumberPopTut();
  void OpenNoZeroTut();
  void CompleteMatch3Tut();
  void CompleteMatch3WithNumberPopTut();
  void CompleteNoZeroTut();
  void ShowStep(const char* key);
  void EndStep();
  void OpenBonusActivationTut(engine::GameObject& bonus, const std::string& key);
  void Highlight();
  void Lift(engine::GameObject& object);
  void Lower(engine::GameObject& object);
  void ShowText(const std::string& key);
  // Beside `target`, `offset` up and to the left (turned) when `side` is at x >= 0, else to the right.
  void PlaceHandBeside(engine::Vec3 target, float offset, float side);
  engine::Sequence TraceHand();
  engine::SequenceHandle tracing_;
};

}  // namespace MiniGames_Bubble
