#pragma once
// Binds clips' curves to the objects and properties they drive, samples them into poses, mixes two poses
// and writes a pose back. Properties that a clip does not animate keep the value they had when first
// bound (the rest pose), so that every state of an animator leaves the object in a known pose.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/handle.h"

namespace engine {

class GameObject;

// The bound properties of one animated object, and the poses written to them.
class PoseBinder {
 public:
  using Pose = std::vector<float>;

  // Resolves the clip's paths below `root` (hidden objects too); a missing object or property is
  // warned about once and skipped. Cheap when the clip is already bound.
  void Bind(GameObject& root, const AnimationClip& clip);
  // Forgets every binding, so that the next Bind captures a new rest pose.
  void Clear();
  bool Empty() const { return targets_.empty(); }

  void RestPose(Pose& pose) const;
  // Writes the clip's values at `time` seconds over `pose` (wrapping when looping, else clamping).
  void Sample(const AnimationClip& clip, double time, bool loop, Pose& pose) const;
  // a = mix of a and b by weight w in 0..1.
  void Mix(Pose& a, const Pose& b, float w) const;
  // Writes the pose to the objects still alive: all of it, or only what one clip animates.
  void Apply(const Pose& pose) const;
  void Apply(const Pose& pose, const AnimationClip& clip) const;

 private:
  struct Target {
    Handle<GameObject> object;
    const PropertyAccess* access;
    float rest;
  };
  std::vector<Target> targets_;
  std::unordered_map<const AnimationClip*, std::vector<int>> clips_;  // per curve: target index or -1
  std::unordered_set<std::string> warned_;
};

}  // namespace engine
