/*
 * Keeps the parameters and the state bookkeeping that each step of the animator works from.
 * Setters look a parameter up by name and write its slot in values_; transitions read those slots
 * during the next step. Play, CrossFade and Reset change just the playing records, so their effect
 * on the pose appears when Step next writes it. Binding is put off in the same way: clearing
 * boundVersion_ asks the next step to bind again.
 */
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

// The set is shared by all animators and keyed by the whole text, so two animators with the same
// controller name and the same bad parameter give one warning between them.
void WarnOnce(const std::string& text) {
  static std::unordered_set<std::string> seen;
  if (seen.insert(text).second) Log::Warning("{}", text);
}

// Returned by reference where there is no state to name, so it has to outlive the calls.
const std::string kNone;

}  // namespace

// The old rest pose is written while the old binding still exists; otherwise properties that the
// new controller does not animate would stay wherever the last clip left them.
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

// Keeps slot i of the arrays matched to parameter i of the controller. If 3 slots exist and the
// controller now has 5 parameters, the last two are appended with their defaults, except that a
// trigger starts unset.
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

// Binds the clips of all states, not just the current one, so that the poses of any two states
// line up when they are blended. Does nothing while the controller's version is unchanged.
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
  // Stamps rise with every call and give the order of triggers, while the step count tells which
  // were set between the same two steps. Setting a trigger again renews both.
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

// Values are stored as float, so integers are exact up to 16,777,216 and may be rounded beyond
// that.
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

// A const getter cannot add slots, so a parameter that has none yet answers with its default.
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

// Before any state has been entered, this names the default state, the one the next step would
// enter.
const std::string& Animator::CurrentStateName() const {
  if (!controller_ || controller_->States().empty()) return kNone;
  int s = current_.state >= 0 ? current_.state : controller_->DefaultState();
  return controller_->States()[s].name;
}

const std::string& Animator::NextStateName() const {
  return next_ >= 0 && controller_ ? controller_->States()[next_].name : kNone;
}

// Time 3 in a state of length 2 gives 1.5. A state without length counts as finished at once,
// which lets exit times up to 1 pass.
double Animator::NormalizedOf(const Playing& p, double time) const {
  if (!controller_ || p.state < 0) return 0;
  const double length = controller_->States()[p.state].Length();
  return length > 0 ? time / length : 1.0;
}

float Animator::NormalizedTime() const { return static_cast<float>(NormalizedOf(current_, current_.time)); }

// Setting previous equal to time keeps the jump itself from looking like played time to exit times
// and events.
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
  // Drops any fade under way. Parameters are left alone, so a trigger already set can still move
  // the animator on in the next step.
  next_ = -1;
  Enter(current_, s, normalizedTime * controller_->States()[s].Length());
}

void Animator::CrossFade(std::string_view state, float seconds) {
  int s = controller_ ? controller_->StateIndex(state) : -1;
  if (s < 0 || seconds <= 0) return Play(state);
  // A fade needs a state to fade from, and Step would otherwise index the state list with -1.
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

// The rest pose goes back onto the objects before the binding is cleared, because the next bind
// reads it from them; without this, a pose caught mid-clip would become the new rest pose.
void Animator::Rebind() {
  if (!binder_.Empty()) {
    binder_.RestPose(pose_);
    binder_.Apply(pose_);
  }
  binder_.Clear();
  boundVersion_ = 0;
  Reset();
}

Animator::~Animator() { Live().Remove(this); }

void Animator::OnEnable() { Live().Add(this); }

void Animator::OnDisable() {
  Live().Remove(this);
  // Disabling the behaviour freezes the pose; hiding the object (or destroying it) starts it over.
  if (Enabled()) Reset();
}

void Animator::StepAll() {
  Live().ForEachGuarded("Animator",
                        [](Animator& a) { a.Step(a.unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
}

}  // namespace engine
