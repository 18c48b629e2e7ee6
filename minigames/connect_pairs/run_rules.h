#pragma once
// The timed run's rules: the countdown with its bar, and the schedule that picks each board's kind,
// harder as the run goes on.
#include <functional>
#include <string>

namespace MiniGames_DrawLines {

// The countdown. It stands still while play is held; each time time is set or added the bar jumps back
// to full and then shrinks to nothing over the seconds then left.
struct NoviTajmer {
  static constexpr float kBarLength = 11.55f;
  float sekundeDoKraja = 13;    // seconds left
  bool tajmerUpaljen = false;   // false right after time was set or added: the bar is reset next frame
  float korakLoadera = 0;       // the bar's shrink per second
  bool poginuoJeFinal = false;  // ran out since time was last set or added
  float barLength = kBarLength;

  void SetTimer(float seconds);
  void AddTime(float seconds);
  void ResetTimer();
  // One frame of `dt` seconds; true when the time ran out in this frame (once per setting of time).
  bool Tick(float dt, bool running);
  // The seconds shown: rounded to the nearest whole number, halves to even, never below 0.
  int ShownSeconds() const;
  // The bar's share of its full length, 0 to 1.
  float BarFraction() const;
};

// The board kind for the next board, from the boards already chosen in this run (`partijaPoRedu`).
// `range(min, max)` draws an integer in [min, max).
int BoardKindFor(int partijaPoRedu, const std::function<int(int, int)>& range);

// Points for a joined pair of a board of kind `kojaTabla`, and coins for a solved one.
inline int PairPoints(int kojaTabla) { return 30 * kojaTabla + 10; }
inline int BoardCoins(int kojaTabla) { return kojaTabla + 1; }

}  // namespace MiniGames_DrawLines
