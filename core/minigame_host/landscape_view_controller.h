#pragma once
// The loading scene between portrait and landscape: it waits 1.5 s, loads `gameToLoad` in the background
// and turns the screen once the load is half way, then lets the new scene take over at 0.9. With no
// target it loads the house.
#include <memory>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"

class LandscapeViewController : public engine::Behaviour {
 public:
  static inline std::string gameToLoad;  // the scene to load next; set by whoever opens this scene
  static constexpr const char* kHouse = "MainMenuScene";

  engine::Handle<engine::ui::Image> backgroundImage;
  std::string portraitSprite, landscapeSprite;
  std::shared_ptr<engine::SceneLoad> async;

  void Awake() override;
  void Start() override { Run(LoadGame()); }

 private:
  engine::Sequence LoadGame();
};

namespace landscape_loading {
inline constexpr const char* kName = "LandscapeLoading";
void Build(engine::Scene&);
}  // namespace landscape_loading
