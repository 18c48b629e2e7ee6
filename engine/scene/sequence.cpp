/*
 * Runs timed sequences and delayed calls from one process-wide list of each, which the frame loop
 * drives by calling the Resume functions and RunDelayedCalls. Starting a sequence runs it at once
 * to its first wait. Each wait stores its kind and deadline in the shared SeqState, and a later
 * pass resumes the innermost suspended coroutine once that wait is met. Stopping marks the state
 * and destroys the coroutine, and finished entries leave the list at the end of a resume pass.
 */
#include "engine/scene/sequence.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/log.h"
#include "engine/scene/time.h"

namespace engine {

void ReportCallbackFault(const char* where);

struct SeqState {
  Sequence::Handle root;
  // The innermost suspended coroutine, which is the one to resume. It differs from root while a
  // nested sequence is waiting.
  std::coroutine_handle<> leaf;
  WaitFor wait;
  double until = 0;
  std::int64_t frame = 0;
  std::shared_ptr<SeqState> other;
  // Dereferenced only at the start; afterwards it serves as an identity to compare, and ownerLife
  // tells whether the owner still exists.
  const Alive* owner = nullptr;
  std::shared_ptr<bool> ownerLife;
  bool done = false;
  bool stopped = false;
  // True while the coroutine executes. Its frame must not be destroyed then, so a stop only sets
  // the flag and Resume finishes the job.
  bool running = false;
};

namespace {

struct Delayed {
  const Alive* owner;
  std::shared_ptr<bool> ownerLife;
  std::string name;
  double at;
  double repeat;  // <= 0: once
  std::function<void()> fn;
  bool cancelled = false;
};

struct SchedulerState {
  std::vector<std::shared_ptr<SeqState>> running;
  std::vector<Delayed> delayed;
};
SchedulerState& S() {
  static SchedulerState s;
  return s;
}

bool OwnerGone(const SeqState& s) { return s.owner && !(s.ownerLife && *s.ownerLife); }

// Destroying the root frame also destroys nested sequences, since the Sequence objects being
// awaited live in their parents' frames. Repeating the call is harmless because root is nulled.
void Finish(SeqState& s) {
  if (s.root) {
    s.root.destroy();
    s.root = nullptr;
  }
  s.leaf = nullptr;
  s.done = true;
}

// Resumes one sequence where it waits; logs a fault and ends it if it throws.
void Resume(const std::shared_ptr<SeqState>& sp) {
  SeqState& s = *sp;
  if (s.done) return;
  if (s.stopped || OwnerGone(s)) {
    Finish(s);
    return;
  }
  s.wait = {};
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.root && s.root.done()) {
    // Copied out first, because Finish destroys the promise that holds it.
    std::exception_ptr error = s.root.promise().error;
    Finish(s);
    if (error) {
      try {
        std::rethrow_exception(error);
      } catch (...) {
        ReportCallbackFault("sequence");
      }
    }
    return;
  }
  if (s.stopped) Finish(s);
}

bool Due(const SeqState& s) {
  switch (s.wait.kind) {
    case WaitKind::Seconds:
      return Time::Now() >= s.until;
    case WaitKind::Realtime:
      return Time::UnscaledNow() >= s.until;
    // Strictly greater: a wait begun in frame 10 is met in frame 11, not later in frame 10.
    case WaitKind::Frame:
      return Time::FrameCount() > s.frame;
    case WaitKind::Until:
    case WaitKind::While: {
      bool v = false;
      try {
        v = s.wait.predicate();
      } catch (...) {
        ReportCallbackFault("sequence wait predicate");
        // A throwing predicate counts as met, so the sequence goes on instead of logging the fault
        // on every pass.
        return true;
      }
      return s.wait.kind == WaitKind::Until ? v : !v;
    }
    case WaitKind::Other:
      // Tested as the pass reaches each entry: a waiter listed after its target can go on in the
      // same pass, one listed before it goes on in the next.
      return !s.other || s.other->done;
    default:
      return false;
  }
}

void ResumeWhere(bool (*match)(const SeqState&)) {
  // A snapshot: sequences started meanwhile ran at once and wait for the next point.
  std::vector<std::shared_ptr<SeqState>> snapshot = S().running;
  for (const auto& sp : snapshot) {
    if (sp->done) continue;
    if (sp->stopped || OwnerGone(*sp)) {
      Finish(*sp);
      continue;
    }
    if (match(*sp)) Resume(sp);
  }
  std::erase_if(S().running, [](const std::shared_ptr<SeqState>& sp) { return sp->done; });
}

}  // namespace

Sequence& Sequence::operator=(Sequence&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Sequence::~Sequence() {
  if (h_) h_.destroy();
}

// A nested sequence hands control straight back to its parent. The root has none, so the no-op
// coroutine returns control to Resume, which then sees root.done().
std::coroutine_handle<> Sequence::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
  promise_type& p = h_.promise();
  p.state = parent.promise().state;
  p.continuation = parent;
  if (p.state) p.state->leaf = h_;
  return h_;
}

