#pragma once
// Animation clips: curves bound to properties of objects below the animated one, plus timed events.
// Built in code with a fluent builder or loaded from JSON:
//   auto pop = AnimationClip::Create("Pop");
//   pop->Key("Head", Prop::ScaleY, 0.0f, 1.0f).Key("Head", Prop::ScaleY, 0.2f, 1.3f, Ease::Smooth)
//       .Key("Head", Prop::ScaleY, 0.4f, 1.0f).Event(0.2f, "Squeak");
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/property_binding.h"

namespace engine {

// A named moment in a clip, with an optional argument of each kind.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string name;
  int intArg = 0;
  float floatArg = 0;
  std::string stringArg;
};

// One curve and what it drives: the object at `path` below the animated object ("" for itself) and a
// property from the registry ("position.y", "SpriteRenderer.color.a").
struct ClipCurve {
  std::string path;
  std::string property;
  Curve curve;
};

// A named, timed set of curves and events; shared by every animator that plays it.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, bool loop = false) : name_(std::move(name)), loop_(loop) {}
  static std::shared_ptr<AnimationClip> Create(std::string name, bool loop = false) {
    return std::make_shared<AnimationClip>(std::move(name), loop);
  }
  // Loads res/<relative> (JSON). A bad file or field is logged as an error naming both, and gives null.
  static std::shared_ptr<AnimationClip> Load(std::string_view relative);
  // Parses clip JSON; `file` names it in errors. Throws std::runtime_error "file: field: reason".
  static std::shared_ptr<AnimationClip> Parse(std::string_view json, std::string_view file);

  const std::string& Name() const { return name_; }
  bool Loop() const { return loop_; }
  AnimationClip& SetLoop(bool loop) {
    loop_ = loop;
    return *this;
  }
  // Seconds; the last key's or event's time unless set.
  float Length() const;
  AnimationClip& SetLength(float seconds) {
    length_ = seconds;
    return *this;
  }

  AnimationClip& Key(std::string_view path, Prop prop, float time, float value, Ease ease = Ease::Linear) {
    return Key(path, PropName(prop), time, value, ease);
  }
  AnimationClip& Key(std::string_view path, std::string_view property, float time, float value,
                     Ease ease = Ease::Linear);
  AnimationClip& Key(std::string_view path, std::string_view property, Keyframe key);
  AnimationClip& Event(float time, std::string name, int intArg = 0, float floatArg = 0, std::string stringArg = {});
  AnimationClip& Event(AnimationEvent e);

  const std::vector<ClipCurve>& Curves() const { return curves_; }
  const std::vector<AnimationEvent>& Events() const { return events_; }  // sorted by time

  // The events passed when playback moves from `from` to `to` seconds (to >= from), in order: those in
  // (from, to], repeating in each pass when looping. `from` below 0 also takes events at 0.
  template <class F>
  void ForEventsBetween(double from, double to, bool loop, F&& fn) const;

 private:
  std::string name_;
  bool loop_;
  float length_ = -1;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

template <class F>
void AnimationClip::ForEventsBetween(double from, double to, bool loop, F&& fn) const {
  if (events_.empty() || to < from) return;
  const double length = Length();
  if (!loop || length <= 0) {
    if (length > 0 && to > length) to = length;
    for (const AnimationEvent& e : events_)
      if (e.time > from && e.time <= to) fn(e);
    return;
  }
  // Each pass k covers [k * length, (k + 1) * length); a frame may span several.
  long long first = static_cast<long long>(std::floor(std::max(from, 0.0) / length));
  long long last = static_cast<long long>(std::floor(to / length));
  if (last - first > 1000) first = last - 1000;  // a tiny clip at a huge step: keep it bounded
  for (long long k = first; k <= last; ++k)
    for (const AnimationEvent& e : events_) {
      const double at = static_cast<double>(k) * length + e.time;
      if (at > from && at <= to) fn(e);
    }
}

}  // namespace engine
