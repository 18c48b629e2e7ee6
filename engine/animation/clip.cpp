/*
 * Collects a clip's keys into one curve per pair of path and property, and its events into one
 * list ordered by time. The short forms of Key and Event build a struct and pass it to the
 * overload that does the storing.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine {

float AnimationClip::Length() const {
  // length_ starts at -1, so a length set to 0 still counts as set. Otherwise a last key at 0.4
  // and an event at 0.6 give 0.6.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const ClipCurve& c : curves_) end = std::max(end, c.curve.EndTime());
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, float time, float value,
                                  Ease ease) {
  return Key(path, property, Keyframe{time, value, ease, 0, 0});
}

AnimationClip& AnimationClip::Key(std::string_view path, std::string_view property, Keyframe key) {
  for (ClipCurve& c : curves_)
    if (c.path == path && c.property == property) {
      c.curve.Add(key);
      return *this;
    }
  curves_.push_back({std::string(path), std::string(property), {}});
  curves_.back().curve.Add(key);
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name, int intArg, float floatArg, std::string stringArg) {
  return Event(AnimationEvent{time, std::move(name), intArg, floatArg, std::move(stringArg)});
}

AnimationClip& AnimationClip::Event(AnimationEvent e) {
  // upper_bound places an event after those with the same time, so events at one moment keep the
  // order they were added in.
  auto at = std::upper_bound(events_.begin(), events_.end(), e.time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events_.insert(at, std::move(e));
  return *this;
}

}  // namespace engine
