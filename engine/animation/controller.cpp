/*
 * Assembles the state machine by name and looks the names up later. Adding a transition checks
 * nothing, so it may come before the states and parameters it mentions. The methods that change
 * the controller bump version_, and Resolve repeats its lookups only when that differs from
 * resolved_.
 */
#include "engine/animation/controller.h"

#include "engine/scene/log.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(std::string name, ParamType type, float defaultValue) {
  ++version_;
  // A known name is redefined in place, so indices of parameters stay valid.
  for (AnimatorParameter& p : parameters_)
    if (p.name == name) {
      p.type = type;
      p.defaultValue = defaultValue;
      return *this;
    }
  parameters_.push_back({std::move(name), type, defaultValue});
  return *this;
}

AnimatorState& AnimatorController::AddState(std::string name, ClipPtr clip, float speed) {
  ++version_;
  states_.push_back({std::move(name), std::move(clip), speed, std::nullopt});
  return states_.back();
}

void AnimatorController::SetDefaultState(std::string_view name) {
  // Unlike transitions, the default is looked up at once, so its state must already exist; a
  // failed lookup keeps the old default.
  int i = StateIndex(name);
  if (i < 0) {
    Log::Warning("animator controller {}: no state named \"{}\" to make the default", name_, name);
    return;
  }
  ++version_;
  defaultState_ = i;
}

// The reference lasts only until the next transition is added, which may move the vector. Chain
// conditions on before the next Resolve: When and its kin don't bump version_, so a condition
// added later would keep index -1.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
  ++version_;
  transitions_.push_back({});
  transitions_.back().from = std::move(from);
  transitions_.back().to = std::move(to);
  return transitions_.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
  return AddTransition({}, std::move(to));
}

// Names aren't checked for duplicates on adding; the first state with the name wins.
int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

void AnimatorController::Resolve() const {
  // version_ starts at 1 and resolved_ at 0, so the first call always does the work.
  if (resolved_ == version_) return;
  resolved_ = version_;
  for (AnimatorTransition& t : transitions_) {
    t.fromIndex = t.from.empty() ? -1 : StateIndex(t.from);
    t.toIndex = StateIndex(t.to);
    if ((!t.from.empty() && t.fromIndex < 0) || t.toIndex < 0)
      Log::Warning("animator controller {}: transition {} -> {} names no state; it is never taken", name_,
                   t.from.empty() ? "(any)" : t.from, t.to);
    for (TransitionCondition& c : t.conditions) {
      c.index = ParameterIndex(c.parameter);
      if (c.index < 0)
        Log::Warning("animator controller {}: transition {} -> {} tests unknown parameter \"{}\"; it never holds",
                     name_, t.from.empty() ? "(any)" : t.from, t.to, c.parameter);
    }
  }
}

}  // namespace engine
