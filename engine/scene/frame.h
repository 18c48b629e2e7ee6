#pragma once
// One frame: fixed steps of 0.02 s, each followed by its contacts; input and UI; Update; sequences and
// delayed calls; animators with their events; late update; drawing; destruction and scene switches.
#include <functional>
#include <string>

namespace engine {

enum class Phase {
  PhysicsStep,  // after each FixedUpdate pass
  Contacts,     // after each physics step
  Input,
  UI,
  Animate,     // after sequences: animators and their events, particles
  Draw,        // renderers submit their geometry (only in frames that are drawn)
  Present,     // every frame: the renderer draws what was submitted, or drops it
  EndOfFrame,  // after destruction: preferences reach the disk, etc.
  SceneChanged,
};

class FrameLoop {
 public:
  // Modules hook into the frame; systems of one phase run in the order of adding.
  static void AddSystem(Phase phase, std::string name, std::function<void()> fn);
  static void ClearSystems();
  // Advances the game by `unscaledDelta` seconds (capped at 0.1) and draws when asked.
  static void RunFrame(float unscaledDelta, bool draw);
  // Whether a frame is being run and will be drawn (false between frames).
  static bool Drawing();
  static void BroadcastFocus(bool focused);
  static void BroadcastQuit();
  // Ends every scene, sequence and delayed call and zeroes time: fresh statics for the next test.
  static void Reset();
};

}  // namespace engine
