// One step of an animator: clip time and events, transitions, cross-fades and the pose written.
#include <cmath>

#include "engine/animation/animator.h"

namespace engine {

// Moves one playing record forward and collects the events it passes. The span from previous to
// time is kept for the exit-time test, so this must run before transitions are evaluated.
void Animator::Advance(Playing& p, double seconds) {
  const AnimatorState& s = controller_->States()[p.state];
  p.previous = p.time;
  p.time += seconds * s.speed;
  if (s.clip) {
    const double from = p.entered ? p.previous - 1e-6 : p.previous;
    s.clip->ForEventsBetween(from, p.time, s.Loops(), [this](const AnimationEvent& e) { dueEvents_.push_back(e); });
  }
  p.entered = false;
}

// Tells whether a transition can be taken now, and reports the stamp of its most recently set
// trigger, or 0 if no trigger is involved. An empty `from` means any state.
bool Animator::ConditionsHold(const AnimatorTransition& t, const Playing& p, unsigned long long& newestTrigger) const {
  newestTrigger = 0;
  if (t.toIndex < 0 || (!t.from.empty() && t.fromIndex != p.state)) return false;
  // Without this, an any-state transition whose conditions stay true would restart its own target
  // again and again.
  if (t.from.empty() && t.toIndex == p.state && !t.canTransitionToSelf) return false;
  if (t.hasExitTime) {
    const double before = NormalizedOf(p, p.previous), now = NormalizedOf(p, p.time);
    bool met = now >= t.exitTime;
    // In a loop an exit time below 1 applies to every round. With exitTime 0.75, a step from 0.7
    // to 1.1 ends at fraction 0.1, yet floor(0.35) = 0 exceeds floor(-0.05) = -1, so the point
    // passed during the step still counts. An exit time of 1 or more is compared with the total,
    // so 2 means two full rounds.
    if (controller_->States()[p.state].Loops() && t.exitTime < 1)
      met = now - std::floor(now) >= t.exitTime || std::floor(now - t.exitTime) > std::floor(before - t.exitTime);
    if (!met) return false;
  }
  const auto& params = controller_->Parameters();
  for (const TransitionCondition& c : t.conditions) {
    if (c.index < 0 || static_cast<std::size_t>(c.index) >= values_.size()) return false;
    const float v = values_[c.index];
    bool holds = false;
    switch (c.mode) {
      case Compare::If:
        holds = v != 0;
        break;
      case Compare::IfNot:
        holds = v == 0;
        break;
      case Compare::Greater:
        holds = v > c.threshold;
        break;
      case Compare::Less:
        holds = v < c.threshold;
        break;
      case Compare::Equals:
        holds = v == c.threshold;
        break;
      case Compare::NotEqual:
        holds = v != c.threshold;
        break;
    }
    if (!holds) return false;
    if (params[c.index].type == ParamType::Trigger && c.mode == Compare::If)
      newestTrigger = std::max(newestTrigger, triggerStamp_[c.index]);
  }
  return true;
}

void Animator::EvaluateTransitions() {
  // Any-state transitions come first, then the state's own, each in the order added; among those that
  // hold, the one whose trigger was set last wins.
  const AnimatorTransition* best = nullptr;
  unsigned long long bestStamp = 0, stamp = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (const AnimatorTransition& t : controller_->Transitions()) {
      if (t.from.empty() != (pass == 0)) continue;
      // The strict comparison leaves ties with the first one found, including those with no
      // trigger, whose stamp is 0. A state's own transition with stamp 3 still beats an any-state
      // one with stamp 0.
      if (ConditionsHold(t, current_, stamp) && (!best || stamp > bestStamp)) {
        best = &t;
        bestStamp = stamp;
      }
    }
  if (best) Take(*best, bestStamp);
}

void Animator::Take(const AnimatorTransition& t, unsigned long long newestTrigger) {
  const auto& params = controller_->Parameters();
  if (newestTrigger > 0) {
    // The winner's trigger was set in some frame; triggers set earlier in that frame lose.
    unsigned long long frame = 0;
    // Stamps are unique, so one slot matches. Say A has stamp 4 from step 10, and B and C have
    // stamps 5 and 6 from step 12: when C wins, B is cleared and A goes on waiting.
    for (std::size_t i = 0; i < values_.size(); ++i)
      if (triggerStamp_[i] == newestTrigger) frame = triggerStep_[i];
    for (std::size_t i = 0; i < values_.size(); ++i)
      if (params[i].type == ParamType::Trigger && triggerStamp_[i] && triggerStamp_[i] < newestTrigger &&
          triggerStep_[i] == frame) {
        values_[i] = 0;
        triggerStamp_[i] = 0;
      }
  }
  // If the transition does not consume its triggers, they stay set and can fire again.
  if (t.consumesTriggers)
    for (const TransitionCondition& c : t.conditions)
      if (params[c.index].type == ParamType::Trigger) {
        values_[c.index] = 0;
        triggerStamp_[c.index] = 0;
      }
  // An instant change shows the new state's pose in this same step, but its events at time 0 come
  // in the next one, since clips have already advanced.
  if (t.duration <= 0) {
    next_ = -1;
    Enter(current_, t.toIndex, 0);
    return;
  }
  Enter(nextPlaying_, t.toIndex, 0);
  next_ = t.toIndex;
  blendElapsed_ = 0;
  blendDuration_ = t.duration;
}

void Animator::WritePose() {
  const auto& states = controller_->States();
  // Starting from rest returns whatever the clip does not animate to its rest value; a state with
  // no clip shows the rest pose.
  binder_.RestPose(pose_);
  const AnimatorState& s = states[current_.state];
  if (s.clip) binder_.Sample(*s.clip, current_.time, s.Loops(), pose_);
  if (next_ >= 0) {
    const AnimatorState& n = states[next_];
    binder_.RestPose(poseNext_);
    if (n.clip) binder_.Sample(*n.clip, nextPlaying_.time, n.Loops(), poseNext_);
    // A fade of 0.4 seconds that has run for 0.1 takes a quarter of the next state's pose.
    binder_.Mix(pose_, poseNext_, blendDuration_ > 0 ? blendElapsed_ / blendDuration_ : 1);
  }
  binder_.Apply(pose_);
}

void Animator::Step(float seconds) {
  if (!controller_ || controller_->States().empty()) return;
  EnsureParameters();
  EnsureBound();
  if (current_.state < 0) Enter(current_, controller_->DefaultState(), 0);
  const double dt = std::max(0.0, static_cast<double>(seconds) * speed);
  dueEvents_.clear();
  Advance(current_, dt);
  if (next_ >= 0) {
    Advance(nextPlaying_, dt);
    blendElapsed_ += static_cast<float>(dt);
    if (blendElapsed_ >= blendDuration_) {
      // The incoming state keeps the time it reached during the fade. Transitions are held back
      // until then, and may be taken in this very step.
      current_ = nextPlaying_;
      next_ = -1;
    }
  }
  if (next_ < 0) EvaluateTransitions();
  WritePose();
  // Counted before events are raised, so triggers set by handlers belong to the next step.
  ++steps_;
  // Raised last, so that handlers see this frame's pose and may change the animator freely.
  for (const AnimationEvent& e : std::vector<AnimationEvent>(std::move(dueEvents_))) {
    onEvent(e);
    if (auto it = handlers_.find(e.name); it != handlers_.end()) it->second(e);
  }
  dueEvents_.clear();
}

}  // namespace engine