void Sequence::await_resume() {
  // Rethrows the nested sequence's error inside the parent, which may catch it; otherwise it
  // climbs level by level to the root, where Resume logs it.
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

bool SequenceHandle::Running() const { return state_ && !state_->done && !state_->stopped; }

void SequenceHandle::Stop() {
  if (!state_ || state_->done) return;
  state_->stopped = true;
  if (!state_->running) Finish(*state_);
}

void SequenceHandle::await_suspend(Sequence::Handle h) const noexcept {
  SeqState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = {WaitKind::Other, 0, {}};
  s->other = state_;
}

void WaitFor::await_suspend(Sequence::Handle h) const {
  SeqState* s = h.promise().state;
  if (!s) return;
  s->leaf = h;
  s->wait = *this;
  // Seconds(0.2) awaited at time 5.0 is due from 5.2 on.
  if (kind == WaitKind::Seconds) s->until = Time::Now() + seconds;
  if (kind == WaitKind::Realtime) s->until = Time::UnscaledNow() + seconds;
  s->frame = Time::FrameCount();
}

SequenceHandle Scheduler::Start(const Alive* owner, Sequence seq) {
  Sequence::Handle h = seq.Release();
  if (!h) return {};
  auto state = std::make_shared<SeqState>();
  state->root = h;
  state->leaf = h;
  state->owner = owner;
  if (owner) state->ownerLife = owner->LifeToken();
  h.promise().state = state.get();
  // Listed before its first run, so StopAll called from inside that run finds it.
  S().running.push_back(state);
  Resume(state);
  return SequenceHandle(state);
}

// A null owner matches the sequences started without one.
void Scheduler::StopAll(const Alive* owner) {
  for (const auto& sp : S().running) {
    if (sp->owner != owner || sp->done) continue;
    sp->stopped = true;
    if (!sp->running) Finish(*sp);
  }
}

void Scheduler::ResumeFrame() {
  ResumeWhere([](const SeqState& s) {
    switch (s.wait.kind) {
      case WaitKind::EndOfFrame:
      case WaitKind::PhysicsStep:
        return false;
      default:
        return Due(s);
    }
  });
}

void Scheduler::ResumePhysicsStep() {
  ResumeWhere([](const SeqState& s) { return s.wait.kind == WaitKind::PhysicsStep; });
}

void Scheduler::ResumeEndOfFrame() {
  ResumeWhere([](const SeqState& s) { return s.wait.kind == WaitKind::EndOfFrame; });
}

std::size_t Scheduler::RunningCount() {
  std::size_t n = 0;
  for (const auto& sp : S().running) n += sp->done ? 0 : 1;
  return n;
}

void Scheduler::Clear() {
  std::vector<std::shared_ptr<SeqState>> all;
  all.swap(S().running);
  for (const auto& sp : all) Finish(*sp);
  S().delayed.clear();
}

void Scheduler::Invoke(const Alive* owner, std::string name, double delay, double repeat, std::function<void()> fn) {
  // A negative delay counts as zero, so the call is due at the next pass.
  S().delayed.push_back(Delayed{owner, owner ? owner->LifeToken() : nullptr, std::move(name),
                                Time::Now() + std::max(0.0, delay), repeat, std::move(fn)});
}

void Scheduler::CancelInvoke(const Alive* owner, const std::string* name) {
  for (Delayed& d : S().delayed)
    if (d.owner == owner && (!name || d.name == *name)) d.cancelled = true;
}

bool Scheduler::IsInvoking(const Alive* owner, const std::string* name) {
  for (const Delayed& d : S().delayed)
    if (!d.cancelled && d.owner == owner && (!name || d.name == *name)) return true;
  return false;
}

void Scheduler::RunDelayedCalls() {
  auto& list = S().delayed;
  const std::size_t count = list.size();
  // The count is fixed up front, so calls added by a callback wait for the next pass. The size
  // check covers a callback that clears the list, and indexing survives reallocation.
  for (std::size_t i = 0; i < count && i < list.size(); ++i) {
    if (list[i].cancelled) continue;
    if (list[i].owner && !(list[i].ownerLife && *list[i].ownerLife)) {
      list[i].cancelled = true;
      continue;
    }
    if (Time::Now() < list[i].at) continue;
    std::function<void()> fn = list[i].fn;  // the call may add delayed calls
    if (list[i].repeat > 0)
      list[i].at += list[i].repeat;
    else
      list[i].cancelled = true;
    try {
      fn();
    } catch (...) {
      ReportCallbackFault("delayed call");
    }
  }
  std::erase_if(list, [](const Delayed& d) { return d.cancelled; });
}

}  // namespace engine
