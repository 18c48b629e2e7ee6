#include "engine/animation/animator.h"

#include <cmath>
#include <unordered_set>

#include "engine/animation/live_list.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

LiveList<Animator>& Live() {
  static LiveList<Animator> live;
  return live;
}

void WarnOnce(const std::string& text) {
  static std::unordered_set<std::string> seen;
  if (seen.insert(text).second) Log::Warning("{}", text);
}

const std::string kNone;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (!binder_.Empty()) {
    binder_.RestPose(pose_);
    binder_.Apply(pose_);
  }
  controller_ = std::move(controller);
  binder_.Clear();
  boundVersion_ = 0;
  values_.clear();
  Reset();
}

void Animator::EnsureParameters() {
  if (!controller_) return;
  const auto& params = controller_->Parameters();
  // Parameters are only ever added, so existing values keep their places.
  while (values_.size() < params.size()) {
    values_.push_back(params[values_.size()].type == ParamType::Trigger ? 0 : params[values_.size()].defaultValue);
    triggerStamp_.push_back(0);
    triggerStep_.push_back(0);
  }
}

void Animator::EnsureBound() {
  if (!controller_ || boundVersion_ == controller_->Version()) return;
  controller_->Resolve();
  for (const AnimatorState& s : controller_->States())
    if (s.clip) binder_.Bind(Object(), *s.clip);
  boundVersion_ = controller_->Version();
}

int Animator::Param(std::string_view name, const char* use) const {
  int i = controller_ ? controller_->ParameterIndex(name) : -1;
  if (i < 0)
    WarnOnce(fmt::format("animator {}: no parameter \"{}\" ({} ignored)", controller_ ? controller_->Name() : "(none)",
                         name, use));
  return i;
}

void Animator::SetTrigger(std::string_view name) {
  EnsureParameters();
  int i = Param(name, "SetTrigger");
  if (i < 0) return;
  values_[i] = 1;
  triggerStamp_[i] = ++stamps_;
  triggerStep_[i] = steps_;
}

void Animator::ResetTrigger(std::string_view name) {
  EnsureParameters();
  int i = Param(name, "ResetTrigger");
  if (i < 0) return;
  values_[i] = 0;
  triggerStamp_[i] = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
  EnsureParameters();
  if (int i = Param(name, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  EnsureParameters();
  if (int i = Param(name, "SetInteger"); i >= 0) values_[i] = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
  EnsureParameters();
  if (int i = Param(name, "SetFloat"); i >= 0) values_[i] = value;
}

bool Animator::GetTrigger(std::string_view name) const {
  int i = Param(name, "GetTrigger");
  return i >= 0 && static_cast<std::size_t>(i) < values_.size() && values_[i] != 0;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Param(name, "GetBool");
  if (i < 0) return false;
  return static_cast<std::size_t>(i) < values_.size() ? values_[i] != 0
                                                      : controller_->Parameters()[i].defaultValue != 0;
}

int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(GetFloat(name))); }

float Animator::GetFloat(std::string_view name) const {
  int i = Param(name, "Get");
  if (i < 0) return 0;
  return static_cast<std::size_t>(i) < values_.size() ? values_[i] : controller_->Parameters()[i].defaultValue;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->ParameterIndex(name) >= 0;
}

const std::string& Animator::CurrentStateName() const {
  if (!controller_ || controller_->States().empty()) return kNone;
  int s = current_.state >= 0 ? current_.state : controller_->DefaultState();
  return controller_->States()[s].name;
}

const std::string& Animator::NextStateName() const {
  return next_ >= 0 && controller_ ? controller_->States()[next_].name : kNone;
}

double Animator::NormalizedOf(const Playing& p, double time) const {
  if (!controller_ || p.state < 0) return 0;
  const double length = controller_->States()[p.state].Length();
  return length > 0 ? time / length : 1.0;
}

float Animator::NormalizedTime() const { return static_cast<float>(NormalizedOf(current_, current_.time)); }

