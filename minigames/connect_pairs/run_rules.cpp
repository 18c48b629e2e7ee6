/*
 * Counts the run down and picks board kinds. SetTimer and AddTime only lower tajmerUpaljen; the
 * next Tick refills the bar, even while play is held.
 */
#include "minigames/connect_pairs/run_rules.h"

#include <algorithm>
#include <cmath>

namespace MiniGames_DrawLines {

void NoviTajmer::SetTimer(float seconds) {
  sekundeDoKraja = seconds;
  poginuoJeFinal = false;
  tajmerUpaljen = false;
}

void NoviTajmer::AddTime(float seconds) {
  sekundeDoKraja += seconds;
  poginuoJeFinal = false;
  tajmerUpaljen = false;
}

void NoviTajmer::ResetTimer() {
  barLength = kBarLength;
  // With no time left the rate is the whole bar, which avoids dividing by zero.
  korakLoadera = sekundeDoKraja > 0 ? kBarLength / sekundeDoKraja : kBarLength;
  tajmerUpaljen = true;
}

bool NoviTajmer::Tick(float dt, bool running) {
  if (!tajmerUpaljen) ResetTimer();
  if (!running) return false;
  sekundeDoKraja -= dt;
  if (sekundeDoKraja < 0) {
    sekundeDoKraja = 0;  // a later continue adds to nothing left, never to a debt
    // The flag stays up until time is set or added, so later frames do not report the end again.
    if (poginuoJeFinal) return false;
    poginuoJeFinal = true;
    sekundeDoKraja = 0;
    barLength = 0;
    return true;
  }
  // The rate is taken anew from what is left of both, so the bar keeps pace with the clock after
  // uneven frames.
  korakLoadera = sekundeDoKraja > 0 ? barLength / sekundeDoKraja : barLength;
  barLength = std::max(0.0f, barLength - korakLoadera * std::min(dt, 1.0f));
  return false;
}

int NoviTajmer::ShownSeconds() const { return std::max(0, static_cast<int>(std::nearbyint(sekundeDoKraja))); }

float NoviTajmer::BarFraction() const { return std::clamp(barLength / kBarLength, 0.0f, 1.0f); }

// The upper bound is excluded: p = 7 draws kind 2 or 3, and from p = 15 on kinds 4 to 6.
int BoardKindFor(int p, const std::function<int(int, int)>& range) {
  if (p <= 0) return 0;
  if (p <= 2) return range(0, 2);
  if (p <= 4) return range(0, 4);
  if (p <= 9) return range(2, 4);
  if (p <= 14) return range(3, 5);
  return range(4, 7);
}

}  // namespace MiniGames_DrawLines
