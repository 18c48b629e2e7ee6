#pragma once
// The state machine that animators run: parameters, states playing clips, and transitions between them.
// Built in code and shared by every animator that uses it:
//   auto c = AnimatorController::Create("Unicorn");
//   c->AddTrigger("Hop");
//   c->AddState("Idle", idleClip);             // the first state is the default
//   c->AddState("Hop", hopClip);
//   c->AddTransition("Idle", "Hop").When("Hop").Blend(0.1f);
//   c->AddTransition("Hop", "Idle").ExitTime(1.0f).Blend(0.2f);
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

enum class ParamType { Trigger, Bool, Int, Float };

// A named value that transitions test; each animator keeps its own copy.
struct AnimatorParameter {
  std::string name;
  ParamType type;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class Compare { If, IfNot, Greater, Less, Equals, NotEqual };

// One condition of a transition. If / IfNot test a trigger or bool; the others compare an int or float.
struct TransitionCondition {
  std::string parameter;
  Compare mode = Compare::If;
  float threshold = 0;
  int index = -1;  // resolved parameter
};

// A state plays one clip at a speed.
struct AnimatorState {
  std::string name;
  ClipPtr clip;  // may be null: the state holds the rest pose
  float speed = 1;
  std::optional<bool> loop;  // the clip's own flag unless set
  bool Loops() const { return loop ? *loop : (clip && clip->Loop()); }
  float Length() const { return clip ? clip->Length() : 0; }
};

// A transition is taken when all its conditions hold and, with an exit time, once the source state's
// normalised time has reached it (in a looping state an exit time below 1 is met in every pass).
struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the source state
  float duration = 0;  // seconds of cross-fade
  bool consumesTriggers = true;
  bool canTransitionToSelf = false;  // any-state transitions only
  int fromIndex = -1, toIndex = -1;  // resolved states

  // A trigger that must be set, or a bool that must be true.
  AnimatorTransition& When(std::string parameter) { return Add(std::move(parameter), Compare::If, 0); }
  AnimatorTransition& When(std::string parameter, bool value) {
    return Add(std::move(parameter), value ? Compare::If : Compare::IfNot, 0);
  }
  AnimatorTransition& WhenGreater(std::string parameter, float v) {
    return Add(std::move(parameter), Compare::Greater, v);
  }
  AnimatorTransition& WhenLess(std::string parameter, float v) { return Add(std::move(parameter), Compare::Less, v); }
  AnimatorTransition& WhenEquals(std::string parameter, int v) {
    return Add(std::move(parameter), Compare::Equals, static_cast<float>(v));
  }
  AnimatorTransition& WhenNotEqual(std::string parameter, int v) {
    return Add(std::move(parameter), Compare::NotEqual, static_cast<float>(v));
  }
  AnimatorTransition& ExitTime(float normalized) {
    hasExitTime = true;
    exitTime = normalized;
    return *this;
  }
  AnimatorTransition& Blend(float seconds) {
    duration = seconds;
    return *this;
  }
  AnimatorTransition& KeepTriggers() {
    consumesTriggers = false;
    return *this;
  }
  AnimatorTransition& ToSelf() {
    canTransitionToSelf = true;
    return *this;
  }

 private:
  AnimatorTransition& Add(std::string parameter, Compare mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold, -1});
    return *this;
  }
};

// Parameters, states and transitions, built once and shared by the animators that run them.
class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  static std::shared_ptr<AnimatorController> Create(std::string name = {}) {
    return std::make_shared<AnimatorController>(std::move(name));
  }
  const std::string& Name() const { return name_; }

  AnimatorController& AddTrigger(std::string name) { return AddParameter(std::move(name), ParamType::Trigger, 0); }
  AnimatorController& AddBool(std::string name, bool value = false) {
    return AddParameter(std::move(name), ParamType::Bool, value ? 1.0f : 0.0f);
  }
  AnimatorController& AddInt(std::string name, int value = 0) {
    return AddParameter(std::move(name), ParamType::Int, static_cast<float>(value));
  }
  AnimatorController& AddFloat(std::string name, float value = 0) {
    return AddParameter(std::move(name), ParamType::Float, value);
  }
  AnimatorController& AddParameter(std::string name, ParamType type, float defaultValue);

  // The first state added is the default one. The reference is for setting the state up at once
  // (speed, loop): the next AddState may move it.
  AnimatorState& AddState(std::string name, ClipPtr clip, float speed = 1);
  void SetDefaultState(std::string_view name);
  AnimatorTransition& AddTransition(std::string from, std::string to);
  AnimatorTransition& AddAnyStateTransition(std::string to);

  const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
  const std::vector<AnimatorState>& States() const { return states_; }
  const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }
  int StateIndex(std::string_view name) const;
  int ParameterIndex(std::string_view name) const;

  // Resolves the names in transitions into indices; an unknown one is logged once and never holds.
  // Animators call it before use, and again after any change.
  void Resolve() const;
  unsigned Version() const { return version_; }

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorState> states_;
  mutable std::vector<AnimatorTransition> transitions_;  // resolved indices are a cache
  int defaultState_ = 0;
  unsigned version_ = 1;
  mutable unsigned resolved_ = 0;
};

}  // namespace engine
