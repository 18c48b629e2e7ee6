#pragma once
// Runs an AnimatorController on its object: parameters set by name, the current state's clip sampled
// each frame (after sequences), cross-fades between states, and clip events raised on `onEvent` and on
// handlers registered by event name.
//
// Triggers stay set until a transition takes them. Of the transitions that could be taken in a step, the
// one whose trigger was set last wins (then any-state transitions before the state's own, in the order
// added); taking it also clears every trigger set before it since the animator's previous step. So of two
// triggers set in one frame the later wins, and one set in an earlier frame waits until it is taken.
// Names that the controller lacks are harmless (a warning, once). Disabling the behaviour freezes the
// pose; hiding the object resets it to the default state and parameters. During a cross-fade the
// events of both states are raised.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/controller.h"
#include "engine/animation/pose.h"
#include "engine/scene/object.h"

namespace engine {

// Runs a shared controller's state machine on its object.
class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}
  ~Animator() override;

  float speed = 1;
  bool unscaledTime = false;  // keeps animating when the game's time scale is 0 (pause menus)

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  // Binds afresh and starts in the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetTrigger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // The state playing, or the one being faded out during a cross-fade.
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  bool IsInTransition() const { return next_ >= 0; }
  const std::string& NextStateName() const;  // empty when not in a transition
  // Of the current state: 0 at its start, 1 at the clip's end, and past 1 as it loops.
  float NormalizedTime() const;

  // Jumps to a state at once (no cross-fade), from a normalised time.
  void Play(std::string_view state, float normalizedTime = 0);
  // Fades from the current pose into a state over `seconds`.
  void CrossFade(std::string_view state, float seconds);
  // Back to the default state and parameters, at once: a trigger set right after survives.
  void Reset();
  // Like Reset, and binds the objects and properties again (after the tree below changed); the rest
  // pose is taken anew from the objects as they are.
  void Rebind();

  Signal<const AnimationEvent&> onEvent;
  // A handler for one event name, on top of onEvent.
  Connection OnEvent(const std::string& name, std::function<void(const AnimationEvent&)> fn) {
    return handlers_[name].Connect(std::move(fn));
  }

  // Advances by `seconds` (before speed) and writes the pose; the frame calls it in Phase::Animate.
  void Step(float seconds);
  // Every enabled animator, stepped by the animation module.
  static void StepAll();

 private:
  void OnEnable() override;
  void OnDisable() override;

  struct Playing {
    int state = -1;
    double time = 0;      // seconds into the clip, after the state's speed
    double previous = 0;  // time before the last step, for exit times and events
    bool entered = true;  // events at the entry time are still due
  };
  int Param(std::string_view name, const char* use) const;
  void EnsureParameters();
  void EnsureBound();
  void Enter(Playing& p, int state, double time);
  void Advance(Playing& p, double seconds);
  bool ConditionsHold(const AnimatorTransition& t, const Playing& p, unsigned long long& newestTrigger) const;
  void EvaluateTransitions();
  void Take(const AnimatorTransition& t, unsigned long long newestTrigger);
  void WritePose();
  double NormalizedOf(const Playing& p, double time) const;

  std::shared_ptr<const AnimatorController> controller_;
  unsigned boundVersion_ = 0;
  PoseBinder binder_;
  PoseBinder::Pose pose_, poseNext_;
  std::vector<float> values_;
  std::vector<unsigned long long> triggerStamp_;  // when each set trigger was set (0: not set)
  std::vector<unsigned long long> triggerStep_;   // the step count at that time
  unsigned long long stamps_ = 0, steps_ = 0;
  Playing current_, nextPlaying_;
  int next_ = -1;
  float blendElapsed_ = 0, blendDuration_ = 0;
  std::vector<AnimationEvent> dueEvents_;
  std::map<std::string, Signal<const AnimationEvent&>, std::less<>> handlers_;
};

}  // namespace engine
