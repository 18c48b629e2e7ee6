#pragma once
// The vertical jumper's tutorial: zones in the tutorial chunks open a step (a text, a pointing hand)
// that holds the game until the player taps it away. A finished step never shows again.
#include <string>

#include "core/minigame_host/minigame_canvas_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace MiniGames_EndlessJumper {

class JumpTutorialManager : public engine::Behaviour {
 public:
  static inline engine::Handle<JumpTutorialManager> _instace;

  engine::Handle<MinigameCanvasController> miniGameUI;
  engine::Handle<engine::GameObject> tutorialPanel;
  engine::Handle<engine::ui::Text> tutorialText;
  engine::Handle<engine::ui::RectTransform> tutorialTextBackground;
  int textWidth = 40;
  engine::Handle<engine::ui::Image> handImage;
  std::string handSprite, handClickSprite;
  engine::Handle<engine::ui::RectTransform> tutorialTextPositionBottom;
  bool controlByGyroscope = false;
  int openedTutorialId = 0;
  float tutorialTextBackgroundHeight = 0;
  engine::Vec3 startHandPosirtion{0, 0, 0};

  void ShowTutorialById(int tutorialType, engine::GameObject* handPosition, bool animateHand);
  void CompleteTutorialStep();
  void SetControlType(bool gyroscope) { controlByGyroscope = gyroscope; }
  bool IsOpen() const { return tutorialPanel && tutorialPanel->ActiveSelf(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  engine::Vec2 topTextPosition_{0, 0};
  engine::Vec2 handRest_{0, 0};
  float handTime_ = 0;
  bool animateHand_ = false;
  bool handGyroscope_ = false;  // the hand shows tilting, not tapping
};

// A zone in a tutorial chunk that opens its step when the pet enters it.
class LevelTutorial : public engine::Behaviour {
 public:
  int tutorialType = 1;
  engine::Handle<engine::GameObject> handPosition;
  bool animateHand = false;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace MiniGames_EndlessJumper
