#pragma once
// The developer's screenshot key: with --developer, P saves the screen as "Screenshot <n>.png" in the
// data folder, n counting on across runs.
#include <functional>
#include <string>

#include "engine/scene/object.h"

class ScreenShots : public engine::Behaviour {
 public:
  int superSize = 1;  // resolution multiplier; the engine captures at the window's own size
  int id = 0;         // number of the next screenshot
  // Saves the next drawn frame to a path.
  std::function<void(const std::string&)> capture;

  ScreenShots();
  void Start() override;
  void Update() override;
};
