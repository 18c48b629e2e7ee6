#pragma once
// A callback list. Handlers run synchronously in the order of attaching; attaching, detaching and
// raising from inside a handler are safe; a handler whose owner is destroyed is never called.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

using Connection = std::uint64_t;

void ReportCallbackFault(const char* where);  // logs the exception in flight (frame.cpp)

template <class... Args>
class Signal {
 public:
  using Fn = std::function<void(Args...)>;

  // Attach a free handler; detach it with the returned connection.
  Connection Connect(Fn fn) { return Add(nullptr, std::move(fn)); }
  // Attach a handler owned by `owner`: skipped once the owner is destroyed, detached by Disconnect(owner).
  Connection Connect(const Alive* owner, Fn fn) { return Add(owner, std::move(fn)); }
  template <class C>
  Connection Connect(C* owner, void (C::*method)(Args...)) {
    return Add(owner, [owner, method](Args... a) { (owner->*method)(a...); });
  }
  Connection operator+=(Fn fn) { return Connect(std::move(fn)); }

  void Disconnect(Connection id) {
    for (auto& s : slots_)
      if (s.id == id) s.fn = nullptr;
    Compact();
  }
  void Disconnect(const Alive* owner) {
    for (auto& s : slots_)
      if (s.owner == owner && owner) s.fn = nullptr;
    Compact();
  }
  void Clear() {
    for (auto& s : slots_) s.fn = nullptr;
    Compact();
  }
  bool Empty() const {
    for (auto& s : slots_)
      if (s.fn && Live(s)) return false;
    return true;
  }

  // Raise. Handlers attached meanwhile wait for the next raise; handlers detached meanwhile are skipped.
  // A handler that throws is logged and the rest still run.
  void operator()(Args... args) {
    ++raising_;
    const Connection last = nextId_;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].id >= last) break;
      if (!slots_[i].fn || !Live(slots_[i])) continue;
      Fn fn = slots_[i].fn;  // a copy: the handler may detach itself
      try {
        fn(args...);
      } catch (...) {
        ReportCallbackFault("signal handler");
      }
    }
    --raising_;
    Compact();
  }
  void Invoke(Args... args) { (*this)(args...); }

 private:
  struct Slot {
    Connection id;
    const Alive* owner;
    std::shared_ptr<bool> life;
    Fn fn;
  };
  static bool Live(const Slot& s) { return !s.owner || (s.life && *s.life); }
  Connection Add(const Alive* owner, Fn fn) {
    Connection id = nextId_++;
    slots_.push_back(Slot{id, owner, owner ? owner->LifeToken() : nullptr, std::move(fn)});
    return id;
  }
  void Compact() {
    if (raising_) return;
    std::erase_if(slots_, [](const Slot& s) { return !s.fn || !Live(s); });
  }
  std::vector<Slot> slots_;
  Connection nextId_ = 1;
  int raising_ = 0;
};

}  // namespace engine