void Animator::Enter(Playing& p, int state, double time) {
  p.state = state;
  p.time = p.previous = time;
  p.entered = true;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int s = controller_ ? controller_->StateIndex(state) : -1;
  if (s < 0) {
    WarnOnce(fmt::format("animator {}: no state \"{}\" to play", controller_ ? controller_->Name() : "(none)", state));
    return;
  }
  next_ = -1;
  Enter(current_, s, normalizedTime * controller_->States()[s].Length());
}

void Animator::CrossFade(std::string_view state, float seconds) {
  int s = controller_ ? controller_->StateIndex(state) : -1;
  if (s < 0 || seconds <= 0) return Play(state);
  if (current_.state < 0) Enter(current_, controller_->DefaultState(), 0);
  if (next_ >= 0) current_ = nextPlaying_;  // a fade under way completes first
  Enter(nextPlaying_, s, 0);
  next_ = s;
  blendElapsed_ = 0;
  blendDuration_ = seconds;
}

void Animator::Reset() {
  EnsureParameters();
  if (controller_)
    for (std::size_t i = 0; i < values_.size(); ++i) {
      const AnimatorParameter& p = controller_->Parameters()[i];
      values_[i] = p.type == ParamType::Trigger ? 0 : p.defaultValue;
      triggerStamp_[i] = 0;
    }
  next_ = -1;
  current_ = {};
  if (controller_ && !controller_->States().empty()) Enter(current_, controller_->DefaultState(), 0);
}

void Animator::Rebind() {
  if (!binder_.Empty()) {
    binder_.RestPose(pose_);
    binder_.Apply(pose_);
  }
  binder_.Clear();
  boundVersion_ = 0;
  Reset();
}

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

bool Animator::ConditionsHold(const AnimatorTransition& t, const Playing& p, unsigned long long& newestTrigger) const {
  newestTrigger = 0;
  if (t.toIndex < 0 || (!t.from.empty() && t.fromIndex != p.state)) return false;
  if (t.from.empty() && t.toIndex == p.state && !t.canTransitionToSelf) return false;
  if (t.hasExitTime) {
    const double before = NormalizedOf(p, p.previous), now = NormalizedOf(p, p.time);
    bool met = now >= t.exitTime;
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
    for (std::size_t i = 0; i < values_.size(); ++i)
      if (triggerStamp_[i] == newestTrigger) frame = triggerStep_[i];
    for (std::size_t i = 0; i < values_.size(); ++i)
      if (params[i].type == ParamType::Trigger && triggerStamp_[i] && triggerStamp_[i] < newestTrigger &&
          triggerStep_[i] == frame) {
        values_[i] = 0;
        triggerStamp_[i] = 0;
      }
  }
  if (t.consumesTriggers)
    for (const TransitionCondition& c : t.conditions)
      if (params[c.index].type == ParamType::Trigger) {
        values_[c.index] = 0;
        triggerStamp_[c.index] = 0;
      }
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
  binder_.RestPose(pose_);
  const AnimatorState& s = states[current_.state];
  if (s.clip) binder_.Sample(*s.clip, current_.time, s.Loops(), pose_);
  if (next_ >= 0) {
    const AnimatorState& n = states[next_];
    binder_.RestPose(poseNext_);
    if (n.clip) binder_.Sample(*n.clip, nextPlaying_.time, n.Loops(), poseNext_);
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
      current_ = nextPlaying_;
      next_ = -1;
    }
  }
  if (next_ < 0) EvaluateTransitions();
  WritePose();
  ++steps_;
  // Raised last, so that handlers see this frame's pose and may change the animator freely.
  for (const AnimationEvent& e : std::vector<AnimationEvent>(std::move(dueEvents_))) {
    onEvent(e);
    if (auto it = handlers_.find(e.name); it != handlers_.end()) it->second(e);
  }
  dueEvents_.clear();
}

Animator::~Animator() { Live().Remove(this); }

void Animator::OnEnable() { Live().Add(this); }

void Animator::OnDisable() {
  Live().Remove(this);
  // Disabling the behaviour freezes the pose; hiding the object (or destroying it) starts it over.
  if (Enabled()) Reset();
}

void Animator::StepAll() {
  Live().ForEach([](Animator& a) {
    try {
      a.Step(a.unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    } catch (...) {
      ReportCallbackFault("Animator");
    }
  });
}

}  // namespace engine
