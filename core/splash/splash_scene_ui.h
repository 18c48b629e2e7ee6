#pragma once
// The splash: shows the logo for a while and a random tip, loads the next scene in the background and
// holds it at 90 % until the player taps Continue.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace splash {

// The scene the splash leads to: the house once the tutorial is done, the tutorial before.
std::string NextSceneName(bool tutorialComplete);
// The bar's fill for a held load's progress (which stops at 0.9).
float FillOf(float progress);

}  // namespace splash

class SplashSceneUI : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> continueButton;  // hidden until the next scene is ready
  engine::Handle<engine::GameObject> loadingBar;      // shown while loading
  engine::Handle<engine::ui::Image> loadingMask;      // the bar's fill, 0 to 1
  engine::Handle<engine::ui::Image> logo;
  std::string logoFR;       // the French logo's sprite
  float logoDelayTime = 3;  // seconds the logo shows before loading starts
  engine::Handle<engine::ui::Text> tipTxt;
  std::vector<std::string> tips;  // text keys
  std::shared_ptr<engine::SceneLoad> async;

  void Awake() override;
  void Start() override;
  void Continue();

 private:
  engine::Sequence Loading();
};
