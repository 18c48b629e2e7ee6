/*
 * Builds fifteen performances through chained Perf calls and returns them by value in one list:
 * the entry, then the drum, guitar and piano groups. Each takes a name and a length, then poses at
 * rising times within that length, and a pose names just the channels it sets. Nothing is kept
 * between calls, so every call makes a fresh list.
 */
#include "pet/pet_clip_builder.h"

namespace pet::clips {

using enum Ch;

// The music room's performances: the entry, and for each instrument a pose that holds it, a playing
// loop and a break; the drums add one stroke for each pad (pads 1 and 2 on the left, 3 in the middle,
// 4 and 5 on the right).
std::vector<Perf> MusicPerformances() {
  std::vector<Perf> p;
  // Bounds in with a happy wave.
  p.push_back(Perf("EnterMusicRoom", 1.4f)
                  .At(0.15f, {{Squash, 0.94f}, {Brow, 12}, {Mouth, O}})
                  .At(0.4f, {{Hop, 0.12f}, {Squash, 1.05f}, {RaiseR, 70}, {ReachR, 30}, {Ears, -10}})
                  .At(0.6f, {{Hop, 0}, {Squash, 0.97f}})
                  .Wave(RaiseR, 80, 14, 0.6f, 1.2f, 2)
                  .At(1.2f, {{Mouth, S}, {Brow, 8}}));
  // Sticks up, ready, tapping a foot.
  p.push_back(Perf("DrumsHold", 1.6f, true)
                  .At(0, {{ReachL, 55}, {ReachR, 55}, {RaiseL, 10}, {RaiseR, 10}, {Mouth, S}, {Brow, 6}})
                  .At(0.8f, {{ReachL, 60}, {ReachR, 60}, {LiftR, 8}, {Nod, 4}}));
  // The arms swap reach, 70 against 35, half way through the length of 0.5, so the hooves strike
  // in turn.
  p.push_back(Perf("DrumsPlay", 0.5f, true)
                  .At(0, {{ReachL, 70}, {ReachR, 35}, {RaiseL, 10}, {RaiseR, 10}, {Nod, 6}, {Mouth, O}, {Open, 0.4f}})
                  .At(0.25f, {{ReachL, 35}, {ReachR, 70}, {Nod, -4}, {Hop, 0.02f}}));
  // Hop is back at 0 by 1.1 of 1.2, so the jump is over before the clip ends; the guitar and piano
  // breaks do the same.
  p.push_back(Perf("BreakDrums", 1.2f)
                  .At(0.1f, {{ReachL, 80}, {ReachR, 80}, {RaiseL, 40}, {RaiseR, 40}, {Squash, 0.95f}})
                  .Wave(RaiseL, 30, 20, 0.1f, 0.8f, 3)
                  .Wave(RaiseR, 30, 20, 0.1f, 0.8f, 3)
                  .At(0.9f, {{Hop, 0.1f}, {RaiseL, 90}, {RaiseR, 90}, {Mouth, O}, {Brow, 16}})
                  .At(1.1f, {{Hop, 0}}));
  // Sideways place of pads 1 to 5, from -1 at the far left to 1 at the far right.
  const float side[] = {-1, -0.5f, 0, 0.5f, 1};
  for (int pad = 1; pad <= 5; ++pad) {
    const float s = side[pad - 1];
    // The arm on the pad's side strikes in full and the other follows at a fifth; at 0 both tests
    // hold, so the middle pad gets both arms.
    const float left = s <= 0 ? 1.0f : 0.2f, right = s >= 0 ? 1.0f : 0.2f;
    // The first and last poses match the arms of DrumsHold at its start, so a stroke leaves that
    // pose and comes back to it. For pad 1 the strike sets ReachL 90, ReachR 62, RaiseL 40, RaiseR
    // 4, Twist 14 and Turn 18.
    p.push_back(Perf("DRUM" + std::to_string(pad), 0.4f)
                    .At(0, {{ReachL, 55}, {ReachR, 55}, {RaiseL, 10}, {RaiseR, 10}})
                    .At(0.08f, {{ReachL, 55 + 35 * left},
                                {ReachR, 55 + 35 * right},
                                {RaiseL, 10 + 30 * left * -s},
                                {RaiseR, 10 + 30 * right * s},
                                {Twist, -14 * s},
                                {Turn, -18 * s},
                                {Brow, 10}})
                    .At(0.18f, {{ReachL, 55 - 10 * left}, {ReachR, 55 - 10 * right}, {Nod, 6}, {Mouth, O}})
                    .At(0.4f, {{ReachL, 55}, {ReachR, 55}, {RaiseL, 10}, {RaiseR, 10}}));
  }
  // The guitar across the tummy: the left hoof on the neck, the right over the strings.
  p.push_back(Perf("GuitarHold", 1.8f, true)
                  .At(0, {{ReachL, 60}, {RaiseL, 30}, {ReachR, 40}, {RaiseR, -10}, {Tilt, 6}, {Brow, 6}})
                  .At(0.9f, {{Tilt, -4}, {Sway, 3}}));
  // RaiseR goes between 10 and -25 every 0.15, which gives two strums a loop, while the left arm
  // is set once and holds the neck.
  p.push_back(Perf("GuitarPlay", 0.6f, true)
                  .At(0, {{ReachL, 60}, {RaiseL, 30}, {ReachR, 40}, {RaiseR, 10}, {Tilt, 8}, {Mouth, O}, {Open, 0.5f}})
                  .At(0.15f, {{RaiseR, -25}, {Sway, 4}})
                  .At(0.3f, {{RaiseR, 10}, {Tilt, -6}, {Lids, 0.5f}})
                  .At(0.45f, {{RaiseR, -25}, {Sway, -4}}));
  p.push_back(Perf("BreakGuitar", 1.4f)
                  .At(0.2f, {{ReachL, 60}, {RaiseL, 30}, {ReachR, 40}, {RaiseR, 10}, {Pitch, -8}, {NeckX, -18}})
                  .Wave(RaiseR, -10, 30, 0.2f, 1.0f, 4)
                  .At(1.0f, {{RaiseR, 110}, {Mouth, O}, {Brow, 18}, {Hop, 0.06f}})
                  .At(1.2f, {{Hop, 0}}));
  // Both hooves on the keys, swaying to the tune.
  p.push_back(Perf("PianoHold", 2.0f, true)
                  .At(0, {{ReachL, 75}, {ReachR, 75}, {RaiseL, -5}, {RaiseR, -5}, {NeckX, 8}, {Brow, 4}})
                  .At(1.0f, {{NeckX, 10}, {Sway, 2}}));
  // ReachL dips to 62 at 0.2 and ReachR at 0.4, each back at 75 one step later, so the hooves
  // press in turn.
  p.push_back(Perf("PianoPlay", 0.8f, true)
                  .At(0, {{ReachL, 75}, {ReachR, 75}, {RaiseL, -5}, {RaiseR, -5}, {NeckX, 8}, {Mouth, O}, {Open, 0.4f}})
                  .At(0.2f, {{ReachL, 62}, {RaiseR, 8}, {Sway, 5}, {Lids, 0.4f}})
                  .At(0.4f, {{ReachL, 75}, {ReachR, 62}, {RaiseL, 8}, {Sway, 0}})
                  .At(0.6f, {{ReachR, 75}, {RaiseL, -5}, {Sway, -5}}));
  // Opposite signs on RaiseL and RaiseR carry both hooves to the same side, and swapping them at
  // 0.6 sweeps the keys.
  p.push_back(
      Perf("BreakPiano", 1.5f)
          .At(0.2f, {{ReachL, 75}, {ReachR, 75}, {RaiseL, -20}, {RaiseR, 20}, {Sway, -8}})
          .At(0.6f, {{RaiseL, 20}, {RaiseR, -20}, {Sway, 8}, {Turn, 20}})
          .At(1.0f, {{ReachL, 30}, {ReachR, 30}, {RaiseL, 80}, {RaiseR, 80}, {Mouth, O}, {Brow, 16}, {Hop, 0.06f}})
          .At(1.25f, {{Hop, 0}}));
  return p;
}

}  // namespace pet::clips
