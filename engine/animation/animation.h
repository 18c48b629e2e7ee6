#pragma once
// Plays plain clips by name on its object, for simple uses that need no state machine:
//   auto& anim = door.Add<Animation>();
//   anim.AddClip(openClip);
//   anim.Play("Open");
// A clip that does not loop stops on its last pose. Only what the playing clip animates is written.
// Clip events are raised on `onEvent`.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/scene/object.h"

namespace engine {

// Plays plain clips by name, one at a time, with cross-fades.
class Animation : public Behaviour {
 public:
  ~Animation() override;
  bool playAutomatically = true;  // plays the first clip when enabled
  float speed = 1;
  bool unscaledTime = false;  // keeps playing when the game's time scale is 0

  void AddClip(ClipPtr clip);
  const AnimationClip* Clip(std::string_view name) const;
  const std::vector<ClipPtr>& Clips() const { return clips_; }

  // Starts a clip from its beginning; false (and a warning) for a name that no clip has. "" plays the
  // first clip.
  bool Play(std::string_view name = {});
  // Fades from the current pose into a clip over `seconds`.
  bool CrossFade(std::string_view name, float seconds = 0.3f);
  // Stops playing; the pose stays as it is.
  void Stop();
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->Name() == name; }
  // Seconds into the playing clip.
  double PlayTime() const { return time_; }

  Signal<const AnimationEvent&> onEvent;

  void Step(float seconds);
  static void StepAll();

 private:
  void OnEnable() override;
  void OnDisable() override;
  const AnimationClip* Find(std::string_view name) const;

  std::vector<ClipPtr> clips_;
  PoseBinder binder_;
  PoseBinder::Pose pose_, fromPose_, mixed_;
  const AnimationClip* playing_ = nullptr;
  double time_ = 0;
  bool entered_ = false;
  bool fading_ = false;
  const AnimationClip* fadeFrom_ = nullptr;
  float fadeElapsed_ = 0, fadeDuration_ = 0;
  std::vector<AnimationEvent> dueEvents_;
};

}  // namespace engine
