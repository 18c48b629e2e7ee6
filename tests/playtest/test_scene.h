#pragma once
// Tiny scenes for the driver's tests: buttons that count taps by reading the input directly, and a
// recorder of frames, focus, quit notices and random draws.
#include <cstdint>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"

namespace playtest::testing {

// A button-like object: counts taps (a press and a release inside its box).
class TapCounter : public engine::Behaviour {
 public:
  explicit TapCounter(engine::Rect box) : box(box) {}
  engine::Rect box;  // logical pixels
  int taps = 0;
  std::vector<engine::Vec2> held;  // pointer positions while pressed on it
  void Update() override;

 private:
  bool pressed_ = false;
};

// What the recorder saw; kept outside the scene so that it outlives it.
struct Seen {
  int updates = 0;
  std::vector<bool> focus;
  int quits = 0;
  int starts = 0;
  int spaceHeldFrames = 0;
  std::vector<float> tilts;
  int shakes = 0;
  std::string typed;
  std::uint64_t hash = 1469598103934665603ull;  // of random draws and pointer positions
};
inline Seen seen;

// Registers "TapTest" (Panel/Button, Hidden, Far, Late, and a recorder) and "Quitter" (a full-screen
// button that asks the game to quit), and points playtest's hooks at the tap counters.
void RegisterTestScenes();

}  // namespace playtest::testing
