/*
 * Turns clip curves into slots of a flat float array, one slot per distinct pair of object and
 * property. Bind assigns the slots and records the value each property had; RestPose, Sample and
 * Mix work on arrays indexed by slot, and Apply writes them back through the property's setter. A
 * clip must be bound before it is sampled, and a pose should start from RestPose, since Sample
 * touches only the slots its clip drives.
 */
#include "engine/animation/pose.h"

#include <cmath>

#include "engine/math/math.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"

namespace engine {

void PoseBinder::Bind(GameObject& root, const AnimationClip& clip) {
  if (clips_.count(&clip)) return;
  // Kept parallel to clip.Curves(), with -1 for a skipped curve, because Sample looks slots up by
  // curve number.
  std::vector<int>& indices = clips_[&clip];
  for (const ClipCurve& c : clip.Curves()) {
    GameObject* object = c.path.empty() ? &root : root.Find(c.path);
    const PropertyAccess* access = PropertyBindings::Find(c.property);
    if (!object || !access) {
      std::string what = !object ? fmt::format("no object \"{}\" below {}", c.path, root.Path())
                                 : fmt::format("no animatable property \"{}\"", c.property);
      if (warned_.insert(what).second) Log::Warning("clip {}: {}; that curve is skipped", clip.Name(), what);
      indices.push_back(-1);
      continue;
    }
    // Clips that drive the same property share a slot, so Mix can pair values by index; the rest
    // value stays that of the first bind.
    int found = -1;
    for (std::size_t i = 0; i < targets_.size(); ++i)
      if (targets_[i].object.Get() == object && targets_[i].access == access) found = static_cast<int>(i);
    if (found < 0) {
      targets_.push_back({Handle<GameObject>(object), access, access->get(*object)});
      found = static_cast<int>(targets_.size()) - 1;
    }
    indices.push_back(found);
  }
}

void PoseBinder::Clear() {
  targets_.clear();
  clips_.clear();
}

void PoseBinder::RestPose(Pose& pose) const {
  pose.resize(targets_.size());
  for (std::size_t i = 0; i < targets_.size(); ++i) pose[i] = targets_[i].rest;
}

void PoseBinder::Sample(const AnimationClip& clip, double time, bool loop, Pose& pose) const {
  auto it = clips_.find(&clip);
  if (it == clips_.end()) return;
  pose.resize(targets_.size());
  const double length = clip.Length();
  double t = time < 0 ? 0 : time;
  // At length 2, time 5 gives 1 when looping and 2 otherwise; a zero length skips fmod, which
  // would yield NaN.
  if (length > 0) t = loop ? std::fmod(t, length) : std::min(t, length);
  const auto& curves = clip.Curves();
  for (std::size_t c = 0; c < curves.size(); ++c)
    if (int target = it->second[c]; target >= 0) pose[target] = curves[c].curve.Evaluate(static_cast<float>(t));
}

void PoseBinder::Mix(Pose& a, const Pose& b, float w) const {
  w = mathf::Clamp01(w);
  for (std::size_t i = 0; i < targets_.size() && i < a.size() && i < b.size(); ++i) {
    switch (targets_[i].access->blend) {
      case PropBlend::Linear:
        a[i] = a[i] + (b[i] - a[i]) * w;
        break;
      case PropBlend::Angle:
        // From 350 to 10 at weight 0.5 this gives 360, where a linear mix would swing to 180.
        a[i] = a[i] + mathf::DeltaAngle(a[i], b[i]) * w;
        break;
      case PropBlend::Discrete:
        a[i] = w < 0.5f ? a[i] : b[i];
        break;
    }
  }
}

void PoseBinder::Apply(const Pose& pose) const {
  for (std::size_t i = 0; i < targets_.size() && i < pose.size(); ++i)
    if (GameObject* o = targets_[i].object.Get()) targets_[i].access->set(*o, pose[i]);
}

void PoseBinder::Apply(const Pose& pose, const AnimationClip& clip) const {
  auto it = clips_.find(&clip);
  if (it == clips_.end()) return;
  for (int i : it->second)
    if (i >= 0 && static_cast<std::size_t>(i) < pose.size())
      if (GameObject* o = targets_[i].object.Get()) targets_[i].access->set(*o, pose[i]);
}

}  // namespace engine
