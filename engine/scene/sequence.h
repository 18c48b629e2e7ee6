#pragma once
// Timed sequences as coroutines. A sequence runs at once up to its first wait:
//   Sequence Blink() { co_await Seconds(0.2f); ...; co_await NextFrame(); }
//   Run(Blink());
// Waits: Seconds (scaled time), SecondsRealtime, NextFrame, EndOfFrame, PhysicsStep, WaitUntil and
// WaitWhile, another Sequence (runs it inside this one) and a SequenceHandle (waits for that one to end).
// A sequence ends when it returns, when it is stopped, or when its owner is hidden or destroyed.
// Coroutines take parameters by value and are never capturing lambdas.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/handle.h"

namespace engine {

struct SeqState;

class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    SeqState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : h_(h) {}
  Sequence(Sequence&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Sequence& operator=(Sequence&& o) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Awaited from another sequence: runs inside it, at once, and the outer one goes on when it ends.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

  Handle Release() {
    Handle h = h_;
    h_ = nullptr;
    return h;
  }

 private:
  Handle h_;
};

// Identifies a running sequence; empty once it has ended.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::shared_ptr<SeqState> s) : state_(std::move(s)) {}
  bool Running() const;
  explicit operator bool() const { return Running(); }
  void Stop();
  const std::shared_ptr<SeqState>& State() const { return state_; }
  // Awaiting a handle waits until that sequence has ended.
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<SeqState> state_;
};

enum class WaitKind { None, Seconds, Realtime, Frame, EndOfFrame, PhysicsStep, Until, While, Other };

struct WaitFor {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const;
  void await_resume() const noexcept {}
};

inline WaitFor Seconds(double s) { return {WaitKind::Seconds, s, {}}; }
inline WaitFor SecondsRealtime(double s) { return {WaitKind::Realtime, s, {}}; }
inline WaitFor NextFrame() { return {WaitKind::Frame, 0, {}}; }
inline WaitFor EndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
inline WaitFor PhysicsStep() { return {WaitKind::PhysicsStep, 0, {}}; }
inline WaitFor WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline WaitFor WaitWhile(std::function<bool()> p) { return {WaitKind::While, 0, std::move(p)}; }

// The scheduler of every running sequence and delayed call.
class Scheduler {
 public:
  // Starts a sequence owned by `owner` (may be null: it then lives until it ends or is stopped).
  static SequenceHandle Start(const Alive* owner, Sequence s);
  static void StopAll(const Alive* owner);
  // Resumes whatever waits on this point of the frame.
  static void ResumeFrame();        // seconds, frames, predicates: after Update
  static void ResumePhysicsStep();  // after each fixed step
  static void ResumeEndOfFrame();   // after drawing
  static std::size_t RunningCount();
  static void Clear();  // ends every sequence and delayed call (fresh statics for tests)

  // Delayed calls: they stack up, survive hiding, die with their owner, and can be cancelled by name.
  static void Invoke(const Alive* owner, std::string name, double delay, double repeat, std::function<void()> fn);
  static void CancelInvoke(const Alive* owner, const std::string* name);
  static bool IsInvoking(const Alive* owner, const std::string* name);
  static void RunDelayedCalls();
};

}  // namespace engine
