#pragma once
// The language the pet's clips are written in: channels named in the figure's own terms, each driving
// one or two bones or a face property, and a performance built up of poses and swings at times.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/clip.h"

namespace pet::clips {

using engine::ClipPtr;

// What a clip moves, in the figure's own terms: positive raises, reaches forward, droops or closes.
enum class Ch {
  Hop,  // the whole figure off its feet
  Spin,
  Rock,
  Pitch,  // the whole figure: turn, side rock, lean (forward +)
  Lean,
  Sway,
  Twist,
  Squash,  // the body above the hips; Squash is its height scale
  NeckX,
  NeckZ,  // the head on the neck: forward, to the side
  Nod,
  Turn,
  Tilt,  // the head itself
  RaiseL,
  RaiseR,
  ReachL,
  ReachR,  // arms out to the side, arms forward
  LiftL,
  LiftR,
  SpreadL,
  SpreadR,  // legs forward, legs out
  Wag,
  TailUp,
  Ears,
  ManeX,
  EyeScale,  // tail, ears (droop +), mane swing, both eyes' size
  Lids,
  Brow,
  Mouth,
  Open,  // the face
};

struct Target {
  const char* path;
  const char* property;
  float sign;
};

struct Channel {
  std::vector<Target> targets;
  float rest;
  bool step = false;
};

// The bones or property of a channel and its value at rest.
const Channel& Of(Ch ch);

// Mouth shapes as channel values.
constexpr float S = 0, O = 1, F = 2;

using Pose = std::vector<std::pair<Ch, float>>;

// A clip in the making: poses at times. One-shot clips start and end at rest; loops end as they began.
class Perf {
 public:
  Perf(std::string name, float length, bool loop = false) : name_(std::move(name)), length_(length), loop_(loop) {}
  const std::string& Name() const { return name_; }
  Perf& At(float t, const Pose& pose) {
    for (auto [ch, v] : pose) keys_[ch][t] = v;
    return *this;
  }
  // `cycles` swings of a channel between centre - amp and centre + amp from t0 to t1.
  Perf& Wave(Ch ch, float centre, float amp, float t0, float t1, int cycles) {
    const int steps = cycles * 2;
    for (int i = 0; i <= steps; ++i) {
      float t = t0 + (t1 - t0) * i / steps;
      keys_[ch][t] = centre + (i % 2 ? amp : -amp) * (i == 0 || i == steps ? 0.0f : 1.0f);
    }
    return *this;
  }
  Perf& Event(float t, const char* name) {
    events_.emplace_back(t, name);
    return *this;
  }
  // The clip: every channel keyed at 0 and at the end (rest, or the loop's first value).
  ClipPtr Make() const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::map<Ch, std::map<float, float>> keys_;
  std::vector<std::pair<float, const char*>> events_;
};

// The performances, one per animation and the sleep loop, in enum order; then the music room's.
std::vector<Perf> Performances();
std::vector<Perf> MusicPerformances();

}  // namespace pet::clips
