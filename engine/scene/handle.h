#pragma once
// Weak handles to scene objects and behaviours. A handle to a destroyed thing reads as empty, and
// dereferencing an empty handle throws EmptyHandle, which the frame loop logs as an error.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace engine {

struct EmptyHandle : std::runtime_error {
  EmptyHandle() : std::runtime_error("empty handle used (its object was destroyed or never set)") {}
};

// Anything a handle can point at: it owns a liveness token that handles share.
class Alive {
 public:
  Alive() : life_(std::make_shared<bool>(true)) {}
  Alive(const Alive&) = delete;
  Alive& operator=(const Alive&) = delete;
  virtual ~Alive() { *life_ = false; }

  const std::shared_ptr<bool>& LifeToken() const { return life_; }
  bool IsAlive() const { return *life_; }

 protected:
  void MarkDead() { *life_ = false; }

 private:
  std::shared_ptr<bool> life_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* p) : ptr_(p) {  // NOLINT(google-explicit-constructor): a handle stands in for a pointer
    if (p) life_ = static_cast<const Alive*>(p)->LifeToken();
  }
  Handle(T& r) : Handle(&r) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : ptr_(other.Get()) {  // NOLINT(google-explicit-constructor)
    if (ptr_) life_ = static_cast<const Alive*>(ptr_)->LifeToken();
  }

  T* Get() const { return life_ && *life_ ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }
  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }
  // Downcast: empty when the thing is not a U.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

 private:
  T& Deref() const {
    T* p = Get();
    if (!p) throw EmptyHandle();
    return *p;
  }
  T* ptr_ = nullptr;
  std::shared_ptr<bool> life_;
};

}  // namespace engine
