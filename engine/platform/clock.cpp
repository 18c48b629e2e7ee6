/*
 * Keeps wall time in two modes, system time plus an offset or a stored instant, and Advance moves
 * whichever is in use.
 */
#include "engine/platform/clock.h"

namespace engine {
namespace {
bool simulated = false;
WallClock::TimePoint simulatedNow;
std::chrono::system_clock::duration offset{0};
}  // namespace

WallClock::TimePoint WallClock::Now() { return simulated ? simulatedNow : std::chrono::system_clock::now() + offset; }

void WallClock::Set(TimePoint t) {
  simulated = true;
  simulatedNow = t;
}

void WallClock::Advance(std::chrono::system_clock::duration d) {
  if (simulated)
    simulatedNow += d;
  else
    offset += d;
}

void WallClock::UseSystem() {
  simulated = false;
  // Earlier advances are dropped too, so Now matches the system clock again.
  offset = {};
}

bool WallClock::Simulated() { return simulated; }

}  // namespace engine
