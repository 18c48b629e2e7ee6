/*
 * Builds the pet's animations as data: each entry has a name, a length in seconds and a chain of
 * calls that lay poses, swings and named events on its timeline. At sets channel values at one
 * time, Wave swings one channel around a middle value between two times, and Event places a name
 * at a time. In HUNGRY, for instance, RaiseL is set to -30 at 0.3 s and swings around that same
 * -30 from 0.3 s on. Some entries share a pose so that one can follow another, and such poses have
 * to be changed together.
 */
#include "pet/pet_clip_builder.h"
#include "pet/pet_clips.h"

namespace pet::clips {

using enum Ch;

// The performances, one per animation. Times in seconds; angles in degrees.
std::vector<Perf> Performances() {
  // The list keeps the order of the calls below. Entry and event names are plain strings, so a
  // changed spelling, even of APPLOSE or DezzinesSound, still compiles. Keep each time within the
  // length given to Perf. Entries that pass true have a key at 0 and none at their full length:
  // kIdleState has keys at 0 and 1.6 of 3.2 s. BIRTHDAY and GROWUP repeat Spin 360 a hundredth of
  // a second before their end, which holds the full turn; 360 degrees faces the same way as 0, so
  // the pet does not have to unwind.
  std::vector<Perf> p;
  // Claps its front hooves above its head, bouncing.
  p.push_back(Perf("APPLOSE", 2.0f)
                  .At(0.25f, {{ReachL, 80}, {ReachR, 80}, {RaiseL, -10}, {RaiseR, -10}, {Mouth, O}, {Brow, 12}})
                  .Wave(RaiseL, 0, 14, 0.25f, 1.7f, 4)
                  .Wave(RaiseR, 0, 14, 0.25f, 1.7f, 4)
                  .Wave(Hop, 0.04f, 0.04f, 0.2f, 1.8f, 3)
                  .At(1.7f, {{ReachL, 80}, {ReachR, 80}, {Mouth, O}, {Brow, 12}})
                  .Event(0.3f, "APPLOSESound"));
  // A long party: hops, spins, waves and a bow.
  p.push_back(Perf("BIRTHDAY", 7.0f)
                  .At(0.4f, {{RaiseL, 150}, {RaiseR, 150}, {Mouth, O}, {Brow, 14}, {EyeScale, 1.08f}})
                  .Wave(Hop, 0.06f, 0.06f, 0.4f, 2.4f, 4)
                  .At(2.4f, {{Spin, 0}, {RaiseL, 150}, {RaiseR, 150}})
                  .At(3.6f, {{Spin, 360}, {RaiseL, 60}, {RaiseR, 60}})
                  .Wave(RaiseR, 120, 30, 3.6f, 5.2f, 3)
                  .At(4.0f, {{Tilt, 12}, {Wag, 25}})
                  .At(5.0f, {{Tilt, -12}, {Wag, -25}})
                  .At(5.6f, {{Lean, 25}, {Nod, 15}, {RaiseL, 20}, {RaiseR, 20}, {Mouth, S}, {Lids, 0.6f}})
                  .At(6.4f, {{Lean, 0}, {Nod, 0}, {Mouth, O}, {Lids, 0}})
                  .At(6.99f, {{Spin, 360}}));
  // Two slow happy blinks, head to one side.
  p.push_back(Perf("BLINKINGFUN", 1.4f)
                  .At(0.2f, {{Tilt, 10}, {Brow, 6}})
                  .At(0.4f, {{Lids, 1}})
                  .At(0.6f, {{Lids, 0}})
                  .At(0.8f, {{Lids, 1}})
                  .At(1.0f, {{Lids, 0}, {Tilt, 10}}));
  // Two slow, sad blinks. The drooping face is set first, at 0.25 s, and the lids close after it,
  // at 0.55 and 1.2 s. Between and after the blinks they come back only to 0.3 and 0.2, where
  // BLINKINGFUN opens them fully to 0; that half-shut look is what keeps the blink sad. Nod goes
  // from 12 to 14 with the second blink, so the head sinks a little instead of recovering. Brow,
  // Mouth and Ears are set once and not touched again.
  p.push_back(Perf("BLINKINGSAD", 1.6f)
                  .At(0.25f, {{Nod, 12}, {Brow, 18}, {Mouth, F}, {Ears, 20}})
                  .At(0.55f, {{Lids, 1}})
                  .At(0.9f, {{Lids, 0.3f}})
                  .At(1.2f, {{Lids, 1}, {Nod, 14}})
                  .At(1.45f, {{Lids, 0.2f}}));
  // Fights off sleep. Lids and NeckX move in step: as the lids go 0.6, 1, 0.55, 0.9 the neck goes
  // 10, 18, 6, 14, so the head sinks whenever the eyes close and lifts when they open a little.
  // Move a lid key and its neck value has to go with it. After the first key the lids never rise
  // above half open, since their lowest value is 0.55. The second dip is shallower than the first,
  // and the last 0.4 s have no key.
  p.push_back(Perf("BLINKINGSLEEPY", 2.0f)
                  .At(0.3f, {{Lids, 0.6f}, {NeckX, 10}, {Tilt, -6}})
                  .At(0.8f, {{Lids, 1}, {NeckX, 18}})
                  .At(1.2f, {{Lids, 0.55f}, {NeckX, 6}})
                  .At(1.6f, {{Lids, 0.9f}, {NeckX, 14}}));
  // Puffs up, then a burp with the head thrown back.
  p.push_back(Perf("BURP", 1.3f)
                  .At(0.35f, {{Squash, 1.07f}, {Lids, 0.3f}, {Mouth, S}})
                  .At(0.55f, {{NeckX, -16}, {Mouth, O}, {Open, 0.7f}, {Squash, 0.96f}, {Hop, 0.03f}})
                  .At(0.9f, {{NeckX, -6}, {Mouth, S}, {Brow, 8}, {Hop, 0}}));
  // A polite burp behind a hoof.
  p.push_back(Perf("BURPCLOSE", 1.3f)
                  .At(0.3f, {{ReachR, 120}, {RaiseR, -20}, {Lids, 0.5f}, {Mouth, F}})
                  .At(0.55f, {{Squash, 0.95f}, {Nod, 8}, {Brow, 10}})
                  .At(0.95f, {{ReachR, 110}, {Squash, 1}, {Lids, 0.7f}, {Tilt, 8}}));
  // Leans into the hand, eyes shut, tail wagging, for as long as it lasts.
  p.push_back(Perf("CARESS", 1.6f, true)
                  .At(0, {{Tilt, 14}, {Lids, 0.9f}, {Ears, 25}, {Brow, 4}, {Rock, 4}, {Wag, 0}, {Squash, 0.98f}})
                  .At(0.8f, {{Tilt, 8}, {Rock, -2}, {Wag, 22}, {Squash, 1.0f}})
                  .At(0.4f, {{Wag, -22}})
                  .At(1.2f, {{Wag, -22}}));
  // Chews with the mouth open. Open swings around 0.6 by 0.3, so between 0.3 and 0.9, and never
  // closes fully during the wave. Five swings in 1.8 s take 0.36 s each, while the three tilts
  // between 0.1 and 1.7 s take about 0.53 s each; the different pace keeps the head from rocking
  // in time with the jaw. The jaw wave runs for the full length, so a shorter performance needs an
  // earlier end for the wave too.
  p.push_back(Perf("CHEWING", 1.8f)
                  .Wave(Open, 0.6f, 0.3f, 0, 1.8f, 5)
                  .At(0.1f, {{Mouth, O}, {Nod, 6}, {Lids, 0.25f}})
                  .Wave(Tilt, 0, 5, 0.1f, 1.7f, 3)
                  .At(1.7f, {{Mouth, S}}));
  // Chewing with the cheeks going round.
  p.push_back(Perf("chewingcycle", 1.2f)
                  .At(0, {{Mouth, O}, {Open, 0.3f}, {Nod, 4}, {Lids, 0.4f}})
                  .Wave(Open, 0.55f, 0.25f, 0, 1.2f, 4)
                  .Wave(Turn, 0, 6, 0, 1.2f, 2)
                  .At(1.15f, {{Mouth, S}}));
  // Reels after a shake: the head goes round, it staggers.
  p.push_back(Perf("DEZZINESS", 2.4f)
                  .At(0.2f, {{Lids, 0.45f}, {Brow, 20}, {Mouth, O}, {Open, 0.4f}, {EyeScale, 1.1f}})
                  .At(0.5f, {{Tilt, 16}, {Nod, -8}, {Rock, 6}})
                  .At(0.9f, {{Tilt, 0}, {Nod, 10}, {Rock, -6}})
                  .At(1.3f, {{Tilt, -16}, {Nod, -8}, {Rock, 6}})
                  .At(1.7f, {{Tilt, 0}, {Nod, 10}, {Rock, -4}, {SpreadL, 10}, {SpreadR, 10}})
                  .At(2.1f, {{Tilt, 8}, {Rock, 0}, {Lids, 0.3f}})
                  .Event(0.3f, "DezzinesSound"));
  // Every feeding: leans to the food, takes it in with a gulp.
  p.push_back(Perf("DRINK", 1.5f)
                  .At(0.35f, {{Lean, 16}, {NeckX, 18}, {Mouth, O}, {Open, 1}, {Lids, 0.4f}, {ReachL, 30}, {ReachR, 30}})
                  .At(0.7f, {{Lean, 10}, {NeckX, 6}, {Mouth, O}, {Open, 0.3f}, {Lids, 0.6f}})
                  .At(1.1f, {{Lean, 2}, {NeckX, 0}, {Open, 0.5f}})
                  .At(1.45f, {{Mouth, O}, {Open, 0.4f}})
                  .Event(0.7f, "ChewingActive"));
  // A long stretch, hooves high over the head.
  p.push_back(Perf("DOSTRETCHING", 2.6f)
                  .At(0.7f, {{RaiseL, 165}, {RaiseR, 165}, {Squash, 1.08f}, {Pitch, -8}, {Lids, 1}, {Mouth, O}})
                  .At(1.5f, {{RaiseL, 170}, {RaiseR, 160}, {Squash, 1.1f}, {Pitch, -10}, {Sway, 6}, {Hop, 0.02f}})
                  .At(2.1f, {{RaiseL, 30}, {RaiseR, 30}, {Squash, 0.98f}, {Pitch, 0}, {Lids, 0.3f}, {Mouth, S}})
                  .Event(0.7f, "StopSoundEffect"));
  // Dozes off where it stands and sinks into sleep.
  p.push_back(Perf("FALLSASLEEP", 2.8f)
                  .At(0.8f, {{Lids, 0.6f}, {NeckX, 10}, {Brow, 4}})
                  .At(1.6f, {{Lids, 0.9f}, {NeckX, 22}, {Squash, 0.95f}, {Ears, 20}, {RaiseL, -6}, {RaiseR, -6}})
                  .At(2.8f, {{Lids, 1},
                             {NeckX, 26},
                             {Nod, 8},
                             {Squash, 0.93f},
                             {Ears, 28},
                             {Lean, 6},
                             {Mouth, S},
                             {RaiseL, -6},
                             {RaiseR, -6}})
                  .Event(2.6f, "SleepSound"));
  // Drops off at once: the head falls.
  p.push_back(Perf("FALLSASLEEPFAST", 1.2f)
                  .At(0.2f, {{Lids, 1}, {EyeScale, 0.95f}})
                  .At(0.5f, {{NeckX, 30}, {Nod, 10}, {Squash, 0.92f}, {Hop, -0.02f}, {Tilt, 10}})
                  .At(1.2f, {{Lids, 1},
                             {NeckX, 26},
                             {Nod, 8},
                             {Squash, 0.93f},
                             {Hop, 0},
                             {Tilt, 0},
                             {Ears, 28},
                             {Lean, 6},
                             {EyeScale, 1},
                             {RaiseL, -6},
                             {RaiseR, -6}})
                  .Event(1.0f, "SleepSound"));
  // Waits for the bite, mouth wide, eyes on the food.
  p.push_back(Perf("FOODNEARMOUTH", 1.2f, true)
                  .At(0, {{Lean, 8},
                          {NeckX, 10},
                          {Mouth, O},
                          {Open, 1},
                          {EyeScale, 1.12f},
                          {ReachL, 40},
                          {ReachR, 40},
                          {Brow, 10},
                          {Hop, 0}})
                  .At(0.6f, {{Lean, 12}, {Hop, 0.02f}, {Open, 0.85f}}));
  // Disgust: pulls back from the food and turns away.
  p.push_back(Perf("FOODTWISTED", 1.7f)
                  .At(0.3f, {{NeckX, -14}, {Turn, 30}, {Mouth, F}, {Brow, -16}, {Lids, 0.5f}, {Pitch, -6}})
                  .Wave(Turn, 30, 10, 0.3f, 1.3f, 2)
                  .At(1.3f, {{ReachL, 60}, {RaiseL, 30}, {Mouth, F}}));
  // Waves happily with a hop.
  p.push_back(Perf("FUNHELLO", 2.0f)
                  .At(0.3f, {{RaiseR, 145}, {Mouth, O}, {Brow, 14}, {Hop, 0.07f}, {Tilt, -8}})
                  .At(0.5f, {{Hop, 0}})
                  .Wave(RaiseR, 140, 22, 0.4f, 1.6f, 3)
                  .At(1.7f, {{Mouth, S}, {Tilt, -4}})
                  .Event(0.3f, "HelloHappySound"));
  // Grows up: curls small, then rises into a great stretch and a spin.
  p.push_back(Perf("GROWUP", 5.0f)
                  .At(0.8f, {{Squash, 0.82f}, {NeckX, 20}, {Lids, 1}, {RaiseL, -8}, {RaiseR, -8}, {Ears, 25}})
                  .At(1.6f, {{Squash, 0.8f}, {NeckX, 24}})
                  .At(2.4f, {{Squash, 1.12f},
                             {NeckX, -12},
                             {Lids, 0},
                             {RaiseL, 160},
                             {RaiseR, 160},
                             {Hop, 0.12f},
                             {Ears, -10},
                             {EyeScale, 1.12f},
                             {Mouth, O},
                             {Spin, 0}})
                  .At(3.4f, {{Spin, 360}, {Hop, 0.05f}})
                  .At(4.2f, {{Squash, 1}, {NeckX, 0}, {RaiseL, 40}, {RaiseR, 40}, {Hop, 0}, {Brow, 12}, {Spin, 360}})
                  .At(4.99f, {{Spin, 360}}));
  // Rubs its tummy and looks down at it.
  p.push_back(Perf("HUNGRY", 2.0f)
                  .At(0.3f, {{ReachL, 45}, {RaiseL, -30}, {NeckX, 14}, {Mouth, F}, {Brow, 12}})
                  .Wave(RaiseL, -30, 12, 0.3f, 1.6f, 3)
                  .At(1.0f, {{Tilt, 8}, {Lids, 0.3f}}));
  // Hugs its empty tummy, drooping, shaking its head.
  p.push_back(Perf("HUNGRYVERY", 2.4f)
                  .At(0.3f, {{ReachL, 50},
                             {ReachR, 50},
                             {RaiseL, -35},
                             {RaiseR, -35},
                             {Lean, 14},
                             {Squash, 0.94f},
                             {Mouth, O},
                             {Open, 0.5f},
                             {Brow, 24},
                             {Ears, 30}})
                  .Wave(Turn, 0, 14, 0.4f, 1.9f, 3)
                  .At(2.0f, {{Lean, 10}, {Lids, 0.5f}}));
  // Breathes; the mane and tail sway.
  p.push_back(Perf(kIdleState, 3.2f, true)
                  .At(0, {{Squash, 0.99f}, {Nod, 0}, {Wag, -3}, {Tilt, -1}, {RaiseL, 0}, {RaiseR, 0}, {Brow, 0}})
                  .At(1.6f, {{Squash, 1.02f}, {Nod, 1.5f}, {Wag, 3}, {Tilt, 1}, {RaiseL, 3}, {RaiseR, 3}, {Brow, 3}}));
  // Scratches its head with a hoof, squinting.
  p.push_back(Perf("ITCHES", 2.0f)
                  .At(0.3f, {{RaiseR, 150}, {ReachR, 25}, {Tilt, -14}, {Lids, 0.7f}, {Mouth, O}, {Open, 0.4f}})
                  .Wave(ReachR, 25, 15, 0.3f, 1.6f, 5)
                  .At(1.7f, {{Brow, -6}, {Lids, 0.4f}})
                  .Event(0.3f, "StopSoundEffect"));
  // A knock on a foot: it jumps that foot up and looks down at it.
  p.push_back(Perf("KNOCKLEFTFOOT", 1.0f)
                  .At(0.15f, {{LiftL, 40}, {Hop, 0.04f}, {Lids, 0.9f}, {Mouth, O}, {Brow, 18}, {Rock, -6}})
                  .At(0.5f, {{LiftL, 10}, {Hop, 0}, {Lids, 0}, {NeckX, 16}, {Turn, -20}, {Mouth, O}, {Open, 0.5f}})
                  .At(0.85f, {{Turn, -10}, {Mouth, S}}));
  // The mirror image of KNOCKLEFTFOOT, with the same times. LiftR replaces LiftL, and Rock and
  // Turn change sign: Rock 6 for -6, Turn 20 and 10 for -20 and -10. Hop, Lids, NeckX, Brow and
  // the mouth have no side and stay equal, so an edit to one knock belongs in both. The foot is at
  // its highest, 40, at 0.15 s together with the hop and the wince; by 0.5 s the hop is over, the
  // eyes are open again and the head is turned down to the foot.
  p.push_back(Perf("KNOCKRIGHTFOOT", 1.0f)
                  .At(0.15f, {{LiftR, 40}, {Hop, 0.04f}, {Lids, 0.9f}, {Mouth, O}, {Brow, 18}, {Rock, 6}})
                  .At(0.5f, {{LiftR, 10}, {Hop, 0}, {Lids, 0}, {NeckX, 16}, {Turn, 20}, {Mouth, O}, {Open, 0.5f}})
                  .At(0.85f, {{Turn, 10}, {Mouth, S}}));
  // Listens with a hoof to its ear, head on one side.
  p.push_back(Perf("LISTEN", 2.0f, true)
                  .At(0, {{Tilt, -18},
                          {RaiseL, 130},
                          {ReachL, 30},
                          {EyeScale, 1.1f},
                          {Mouth, O},
                          {Open, 0.3f},
                          {Brow, 10},
                          {Ears, -12}})
                  .At(1.0f, {{Tilt, -22}, {Lean, 4}}));
  // Delighted: eyes shut, hugging itself, swaying.
  p.push_back(
      Perf("MMMM", 1.9f)
          .At(0.3f, {{Lids, 0.95f}, {ReachL, 60}, {ReachR, 60}, {RaiseL, -40}, {RaiseR, -40}, {Mouth, S}, {Brow, 8}})
          .Wave(Sway, 0, 8, 0.3f, 1.6f, 2)
          .Wave(Tilt, 0, 10, 0.3f, 1.6f, 2));
  // Shows off the new clothes: turns this way and that, arms out.
  p.push_back(Perf("NEWCLOTHES", 2.6f)
                  .At(0.3f, {{RaiseL, 70}, {RaiseR, 70}, {Mouth, O}, {Brow, 14}, {EyeScale, 1.08f}})
                  .At(0.8f, {{Spin, 35}, {Tilt, 10}})
                  .At(1.5f, {{Spin, -35}, {Tilt, -10}})
                  .At(2.1f, {{Spin, 0}, {Tilt, 0}, {Hop, 0.07f}})
                  .At(2.35f, {{Hop, 0}})
                  .Event(0.4f, "NewClothesSound"));
  // Nods yes, cheerfully. Nod swings around 10 by 12, so from -2 to 22, and the head comes up past
  // level between nods. Two nods in 0.9 s take 0.45 s each. The mouth changes to S at 1.0 s,
  // exactly where the wave ends, so moving the end of the wave means moving that key as well. The
  // remaining 0.2 s have no key.
  p.push_back(
      Perf("NODSFUN", 1.2f).Wave(Nod, 10, 12, 0.1f, 1.0f, 2).At(0.2f, {{Mouth, O}, {Brow, 10}}).At(1.0f, {{Mouth, S}}));
  // Nods yes without joy. Nod swings around 14 by 8, from 6 to 22: it goes as low as NODSFUN but
  // never comes up to level, which keeps the head hanging. Two nods in 1.35 s take about 0.68 s
  // each, half as long again as the cheerful ones. The face is set by a single key at 0.2 s, just
  // after the wave starts, and nothing changes it later, so the mood lasts through both nods.
  p.push_back(Perf("NODSSAD", 1.7f)
                  .Wave(Nod, 14, 8, 0.15f, 1.5f, 2)
                  .At(0.2f, {{Mouth, F}, {Brow, 20}, {Ears, 20}, {Lids, 0.35f}}));
  // Nods off and catches itself. It uses separate NeckX keys instead of a wave because the
  // movement is uneven: the head sinks to 24 by 0.8 s, jerks up to 4 within 0.2 s, then sinks
  // again to 18 over the next 0.5 s. Spreading these keys evenly would lose the jerk. The lids
  // follow with 0.95, 0.5 and 0.8. EyeScale grows to 1.08 only for the start of waking, and the
  // last key has to bring it back to 1.
  p.push_back(Perf("NODSSLEEPY", 1.9f)
                  .At(0.3f, {{Lids, 0.7f}})
                  .At(0.8f, {{NeckX, 24}, {Lids, 0.95f}})
                  .At(1.0f, {{NeckX, 4}, {Lids, 0.5f}, {EyeScale, 1.08f}})
                  .At(1.5f, {{NeckX, 18}, {Lids, 0.8f}, {EyeScale, 1}}));
  // Admires the room: looks about, points.
  p.push_back(Perf("ROOMRENOVATION", 2.2f)
                  .At(0.4f, {{Turn, 32}, {ReachR, 90}, {RaiseR, 20}, {Mouth, O}, {Brow, 12}})
                  .At(1.2f, {{Turn, -32}, {ReachR, 90}, {RaiseR, 50}})
                  .At(1.8f, {{Turn, 0}, {ReachR, 20}, {Mouth, S}, {Lids, 0.2f}}));
  // Overjoyed with the room: two big jumps, hooves up.
  p.push_back(Perf("ROOMRENOVATIONVERY", 2.4f)
                  .At(0.2f, {{Squash, 0.9f}, {Mouth, O}, {EyeScale, 1.14f}, {Brow, 16}})
                  .At(0.5f, {{Hop, 0.16f}, {Squash, 1.08f}, {RaiseL, 160}, {RaiseR, 160}})
                  .At(0.8f, {{Hop, 0}, {Squash, 0.92f}})
                  .At(1.2f, {{Hop, 0.16f}, {Squash, 1.08f}, {Spin, 20}})
                  .At(1.5f, {{Hop, 0}, {Squash, 1}, {Spin, 0}, {RaiseL, 60}, {RaiseR, 60}}));
  // A small, slow wave, head low.
  p.push_back(Perf("SADHELLO", 2.0f)
                  .At(0.4f, {{RaiseL, 85}, {Nod, 14}, {Mouth, F}, {Brow, 22}, {Ears, 22}, {Lids, 0.3f}})
                  .Wave(RaiseL, 85, 12, 0.5f, 1.5f, 2)
                  .Event(0.4f, "HelloSadSound"));
  // Chatters back cheerfully, hooves talking too.
  p.push_back(Perf("SAYFUN", 1.0f, true)
                  .At(0, {{Mouth, O}, {Open, 0.4f}, {Brow, 12}, {ReachR, 40}, {RaiseR, 30}, {Nod, -4}})
                  .At(0.25f, {{Open, 1}, {Nod, 4}, {ReachR, 55}})
                  .At(0.5f, {{Open, 0.35f}, {Nod, -4}, {ReachR, 40}})
                  .At(0.75f, {{Open, 0.9f}, {Nod, 3}}));
  // Mumbles back sadly, head low.
  p.push_back(Perf("SAYSAD", 1.2f, true)
                  .At(0, {{Mouth, O}, {Open, 0.3f}, {Brow, 22}, {NeckX, 12}, {Ears, 24}, {Lids, 0.35f}})
                  .At(0.3f, {{Open, 0.6f}})
                  .At(0.6f, {{Open, 0.3f}, {Tilt, 6}})
                  .At(0.9f, {{Open, 0.55f}}));
  // Shakes its head, playfully. Turn swings around 0 by 24, so equally far to both sides, from -24
  // to 24; a middle other than 0 would make the pet look off to one side. Three shakes in 0.9 s
  // take 0.3 s each. The face is set once, at 0.2 s, and is kept until the end.
  p.push_back(
      Perf("SHAKESHEADFUN", 1.2f).Wave(Turn, 0, 24, 0.1f, 1.0f, 3).At(0.2f, {{Mouth, O}, {Brow, 8}, {Lids, 0.3f}}));
  // Shakes its head in sorrow. The swing is narrower than in SHAKESHEADFUN, 18 degrees to each
  // side against 24, and slower: two shakes in 1.2 s take 0.6 s each, twice as long. Nod 12 lowers
  // the head while Turn moves it from side to side; the two are separate channels, so the droop
  // stays through the shakes. The wave starts at 0.15 s, slightly before the face is complete at
  // 0.2 s.
  p.push_back(Perf("SHAKESHEADSAD", 1.5f)
                  .Wave(Turn, 0, 18, 0.15f, 1.35f, 2)
                  .At(0.2f, {{Mouth, F}, {Brow, 22}, {Nod, 12}, {Ears, 18}}));
  // Shakes the water off from head to tail.
  p.push_back(Perf("SHAKESOFF", 1.4f)
                  .Wave(Twist, 0, 16, 0.1f, 1.2f, 5)
                  .Wave(Turn, 0, 22, 0.1f, 1.2f, 5)
                  .Wave(ManeX, 0, 14, 0.1f, 1.2f, 5)
                  .At(0.15f, {{Lids, 1}, {Mouth, F}, {Ears, -15}}));
  // The longer shake moves the whole body. Its four waves all run from 0.1 to 2.4 s but at
  // different rates: nine twists of about 0.26 s, six wags of about 0.38 s, and four rocks and
  // four hops of about 0.58 s. Rock and Hop share a count so that they keep time with each other;
  // change both or neither. Hop swings around 0.03 by 0.03, from 0 to 0.06, so it does not dip
  // below 0. A larger swing needs an equally larger middle.
  p.push_back(Perf("SHAKESOFFLONG", 2.6f)
                  .Wave(Twist, 0, 18, 0.1f, 2.4f, 9)
                  .Wave(Rock, 0, 8, 0.1f, 2.4f, 4)
                  .Wave(Hop, 0.03f, 0.03f, 0.1f, 2.4f, 4)
                  .Wave(Wag, 0, 30, 0.1f, 2.4f, 6)
                  .At(0.15f, {{Lids, 1}, {Mouth, O}, {Ears, -15}}));
  // Soaps itself, eyes shut, humming.
  p.push_back(
      Perf("SHOWERSHORT", 2.0f)
          .At(0.3f, {{ReachL, 50}, {ReachR, 50}, {RaiseL, -30}, {RaiseR, -30}, {Lids, 1}, {Mouth, O}, {Open, 0.6f}})
          .Wave(ReachL, 50, 20, 0.3f, 1.7f, 4)
          .Wave(ReachR, 50, 20, 0.4f, 1.8f, 4)
          .Event(0.3f, "ShowerShortSound"));
  // Shrugs: hooves out, shoulders up, brows raised.
  p.push_back(Perf("SHRUGS", 1.4f)
                  .At(0.35f, {{RaiseL, 50},
                              {RaiseR, 50},
                              {ReachL, 20},
                              {ReachR, 20},
                              {Squash, 1.05f},
                              {Tilt, 10},
                              {Brow, 20},
                              {Mouth, F},
                              {EyeScale, 1.06f}})
                  .At(0.95f, {{RaiseL, 50}, {RaiseR, 50}, {Tilt, 10}}));
  // Drowsy, standing: heavy lids, swaying.
  p.push_back(Perf("SLEEP1", 3.0f)
                  .At(0.5f, {{Lids, 0.7f}, {NeckX, 12}, {Ears, 14}})
                  .Wave(Sway, 0, 4, 0.5f, 2.6f, 2)
                  .At(1.5f, {{Lids, 0.85f}, {NeckX, 16}})
                  .At(2.5f, {{Lids, 0.6f}, {NeckX, 10}}));
  // Swallows: a gulp down the neck.
  p.push_back(Perf("SWALLOWINGFOOD", 1.0f)
                  .At(0.3f, {{NeckX, -12}, {Squash, 1.04f}, {Mouth, S}, {Lids, 0.4f}})
                  .At(0.6f, {{NeckX, 4}, {Squash, 0.98f}, {Brow, 6}, {Lids, 0}})
                  .Event(0.9f, "StopSoundEffect"));
  // A hard swallow: eyes squeezed, a hoof on the chest.
  p.push_back(Perf("SWALLOWINGFOODHARD", 1.6f)
                  .At(0.3f, {{NeckX, -18}, {Lids, 1}, {Brow, 20}, {Mouth, F}, {ReachR, 60}, {RaiseR, -25}})
                  .At(0.8f, {{NeckX, 6}, {Squash, 0.95f}, {Hop, 0.02f}})
                  .At(1.2f, {{NeckX, 0}, {Lids, 0.3f}, {Squash, 1}, {Hop, 0}})
                  .Event(1.5f, "StopSoundEffect"));
  // Wakes: eyes open slowly, a stretch and a yawn.
  p.push_back(Perf("WAKESUP", 2.2f)
                  .At(0, {{Lids, 1}, {NeckX, 26}, {Squash, 0.93f}, {Ears, 28}, {Lean, 6}, {Nod, 8}})
                  .At(0.7f, {{Lids, 0.5f}, {NeckX, 8}, {Squash, 1}, {Mouth, O}, {RaiseL, 120}, {RaiseR, 120}})
                  .At(1.3f, {{Lids, 0.8f}, {NeckX, -8}, {RaiseL, 150}, {RaiseR, 150}, {Squash, 1.06f}})
                  .At(1.8f, {{Lids, 0}, {Mouth, S}, {RaiseL, 20}, {RaiseR, 20}, {Brow, 8}}));
  // Needs the toilet: knees together, jiggling.
  p.push_back(Perf("WCWANT", 2.0f)
                  .At(0.2f, {{SpreadL, -8},
                             {SpreadR, -8},
                             {Brow, 24},
                             {Mouth, F},
                             {ReachL, 30},
                             {ReachR, 30},
                             {RaiseL, -25},
                             {RaiseR, -25},
                             {EyeScale, 1.08f}})
                  .Wave(Hop, 0.02f, 0.02f, 0.2f, 1.8f, 5)
                  .Wave(Rock, 0, 5, 0.2f, 1.8f, 5));
  // Whistles, looking up, hooves behind its back.
  p.push_back(Perf("WHISTLES", 2.3f)
                  .At(0.3f, {{Mouth, O}, {Open, 0.3f}, {NeckX, -10}, {ReachL, -35}, {ReachR, -35}, {Brow, 10}})
                  .Wave(Tilt, 0, 10, 0.3f, 2.0f, 2)
                  .Wave(Wag, 0, 15, 0.3f, 2.0f, 3)
                  .Event(0.3f, "StopSoundEffect"));
  // A huge yawn behind a hoof.
  p.push_back(
      Perf("YAWNS", 2.0f)
          .At(0.5f, {{Mouth, O}, {Open, 1}, {Lids, 1}, {NeckX, -14}, {ReachL, 110}, {RaiseL, -15}, {Squash, 1.05f}})
          .At(1.3f, {{Mouth, O}, {Open, 1}, {Lids, 1}, {NeckX, -16}})
          .At(1.7f, {{Mouth, S}, {Lids, 0.4f}, {NeckX, 0}})
          .Event(0.4f, "YawnSound"));
  // The sad idle: slow breaths, head and ears low.
  p.push_back(Perf(kIdleSadState, 4.0f, true)
                  .At(0, {{Squash, 0.97f}, {NeckX, 12}, {Ears, 24}, {Brow, 20}, {Mouth, F}, {Lids, 0.3f}, {Wag, -2}})
                  .At(2.0f, {{Squash, 0.99f}, {NeckX, 14}, {Wag, 2}}));
  // Shows the splinter in its hoof, and winces.
  p.push_back(Perf("SHOWSPLINTER", 2.0f)
                  .At(0.4f, {{ReachR, 70}, {RaiseR, 10}, {NeckX, 14}, {Turn, 18}, {Mouth, F}, {Brow, 24}, {Lids, 0.4f}})
                  .Wave(ReachR, 70, 8, 0.4f, 1.6f, 3));
  // Shows the scratch on its other foreleg, and pouts.
  p.push_back(
      Perf("SHOWSCRATCH", 2.0f)
          .At(0.4f, {{ReachL, 85}, {RaiseL, 20}, {Turn, -22}, {Nod, 10}, {Mouth, F}, {Brow, 18}, {EyeScale, 1.06f}})
          .At(1.4f, {{ReachL, 80}, {Turn, -10}, {Lids, 0.5f}}));
  // Queasy: a hoof to its mouth, swaying.
  p.push_back(Perf("NAUSEA", 2.4f)
                  .At(0.4f, {{ReachR, 115}, {RaiseR, -15}, {Lids, 0.55f}, {Mouth, F}, {Brow, 26}, {Lean, 8}})
                  .Wave(Rock, 0, 7, 0.4f, 2.0f, 2)
                  .Wave(Squash, 0.97f, 0.02f, 0.4f, 2.0f, 3));
  // A cold: a shiver and a sneeze.
  p.push_back(Perf("DIZZY", 2.4f)
                  .Wave(Sway, 0, 3, 0, 0.8f, 6)
                  .At(0.8f, {{NeckX, -16}, {Lids, 0.7f}, {Mouth, O}, {Open, 0.5f}, {Brow, 18}})
                  .At(1.1f, {{NeckX, 24}, {Lids, 1}, {Mouth, O}, {Open, 1}, {Hop, 0.03f}, {Ears, -10}})
                  .At(1.5f, {{NeckX, 8}, {Lids, 0.4f}, {Mouth, F}, {Hop, 0}, {Ears, 20}})
                  .At(2.1f, {{NeckX, 6}, {ReachR, 60}, {RaiseR, -20}}));
  // Holds the sore hoof out for the tweezers, eyes shut tight.
  p.push_back(Perf("STARTCURESPLINTER", 1.5f, true)
                  .At(0, {{ReachR, 80}, {RaiseR, 15}, {Turn, -28}, {Lids, 1}, {Brow, 26}, {Mouth, F}, {Squash, 0.97f}})
                  .At(0.75f, {{Turn, -24}, {Squash, 0.99f}}));
  // Follows on from STARTCURESPLINTER. The key at 0 repeats that entry's opening ReachR, RaiseR,
  // Turn, Lids, Brow and Mouth, so the hoof is still held out when the cure begins; change these
  // values in both places. Relief comes by 0.5 s: the eyes open, the head turns from -28 to 10,
  // past the front to the other side, and the hoof draws in from 80 to 40 and then to 10. The
  // small hop is at its top at 0.5 s and is back at 0 by 0.8 s.
  p.push_back(Perf("CURESPLINTER", 1.6f)
                  .At(0, {{ReachR, 80}, {RaiseR, 15}, {Turn, -28}, {Lids, 1}, {Brow, 26}, {Mouth, F}})
                  .At(0.5f, {{ReachR, 40}, {Turn, 10}, {Lids, 0}, {Mouth, O}, {Brow, 10}, {Hop, 0.06f}})
                  .At(0.8f, {{Hop, 0}, {ReachR, 10}})
                  .At(1.3f, {{Mouth, S}}));
  // Holds the scratched leg out, looking away.
  p.push_back(Perf("STARTCURESCRATCH", 1.5f, true)
                  .At(0, {{ReachL, 75}, {RaiseL, 25}, {Turn, 30}, {Tilt, 8}, {Lids, 0.8f}, {Brow, 20}, {Mouth, F}})
                  .At(0.75f, {{Turn, 34}, {Lids, 0.95f}}));
  // Follows on from STARTCURESCRATCH: the key at 0 takes over its ReachL, RaiseL, Turn, Lids and
  // Mouth, but not its Tilt or Brow. The head, which was looking away at 30, comes round to -20 by
  // 0.5 s, a turn of 50 degrees, to look at the leg. The nods start only at 0.7 s, when that turn
  // is done, so the two movements do not blur. Nod swings around 4 by 8, from -4 to 12, twice in
  // 0.7 s.
  p.push_back(Perf("CURESCRATCH", 1.6f)
                  .At(0, {{ReachL, 75}, {RaiseL, 25}, {Turn, 30}, {Lids, 0.8f}, {Mouth, F}})
                  .At(0.5f, {{Turn, -20}, {NeckX, 10}, {Lids, 0}, {Brow, 8}, {Mouth, S}})
                  .Wave(Nod, 4, 8, 0.7f, 1.4f, 2));
  // Turns its rear to the syringe and looks back over its shoulder, a little worried.
  p.push_back(Perf("STARTCURECOLD", 1.4f, true)
                  .At(0, {{Twist, 70}, {Turn, -45}, {Tilt, 6}, {Mouth, F}, {Lids, 0.3f}, {Brow, 22}, {Wag, 10}})
                  .At(0.7f, {{Twist, 72}, {Turn, -48}, {Wag, -10}}));
  // Follows on from STARTCURECOLD, with the same Twist, Turn, Mouth, Lids and Brow at 0. It has
  // two separate hops: a startled one to 0.07 at 0.2 s, and a lighter, happy one to 0.05 at 1.2 s.
  // Each needs its own key back to 0, at 0.45 and 1.45 s, and the first landing also keeps Hop at
  // 0 until the pet faces front. Twist, Turn and Tilt all reach 0 at 0.9 s, so body and head
  // arrive together, before the second hop starts to peak.
  p.push_back(Perf("CURECOLD", 1.8f)
                  .At(0, {{Twist, 70}, {Turn, -45}, {Mouth, F}, {Lids, 0.3f}, {Brow, 22}})
                  .At(0.2f, {{Hop, 0.07f}, {Lids, 1}, {Mouth, O}, {Open, 0.8f}, {Ears, -15}})
                  .At(0.45f, {{Hop, 0}})
                  .At(0.9f, {{Twist, 0}, {Turn, 0}, {Tilt, 0}, {Mouth, S}, {Lids, 0}, {Brow, 12}, {Ears, 10}})
                  .At(1.2f, {{Hop, 0.05f}})
                  .At(1.45f, {{Hop, 0}}));
  // Hooves on its tummy, it opens its mouth wide for the pill: "ah".
  p.push_back(Perf("STARTCURENAUSEA", 1.8f, true)
                  .At(0, {{ReachL, 45},
                          {ReachR, 45},
                          {RaiseL, -30},
                          {RaiseR, -30},
                          {Lids, 0.4f},
                          {NeckX, -12},
                          {Mouth, O},
                          {Open, 1},
                          {Brow, 24}})
                  .At(0.9f, {{NeckX, -14}, {Open, 0.9f}, {Lids, 0.5f}}));
  // Follows on from STARTCURENAUSEA: hooves on the tummy, neck back and mouth wide are the same at
  // 0 in both, so edit them together. The pill goes down by 0.25 s, as the neck swings from -12 to
  // 6 and the body squashes to 0.96. Feeling better is the reverse: by 0.6 s the hooves leave the
  // tummy, Raise going from -30 to 30 on both sides, and the body stretches to 1.06. The hop to
  // 0.05 at 0.9 s ends at 1.1 s, together with the last change of the mouth.
  p.push_back(
      Perf("CURENAUSEA", 1.6f)
          .At(0, {{ReachL, 45}, {ReachR, 45}, {RaiseL, -30}, {RaiseR, -30}, {NeckX, -12}, {Mouth, O}, {Open, 1}})
          .At(0.25f, {{Mouth, F}, {NeckX, 6}, {Squash, 0.96f}, {Lids, 0.6f}})
          .At(0.6f, {{ReachL, 0},
                     {ReachR, 0},
                     {RaiseL, 30},
                     {RaiseR, 30},
                     {NeckX, -8},
                     {Squash, 1.06f},
                     {Lids, 0},
                     {Mouth, O},
                     {Open, 0.5f},
                     {Brow, 10}})
          .At(0.9f, {{Hop, 0.05f}})
          .At(1.1f, {{Hop, 0}, {Mouth, S}}));
  // Asleep: curled low, slow deep breaths.
  p.push_back(Perf(kSleepState, 4.4f, true)
                  .At(0, {{Lids, 1},
                          {NeckX, 26},
                          {Nod, 8},
                          {Squash, 0.93f},
                          {Ears, 28},
                          {Lean, 6},
                          {RaiseL, -6},
                          {RaiseR, -6},
                          {Wag, 0}})
                  .At(2.2f, {{Squash, 0.96f}, {NeckX, 24}, {Wag, 4}}));
  // Every call builds the list anew and hands it over by value, so the caller owns its copy. The
  // sleeping pose ties several entries together: FALLSASLEEP and FALLSASLEEPFAST end on the Lids
  // 1, NeckX 26, Nod 8, Squash 0.93, Ears 28 and Lean 6 with which kSleepState begins, and WAKESUP
  // starts from the same six values. Change one of them in all four entries, or the pet shifts as
  // it falls asleep or wakes.
  return p;
}

}  // namespace pet::clips
