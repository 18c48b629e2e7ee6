#pragma once
// Wall time from one clock that tests can set. In the game it is the system clock; playtest sets a
// start date and the clock then runs with the simulated frames.
#include <chrono>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint Now();
  // From now on Now() starts at `t` and advances only by Advance (simulated runs).
  static void Set(TimePoint t);
  static void Advance(std::chrono::system_clock::duration d);
  static void UseSystem();
  static bool Simulated();
};

}  // namespace engine
